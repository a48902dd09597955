#pragma once
// The "go" of a shown quest: the first of five handlers that knows a target for the quest carries
// the action out by a command on the UI input bus, and tells the target without acting.
//
//   handler             quest                target                               command
//   Go_BuildBuilding    build                its building while not yet built     world camera,
//   "open-build-popup" Go_UpgradeBuilding  upgrade              its building once built "open-building-force"
//   Go_Expedition       expedition           the expedition window                "open-expedition-popup"
//   Go_Resources        resource             the building of the first visible    "open-building-force"
//                                            manufacturer making the resource
//   Go_Colonists        colonist             the first visible hostel below its   "open-building-force"
//                                            maximum level
//
// Only shown quests can be followed; a quest without a target is refused (false, nothing sent).
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/ecs/Group.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/location/camera/ICameraContextSwitchController.h"
#include "game/meta/quests/IQuestService.h"

namespace eng::di {
class Container;
}

namespace game {

class GoneResult {
public:
    virtual ~GoneResult() = default;
};

class GoBuilding final : public GoneResult {
public:
    explicit GoBuilding(std::string buildingId) : BuildingId(std::move(buildingId)) {}
    std::string BuildingId;
};

class GoExpedition final : public GoneResult {};

class IGoneHandler {
public:
    virtual ~IGoneHandler() = default;
    // Carries the action out; false for a result of another kind (or none).
    virtual bool Process(const GoneResult* result) = 0;
    // The quest's target, null when this handler has none for it.
    [[nodiscard]] virtual std::shared_ptr<GoneResult> GetGoneResult(const BaseQuestModel& questModel) = 0;
};

class Go_BuildBuilding final : public IGoneHandler {
public:
    static constexpr const char* Command = "open-build-popup";
    using Inject = eng::di::Deps<ICameraContextSwitchController, IEcsContext>;
    Go_BuildBuilding(std::shared_ptr<ICameraContextSwitchController> camera, std::shared_ptr<IEcsContext> ecs)
        : _camera(std::move(camera)), _ecsContext(std::move(ecs)) {}
    bool Process(const GoneResult* result) override;
    [[nodiscard]] std::shared_ptr<GoneResult> GetGoneResult(const BaseQuestModel& questModel) override;

private:
    std::shared_ptr<ICameraContextSwitchController> _camera;
    std::shared_ptr<IEcsContext> _ecsContext;
};

class Go_UpgradeBuilding final : public IGoneHandler {
public:
    static constexpr const char* Command = "open-building-force";
    using Inject = eng::di::Deps<IEcsContext>;
    explicit Go_UpgradeBuilding(std::shared_ptr<IEcsContext> ecs) : _ecsContext(std::move(ecs)) {}
    bool Process(const GoneResult* result) override;
    [[nodiscard]] std::shared_ptr<GoneResult> GetGoneResult(const BaseQuestModel& questModel) override;

private:
    std::shared_ptr<IEcsContext> _ecsContext;
};

class Go_Expedition final : public IGoneHandler {
public:
    static constexpr const char* Command = "open-expedition-popup";
    using Inject = eng::di::Deps<IEcsContext>;
    explicit Go_Expedition(std::shared_ptr<IEcsContext> ecs) : _ecsContext(std::move(ecs)) {}
    bool Process(const GoneResult* result) override;
    [[nodiscard]] std::shared_ptr<GoneResult> GetGoneResult(const BaseQuestModel& questModel) override;

private:
    std::shared_ptr<IEcsContext> _ecsContext;
};

class Go_Resources final : public IGoneHandler {
public:
    using Inject = eng::di::Deps<IEcsContext>;
    explicit Go_Resources(std::shared_ptr<IEcsContext> ecs);
    bool Process(const GoneResult* result) override;
    [[nodiscard]] std::shared_ptr<GoneResult> GetGoneResult(const BaseQuestModel& questModel) override;

private:
    std::shared_ptr<IEcsContext> _ecsContext;
    eng::ecs::TypedGroup<ResourceManufacturerEntity>* _manufacturers = nullptr;
};

class Go_Colonists final : public IGoneHandler {
public:
    using Inject = eng::di::Deps<IEcsContext>;
    explicit Go_Colonists(std::shared_ptr<IEcsContext> ecs);
    bool Process(const GoneResult* result) override;
    [[nodiscard]] std::shared_ptr<GoneResult> GetGoneResult(const BaseQuestModel& questModel) override;

private:
    std::shared_ptr<IEcsContext> _ecsContext;
    eng::ecs::TypedGroup<BuildingEntity>* _hostels = nullptr;
};

class IQuestFollowService {
public:
    virtual ~IQuestFollowService() = default;
    // The id of each quest whose follow action was carried out.
    [[nodiscard]] virtual eng::rx::Observable<std::string> OnGone() const = 0;
    virtual bool TryGo(const std::string& questId) = 0;
    [[nodiscard]] virtual std::shared_ptr<GoneResult> GetResult(const std::string& questId) = 0;
};

class QuestFollowService final : public IQuestFollowService, public eng::di::IInitializable {
public:
    using Inject = eng::di::Deps<IQuestService>;
    QuestFollowService(std::shared_ptr<IQuestService> questService, eng::di::Container* container)
        : _questService(std::move(questService)), _container(container) {}

    void Initialize() override;
    [[nodiscard]] eng::rx::Observable<std::string> OnGone() const override { return _wasGone.AsObservable(); }
    bool TryGo(const std::string& questId) override;
    [[nodiscard]] std::shared_ptr<GoneResult> GetResult(const std::string& questId) override;

private:
    [[nodiscard]] const BaseQuestModel* ShownQuest(const std::string& questId) const;

    std::shared_ptr<IQuestService> _questService;
    eng::di::Container* _container;
    std::vector<std::shared_ptr<IGoneHandler>> _goneHandlers;
    eng::rx::Subject<std::string> _wasGone;
};

} // namespace game
