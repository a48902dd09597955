/*
 * Fades a tutorial dialog in and out and ties each showing to one shared handle that can end it.
 * Show creates the handle and the fade-in sequence; the handle's Hide and Dispose both go through
 * the dialog's Hide, which detaches the handle and finishes in FinalHide. Because the two call
 * each other, the handle marks itself used up before it calls the dialog, and Detach then returns
 * early. The sequences carry the dialog as their target, so one Kill by target reaches them.
 */
#include "game/tutorials/presentation/TutorialCharacterDialog.h"

#include "engine/async/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/presentation/TutorialHelpers.h"

namespace game {

// ---- the hide handle ---------------------------------------------------------------------------

eng::async::Task<> TutorialCharacterDialog::HideHandler::Hide(bool isImmediately) {
    TutorialCharacterDialog* dialog = _handler.Get();
    if (_isDisposed || !dialog) co_return;
    // Set before the dialog is called, because the dialog's Hide calls Detach on this handle.
    // Detach then returns early, and the items given to AddToHide stay held until the fade is
    // over.
    _isDisposed = true;
    _handler = nullptr;
    if (isImmediately) {
        eng::async::Forget(dialog->Hide(true));
        _disposable.Clear();
        co_return;
    }
    auto result = std::make_shared<eng::async::TaskCompletionSource<>>();
    _results.push_back(result);
    if (_results.size() == 1) eng::async::Forget(HideAnimated(dialog));
    co_await result->GetTask();
}

eng::async::Task<> TutorialCharacterDialog::HideHandler::HideAnimated(TutorialCharacterDialog* dialog) {
    // The flows awaiting the fade may drop the handle meanwhile; it must outlive the fade.
    const auto self = shared_from_this();
    co_await dialog->Hide(false);
    // Held items are released before the waiting flows are completed, so a flow that goes on after
    // Hide finds them already given back.
    _disposable.Clear();
    for (const auto& result : std::exchange(_results, {}))
        result->TrySetResult();
}

void TutorialCharacterDialog::HideHandler::AddToHide(std::shared_ptr<eng::rx::IDisposable> disposable) {
    if (disposable) _disposable.Add(std::move(disposable));
}

void TutorialCharacterDialog::HideHandler::Dispose() {
    if (_isDisposed) return;
    _disposable.Clear();
    _isDisposed = true;
    if (TutorialCharacterDialog* dialog = _handler.Get()) eng::async::Forget(dialog->Hide(true));
    _handler = nullptr;
}

// Does not call the dialog: the dialog's own Hide is the caller and is already ending the showing.
void TutorialCharacterDialog::HideHandler::Detach() {
    if (_isDisposed) return;
    _isDisposed = true;
    _handler = nullptr;
    _disposable.Clear();
}

// ---- the dialog --------------------------------------------------------------------------------

void TutorialCharacterDialog::Awake() {
    _mainCanvas = GetComponent<eng::CanvasGroup>();
    if (_mainCanvas) {
        _mainCanvas->SetAlpha(0);
        _mainCanvas->SetBlocksRaycasts(false);
    }
    // Show tweens each group from the alpha it has at that moment, so the groups must stand at 0
    // for the first showing to fade in.
    for (eng::CanvasGroup* group : {characterCanvasGroup, textCanvasGroup, skipCanvasGroup}) {
        if (!group) continue;
        group->SetAlpha(0);
        SetFlags(group, false, false);
    }
    _isHided = true;
}

void TutorialCharacterDialog::OnDestroy() {
    _disposable.Clear();
    // A fade still running must not reach this dialog's groups once it is gone.
    if (eng::App::HasCurrent()) eng::tween::TweenManager::Current().Kill(this);
}

void TutorialCharacterDialog::Show(std::shared_ptr<HideHandler>& hideHandler) {
    if (_lastHideDisposable) _lastHideDisposable->Dispose();
    if (_isHided) {
        // A fade-out may still be running here, since Hide sets _isHided before its fade ends. It
        // is killed before the new flags and fades are set, so that two sequences do not drive the
        // same groups.
        eng::tween::TweenManager::Current().Kill(this, true);
        _isHided = false;
        _lastHideDisposable = std::make_shared<HideHandler>(*this);
        if (skipButton)
            skipButton->OnClick().Subscribe([this](Button*) { OnSkipButton(); }).AddTo(_disposable);
        SetFlags(characterCanvasGroup, true, true);
        SetFlags(textCanvasGroup, true, true);
        SetFlags(skipCanvasGroup, false, true);
        if (_mainCanvas) {
            _mainCanvas->SetAlpha(1);
            _mainCanvas->SetBlocksRaycasts(true);
        }
        auto sequence = eng::tween::MakeSequence();
        sequence->SetTarget(this);
        if (auto fade = FadeTo(characterCanvasGroup, 1)) sequence->Insert(0, fade);
        if (auto fade = FadeTo(textCanvasGroup, 1)) sequence->Insert(0, fade);
        // With the default delay of 1 and a FadeDuration of 0.3, the picture and the text fade
        // from 0 to 0.3 s and the skip group from 1 to 1.3 s. The callback at 1 s makes the button
        // usable as its fade begins.
        if (auto fade = FadeTo(skipCanvasGroup, 1)) sequence->Insert(allowSkipDelay, fade);
        // Captured as an ObjectRef rather than a plain pointer, so the callback does nothing if
        // the group is gone by then.
        const eng::ObjectRef<eng::CanvasGroup> skip(skipCanvasGroup);
        sequence->InsertCallback(allowSkipDelay, [skip] {
            if (skip) skip->SetInteractable(true);
        });
    }
    hideHandler = _lastHideDisposable;
}

eng::async::Task<> TutorialCharacterDialog::Hide(bool isImmediately) {
    if (_isHided) co_return;
    eng::tween::TweenManager::Current().Kill(this, true);
    if (const auto handle = std::exchange(_lastHideDisposable, nullptr)) handle->Detach();
    // Set before the fade starts: a second Hide during the fade returns at once, and a Show during
    // it begins a new showing.
    _isHided = true;
    // Drops the skip subscription made by Show. Taps during the fade-out are not reported, and the
    // next Show does not end up with two subscriptions.
    _disposable.Clear();
    if (isImmediately) {
        FinalHide();
        co_return;
    }
    auto sequence = eng::tween::MakeSequence();
    sequence->SetTarget(this);
    for (eng::CanvasGroup* group : {characterCanvasGroup, textCanvasGroup, skipCanvasGroup})
        if (auto fade = FadeTo(group, 0)) sequence->Insert(0, fade);
    // Capturing this relies on OnDestroy killing the tweens that target the dialog. The raycast
    // flags stay on through the fade and are cleared only in FinalHide.
    sequence->OnComplete([this] { FinalHide(); });
    co_await eng::tween::AwaitCompletion(sequence);
}

void TutorialCharacterDialog::FinalHide() {
    if (_mainCanvas) {
        _mainCanvas->SetAlpha(0);
        _mainCanvas->SetBlocksRaycasts(false);
    }
    for (eng::CanvasGroup* group : {characterCanvasGroup, textCanvasGroup, skipCanvasGroup})
        SetFlags(group, false, false);
}

void TutorialCharacterDialog::SetFlags(eng::CanvasGroup* group, bool interactable,
                                       bool blocksRaycasts) const {
    if (!group) return;
    group->SetInteractable(interactable);
    group->SetBlocksRaycasts(blocksRaycasts);
}

// Gives null for a missing group; the callers test for it before inserting, so a template may lack
// any of the three groups.
std::shared_ptr<eng::tween::FloatTween> TutorialCharacterDialog::FadeTo(eng::CanvasGroup* group,
                                                                        float alpha) const {
    if (!group) return nullptr;
    return TutorialHelpers::AlphaTween(*group, alpha, FadeDuration);
}

void TutorialCharacterDialog::OnSkipButton() {
    // The skip group keeps the button unusable until allowSkipDelay has passed.
    if (!eng::CanvasGroup::EffectiveInteractable(skipButton->gameObject())) return;
    _skipClicked.OnNext(true);
}

} // namespace game
