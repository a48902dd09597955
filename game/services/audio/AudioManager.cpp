/*
 * Turns a play request into a handle, and the handle into a playing sound once its clip has
 * loaded. The static calls go through the one instance to StartLoading, which subscribes to the
 * handle's disposal and starts the load. OnLoaded then applies the limits, lists the handle by
 * category and by key, and plays it on a sound object from the pool. Disposal takes the handle off
 * both lists, so they hold handles that have loaded and are not yet disposed.
 */
#include "game/services/audio/AudioManager.h"

#include <algorithm>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/services/audio/SoundConfigData.h"

namespace game {

void AudioManager::Construct(std::shared_ptr<eng::assets::AssetDatabase> assets) {
    _assets = std::move(assets);
}

void AudioManager::Awake() {
    if (_instance && _instance.Get() != this) {
        eng::Destroy(&gameObject());
        return;
    }
    _instance = this;
}

void AudioManager::OnDestroy() {
    // A duplicate that destroyed itself in Awake must leave the first manager registered.
    if (_instance.Get() == this) _instance = nullptr;
}

std::shared_ptr<IAudioClip> AudioManager::Play(std::string_view key) {
    AudioManager* manager = Instance();
    return manager ? manager->PlayFromContainer(key, nullptr) : nullptr;
}

std::shared_ptr<IAudioClip> AudioManager::Play(std::string_view key, std::string groupKey) {
    AudioManager* manager = Instance();
    return manager ? manager->PlayFromContainer(key, &groupKey) : nullptr;
}

std::shared_ptr<IAudioClip> AudioManager::Play(std::string key,
                                               std::shared_ptr<const ISoundConfig> newConfig) {
    AudioManager* manager = Instance();
    if (!manager) return nullptr;
    // OnLoaded reads the instance limit through the handle's configuration, so it must not be
    // null.
    if (!newConfig) newConfig = std::make_shared<DefaultSoundConfigData>();
    auto handler = std::make_shared<AudioClipHandler>(std::move(key), std::move(newConfig));
    manager->StartLoading(handler);
    return handler;
}

void AudioManager::KillCategory(std::string_view category) {
    AudioManager* manager = Instance();
    if (!manager) return;
    // Only listed handles are stopped; one that is still loading is not on the list yet.
    const auto it = manager->_categoryHandlers.find(category);
    if (it == manager->_categoryHandlers.end()) return;
    // Each disposal takes its handle off the list.
    const std::vector<std::shared_ptr<AudioClipHandler>> snapshot = it->second;
    for (const auto& handler : snapshot)
        handler->Dispose();
}

std::shared_ptr<IAudioClip> AudioManager::PlayFromContainer(std::string_view key,
                                                            const std::string* groupKey) {
    if (!soundsContainer) {
        eng::Log::Error("AudioManager on '{0}': no sounds container to play '{1}' from", gameObject().Name(),
                        key);
        return nullptr;
    }
    std::shared_ptr<const SoundConfig> config = soundsContainer->GetOrCreate(key);
    if (!config) return nullptr;
    auto handler = std::make_shared<AudioClipHandler>(config->AudioGuid(), config);
    // Done before the load starts: the handle is listed under its category when loaded and looked
    // up by the same name when disposed, so a change in between would leave it on the old list.
    if (groupKey) handler->OverrideGroup(*groupKey);
    StartLoading(handler);
    return handler;
}

void AudioManager::StartLoading(const std::shared_ptr<AudioClipHandler>& handler) {
    // The callbacks can outlive the manager, so they hold a reference that tests false once it is
    // destroyed. The disposal handler is connected before the load, so that it is in place
    // whenever the load reports.
    const eng::ObjectRef<AudioManager> self = this;
    handler
        ->OnDisposed([self](IAudioClip& disposed) {
            if (self) self->OnHandlerDisposed(static_cast<const AudioClipHandler&>(disposed));
        })
        .Release(); // the handle drops its handlers once it is disposed
    handler->Load(_assets, [self](bool loaded, const std::shared_ptr<const ISoundConfig>&,
                                  const std::shared_ptr<eng::AudioClip>& clip,
                                  const std::shared_ptr<AudioClipHandler>& loadedHandler) {
        // With the manager gone nothing would play or list the sound, so the handle is disposed
        // instead.
        if (self)
            self->OnLoaded(loaded, clip, loadedHandler);
        else
            loadedHandler->Dispose();
    });
}

void AudioManager::OnLoaded(bool loaded, const std::shared_ptr<eng::AudioClip>& clip,
                            const std::shared_ptr<AudioClipHandler>& handler) {
    // A failed load ends in a disposal too, which is how the holder of the handle learns of it
    // through OnDisposed.
    if (!loaded || handler->IsDisposed()) {
        handler->Dispose();
        return;
    }
    if (!pool) {
        eng::Log::Error("AudioManager on '{0}': no sound object pool to play '{1}' on", gameObject().Name(),
                        handler->AudioKey());
        handler->Dispose();
        return;
    }
    const ICategoryConfig* category =
        soundsContainer ? soundsContainer->GetOrCreateCategory(handler->Category()) : nullptr;
    if (!category)
        eng::Log::Error(
            "AudioManager: the sound '{0}' plays in the category '{1}', which the sounds container "
            "does not list",
            handler->AudioKey(), handler->Category());

    // Both lists are looked up again after each stop: a stopped sound takes itself off them.
    if (category) MakeRoom(_categoryHandlers[handler->Category()], category->MaxInstances());
    // With a limit of 2 and two handles listed, the older is stopped and the new one makes two
    // again. The category stop above may already have freed a place here, when it hit a sound with
    // the same key.
    MakeRoom(_keyHandlers[handler->AudioKey()], handler->Config()->MaxInstances());
    _categoryHandlers[handler->Category()].push_back(handler);
    _keyHandlers[handler->AudioKey()].push_back(handler);

    AudioClipReference& reference = pool->Pop();
    // The object leaves the pool inactive, so it is activated before play; the clip, the settings
    // and the mixer group are all in place before Play is called.
    reference.gameObject().SetActive(true);
    handler->Assign(reference, clip);
    eng::AudioSource& source = reference.AudioSource();
    source.SetOutputAudioMixerGroup(category ? category->AudioMixerGroup() : nullptr);
    source.Play();
}

void AudioManager::MakeRoom(const std::vector<std::shared_ptr<AudioClipHandler>>& list, int maxInstances) {
    // The empty test is needed for a limit of 0: the size 0 is not below 0, and front() would then
    // be called on an empty list.
    if (list.empty() || static_cast<int>(list.size()) < maxInstances) return;
    // This copy keeps the handle alive while its own disposal erases it from the list.
    const std::shared_ptr<AudioClipHandler> oldest = list.front();
    oldest->Dispose();
}

void AudioManager::OnHandlerDisposed(const AudioClipHandler& handler) {
    const auto remove = [&handler](HandlerLists& lists, const std::string& key) {
        // A handle disposed before it was listed may find no entry, or a list without it; both are
        // harmless. Handles are matched by address, because several can share a key, and an
        // emptied list stays in the map.
        const auto it = lists.find(key);
        if (it == lists.end()) return;
        std::erase_if(it->second, [&handler](const auto& item) { return item.get() == &handler; });
    };
    remove(_categoryHandlers, handler.Category());
    remove(_keyHandlers, handler.AudioKey());
}

std::vector<std::shared_ptr<IAudioClip>> AudioManager::Snapshot(const HandlerLists& lists,
                                                                std::string_view key) {
    // An unknown key gives an empty result. The handles are copied out, so a caller can dispose
    // them while walking through the result.
    std::vector<std::shared_ptr<IAudioClip>> out;
    if (const auto it = lists.find(key); it != lists.end()) out.assign(it->second.begin(), it->second.end());
    return out;
}

std::vector<std::shared_ptr<IAudioClip>> AudioManager::CategoryHandlers(std::string_view category) const {
    return Snapshot(_categoryHandlers, category);
}

std::vector<std::shared_ptr<IAudioClip>> AudioManager::KeyHandlers(std::string_view audioKey) const {
    return Snapshot(_keyHandlers, audioKey);
}

} // namespace game
