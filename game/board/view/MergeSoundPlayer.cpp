#include "game/board/view/MergeSoundPlayer.h"

#include "game/board/instructions/MergeSoundSignal.h"

namespace game {

eng::rx::Subject<unsigned>& MergeSoundPlayer::OnMerge() { return MergeSoundSignal::OnMerge(); }

void MergeSoundPlayer::OnEnable() {
    // Subscribed once: a disable does not end it, only the destruction does.
    if (!_disposable.IsEmpty()) return;
    _disposable = OnMerge().Subscribe([this](const unsigned&) {
        if (eng::AudioSource* source = audioSource.Get()) source->Play();
    });
}

void MergeSoundPlayer::OnDestroy() { _disposable.Dispose(); }

} // namespace game
