/*
 * Follows one audio source through its trips out of the pool: the pool hands the reference out,
 * Set gives it a clip, Update notices the end of play, and Dispose tells the subscribers and sends
 * it back. Set also re-arms the end detection for the next clip.
 */
#include "game/services/audio/AudioClipReference.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "game/services/audio/AudioClipPool.h"

namespace game {

void AudioClipReference::Awake() {
    _audioSource = gameObject().GetComponent<eng::AudioSource>();
    if (_audioSource) _audioSource->SetPlayOnAwake(false);
}

eng::AudioSource& AudioClipReference::AudioSource() {
    // The pool makes the source with the reference; a reference put on an object by hand gets one.
    if (!_audioSource) _audioSource = &gameObject().GetOrAddComponent<eng::AudioSource>();
    return *_audioSource;
}

eng::Connection AudioClipReference::OnDisposed(std::function<void(IAudioClipReference&)> handler) {
    return _onDisposed.Connect(std::move(handler));
}

eng::Connection AudioClipReference::OnFinished(std::function<void(AudioClipReference&)> handler) {
    return _onFinished.Connect(std::move(handler));
}

void AudioClipReference::Set(std::shared_ptr<eng::AudioClip> clip) {
    isReady = true;
    _finishRaised = false;
    eng::AudioSource& source = AudioSource();
    source.SetPlayOnAwake(false);
    _duration = clip ? clip->Length() : 0;
    source.SetClip(std::move(clip));
}

void AudioClipReference::Update() {
    if (!isReady || _finishRaised || !_audioSource) return;
    // A looping source is not reported as finished here. A clip of 0.25 seconds finishes on the
    // first update that reads a time of 0.25 or more; a null clip has duration 0 and does not
    // wait.
    if (_audioSource->Loop() || _audioSource->Time() < _duration) return;
    _finishRaised = true;
    // The handlers are dropped before they run: one of them disposes this reference.
    const auto finished = std::exchange(_onFinished, {});
    finished.Emit(*this);
}

void AudioClipReference::Dispose() {
    if (_isInPool) return;
    // Both lists are taken before either is run, so a handler that calls Dispose again finds them
    // empty and nothing is raised twice.
    const auto finished = std::exchange(_onFinished, {});
    const auto disposed = std::exchange(_onDisposed, {});
    finished.Emit(*this);
    disposed.Emit(*this);
    ReturnToPool();
}

void AudioClipReference::ReturnToPool() {
    // A handler run by Dispose may already have returned the object or asked for its destruction;
    // either state ends the work here.
    if (_isInPool || !*AliveFlag() || gameObject().DestroyRequested()) return;
    isReady = false;
    if (!_pool) {
        eng::Destroy(&gameObject());
        return;
    }
    _pool->Push(*this);
}

void AudioClipReference::Initialize(AudioClipPool* pool) {
    _pool = pool;
    _isInPool = false;
}

void AudioClipReference::OnTakeFromPool() { _isInPool = false; }

} // namespace game
