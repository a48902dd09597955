/*
 * Gives the tutorial identifiers as compile-time strings, so that code naming a tutorial shares
 * one spelling with the records. The values are plain char pointers: compare them as std::string
 * or std::string_view, since == between two pointers compares addresses and not text.
 */
#pragma once
// The identifiers the pass service records for the game's tutorials. Each value is its own name,
// except _ClaimAllQuests. A tutorial's identifier is not its template key ("t_3" starts the
// tutorial that records "_InitialTutorial1"); the chain of the first location links the two.
namespace game::TutorialConstants {

// The text is what gets recorded, so changing a value cuts the tutorial off from records made
// under the old one, while renaming only the constant does not.
inline constexpr const char* FirstInGameTutorial = "FirstInGameTutorial";
inline constexpr const char* BuildSawmillTutorial = "BuildSawmillTutorial";
inline constexpr const char* BoardOpenTutorial = "BoardOpenTutorial";
inline constexpr const char* UpgradeSawmillTutorial = "UpgradeSawmillTutorial";
inline constexpr const char* BuildKitchenTutorial = "BuildKitchenTutorial";
inline constexpr const char* KitchenDescriptionTutorial = "KitchenDescriptionTutorial";
inline constexpr const char* SwitchFireTo2StateTutorial = "SwitchFireTo2StateTutorial";
inline constexpr const char* Level1Tutorial = "Level1Tutorial";
inline constexpr const char* ExpeditionTutorial = "ExpeditionTutorial";
inline constexpr const char* _DailyTaskTutorialTEMP = "_DailyTaskTutorialTEMP";
// This series counts from 1, whereas _ClaimAllQuests0 and _DailyQuest0 start their series at 0.
inline constexpr const char* VN_T_1 = "VN_T_1";
inline constexpr const char* VN_T_2 = "VN_T_2";
inline constexpr const char* VN_T_3 = "VN_T_3";
inline constexpr const char* VN_T_4 = "VN_T_4";
// This text is also the beginning of _InitialTutorial1, so a match by prefix would take one for
// the other; compare whole strings.
inline constexpr const char* _InitialTutorial = "_InitialTutorial";
inline constexpr const char* _InitialTutorial1 = "_InitialTutorial1";
// A C++ name cannot hold the hyphen, so the constant leaves out the "-1". The value differs from
// that of _ClaimAllQuests1 by the hyphen alone.
inline constexpr const char* _ClaimAllQuests = "_ClaimAllQuests-1";
inline constexpr const char* _ClaimAllQuests0 = "_ClaimAllQuests0";
inline constexpr const char* _ClaimAllQuests1 = "_ClaimAllQuests1";
inline constexpr const char* _ClaimAllQuests2 = "_ClaimAllQuests2";
inline constexpr const char* _ClaimAllQuests3 = "_ClaimAllQuests3";
inline constexpr const char* _ExtraEnergy = "_ExtraEnergy";
inline constexpr const char* _UpgradeFireplace = "_UpgradeFireplace";
inline constexpr const char* _UpgradeHostel = "_UpgradeHostel";
inline constexpr const char* _UpgradeKitchen = "_UpgradeKitchen";
inline constexpr const char* _UpgradeSawmill = "_UpgradeSawmill";
inline constexpr const char* _BuildHostel2 = "_BuildHostel2";
inline constexpr const char* _BuildKitchen = "_BuildKitchen";
inline constexpr const char* _BuildSawmill = "_BuildSawmill";
inline constexpr const char* _FinishTutorial = "_FinishTutorial";
inline constexpr const char* _DailyTasksDescription = "_DailyTasksDescription";
inline constexpr const char* _EnergyTutorial = "_EnergyTutorial";
inline constexpr const char* _DailyQuest0 = "_DailyQuest0";
inline constexpr const char* _DailyQuest1 = "_DailyQuest1";

} // namespace game::TutorialConstants
