/*
 * Lights dots on buttons by driving a canvas group's opacity from a boolean stream. The quest and
 * task notifiers share one cycle: a change of the list's count clears _innerDisposable, and Check
 * makes a new flag, subscribes it to the entries and hands it to Follow. The expedition notifier
 * has no list, so it combines two states and follows the result directly in _disposable.
 */
#include "game/ui/indicators/hud/ReadyDots.h"

#include "engine/rx/CombineLatest.h"
#include "engine/rx/Operators.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/CanvasGroup.h"
#include "game/meta/orders/OrderRecords.h"

namespace game {
namespace {

// A new flag, false, held by the group; each value of a watched entry may only turn it on.
std::shared_ptr<eng::rx::ReactiveProperty<bool>> NewFlag(eng::rx::CompositeDisposable& group) {
    auto flag = std::make_shared<eng::rx::ReactiveProperty<bool>>(false);
    // The group owns the flag and the watchers hold it weakly, so clearing the group ends flag and
    // watchers together.
    group.Add(flag);
    return flag;
}

} // namespace

void ReadyDotNotifier::Follow(const eng::rx::IObservable<bool>& flag, eng::rx::CompositeDisposable& into) {
    // The reference is copied here, so canvasGroup must be assigned before Follow runs; a later
    // change does not reach a running subscription.
    const eng::ObjectRef<eng::CanvasGroup> dot = canvasGroup;
    flag.ThrottleFrame(1)
        .Subscribe([dot](const bool& on) {
            if (eng::CanvasGroup* group = dot.Get()) group->SetAlpha(on ? 1.0f : 0.0f);
        })
        .AddTo(into);
}

void ReadyDotNotifier::OnDestroy() {
    _innerDisposable.Dispose();
    _disposable.Dispose();
}

void ReadyQuestDotNotifier::Construct(std::shared_ptr<IQuestService> questService) {
    _questService = std::move(questService);
    _disposable.Clear();
    _innerDisposable.Clear();
    if (!_questService) return;
    _questService->QuestsToShow()
        .ObserveCountChanged(true)
        .Subscribe([this](const int&) {
            // Clearing comes first; an old flag left in place would go on writing to the same dot.
            _innerDisposable.Clear();
            Check();
        })
        .AddTo(_disposable);
}

void ReadyQuestDotNotifier::Check() {
    auto flag = NewFlag(_innerDisposable);
    for (const QuestPtr& quest : _questService->QuestsToShow()) {
        if (!quest) continue;
        const std::weak_ptr<BaseQuestModel> watched = quest;
        const std::weak_ptr<eng::rx::ReactiveProperty<bool>> ready = flag;
        quest->Progress
            .Subscribe([watched, ready](const float&) {
                const auto q = watched.lock();
                const auto f = ready.lock();
                // With three quests completed no, yes, no the flag goes false, true, true: a later
                // unfinished entry cannot put the dot out.
                if (q && f) f->SetValue(f->Value() || q->IsCompleted());
            })
            .AddTo(_innerDisposable);
    }
    Follow(*flag, _innerDisposable);
}

void ReadyTaskDotNotifier::Construct(std::shared_ptr<ITaskService> taskService) {
    _taskService = std::move(taskService);
    _disposable.Clear();
    _innerDisposable.Clear();
    if (!_taskService) return;
    _tasks = &_taskService->GetDailyTasks<OrderModelReadOnlyUI>();
    _tasks->ObserveCountChanged(true)
        .Subscribe([this](const int&) {
            _innerDisposable.Clear();
            Check();
        })
        .AddTo(_disposable);
}

// With no list or an empty one the flag stays false and the dot is hidden.
void ReadyTaskDotNotifier::Check() {
    auto flag = NewFlag(_innerDisposable);
    if (_tasks)
        for (const OrderReadOnlyPtr& task : *_tasks) {
            if (!task) continue;
            const std::weak_ptr<eng::rx::ReactiveProperty<bool>> ready = flag;
            task->IsDone()
                .Subscribe([ready](const bool& done) {
                    if (const auto f = ready.lock()) f->SetValue(f->Value() || done);
                })
                .AddTo(_innerDisposable);
        }
    Follow(*flag, _innerDisposable);
}

void ReadyExpeditionDotNotifier::Construct(std::shared_ptr<IExpeditionService> expeditionService) {
    _expeditionService = std::move(expeditionService);
    _disposable.Clear();
    if (!_expeditionService) return;
    // Nothing is latched here: with ended and running both true the dot is off, and it lights once
    // running turns false.
    const auto waiting =
        eng::rx::CombineLatest(_expeditionService->HasExpedition(), _expeditionService->HasActualExpedition(),
                               [](const bool& ended, const bool& running) { return ended && !running; });
    Follow(waiting, _disposable);
}

} // namespace game
