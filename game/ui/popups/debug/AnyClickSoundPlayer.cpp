/*
 * Polls for a pointer release each frame; an unset audio source is skipped silently.
 */
#include "game/ui/popups/debug/AnyClickSoundPlayer.h"

#include "engine/ui/PointerInput.h"

namespace game {

void AnyClickSoundPlayer::Update() {
    if (!eng::PointerInput::ReleasedThisFrame()) return;
    if (eng::AudioSource* source = audioSource.Get()) source->Play();
}

} // namespace game
