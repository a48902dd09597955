#pragma once
// The passes of the first location's whole tutorial chain, as "_Passed_Tutorials_" holds them after
// the last tutorial: a device seeded with them starts no tutorial of the chain, so runs that test
// other parts of the game see the settlement as it runs once the tutorials are over. The start game
// and sawmill upgrade tutorials, whose start handlers stand beside the chain, are passed too.
namespace game::test {

inline constexpr const char* PassedTutorialsKey = "_Passed_Tutorials_";
inline constexpr const char* PastTheTutorials =
    R"(["_InitialTutorial","VN_T_1","_UpgradeHostel","_ClaimAllQuests0","_InitialTutorial1","_BuildSawmill",)"
    R"("BoardOpenTutorial","_UpgradeFireplace","_ClaimAllQuests-1","VN_T_2","_UpgradeSawmill","_ClaimAllQuests1",)"
    R"("_BuildKitchen","_BuildHostel2","_ClaimAllQuests2","_DailyTaskTutorialTEMP","_UpgradeKitchen",)"
    R"("_ClaimAllQuests3","_ExtraEnergy","_DailyTasksDescription","_FinishTutorial",)"
    R"("FirstInGameTutorial","UpgradeSawmillTutorial","ExpeditionTutorial"])";

} // namespace game::test
