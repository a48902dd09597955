/*
 * Keeps typed values in the integer, float and text slots of a key-value storage, and answers with
 * a default when a stored value cannot be used. Apart from GetString, the typed getters first call
 * InOtherSlot, which finds the slot through KindOf and moves a misplaced value away. Text in the
 * right slot that does not parse goes through Unreadable instead. Both ways end in SetAside, which
 * flushes, so even a read can change the storage. Setters write at once to the storage but flush
 * only on request.
 */
#include "game/foundation/data/DataManager.h"

#include <charconv>
#include <cmath>

#include "engine/core/Format.h"

#include "engine/json/Serializer.h"

namespace game {

eng::json::SerializerSettings& IDataManager::SerializeSettings() {
    // Built on the first call, so installers can add converters without depending on the order in
    // which static objects are initialised.
    static eng::json::SerializerSettings settings;
    return settings;
}

const eng::json::SerializerSettings& IDataManager::SettingsOr(const eng::json::SerializerSettings* settings) {
    return settings ? *settings : SerializeSettings();
}

DataManager::DataManager(std::shared_ptr<eng::KeyValueStorage> storage) : _storage(std::move(storage)) {}

// Without the flag the write waits in the storage for a later flush, which may come from another
// setter, ForceSave or a read that sets a value aside.
void DataManager::SaveIf(bool now) {
    if (now) _storage->Save();
}

IDataManager::StoredKind DataManager::KindOf(std::string_view key) const {
    if (!_storage->HasKey(key)) return StoredKind::Missing;
    // A getter returns its default for a key held in another slot: two different defaults coming
    // back as themselves mean the key is not in that slot.
    if (_storage->GetString(key, "a") != "a" || _storage->GetString(key, "b") == "a") return StoredKind::Text;
    // A stored 7 comes back as 7 both times, while a key outside the integer slot gives 0 and then
    // 1.
    if (_storage->GetInt(key, 0) == _storage->GetInt(key, 1)) return StoredKind::Int;
    const float a = _storage->GetFloat(key, 0);
    const float b = _storage->GetFloat(key, 1);
    // NaN never equals itself, so without the second test a stored NaN would pass for a missing
    // value.
    if (a == b || (std::isnan(a) && std::isnan(b))) return StoredKind::Float;
    return StoredKind::Missing;
}

bool DataManager::InOtherSlot(std::string_view key, StoredKind wanted) const {
    const StoredKind kind = KindOf(key);
    // A missing key is no mismatch: the caller goes on and finds its own default.
    if (kind == StoredKind::Missing || kind == wanted) return false;
    // Indexed by the numeric value of StoredKind, so the order must follow the enum: Float is 2
    // and picks "a float".
    static constexpr const char* Names[] = {"missing", "an integer", "a float", "a text"};
    std::string text;
    // Each kind is read through its own getter, because GetString would return only its default
    // for a number.
    if (kind == StoredKind::Int) text = std::to_string(_storage->GetInt(key));
    if (kind == StoredKind::Float) text = eng::ToInvariantString(_storage->GetFloat(key));
    if (kind == StoredKind::Text) text = _storage->GetString(key);
    const std::string aside = std::string(key) + CorruptSuffix;
    eng::Log::Error("Saved value {0} cannot be read (it is {1}, not {2}); copied to {3}, the default is used",
                    key, Names[static_cast<int>(kind)], Names[static_cast<int>(wanted)], aside);
    SetAside(key, text);
    return true;
}

void DataManager::SetAside(std::string_view key, std::string_view text) const {
    // The copy is written before the key goes, and one flush covers both. With the key gone, the
    // next read finds it missing and does not report the same value again. A later bad value of
    // this key replaces the copy.
    _storage->SetString(std::string(key) + CorruptSuffix, text);
    _storage->DeleteKey(key);
    _storage->Save();
}

void IDataManager::Unreadable(std::string_view prefix, std::string_view key, std::string_view fault,
                              std::string_view text) const {
    eng::Log::Error("{0}{1}: {2}; copied to {1}{3}, the default is used", prefix, key, eng::Excerpt(fault),
                    CorruptSuffix);
    SetAside(key, text);
}

bool IDataManager::IsNull(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n");
    // Blank text has no first character to find, and the npos test must come first because substr
    // would throw on that position. " null\n" is trimmed to "null" and counts.
    return first != std::string_view::npos && text.substr(first, last - first + 1) == "null";
}

bool DataManager::GetBool(std::string_view key, bool defValue) const {
    if (!_storage->HasKey(key) || InOtherSlot(key, StoredKind::Int)) return defValue;
    return _storage->GetInt(key, defValue ? 1 : 0) == 1;
}

void DataManager::SetBool(std::string_view key, bool value, bool isSaveImmediately) {
    _storage->SetInt(key, value ? 1 : 0);
    SaveIf(isSaveImmediately);
}

int64_t DataManager::GetLong(std::string_view key, int64_t defValue) const {
    if (!_storage->HasKey(key) || InOtherSlot(key, StoredKind::Text)) return defValue;
    const std::string text = _storage->GetString(key, "");
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 and only the
    // test against end rejects it. Leading spaces and a plus sign are refused as well.
    if (ec != std::errc() || ptr != end || text.empty()) {
        Unreadable(LongErrorPrefix, key,
                   ec == std::errc::result_out_of_range ? "out of range" : "not a whole number", text);
        return defValue;
    }
    return value;
}

void DataManager::SetLong(std::string_view key, int64_t value, bool isSaveImmediately) {
    // Kept as text because the integer slot is read and written as int; to_string gives the plain
    // decimal form that GetLong parses.
    _storage->SetString(key, std::to_string(value));
    SaveIf(isSaveImmediately);
}

int DataManager::GetInt(std::string_view key, int defValue) const {
    // There is no HasKey test here as in GetBool: a missing key passes this check and the storage
    // returns defValue.
    if (InOtherSlot(key, StoredKind::Int)) return defValue;
    return _storage->GetInt(key, defValue);
}

void DataManager::SetInt(std::string_view key, int value, bool isSaveImmediately) {
    _storage->SetInt(key, value);
    SaveIf(isSaveImmediately);
}

eng::DateTime DataManager::GetDateTime(std::string_view key, eng::DateTime defValue) const {
    if (!_storage->HasKey(key) || InOtherSlot(key, StoredKind::Text)) return defValue;
    const std::string text = _storage->GetString(key, "");
    // A present but empty entry is the zero date; the game never writes one, so it is set aside.
    if (text.empty()) {
        Unreadable(DateTimeErrorPrefix, key, "an empty text", text);
        return eng::DateTime();
    }
    // Stays "null" when the parse is skipped, so the error line names the cause; a failed parse
    // replaces it with its own message.
    std::string fault = "null";
    if (!IsNull(text)) {
        auto result = eng::json::Deserialize<eng::DateTime>(text, SerializeSettings());
        if (result) return result.Value();
        fault = result.Error();
    }
    Unreadable(DateTimeErrorPrefix, key, fault, text);
    return defValue;
}

void DataManager::SetDateTime(std::string_view key, eng::DateTime value, bool isSaveImmediately) {
    // Goes through SetObject and so uses the shared settings that GetDateTime reads with. If the
    // date fails to serialise, the stored value stays.
    SetObject(key, value, isSaveImmediately);
}

float DataManager::GetFloat(std::string_view key, float defValue) const {
    if (InOtherSlot(key, StoredKind::Float)) return defValue;
    return _storage->GetFloat(key, defValue);
}

void DataManager::SetFloat(std::string_view key, float value, bool isSaveImmediately) {
    _storage->SetFloat(key, value);
    SaveIf(isSaveImmediately);
}

std::string DataManager::GetString(std::string_view key, std::string_view defValue) const {
    // No slot check: a key that holds a number gives defValue and is left in place, without an
    // error line.
    return _storage->GetString(key, defValue);
}

void DataManager::SetString(std::string_view key, std::string_view value, bool isSaveImmediately) {
    _storage->SetString(key, value);
    SaveIf(isSaveImmediately);
}

void DataManager::ForceSave() { _storage->Save(); }

eng::Connection DataManager::BeforeSave(std::function<void()> writer) {
    return _storage->BeforeSave(std::move(writer));
}

std::vector<std::shared_ptr<eng::json::IConverter>>& DataManager::Converters() {
    // This is the live list, not a copy, so an added converter applies to later reads and writes,
    // and must be in place before the first value that needs it.
    return SerializeSettings().Converters;
}

} // namespace game
