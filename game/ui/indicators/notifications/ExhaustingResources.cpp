/*
 * Watches the configured buffers and turns a shortage into a model sent on the event bus. Tick
 * walks the configuration's list: an entry whose key is in _notificationsInProcess goes to Update,
 * and another is measured and, if it runs short, stored and sent. Update either refreshes the
 * seconds left or ends the model and takes it out of the map. Both paths judge by Read and Lasts,
 * which keeps the start and the end of a shortage on the same test.
 */
#include "game/ui/indicators/notifications/ExhaustingResources.h"

#include <cmath>

#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {
namespace {

// The buffer's count and net rate; false when the buffer or its rate is missing.
bool Read(IEcsContext& ecs, const std::string& key, double& count, float& rate) {
    const ResourcesBufferEntity* buffer =
        GetEntityWithResourcesBufferKey(ResourcesBufferContextOf(ecs.Contexts()), key);
    if (!buffer || !buffer->Has<ResourceProductionPerSecondComponent>()) return false;
    // A buffer without a count component counts as empty, while one without a rate is not judged
    // at all.
    count = buffer->Has<ResourcesCountComponent>() ? buffer->Get<ResourcesCountComponent>().Value : 0.0;
    rate = buffer->Get<ResourceProductionPerSecondComponent>().Value;
    return true;
}

// Still above 0 at the horizon, at the rate of now.
bool Lasts(double count, float rate, float ceilSeconds) {
    // Count 50 at -2 per second: a horizon of 20 s leaves 10 and lasts, one of 25 s leaves 0 and
    // does not.
    return count + static_cast<double>(rate * ceilSeconds) > 0;
}

} // namespace

ExhaustingResourceModelInternal::ExhaustingResourceModelInternal(const ExhaustingModel& entry) {
    SetDescription(entry.text);
    SetIconGUID(entry.iconGUID);
    SetResourceKey(entry.resourceKey);
}

void ExhaustingResourceModelInternal::Dispose() {
    ShouldShowInternal.Dispose();
    RemainingTimeInternal.Dispose();
}

ExhaustingResourcesNotificationService::ExhaustingResourcesNotificationService(
    std::shared_ptr<IEcsContext> ecsContext, std::shared_ptr<IEventBusesProvider> eventBusesProvider,
    std::shared_ptr<const LocationConfig> locationConfig)
    : _ecsContext(std::move(ecsContext)), _eventBusesProvider(std::move(eventBusesProvider)),
      _locationConfig(std::move(locationConfig)) {
    if (_eventBusesProvider) _bus = &_eventBusesProvider->GetWritable(NotificationsBus);
}

void ExhaustingResourcesNotificationService::Tick() {
    if (!_started || !_ecsContext || !_locationConfig) return;
    const ResourcesBufferContainer* buffers = _locationConfig->ResourcesBufferContainer();
    if (!buffers) return;
    for (const ExhaustingModel& entry : buffers->exhausting) {
        if (const auto shown = _notificationsInProcess.find(entry.key);
            shown != _notificationsInProcess.end()) {
            // Copied because Update may erase the map's own pointer while the model is still in
            // use.
            const std::shared_ptr<ExhaustingResourceModelInternal> model = shown->second;
            Update(entry.key, *model);
            continue;
        }
        double count = 0;
        float rate = 0;
        // A buffer without a rate (or without a buffer) says nothing of the others after it.
        if (!Read(*_ecsContext, entry.key, count, rate)) continue;
        if (Lasts(count, rate, entry.ceilSeconds)) continue;
        auto model = std::make_shared<ExhaustingResourceModelInternal>(entry);
        // Stored before it is sent, and sent with RemainingTime still 0; a later Tick writes the
        // first figure.
        _notificationsInProcess[entry.key] = model;
        // To ResourceExhaustionListener (ui/indicators/notifications), which shows the shortage's card.
        if (_bus) _bus->Send(ExhaustingKey, std::shared_ptr<BusData>(model));
    }
}

void ExhaustingResourcesNotificationService::Update(const std::string& key,
                                                    ExhaustingResourceModelInternal& model) {
    double count = 0;
    float rate = 0;
    if (!Read(*_ecsContext, key, count, rate)) return;
    // Tick has already found this container non-null, and Update relies on that.
    const ResourcesBufferContainer* buffers = _locationConfig->ResourcesBufferContainer();
    const ExhaustingModel* entry = nullptr;
    for (const ExhaustingModel& candidate : buffers->exhausting)
        if (candidate.key == key) {
            entry = &candidate;
            break;
        }
    if (!entry) return;
    if (Lasts(count, rate, entry->ceilSeconds)) {
        const std::shared_ptr<ExhaustingResourceModelInternal> ended = _notificationsInProcess[key];
        // The false has to go out before Dispose, which ends the stream for its subscribers.
        model.ShouldShowInternal.SetValue(false);
        _notificationsInProcess.erase(key);
        model.Dispose();
        return;
    }
    // A count of 90 at -3 per second gives 30 seconds.
    const float speed = std::fabs(rate);
    model.RemainingTimeInternal.SetValue(speed > 0 ? static_cast<float>(count) / speed : 0.0f);
}

// Ends the models without turning ShouldShow false, so subscribers see the streams end with no
// last value.
void ExhaustingResourcesNotificationService::Dispose() {
    for (auto& [key, model] : _notificationsInProcess)
        model->Dispose();
    _notificationsInProcess.clear();
}

} // namespace game
