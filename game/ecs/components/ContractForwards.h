#pragma once
// The contracts and configuration records that components carry without using them: the scene's
// views and handlers, the location services, the behaviour objects of colonists and the bear, and
// the designer records of buildings, schedules and temperatures. Their definitions belong to the
// foundation and to the subsystems that implement them; a component only holds them, so a
// declaration is all the entity world needs.
//
// How components hold them:
// - interfaces as std::shared_ptr<I>; an object owned elsewhere (a scene component) is handed in
//   as a non-owning shared pointer, as the dependency-injection container does for scene instances;
// - designer records as std::shared_ptr<const R>, the form the asset database hands out;
// - FurnaceMode by value: an enumeration with int values (None 0, Mode1 1, Mode2 2).

namespace game {

// Scene views and handlers.
class IBedView;
class IECSLocationBuildingPowerHandler;
class ILocationBuildView;
class ILocationManufactureScheduleHandler;
class ILocationQueueProvider;
class IManufactureView;
class ITableSitHandler;
class IThingView;
class IUpgradeLevelHandler;

// Location services.
class IEnergyProvider;
class ILocationLightsProvider;
class ILocationLinksProvider;
class ITemperatureAffector;
class ITemperatureProvider;

// Colonists, the bear and their navigation agents.
class IAgent;
class IAgentStateController;
class IAIController;
class IBear;
class IBearStateController;
class IBehaviourContext;
class IColonist;
class IColonistStateController;
class ITransformProviderWritable;

// Designer records.
struct ActualResourceProcessConfig;
struct BuildingsConfig;
struct BuyData;
class FurnaceStateConfig;
struct LightConfig;
struct MainScheduleConfigSO;
struct ResourceInInfo;
struct ResourceOutInfo;
class SimpleHostelConfig;
class SimpleManufactureConfig;
struct StatusesContainer;
struct TemperatureConfigSO;

enum class FurnaceMode;

} // namespace game
