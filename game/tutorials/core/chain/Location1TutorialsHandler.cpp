/*
 * Assembles the first location's tutorial chain and controls its lifetime. Construct makes the
 * handlers in chain order, giving each link its predecessor's identifier and its own, and only
 * then lets them all listen. From there the links advance through the pass records and not through
 * calls to one another: publishing one tutorial starts the next. StopAll ends listening and
 * releases the handlers.
 */
#include "game/tutorials/core/chain/Location1TutorialsHandler.h"

#include "engine/di/Container.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/tutorials/core/chain/ChainStartHandlers.h"
#include "game/tutorials/core/chain/Expedition_TutorialStartHandler.h"
#include "game/tutorials/core/context/MetaContextSaver.h"

namespace game {
namespace {

namespace T = TutorialConstants;

// Shortens the chain's listing. It only borrows the container and the handler list, so it must not
// outlive Construct.
struct Builder {
    eng::di::Container& container;
    std::vector<std::shared_ptr<StartTutorialHandler>>& handlers;

    template <typename THandler> THandler& Link(const char* previous, const char* current) {
        auto handler = container.Instantiate<THandler>(&container);
        // A null previous becomes the empty string, which marks a first link.
        handler->Prev(previous ? previous : "").Curr(current);
        // Taken before the pointer is moved into the list. The object itself stays where it is, so
        // the reference remains valid for Join and SetLastEvent while the list holds the handler.
        THandler& made = *handler;
        handlers.push_back(std::move(handler));
        return made;
    }
};

} // namespace

// Each template key appears once, although the claim-all-quests template serves five links. The 22
// chain links thus need 18 keys, and the debug-only VN_T_3 makes 19.
const std::vector<std::string>& Location1TutorialsHandler::TemplateKeys() {
    static const std::vector<std::string> keys{
        ChainKeys::t_1,
        ChainKeys::VN_T_1,
        ChainKeys::t_upgrade_hostel_1,
        ChainKeys::t_claim_all_quests,
        ChainKeys::t_3,
        ChainKeys::build_sawmill_tutorial,
        ChainKeys::board_open_tutorial,
        ChainKeys::t_upgrade_fireplace,
        ChainKeys::VN_T_2,
        ChainKeys::t_upgrade_sawmill,
        ChainKeys::build_kitchen_tutorial,
        ChainKeys::build_hostel_2_tutorial,
        ChainKeys::daily_task_tutorial,
        ChainKeys::t_upgrade_kitchen,
        ChainKeys::t_extra_energy,
        ChainKeys::t_daily_task,
        ChainKeys::t_last,
        ChainKeys::expedition_tutorial,
        ChainKeys::VN_T_3,
    };
    return keys;
}

void Location1TutorialsHandler::Construct(eng::di::Container& container) {
    // Injected once per scene; a second injection would bind the saver twice.
    if (offTutorial || _constructed) return;
    // StopAll leaves this set, so calling Construct again on the same object does not rebuild the
    // chain.
    _constructed = true;
    // Bound before any handler listens, because a tutorial may start in this container as soon as
    // listening begins.
    container.Bind<MetaContextSaver>().As<ITutorialContextAffector>().AsSingle();

    Builder chain{container, _handlers};
    // The joined links keep the group alive after this local pointer is gone.
    const auto claims = std::make_shared<ClaimAllQuestsLinks>();
    // Each later link names the identifier of the link above it as its previous one. A link
    // inserted in between therefore also changes the previous identifier of the link below.
    chain.Link<t1_TutorialStartHandler>(nullptr, T::_InitialTutorial);
    chain.Link<VN_T_1_StartTutorialHandler>(T::_InitialTutorial, T::VN_T_1);
    chain.Link<t_upgrade_hostel1_TutorialStartHandler>(T::VN_T_1, T::_UpgradeHostel);
    // Join has to come before StartListen, which asks HearsTrigger once. A link that joined later
    // would keep its own trigger subscription beside the group's. The order of joining is also the
    // order in which the group searches.
    chain.Link<t_claim_all_quests_TutorialStartHandler>(T::_UpgradeHostel, T::_ClaimAllQuests0).Join(claims);
    chain.Link<t3_TutorialStartHandler>(T::_ClaimAllQuests0, T::_InitialTutorial1);
    chain.Link<BuildSawmill_TutorialStartHandler>(T::_InitialTutorial1, T::_BuildSawmill);
    chain.Link<BoardOpen_TutorialStartHandler>(T::_BuildSawmill, T::BoardOpenTutorial);
    chain.Link<t_upgrade_fireplace_TutorialStartHandler>(T::BoardOpenTutorial, T::_UpgradeFireplace);
    chain.Link<t_claim_all_quests_TutorialStartHandler>(T::_UpgradeFireplace, T::_ClaimAllQuests)
        .Join(claims);
    chain.Link<VN_T_2_StartTutorialHandler>(T::_ClaimAllQuests, T::VN_T_2);
    chain.Link<t_upgrade_sawmill_TutorialStartHandler>(T::VN_T_2, T::_UpgradeSawmill);
    chain.Link<t_claim_all_quests_TutorialStartHandler>(T::_UpgradeSawmill, T::_ClaimAllQuests1).Join(claims);
    chain.Link<BuildKitchen_TutorialStartHandler>(T::_ClaimAllQuests1, T::_BuildKitchen);
    chain.Link<BuildHostel2_TutorialStartHandler>(T::_BuildKitchen, T::_BuildHostel2);
    chain.Link<t_claim_all_quests_TutorialStartHandler>(T::_BuildHostel2, T::_ClaimAllQuests2).Join(claims);
    chain.Link<DailyTask_TutorialStartHandler>(T::_ClaimAllQuests2, T::_DailyTaskTutorialTEMP);
    chain.Link<t_upgrade_kitchen_TutorialStartHandler>(T::_DailyTaskTutorialTEMP, T::_UpgradeKitchen);
    // The only claim link with a closing event; the datum of the others carries an empty optional.
    chain.Link<t_claim_all_quests_TutorialStartHandler>(T::_UpgradeKitchen, T::_ClaimAllQuests3)
        .Join(claims)
        .SetLastEvent("quest8_claim");
    chain.Link<t_extra_energy_TutorialStartHandler>(T::_ClaimAllQuests3, T::_ExtraEnergy);
    chain.Link<t_daily_task_TutorialStartHandler>(T::_ExtraEnergy, T::_DailyTasksDescription);
    chain.Link<t_last_TutorialStartHandler>(T::_DailyTasksDescription, T::_FinishTutorial);
    chain.Link<Expedition_TutorialStartHandler>(T::_FinishTutorial, T::ExpeditionTutorial);
    // Added directly because this handler is not a linked one and has no Prev or Curr for the
    // builder to call.
    _handlers.push_back(container.Instantiate<VN_T_3_StartTutorialHandler>(&container));

    // A separate pass, since a condition that already holds starts its tutorial inside
    // StartListen; by then the whole chain exists.
    for (const auto& handler : _handlers)
        handler->StartListen();
}

void Location1TutorialsHandler::OnDestroy() { StopAll(); }

void Location1TutorialsHandler::StopAll() {
    for (const auto& handler : _handlers) {
        handler->StopListen();
        // StopListen alone would leave the expedition link's feature watch running. Only some
        // handlers are disposable, hence the cast.
        if (auto* disposable = dynamic_cast<eng::rx::IDisposable*>(handler.get())) disposable->Dispose();
    }
    // With the list empty, a second StopAll does nothing.
    _handlers.clear();
}

} // namespace game
