/*
 * Remembers which elements were viewed on each board, with a memory cache in front of the device
 * storage. Both look-ups and the recording of a new id go through SetOf, which loads a board's
 * entry once and then answers from the cache.
 */
#include "game/board/model/AlreadyViewedElements.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/Serializer.h"

namespace game {

// A null location config gives no boards, so the look-up for a location then returns an empty set.
AlreadyViewedElements::AlreadyViewedElements(std::shared_ptr<eng::KeyValueStorage> storage,
                                             std::shared_ptr<const LocationConfig> locationConfig)
    : _storage(std::move(storage)),
      _actualBoards(locationConfig ? locationConfig->Boards() : std::set<std::string>{}) {}

const std::set<std::string>& AlreadyViewedElements::OpenedElementsForBoard(const std::string& boardKey) {
    return SetOf(boardKey);
}

std::set<std::string>& AlreadyViewedElements::SetOf(const std::string& boardKey) {
    if (const auto it = _cache.find(boardKey); it != _cache.end()) return it->second;
    const std::string key = KeyPrefix + boardKey;
    const std::string text = _storage->GetString(key, "");
    std::set<std::string> ids;
    if (!text.empty()) {
        auto read = eng::json::Deserialize<std::vector<std::string>>(text);
        if (read)
            ids.insert(read.Value().begin(), read.Value().end());
        else
            eng::Log::Warning("Viewed elements of {0} unreadable, taken as none: {1}", key, read.Error());
    }
    // Map nodes stay in place when others are added, so references handed out earlier remain
    // valid. An unreadable or empty entry is cached as an empty set too and is not read again.
    return _cache.emplace(boardKey, std::move(ids)).first->second;
}

// The location key is ignored: the result joins the sets of the boards in the config, and an id
// seen on two boards appears once.
std::set<std::string> AlreadyViewedElements::OpenedElementsForLocation(const std::string&) {
    std::set<std::string> all;
    for (const std::string& board : _actualBoards) {
        const auto& ids = OpenedElementsForBoard(board);
        all.insert(ids.begin(), ids.end());
    }
    return all;
}

void AlreadyViewedElements::OpenedElementsForBoard(const std::string& boardKey,
                                                   const std::string& resourceKey) {
    auto& ids = SetOf(boardKey);
    // An id already in the set ends here, which spares a storage write and flush for every
    // repeated view.
    if (!ids.insert(resourceKey).second) return;
    auto text = eng::json::Serialize(ids, eng::json::SerializerSettings());
    if (!text) {
        eng::Log::Error("Viewed elements of {0} not written: {1}", KeyPrefix + boardKey, text.Error());
        return;
    }
    _storage->SetString(KeyPrefix + boardKey, text.Value());
    _storage->Save();
}

} // namespace game
