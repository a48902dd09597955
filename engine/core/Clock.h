#pragma once
// The device's wall clock. No game code reads the system clock directly: it asks the App's Clock,
// and tests put a ManualClock in its place.
#include "engine/core/DateTime.h"

namespace eng {

class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual DateTime UtcNow() const = 0;
    [[nodiscard]] virtual TimeSpan LocalOffset() const = 0;
    // Local time, kind Local, carrying the offset.
    [[nodiscard]] DateTime Now() const;
};

class SystemClock final : public Clock {
public:
    [[nodiscard]] DateTime UtcNow() const override;
    [[nodiscard]] TimeSpan LocalOffset() const override;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime utcNow = DateTime(2024, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc),
                         TimeSpan localOffset = TimeSpan::Zero())
        : _utc(utcNow.WithKind(DateTimeKind::Utc)), _offset(localOffset) {}
    [[nodiscard]] DateTime UtcNow() const override { return _utc; }
    [[nodiscard]] TimeSpan LocalOffset() const override { return _offset; }
    void SetUtcNow(DateTime utc) { _utc = utc.WithKind(DateTimeKind::Utc); }
    void Advance(TimeSpan t) { _utc = _utc + t; }
    void SetLocalOffset(TimeSpan offset) { _offset = offset; }

private:
    DateTime _utc;
    TimeSpan _offset;
};

} // namespace eng
