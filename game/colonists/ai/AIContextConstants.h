#pragma once
// The keys of a colonist's (or the bear's) behaviour context store, as its creator fills it and the
// controller and the states read it. The spellings are the stored ones ("worstation_..." has no k).
namespace game {

struct AIContextConstants {
    static constexpr const char* EcsContext = "ecs";
    static constexpr const char* RewardQueue = "reward_queue";
    static constexpr const char* ColonistConfig = "colonist_config";
    static constexpr const char* WorkstationTransformProvider = "worstation_transform_provider";
    static constexpr const char* FindManufactureService = "find_manufacture_service";
    static constexpr const char* FindBedService = "find_bed_service";
    static constexpr const char* MainScheduleService = "main_schedule_service";
    static constexpr const char* ExpeditionService = "_expedition_service";
    static constexpr const char* SharedBehaviourContext = "shared_behaviour_context";
    static constexpr const char* LocationTimeService = "location_time_service";
    static constexpr const char* TargetRotationDirection = "target_rotation";
    static constexpr const char* ClosestDistance = "closest_move_distance";
    // Ours: the random draws of the states (the wandering's pauses and waypoint order).
    static constexpr const char* RandomService = "random_service";
};

} // namespace game
