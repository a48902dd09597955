#pragma once
// A pooled sound object as a playing sound sees it: its audio source and its object. Disposing it
// stops the sound and sends the object back to its pool.
#include <functional>

#include "engine/core/Signal.h"
#include "engine/rx/Disposable.h"

namespace eng {
class AudioSource;
class GameObject;
} // namespace eng

namespace game {

class IAudioClipReference : public eng::rx::IDisposable {
public:
    [[nodiscard]] virtual eng::AudioSource& AudioSource() = 0;
    [[nodiscard]] virtual eng::GameObject& GameObject() = 0;
    // Raised once when it is disposed; the connection removes the handler.
    [[nodiscard]] virtual eng::Connection OnDisposed(std::function<void(IAudioClipReference&)> handler) = 0;
};

} // namespace game
