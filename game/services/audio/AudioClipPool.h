#pragma once
// The pool of sound objects: each is a child object "audioclip" with an audio source and an
// AudioClipReference. preInitCount of them are made when the pool wakes up; more are made when the
// queue runs dry. The pool never shrinks.
#include <deque>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class AudioClipReference;

class AudioClipPool final : public eng::Component {
public:
    static constexpr const char* ObjectName = "audioclip";

    int preInitCount = 0; // set by the scene

    // The oldest idle sound object (a new one when none is idle), out of the pool and still inactive.
    AudioClipReference& Pop();
    // Deactivates the object (which silences it) and queues it, unless it is in the pool already.
    void Push(AudioClipReference& reference);

    [[nodiscard]] size_t IdleCount() const { return _pool.size(); }

protected:
    void Awake() override;

private:
    AudioClipReference& Create();

    std::deque<eng::ObjectRef<AudioClipReference>> _pool;
};

} // namespace game
