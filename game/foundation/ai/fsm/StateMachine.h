#pragma once
// A small finite-state machine whose states are objects registered under their own class: register
// one instance per state class, then switch by naming the class. The current state is observable;
// its watchers hear of a new state before that state's Enter runs.
//
//     fsm::StateMachine<IGameState> machine;
//     machine.Put<LoadingState>(std::make_shared<LoadingState>());
//     machine.Put<PlayingState>(std::make_shared<PlayingState>());
//     machine.Enter<LoadingState>();
//     machine.Enter<PlayingState, LevelPayload>(LevelPayload{3});   // Configure(payload), then Enter
//
// - Enter<S>(): nothing when the current state is already an S. Otherwise the current state is
//   exited and the S instance becomes current and is entered.
// - Enter<S, P>(payload): always exits the current state (an S too), then configures, makes current
//   and enters the S instance.
// - Naming a class with no registered instance logs "No state {0}" with that class's name and
//   changes nothing: the current state stays current and entered.
// - ExitActualState() and Clear() exit the current state but leave it as the current-state value.
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/foundation/ai/fsm/IStateMachine.h"

namespace game::fsm {

template <class T> class StateMachine final : public IStateMachine<T> {
public:
    static constexpr std::string_view NoStateError = "No state {0}";

    // Registers or replaces the instance under the class TType. A current state that is replaced
    // stays current until the next Enter that leaves it.
    template <class TType> void Put(std::shared_ptr<TType> instance) {
        static_assert(std::is_base_of_v<T, TType>, "the state class must be one of the machine's states");
        States[std::type_index(typeid(TType))] = std::move(instance);
    }

    // The instance under TType when one is registered; otherwise false and the error line.
    template <class TType> [[nodiscard]] bool TryGetHandler(std::shared_ptr<TType>& handler) const {
        const StateClass<T> stateClass = StateClass<T>::template Of<TType>();
        handler = std::dynamic_pointer_cast<TType>(Find(stateClass));
        if (handler) return true;
        eng::Log::Error(NoStateError, stateClass.Name());
        return false;
    }

    // Exits the current state, if any; it stays the current-state value.
    void ExitActualState() {
        if (const std::shared_ptr<T> actual = _actualState.Value()) actual->Exit();
    }

    // Exits the current state, if any, and forgets every registration; the current-state value stays.
    void Clear() {
        ExitActualState();
        States.clear();
    }

    // Makes the state current (its watchers hear of it), then enters it.
    void ProcessEnterState(std::shared_ptr<T> stateHandler) {
        _actualState.SetValue(stateHandler);
        if (stateHandler) stateHandler->Enter();
    }

    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<std::shared_ptr<T>>& ActualState() const {
        return _actualState;
    }

    // The registrations by state class.
    std::unordered_map<std::type_index, std::shared_ptr<T>> States;

protected:
    void EnterClass(const StateClass<T>& stateClass) override {
        const std::shared_ptr<T> actual = _actualState.Value();
        if (actual && stateClass.isInstance(*actual)) return;
        std::shared_ptr<T> next = Find(stateClass);
        if (!next) {
            eng::Log::Error(NoStateError, stateClass.Name());
            return;
        }
        if (actual) actual->Exit();
        ProcessEnterState(std::move(next));
    }

    void EnterClassWithPayload(const StateClass<T>& stateClass,
                               const std::function<void(T&)>& configure) override {
        std::shared_ptr<T> next = Find(stateClass);
        if (!next) {
            eng::Log::Error(NoStateError, stateClass.Name());
            return;
        }
        if (const std::shared_ptr<T> actual = _actualState.Value()) actual->Exit();
        configure(*next);
        ProcessEnterState(std::move(next));
    }

private:
    [[nodiscard]] std::shared_ptr<T> Find(const StateClass<T>& stateClass) const {
        const auto found = States.find(stateClass.type);
        return found == States.end() ? nullptr : found->second;
    }

    eng::rx::ReactiveProperty<std::shared_ptr<T>> _actualState{nullptr};
};

} // namespace game::fsm
