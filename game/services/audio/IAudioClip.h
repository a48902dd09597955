#pragma once
// The handle of one played sound: change its volume and looping, or dispose it to stop the sound.
//
//   auto wind = AudioManager::Play("wind_loop");
//   if (wind) wind->SetLoop(true).SetMaxVolume(0.6f);
//   ...
//   wind->Dispose();
#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/rx/Disposable.h"
#include "game/services/audio/IAudioClipReference.h"

namespace game {

class IAudioClip : public eng::rx::IDisposable {
public:
    // Raised once, when the handle is disposed (by the end of its clip, a limit, KillCategory or the
    // caller); the connection removes the handler.
    [[nodiscard]] virtual eng::Connection OnDisposed(std::function<void(IAudioClip&)> handler) = 0;
    [[nodiscard]] virtual const std::string& Category() const = 0;
    [[nodiscard]] virtual const std::string& AudioKey() const = 0;
    // The sound object it plays on, null while loading and once disposed.
    [[nodiscard]] virtual IAudioClipReference* AudioClip() const = 0;
    // 0..1, a factor on the sound's own volume.
    [[nodiscard]] virtual float CurrentVolume() const = 0;
    virtual void SetCurrentVolume(float volume) = 0;
    virtual IAudioClip& SetLoop(bool loop) = 0;
    // Caps the sound's volume: a playing source is lowered to it, never raised.
    virtual IAudioClip& SetMaxVolume(float maxVolume) = 0;
};

class IAudioClipWritable : public IAudioClip {};

} // namespace game
