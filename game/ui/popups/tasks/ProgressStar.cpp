/*
 * Each value of _isProcessed, including the current one on enabling, goes through Show, which
 * either switches the looks at once or starts a bounce sequence. While the star is disabled, a new
 * value is only stored.
 */
#include "game/ui/popups/tasks/ProgressStar.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/gui/common/GameObjectExtensions.h"

namespace game {

using GameObjectExtensions::SetActiveSafe;

void ProgressStar::OnEnable() {
    _disposable.Clear();
    _isProcessed.Subscribe([this](bool value) { Show(value); }).AddTo(_disposable);
}

void ProgressStar::OnDisable() { _disposable.Clear(); }

void ProgressStar::OnDestroy() {
    _disposable.Clear();
    KillTweens();
}

void ProgressStar::KillTweens() {
    auto& tweens = eng::tween::TweenManager::Current();
    (void)tweens.Kill(processed);
    (void)tweens.Kill(notProcessed);
    (void)tweens.Kill(this);
}

void ProgressStar::ShowLooks(bool isProcessed) {
    SetActiveSafe(processed, isProcessed);
    SetActiveSafe(notProcessed, !isProcessed);
}

void ProgressStar::Show(bool isProcessed) {
    // Must come first: the delayed callback of an earlier bounce would otherwise switch the looks
    // back to its old value.
    KillTweens();
    if (IsImmediately) {
        ShowLooks(isProcessed);
        return;
    }
    // The tween can outlive the star, so its callbacks check this reference instead of using the
    // raw pointer.
    eng::ObjectRef<ProgressStar> self(this);
    auto bounce = eng::tween::To(
        [self](float t) {
            if (!self) return;
            const float scale = self->bounceCurve.Evaluate(t);
            for (eng::GameObject* look : {self->processed, self->notProcessed})
                if (look) look->transform().SetLocalScale({scale, scale, scale});
        },
        0.f, 1.f, bounceDuration);
    auto sequence = eng::tween::MakeSequence();
    sequence->Insert(0, bounce);
    sequence->InsertCallback(changeElementDelay, [self, isProcessed] {
        if (self) self->ShowLooks(isProcessed);
    });
    // Makes the sequence findable for Kill(this) in KillTweens.
    sequence->SetTarget(this);
}

} // namespace game
