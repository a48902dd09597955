/*
 * Declares the storage-backed implementation of the progress facade. GetObject and SetObject come
 * from the base class and reach the storage through the overrides here, so the slot checks and the
 * setting aside of bad values work alike for objects and plain values.
 */
#pragma once
#include <memory>

#include "engine/di/Deps.h"
#include "engine/storage/KeyValueStorage.h"
#include "game/foundation/data/IDataManager.h"

namespace game {

// IDataManager over the device's key-value storage. It holds no state of its own.
class DataManager final : public IDataManager {
public:
    using Inject = eng::di::Deps<eng::KeyValueStorage>;
    explicit DataManager(std::shared_ptr<eng::KeyValueStorage> storage);

    [[nodiscard]] StoredKind KindOf(std::string_view key) const override;
    // Not a pure query: on a mismatch it moves the value away, so a second call for the same key
    // returns false.
    [[nodiscard]] bool InOtherSlot(std::string_view key, StoredKind wanted) const override;
    void SetAside(std::string_view key, std::string_view text) const override;
    // Default arguments follow the static type of the call, so those here must match IDataManager,
    // or the same call would behave differently through the two types.
    [[nodiscard]] bool GetBool(std::string_view key, bool defValue = false) const override;
    void SetBool(std::string_view key, bool value, bool isSaveImmediately = false) override;
    [[nodiscard]] int64_t GetLong(std::string_view key, int64_t defValue = 0) const override;
    void SetLong(std::string_view key, int64_t value, bool isSaveImmediately = false) override;
    [[nodiscard]] int GetInt(std::string_view key, int defValue = 0) const override;
    void SetInt(std::string_view key, int value, bool isSaveImmediately = false) override;
    [[nodiscard]] eng::DateTime GetDateTime(std::string_view key,
                                            eng::DateTime defValue = eng::DateTime()) const override;
    void SetDateTime(std::string_view key, eng::DateTime value, bool isSaveImmediately = false) override;
    [[nodiscard]] float GetFloat(std::string_view key, float defValue = 0) const override;
    void SetFloat(std::string_view key, float value, bool isSaveImmediately = false) override;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defValue = {}) const override;
    void SetString(std::string_view key, std::string_view value, bool isSaveImmediately = false) override;
    void ForceSave() override;
    [[nodiscard]] eng::Connection BeforeSave(std::function<void()> writer) override;
    [[nodiscard]] std::vector<std::shared_ptr<eng::json::IConverter>>& Converters() override;

    // The key is joined on directly, hence the trailing space: "DateTime error lastVisit: null;
    // ...".
    static constexpr const char* DateTimeErrorPrefix = "DateTime error ";
    static constexpr const char* LongErrorPrefix = "Long error ";

private:
    void SaveIf(bool now);

    // Constness stops at the pointer, which is what lets the const getters delete and rewrite
    // keys.
    std::shared_ptr<eng::KeyValueStorage> _storage;
};

} // namespace game
