#pragma once
// Plays sounds by name or by address, through its one instance in the scene.
//
//   auto click = AudioManager::Play("ui_click");                      // a sound of the container
//   AudioManager::Play("sfx/wind", std::make_shared<DefaultSoundConfigData>());   // by address
//   AudioManager::KillCategory("music");
//
// A play returns its handle at once and loads the clip; when the clip is there, the manager makes
// room under two limits, the sound's category limit and the sound's own instance limit: when as
// many sounds as the limit are playing, the oldest of them is stopped (a limit of 0 acts as 1).
// Then the clip plays on a sound object from the pool, through its category's mixer group.
//
// A second manager destroys its own object and leaves the first as the instance. Every operation
// gives null, or does nothing, while there is no instance. A sound whose category the container
// does not list is an error line; it plays without a category limit, on the default output.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/services/audio/AudioClipHandler.h"
#include "game/services/audio/AudioClipPool.h"
#include "game/services/audio/IAudioClip.h"
#include "game/services/audio/ISoundConfig.h"
#include "game/services/audio/SoundsContainer.h"

namespace eng::assets {
class AssetDatabase;
}

namespace game {

class AudioManager final : public eng::Component {
public:
    // Set by the scene.
    eng::ObjectRef<AudioClipPool> pool;
    std::shared_ptr<const SoundsContainer> soundsContainer;

    using InjectMethod = eng::di::Deps<eng::assets::AssetDatabase>;
    // The asset database the clips are loaded from.
    void Construct(std::shared_ptr<eng::assets::AssetDatabase> assets);

    // A sound of the container by name or clip GUID; null when the container does not know it.
    static std::shared_ptr<IAudioClip> Play(std::string_view key);
    // The same, played in the category groupKey.
    static std::shared_ptr<IAudioClip> Play(std::string_view key, std::string groupKey);
    // The clip at address key, with the given settings (no container lookup; null settings are
    // DefaultSoundConfigData's).
    static std::shared_ptr<IAudioClip> Play(std::string key, std::shared_ptr<const ISoundConfig> newConfig);
    // Stops every playing sound of the category.
    static void KillCategory(std::string_view category);

    [[nodiscard]] static AudioManager* Instance() { return _instance.Get(); }

    // The live handles of a category or of an audio key, oldest first.
    [[nodiscard]] std::vector<std::shared_ptr<IAudioClip>> CategoryHandlers(std::string_view category) const;
    [[nodiscard]] std::vector<std::shared_ptr<IAudioClip>> KeyHandlers(std::string_view audioKey) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using HandlerLists = std::map<std::string, std::vector<std::shared_ptr<AudioClipHandler>>, std::less<>>;

    [[nodiscard]] std::shared_ptr<IAudioClip> PlayFromContainer(std::string_view key,
                                                                const std::string* groupKey);
    void StartLoading(const std::shared_ptr<AudioClipHandler>& handler);
    void OnLoaded(bool loaded, const std::shared_ptr<eng::AudioClip>& clip,
                  const std::shared_ptr<AudioClipHandler>& handler);
    void OnHandlerDisposed(const AudioClipHandler& handler);
    // Stops the oldest sound of the list when it holds the limit already.
    static void MakeRoom(const std::vector<std::shared_ptr<AudioClipHandler>>& list, int maxInstances);
    [[nodiscard]] static std::vector<std::shared_ptr<IAudioClip>> Snapshot(const HandlerLists& lists,
                                                                           std::string_view key);

    static inline eng::ObjectRef<AudioManager> _instance;

    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    HandlerLists _categoryHandlers;
    HandlerLists _keyHandlers;
};

} // namespace game
