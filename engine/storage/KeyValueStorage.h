#pragma once
// The device's key-value storage: one entry per key, each in one typed slot (int, float or string).
// Writes are visible to reads at once; only Save() makes them durable.
#include <cstdint>
#include <string>
#include <string_view>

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
    // Flushes every write and delete made since the last flush.
    virtual void Save() = 0;
};

} // namespace eng
