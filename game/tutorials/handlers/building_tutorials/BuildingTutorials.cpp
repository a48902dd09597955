/*
 * Hands one asset database to the Register function of each of nine building tutorials: the first
 * shelter, the fireplace, three further builds and four upgrades. It starts none of them and keeps
 * no state of its own.
 */
#include "game/tutorials/handlers/building_tutorials/BuildingTutorials.h"

#include "game/tutorials/handlers/BuildHostel2/BuildHostel2_TutorialHandler.h"
#include "game/tutorials/handlers/BuildKitchen/BuildKitchen_TutorialHandler.h"
#include "game/tutorials/handlers/BuildSawmill/BuildSawmill_TutorialHandler.h"
#include "game/tutorials/handlers/t1_build_dorm/t1_build_dorm_TutorialHandler.h"
#include "game/tutorials/handlers/t3_fireplace_interaction/t3_fireplace_interaction_TutorialHandler.h"
#include "game/tutorials/handlers/t_upgrade_fireplace/t_upgrade_fireplace_TutorialHandler.h"
#include "game/tutorials/handlers/t_upgrade_hostel1/t_upgrade_hostel1_TutorialHandler.h"
#include "game/tutorials/handlers/t_upgrade_kitchen/t_upgrade_kitchen_TutorialHandler.h"
#include "game/tutorials/handlers/t_upgrade_sawmill/t_upgrade_sawmill_TutorialHandler.h"

namespace game::BuildingTutorials {

void Register(const eng::assets::AssetDatabase& assets) {
    // No call uses the result of another. A new building tutorial needs its own line here, or this
    // function leaves its templates unregistered.
    FirstShelterTutorial::Register(assets);
    FireplaceTutorial::Register(assets);
    BuildSawmillTutorial::Register(assets);
    BuildKitchenTutorial::Register(assets);
    BuildHostel2Tutorial::Register(assets);
    UpgradeHostelTutorial::Register(assets);
    UpgradeFireplaceTutorial::Register(assets);
    UpgradeSawmillTutorial::Register(assets);
    UpgradeKitchenTutorial::Register(assets);
}

} // namespace game::BuildingTutorials
