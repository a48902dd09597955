#pragma once
// The tutorial character's speech: a picture, a text and a skip button in a tutorial view's
// template. Show hands back the hide handle of that showing; the flow waits as it likes and hides
// the dialog through the handle:
//
//   std::shared_ptr<TutorialCharacterDialog::HideHandler> hide;
//   dialog->Show(hide);
//   co_await WhenAny(Delay(5), FirstValue(view->OnZoneClicked()));
//   co_await hide->Hide(false);          // the 0.3 s fade; a second Hide completes at once
//
// The picture and the text fade in at once; the skip button fades in and becomes usable only
// allowSkipDelay seconds later (its group swallows taps from the start). The fades run on the
// game's scaled time. A showing ends through its handle, the dialog's own Hide or the next Show;
// after that its old handle does nothing.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/FloatTween.h"

namespace eng {
class CanvasGroup;
}

namespace game {

class Button;

class TutorialCharacterDialog final : public eng::Component {
public:
    static constexpr float FadeDuration = 0.3f;

    class HideHandler final : public eng::rx::IDisposable, public std::enable_shared_from_this<HideHandler> {
    public:
        explicit HideHandler(TutorialCharacterDialog& dialog) : _handler(&dialog) {}

        // Only the first call (before disposal) hides; an animated one completes when the fade has.
        eng::async::Task<> Hide(bool isImmediately);
        // Released when the dialog is hidden through this handle, or the handle is disposed.
        void AddToHide(std::shared_ptr<eng::rx::IDisposable> disposable);
        // Hides the dialog immediately while this showing lasts; later calls do nothing.
        void Dispose() override;
        [[nodiscard]] bool IsUsedUp() const { return _isDisposed; }

    private:
        friend class TutorialCharacterDialog;
        // The showing ended without this handle: it is used up, and what it holds is released.
        void Detach();
        eng::async::Task<> HideAnimated(TutorialCharacterDialog* dialog);

        bool _isDisposed = false;
        eng::ObjectRef<TutorialCharacterDialog> _handler;
        std::vector<std::shared_ptr<eng::async::TaskCompletionSource<>>> _results;
        eng::rx::CompositeDisposable _disposable;
    };

    // ---- template data ------------------------------------------------------------------------
    float allowSkipDelay = 1;
    Button* skipButton = nullptr;
    eng::CanvasGroup* characterCanvasGroup = nullptr;
    eng::CanvasGroup* textCanvasGroup = nullptr;
    eng::CanvasGroup* skipCanvasGroup = nullptr;

    // True per usable tap on the dialog's own skip button while it is shown.
    [[nodiscard]] eng::rx::Observable<bool> OnSkip() const { return _skipClicked.AsObservable(); }
    // Ends the current showing (if any) at once and shows the dialog again; hideHandler then holds
    // the handle of the new showing.
    void Show(std::shared_ptr<HideHandler>& hideHandler);
    // Completes at once when hidden; animated, when the fade has ended.
    eng::async::Task<> Hide(bool isImmediately);
    [[nodiscard]] bool IsHidden() const { return _isHided; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FinalHide();
    void SetFlags(eng::CanvasGroup* group, bool interactable, bool blocksRaycasts) const;
    [[nodiscard]] std::shared_ptr<eng::tween::FloatTween> FadeTo(eng::CanvasGroup* group, float alpha) const;
    void OnSkipButton();

    eng::rx::Subject<bool> _skipClicked;
    eng::rx::CompositeDisposable _disposable;
    bool _isHided = true;
    std::shared_ptr<HideHandler> _lastHideDisposable;
    eng::CanvasGroup* _mainCanvas = nullptr;
};

} // namespace game
