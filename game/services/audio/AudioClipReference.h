#pragma once
// The component on a pooled sound object ("audioclip"): it holds the object's audio source, tells
// when the clip has played to its end, and goes back to its pool when disposed.
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/services/audio/IAudioClipReference.h"

namespace game {

class AudioClipPool;

class AudioClipReference final : public eng::Component, public IAudioClipReference {
public:
    [[nodiscard]] eng::AudioSource& AudioSource() override;
    [[nodiscard]] eng::GameObject& GameObject() override { return gameObject(); }
    [[nodiscard]] eng::Connection OnDisposed(std::function<void(IAudioClipReference&)> handler) override;
    // Raised once when a non-looping clip has played to its end, or when the reference is disposed.
    [[nodiscard]] eng::Connection OnFinished(std::function<void(AudioClipReference&)> handler);

    // Gives the clip to the audio source (play-on-awake off) and marks the reference ready.
    void Set(std::shared_ptr<eng::AudioClip> clip);
    // Nothing when already in the pool: raises OnFinished, then OnDisposed, drops both handler
    // lists and goes back to the pool.
    void Dispose() override;
    // Back to the pool (or destroyed when it has none); nothing when already there or gone.
    void ReturnToPool();

    // The pool sets both when it makes the reference and when it hands it out.
    void Initialize(AudioClipPool* pool);
    void OnTakeFromPool();

    [[nodiscard]] bool IsInPool() const { return _isInPool; }
    [[nodiscard]] bool IsReady() const { return isReady; }
    [[nodiscard]] float Duration() const { return _duration; }

protected:
    void Awake() override;
    void Update() override;

private:
    friend class AudioClipPool;

    eng::ObjectRef<eng::AudioSource> _audioSource;
    eng::ObjectRef<AudioClipPool> _pool;
    bool _isInPool = false;
    eng::Signal<AudioClipReference&> _onFinished;
    eng::Signal<IAudioClipReference&> _onDisposed;
    float _duration = 0;
    bool isReady = false;
    bool _finishRaised = false;
};

} // namespace game
