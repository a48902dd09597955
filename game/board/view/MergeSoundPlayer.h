#pragma once
// Plays the merge sound: every player that exists (from its first enable until it is destroyed)
// plays its audio source from the start on each value of the merge stream, which the board
// processor feeds once per merge it builds.
#include "engine/audio/AudioSource.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class MergeSoundPlayer : public eng::Component {
public:
    // The process-wide merge stream (MergeSoundSignal's).
    [[nodiscard]] static eng::rx::Subject<unsigned>& OnMerge();

    eng::ObjectRef<eng::AudioSource> audioSource; // scene data

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    eng::rx::Subscription _disposable;
};

} // namespace game
