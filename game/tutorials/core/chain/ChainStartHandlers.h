#pragma once
// The start handlers of the first location's chain, by the template key each starts. Most links
// are the common form; a few switch features on before they start, hand their tutorial a datum, or
// (the third visual-novel tutorial) start only from the debug trigger.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/tutorials/core/ClaimAllQuestsData.h"
#include "game/tutorials/core/ITutorialService.h"
#include "game/tutorials/core/StartTutorialHandler.h"
#include "game/tutorials/core/chain/ChainTutorialStartHandler.h"

namespace game {

namespace ChainKeys {
inline constexpr char t_1[] = "t_1";
inline constexpr char VN_T_1[] = "VN_T_1";
inline constexpr char t_upgrade_hostel_1[] = "t_upgrade_hostel_1";
inline constexpr char t_claim_all_quests[] = "t_claim_all_quests";
inline constexpr char t_3[] = "t_3";
inline constexpr char build_sawmill_tutorial[] = "build-sawmill-tutorial";
inline constexpr char board_open_tutorial[] = "board-open-tutorial";
inline constexpr char t_upgrade_fireplace[] = "t_upgrade_fireplace";
inline constexpr char VN_T_2[] = "VN_T_2";
inline constexpr char t_upgrade_sawmill[] = "t_upgrade_sawmill";
inline constexpr char build_kitchen_tutorial[] = "build-kitchen-tutorial";
inline constexpr char build_hostel_2_tutorial[] = "build-hostel-2-tutorial";
inline constexpr char daily_task_tutorial[] = "daily-task-tutorial";
inline constexpr char t_upgrade_kitchen[] = "t_upgrade_kitchen";
inline constexpr char t_extra_energy[] = "t_extra_energy";
inline constexpr char t_daily_task[] = "t_daily_task";
inline constexpr char t_last[] = "t_last";
inline constexpr char expedition_tutorial[] = "expedition-tutorial";
inline constexpr char VN_T_3[] = "VN_T_3";
} // namespace ChainKeys

// A link of the common form that starts the template Key.
template <const char* Key> class KeyedTutorialStartHandler final : public ChainTutorialStartHandler {
public:
    using Inject = eng::di::Deps<ITutorialService, ILocationSaveHandler, ITutorialPassService>;
    KeyedTutorialStartHandler(std::shared_ptr<ITutorialService> tutorialService,
                              std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                              std::shared_ptr<ITutorialPassService> tutorialPassService,
                              eng::di::Container* container)
        : ChainTutorialStartHandler(std::move(tutorialService), std::move(locationSaveHandler),
                                    std::move(tutorialPassService), container, Key) {}
};

// A link that switches the features on, in their order, before it starts the template Key.
template <const char* Key, FeatureType... Features>
class FeatureTutorialStartHandler final : public ChainTutorialStartHandler {
public:
    using Inject = eng::di::Deps<ITutorialService, ILocationSaveHandler, ITutorialPassService,
                                 IAvailableFeaturesService>;
    FeatureTutorialStartHandler(std::shared_ptr<ITutorialService> tutorialService,
                                std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                                std::shared_ptr<ITutorialPassService> tutorialPassService,
                                std::shared_ptr<IAvailableFeaturesService> features,
                                eng::di::Container* container)
        : ChainTutorialStartHandler(std::move(tutorialService), std::move(locationSaveHandler),
                                    std::move(tutorialPassService), container, Key),
          _features(std::move(features)) {}

protected:
    void BeforeStart() override { (_features->AffectAvailable(Features, true), ...); }

private:
    std::shared_ptr<IAvailableFeaturesService> _features;
};

using t1_TutorialStartHandler = KeyedTutorialStartHandler<ChainKeys::t_1>;
using VN_T_1_StartTutorialHandler = KeyedTutorialStartHandler<ChainKeys::VN_T_1>;
using t_upgrade_hostel1_TutorialStartHandler = KeyedTutorialStartHandler<ChainKeys::t_upgrade_hostel_1>;
using t3_TutorialStartHandler = KeyedTutorialStartHandler<ChainKeys::t_3>;
using BuildSawmill_TutorialStartHandler =
    FeatureTutorialStartHandler<ChainKeys::build_sawmill_tutorial, FeatureType::LocationNotification>;
using BoardOpen_TutorialStartHandler = KeyedTutorialStartHandler<ChainKeys::board_open_tutorial>;
using t_upgrade_fireplace_TutorialStartHandler = KeyedTutorialStartHandler<ChainKeys::t_upgrade_fireplace>;
using VN_T_2_StartTutorialHandler = KeyedTutorialStartHandler<ChainKeys::VN_T_2>;
using t_upgrade_sawmill_TutorialStartHandler = KeyedTutorialStartHandler<ChainKeys::t_upgrade_sawmill>;
using BuildHostel2_TutorialStartHandler = KeyedTutorialStartHandler<ChainKeys::build_hostel_2_tutorial>;
using DailyTask_TutorialStartHandler = KeyedTutorialStartHandler<ChainKeys::daily_task_tutorial>;
using t_upgrade_kitchen_TutorialStartHandler = KeyedTutorialStartHandler<ChainKeys::t_upgrade_kitchen>;
using t_extra_energy_TutorialStartHandler = KeyedTutorialStartHandler<ChainKeys::t_extra_energy>;
using t_daily_task_TutorialStartHandler = KeyedTutorialStartHandler<ChainKeys::t_daily_task>;
using t_last_TutorialStartHandler =
    FeatureTutorialStartHandler<ChainKeys::t_last, FeatureType::Orders_MainScreen,
                                FeatureType::BuildingLevel_MainScreen, FeatureType::OfflineReward_1>;

class ClaimAllQuestsLinks;

// The claim-all-quests links: their tutorial gets the link's identifier and the closing step.
class t_claim_all_quests_TutorialStartHandler final : public ChainTutorialStartHandler {
public:
    using Inject = eng::di::Deps<ITutorialService, ILocationSaveHandler, ITutorialPassService>;
    t_claim_all_quests_TutorialStartHandler(std::shared_ptr<ITutorialService> tutorialService,
                                            std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                                            std::shared_ptr<ITutorialPassService> tutorialPassService,
                                            eng::di::Container* container);
    ~t_claim_all_quests_TutorialStartHandler() override;

    t_claim_all_quests_TutorialStartHandler& SetLastEvent(std::string eventKey);
    [[nodiscard]] const std::optional<std::string>& LastEvent() const { return _lastEvent; }
    // From now on the links' group hears the debug trigger for this link.
    t_claim_all_quests_TutorialStartHandler& Join(std::shared_ptr<ClaimAllQuestsLinks> links);

protected:
    [[nodiscard]] std::any Datum() const override {
        return ClaimAllQuests::Qwe{CurrentTutorial(), _lastEvent};
    }
    [[nodiscard]] bool HearsTrigger() const override { return !_links; }

private:
    friend class ClaimAllQuestsLinks;

    std::optional<std::string> _lastEvent;
    std::shared_ptr<ClaimAllQuestsLinks> _links;
};

// The claim links of one chain share one template key. The debug trigger of that key starts one
// run, not one per link at once: that of the first listening link (chain order) whose identifier
// is not passed yet, or of the first listening link when every one is.
class ClaimAllQuestsLinks final {
public:
    ClaimAllQuestsLinks();
    ClaimAllQuestsLinks(const ClaimAllQuestsLinks&) = delete;
    ClaimAllQuestsLinks& operator=(const ClaimAllQuestsLinks&) = delete;

private:
    friend class t_claim_all_quests_TutorialStartHandler;
    void Start();

    std::vector<t_claim_all_quests_TutorialStartHandler*> _links;
    eng::rx::CompositeDisposable _trigger;
};

class BuildKitchen_TutorialStartHandler final : public ChainTutorialStartHandler,
                                                public eng::rx::IDisposable {
public:
    using Inject = eng::di::Deps<ITutorialService, ILocationSaveHandler, ITutorialPassService>;
    BuildKitchen_TutorialStartHandler(std::shared_ptr<ITutorialService> tutorialService,
                                      std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                                      std::shared_ptr<ITutorialPassService> tutorialPassService,
                                      eng::di::Container* container);
    void Dispose() override { StopListen(); }
};

// Starts the third visual-novel tutorial only from the debug trigger.
class VN_T_3_StartTutorialHandler final : public StartTutorialHandler {
public:
    using Inject = eng::di::Deps<ITutorialService>;
    VN_T_3_StartTutorialHandler(std::shared_ptr<ITutorialService> tutorialService,
                                eng::di::Container* container);

    void StartListen() override;
    void StopListen() override;

private:
    void StartTutorial();

    std::shared_ptr<ITutorialService> _tutorialService;
    eng::di::Container* _container;
    eng::rx::CompositeDisposable _disposable;
};

} // namespace game
