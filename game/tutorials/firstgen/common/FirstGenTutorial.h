#pragma once
// What the first-generation tutorials share on top of the component handler's lifecycle: the
// services they read (the entity world, the orders, the location's scene objects, the building
// panels, the buses), the settlement's clock and the order limits they take, the step locks, the
// timed waits a skip tap cuts and the searches for scene objects and panels.
//
// A flow that does not reach its end (it fails, or something stops the handler first) gives the
// settlement back as it found it: the clock ticks again, the order and daily-task counts are as
// before, and whatever the tutorial added through Undo is taken back; nothing is marked passed, so
// the tutorial runs again at its next start. A flow that ends calls Finish: the counts stay as the
// flow left them, for the next tutorial to set, and the clock ticks again.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/async/FrameWaits.h"
#include "engine/async/ObservableWaits.h"
#include "engine/async/TaskCombinators.h"
#include "engine/di/Container.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ScopedDisposable.h"
#include "engine/scene/GameObject.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/IPlanesController.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/input/TouchLocker.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/board/ComponentTutorialHandler.h"
#include "game/tutorials/presentation/TutorialLimits.h"

namespace game {

class IEventBusesProvider;
class ILocationInterfaceContextHandler;

namespace FirstGen {

// The first of seconds of scaled time and a value of taps; true when the tap came first.
eng::async::Task<bool> DelayOrTap(double seconds, eng::rx::Observable<uint32_t> taps,
                                  eng::async::CancellationToken token);

} // namespace FirstGen

// The services and helpers of a first-generation tutorial, whatever its view.
class FirstGenTutorialBase {
public:
    virtual ~FirstGenTutorialBase() = default;

protected:
    void TakeServices(eng::di::Container& container);

    // The location's scene object under key; an unknown key fails the step.
    [[nodiscard]] eng::GameObject& Linked(const std::string& key) const;
    [[nodiscard]] eng::GameObject* TryLinked(const std::string& key) const;
    // The shown panel of type T for which check holds; null when none is.
    template <typename T> [[nodiscard]] T* ShownPanel(const std::function<bool(T&)>& check = {}) const {
        if (!_planesController) return nullptr;
        for (const auto& controller : _planesController->ActualControllers()) {
            T* view = controller ? dynamic_cast<T*>(controller->View()) : nullptr;
            if (!view || !view->gameObject().ActiveInHierarchy()) continue;
            if (!check || check(*view)) return view;
        }
        return nullptr;
    }

    // The settlement's clock: stopped by the flow, started again when the flow does not end.
    void StopClock();
    [[nodiscard]] LocationEntity* Location() const;
    // Every building without orders and no daily task active; given back by RestoreCounts.
    void SilenceOrders();
    void RestoreCounts() { _limits.Restore(); }
    // What a flow that did not reach its end gives back.
    void GiveBack();
    // The clock runs again when StopClock stopped it.
    void GiveClockBack();

    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<ITaskService> _taskService;
    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<IPlanesController> _planesController;
    std::shared_ptr<IEventBusesProvider> _eventBusesProvider;
    std::shared_ptr<ILocationInterfaceContextHandler> _locationInterfaceContextHandler;
    std::shared_ptr<ILocationLinksProvider> _links;

private:
    TutorialLimits _limits;
};

template <typename TView>
class FirstGenTutorial : public ComponentTutorialHandler<TView>, public FirstGenTutorialBase {
    using Base = ComponentTutorialHandler<TView>;

public:
    using InjectMethod = eng::di::DepsWithContainer<>;
    void Construct(eng::di::Container& container) {
        Base::Construct(container);
        TakeServices(container);
    }

protected:
    // Takes back what the flow put on shared services beyond the clock and the counts (a camera,
    // a lifted element); runs when the flow did not end.
    virtual void Undo() {}

    void OnStop() override {
        // The counts stay for the next link after a normal end; the clock never does.
        GiveClockBack();
        if (_finished) return;
        // A step may be suspended on a fade that never ends once the view goes: its locks go now.
        TouchLocker::UnlockAll(static_cast<const eng::Component*>(this));
        Undo();
        GiveBack();
    }

    // The normal end: the handler stops and keeps what the flow left.
    void Finish() {
        _finished = true;
        this->ForceStop();
    }
    [[nodiscard]] bool Finished() const { return _finished; }

    [[nodiscard]] TView& Ui() const {
        TView* view = this->UiHandler.Get();
        if (!view) throw std::runtime_error("the tutorial's view is gone");
        return *view;
    }

    // Scaled seconds; a stop ends the wait.
    eng::async::Task<> Wait(double seconds) {
        auto wait = eng::async::Delay(seconds, eng::TimeKind::Scaled, this->Token());
        co_await wait;
    }
    // Until check holds, tested once per frame (at once first).
    eng::async::Task<> Until(std::function<bool()> check) {
        if (check()) co_return;
        auto wait = eng::async::WaitUntil(std::move(check), this->Token());
        co_await wait;
    }
    // The shown panel of type T for which check holds, once there is one.
    template <typename T> eng::async::Task<T*> WaitPanel(std::function<bool(T&)> check = {}) {
        T* found = nullptr;
        auto search =
            Until([this, &found, check] { return (found = this->template ShownPanel<T>(check)) != nullptr; });
        co_await search;
        co_return found;
    }

private:
    bool _finished = false;
};

} // namespace game
