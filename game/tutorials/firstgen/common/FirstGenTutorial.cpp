/*
 * Races a timed wait against a tap and gives tutorial flows null-tolerant access to the location's
 * services. TakeServices has to run first: it fills the shared pointers that the lookups read and
 * builds the limits object that the clock and order calls forward to. Lookups come in two
 * strengths, one answering null and one throwing, so a flow chooses whether a missing object ends
 * its step.
 */
#include "game/tutorials/firstgen/common/FirstGenTutorial.h"

#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/entities/LocationEntity.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/location/interface/ILocationInterfaceContextHandler.h"

namespace game {

namespace FirstGen {

eng::async::Task<bool> DelayOrTap(double seconds, eng::rx::Observable<uint32_t> taps,
                                  eng::async::CancellationToken token) {
    // The tap's wait has a source of its own, cancelled when the race is decided.
    eng::async::CancellationTokenSource tapSource;
    // A stop must end both waits: the delay takes the caller's token directly, the tap gets it
    // through this link.
    const eng::async::CancellationToken tapToken = tapSource.Token();
    const auto linked = token.Register([tapSource]() mutable { tapSource.Cancel(); });
    auto delay = eng::async::Delay(seconds, eng::TimeKind::Scaled, token);
    auto tap = eng::async::FirstValue(taps, tapToken);
    auto first = eng::async::WhenAny(delay, tap);
    const size_t chosen = co_await first;
    tapSource.Cancel();
    // Checked after the race so that a stop surfaces as a cancellation, not as a tap or an elapsed
    // delay.
    token.ThrowIfCancellationRequested();
    // The index follows the argument order: with 3 seconds and a tap after 1.2, chosen is 1 and
    // the result true; without a tap it is 0.
    co_return chosen == 1;
}

} // namespace FirstGen

void FirstGenTutorialBase::TakeServices(eng::di::Container& container) {
    _ecsContext = container.TryResolve<IEcsContext>();
    _taskService = container.TryResolve<ITaskService>();
    _locationConfig = container.TryResolve<const LocationConfig>();
    _planesController = container.TryResolve<IPlanesController>();
    _eventBusesProvider = container.TryResolve<IEventBusesProvider>();
    _locationInterfaceContextHandler = container.TryResolve<ILocationInterfaceContextHandler>();
    _links = container.TryResolve<ILocationLinksProvider>();
    // Built last, since it takes the task service and entity context resolved above.
    _limits = TutorialLimits(container, _taskService, _ecsContext);
}

eng::GameObject* FirstGenTutorialBase::TryLinked(const std::string& key) const {
    if (!_links) return nullptr;
    const auto& links = _links->GuidProviders();
    const auto found = links.find(key);
    return found != links.end() && found->second ? &found->second->gameObject() : nullptr;
}

eng::GameObject& FirstGenTutorialBase::Linked(const std::string& key) const {
    eng::GameObject* object = TryLinked(key);
    if (!object) throw std::runtime_error("no scene object '" + key + "' on the location");
    return *object;
}

LocationEntity* FirstGenTutorialBase::Location() const {
    return _ecsContext ? LocationContextOf(_ecsContext->Contexts()).GetLocationEntity() : nullptr;
}

void FirstGenTutorialBase::StopClock() {
    // Throws before the limits are touched, so a failed call leaves no stopped clock behind.
    if (!Location()) throw std::runtime_error("no location entity");
    _limits.StopClock();
}

void FirstGenTutorialBase::SilenceOrders() { _limits.SilenceOrders(_locationConfig.get()); }

void FirstGenTutorialBase::GiveBack() { _limits.Restore(); }

void FirstGenTutorialBase::GiveClockBack() { _limits.GiveClockBack(); }

} // namespace game
