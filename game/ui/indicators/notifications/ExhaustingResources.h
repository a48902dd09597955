#pragma once
// Warnings about the location's resource buffers running dry. The location configuration lists
// the buffers to watch (ResourcesBufferContainer::exhausting); once started, the service checks
// them every frame, in list order: a buffer whose count plus its net rate times the entry's horizon
// is not above 0 is announced with "resource-exhausting" on the bus "notifications", its model
// counting down the seconds left (count / |rate|) until the buffer recovers, when ShouldShow turns
// false and the model is disposed. The same entry may warn again later, with a new model.
//
// A buffer that does not exist, or has no net rate, is passed over and the check goes on with the
// next entry; a shortage whose buffer is gone or has lost its rate stays as it is until both are
// back. With no rate the countdown shows 0 seconds (never a number that is not one).
#include <map>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/ResourcesBufferContainer.h"
#include "game/foundation/events/BusData.h"
#include "game/foundation/events/IEventBusesProvider.h"

namespace game {

class ExhaustingResourceModel : public BusData {
public:
    [[nodiscard]] const std::string& Description() const { return _description; }
    [[nodiscard]] const std::string& IconGUID() const { return _iconGUID; }
    [[nodiscard]] const std::string& ResourceKey() const { return _resourceKey; }
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<bool>& ShouldShow() const = 0;
    // Seconds left at the current rate.
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<float>& RemainingTime() const = 0;

protected:
    void SetDescription(std::string value) { _description = std::move(value); }
    void SetIconGUID(std::string value) { _iconGUID = std::move(value); }
    void SetResourceKey(std::string value) { _resourceKey = std::move(value); }

private:
    std::string _description;
    std::string _iconGUID;
    std::string _resourceKey;
};

class ExhaustingResourceModelInternal final : public ExhaustingResourceModel, public eng::rx::IDisposable {
public:
    explicit ExhaustingResourceModelInternal(const ExhaustingModel& entry);

    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& ShouldShow() const override {
        return ShouldShowInternal;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& RemainingTime() const override {
        return RemainingTimeInternal;
    }
    // Ends both streams for every subscriber.
    void Dispose() override;

    eng::rx::ReactiveProperty<bool> ShouldShowInternal{true};
    eng::rx::ReactiveProperty<float> RemainingTimeInternal{0.0f};
};

class IExhaustingResourcesNotificationService : public eng::rx::IDisposable {
public:
    // Until it is called nothing is examined.
    virtual void Start() = 0;
};

class ExhaustingResourcesNotificationService final : public IExhaustingResourcesNotificationService,
                                                     public eng::di::ITickable {
public:
    static constexpr const char* NotificationsBus = "notifications";
    static constexpr const char* ExhaustingKey = "resource-exhausting";

    using Inject = eng::di::Deps<IEcsContext, IEventBusesProvider, const LocationConfig>;
    ExhaustingResourcesNotificationService(std::shared_ptr<IEcsContext> ecsContext,
                                           std::shared_ptr<IEventBusesProvider> eventBusesProvider,
                                           std::shared_ptr<const LocationConfig> locationConfig);

    void Start() override { _started = true; }
    void Tick() override;
    void Dispose() override;

    // The shortages being shown, by buffer key.
    [[nodiscard]] const std::map<std::string, std::shared_ptr<ExhaustingResourceModelInternal>>&
    NotificationsInProcess() const {
        return _notificationsInProcess;
    }

private:
    void Update(const std::string& key, ExhaustingResourceModelInternal& model);

    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<IEventBusesProvider> _eventBusesProvider;
    std::shared_ptr<const LocationConfig> _locationConfig;
    bool _started = false;
    std::map<std::string, std::shared_ptr<ExhaustingResourceModelInternal>> _notificationsInProcess;
    IBusWritable* _bus = nullptr;
};

} // namespace game
