#pragma once
// The element components' converter in the shared settings, as the game installs it (once).
#include <memory>

#include "engine/storage/MemoryStorage.h"
#include "game/board/model/MergeElementSerializationHandler.h"
#include "game/foundation/data/DataManager.h"

namespace game::fuzz {

inline void InstallElementConverter() {
    static const bool installed = [] {
        DataManager manager(std::make_shared<eng::MemoryStorage>());
        return MergeElementSerializationHandler::Install(manager);
    }();
    (void)installed;
}

} // namespace game::fuzz
