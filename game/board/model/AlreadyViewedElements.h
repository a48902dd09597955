#pragma once
// The viewed-elements store: one device storage entry per board, "_board_element_opened_" + board
// id, holding the JSON array of the board's viewed element ids (order not significant). Written
// straight to the device storage and flushed after each new id. An entry that cannot be read is an
// empty set (with a warning); the next recorded id overwrites it.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/di/Deps.h"
#include "engine/storage/KeyValueStorage.h"
#include "game/board/model/IAlreadyViewedElements.h"
#include "game/foundation/contracts/LocationConfig.h"

namespace game {

class AlreadyViewedElements final : public IAlreadyViewedElements, public IAlreadyViewedElementsWritable {
public:
    using Inject = eng::di::Deps<eng::KeyValueStorage, const LocationConfig>;
    AlreadyViewedElements(std::shared_ptr<eng::KeyValueStorage> storage,
                          std::shared_ptr<const LocationConfig> locationConfig);

    [[nodiscard]] const std::set<std::string>& OpenedElementsForBoard(const std::string& boardKey) override;
    [[nodiscard]] std::set<std::string> OpenedElementsForLocation(const std::string& locationKey) override;
    void OpenedElementsForBoard(const std::string& boardKey, const std::string& resourceKey) override;

    static constexpr const char* KeyPrefix = "_board_element_opened_";

private:
    // The board's cached set, read from storage on first use.
    std::set<std::string>& SetOf(const std::string& boardKey);

    std::shared_ptr<eng::KeyValueStorage> _storage;
    std::set<std::string> _actualBoards;
    std::map<std::string, std::set<std::string>, std::less<>> _cache;
};

} // namespace game
