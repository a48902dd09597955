#pragma once
// The device storage's commit rhythm: writes made without the save-now flag stay in memory until
// the end of their frame and are committed there together, at most once a frame; a frame that
// wrote nothing commits nothing (Save() of a storage with no change does not touch the file).
// Writes with the save-now flag still commit before their call returns.
#include <memory>

#include "engine/core/App.h"
#include "engine/core/Signal.h"
#include "engine/storage/KeyValueStorage.h"

namespace eng {

// Saves the storage in the app's EndOfFrame stage for as long as the connection lives; a storage
// that has gone is left alone.
[[nodiscard]] Connection CommitEachFrame(App& app, const std::shared_ptr<KeyValueStorage>& storage);

} // namespace eng
