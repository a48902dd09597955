/*
 * Keeps idle sound objects in a first-in, first-out queue: Push appends, Pop takes from the front,
 * and Create queues what it makes, so Pop finds a front element even when the queue had run dry.
 */
#include "game/services/audio/AudioClipPool.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/services/audio/AudioClipReference.h"

namespace game {

void AudioClipPool::Awake() {
    for (int i = 0; i < preInitCount; ++i)
        Create();
}

AudioClipReference& AudioClipPool::Create() {
    eng::GameObject& object = gameObject().CreateChild(ObjectName);
    // The source is added before the reference, so that the reference's Awake can find it.
    object.AddComponent<eng::AudioSource>();
    auto& reference = object.AddComponent<AudioClipReference>();
    reference.Initialize(this);
    Push(reference);
    return reference;
}

AudioClipReference& AudioClipPool::Pop() {
    // A queued object may have been destroyed in the meantime; its entry then reads as null and is
    // skipped.
    while (!_pool.empty() && _pool.front() == nullptr)
        _pool.pop_front();
    if (_pool.empty()) Create();
    AudioClipReference& reference = *_pool.front();
    _pool.pop_front();
    reference.Initialize(this);
    reference.OnTakeFromPool();
    return reference;
}

void AudioClipPool::Push(AudioClipReference& reference) {
    if (reference._isInPool) return;
    reference.gameObject().SetActive(false);
    _pool.emplace_back(&reference);
    reference._isInPool = true;
}

} // namespace game
