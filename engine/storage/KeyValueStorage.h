#pragma once
// The device's key-value storage: one entry per key, each in one typed slot (int, float or string).
// Writes are visible to reads at once; only Save() makes them durable.
//
// A part of the game that keeps its state in memory and writes it only now and then (the
// settlement) adds a writer with BeforeSave: a Save() that has changes to flush runs the writers
// first, so their writes go into the same flush and every flush holds the game as it stood at one
// moment: a reward's mark never reaches the disk without the resources it gave. A Save() with
// nothing to flush runs no writer: the writers ride along with flushes that happen anyway.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"

namespace eng {

class KeyValueStorage {
public:
    virtual ~KeyValueStorage() = default;

    [[nodiscard]] virtual bool HasKey(std::string_view key) const = 0;
    // A key held in another slot reads as missing: the default comes back.
    [[nodiscard]] virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    [[nodiscard]] virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    [[nodiscard]] virtual std::string GetString(std::string_view key,
                                                std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Flushes every write and delete made since the last flush, the writers' first.
    virtual void Save() = 0;

    // The writer runs at the start of each Save() that has changes to flush, for as long as the
    // connection lives. A Save() called from a writer flushes without running the writers again.
    [[nodiscard]] Connection BeforeSave(std::function<void()> writer) {
        return _beforeSave.Connect(std::move(writer));
    }

protected:
    // Each implementation's Save() calls this before it flushes, when it has changes to flush.
    void RunBeforeSave() {
        if (_inBeforeSave) return;
        struct Running {
            bool& flag;
            explicit Running(bool& f) : flag(f) { flag = true; }
            ~Running() { flag = false; }
            Running(const Running&) = delete;
            Running& operator=(const Running&) = delete;
        } running(_inBeforeSave);
        _beforeSave.Emit();
    }

private:
    Signal<> _beforeSave;
    bool _inBeforeSave = false;
};

} // namespace eng
