#pragma once
// The resource counts that a location starts with on its first visit. The first-visit marker is an
// int in the device storage ("initialized-location-" + location id; 1 means filled), flushed as
// soon as it is written.
//
// The counts granted here are written to disk only by the location save, at the next focus loss,
// under "__location__buffer__" + "l:" + location id. A game killed before that would find the
// marker set and no saved counts, and the player would have lost the initial resources for good;
// so Fill also fills when the marker is set but no saved buffer text exists (absent or empty).
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/storage/KeyValueStorage.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/LocationConfig.h"

namespace game {

class InitalLocationStateInstaller {
public:
    static constexpr const char* FilledKeyPrefix = "initialized-location-";
    // The location save's key of the saved buffers, followed by SavedBufferKeySeparator and the id.
    static constexpr const char* SavedBufferKeyPrefix = "__location__buffer__";
    static constexpr const char* SavedBufferKeySeparator = "l:";
    static constexpr const char* MissingBufferError = "Initial resource count for buffer {0}: no such buffer";

    using Inject = eng::di::Deps<const LocationConfig, IEcsContext, eng::KeyValueStorage>;
    InitalLocationStateInstaller(std::shared_ptr<const LocationConfig> config,
                                 std::shared_ptr<IEcsContext> ecs,
                                 std::shared_ptr<eng::KeyValueStorage> storage);

    // True only when the marker holds 1; a marker in another slot is one error line, set aside.
    [[nodiscard]] bool IsFilled() const;
    // Stores 1 or 0 and flushes the storage at once.
    void SetIsFilled(bool value);

    // Writes the initial counts into their buffers unless the location was filled before and its
    // saved buffers exist; then sets the marker. An initial count naming no buffer is an error line
    // and is skipped.
    void Fill();

    [[nodiscard]] std::string FilledKey() const;
    [[nodiscard]] std::string SavedBufferKey() const;

private:
    [[nodiscard]] bool HasSavedBuffers() const;

    std::shared_ptr<const LocationConfig> _config;
    std::shared_ptr<IEcsContext> _ecs;
    std::shared_ptr<eng::KeyValueStorage> _storage;
};

} // namespace game
