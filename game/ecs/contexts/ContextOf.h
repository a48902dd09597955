#pragma once
// One context of the location world, reached through the contexts by name only: a file that uses
// one or a few contexts includes this header and those contexts' headers, not Contexts.h with all
// sixteen contexts and their entities. Each returns the member of the same name (Contexts.cpp).
#include "game/ecs/contexts/ContextsFwd.h"

namespace game {

[[nodiscard]] AgentContext& AgentContextOf(Contexts& contexts);
[[nodiscard]] BearContext& BearContextOf(Contexts& contexts);
[[nodiscard]] BedContext& BedContextOf(Contexts& contexts);
[[nodiscard]] BuildingContext& BuildingContextOf(Contexts& contexts);
[[nodiscard]] ColonistsContext& ColonistsContextOf(Contexts& contexts);
[[nodiscard]] ColonistsStatsContext& ColonistsStatsContextOf(Contexts& contexts);
[[nodiscard]] LocationContext& LocationContextOf(Contexts& contexts);
[[nodiscard]] ResourceManufacturerContext& ResourceManufacturerContextOf(Contexts& contexts);
[[nodiscard]] ResourceProcessorContext& ResourceProcessorContextOf(Contexts& contexts);
[[nodiscard]] ResourcesBufferContext& ResourcesBufferContextOf(Contexts& contexts);
[[nodiscard]] TaskRequestContext& TaskRequestContextOf(Contexts& contexts);
[[nodiscard]] ThingContext& ThingContextOf(Contexts& contexts);
[[nodiscard]] UpgradeProcessorContext& UpgradeProcessorContextOf(Contexts& contexts);

} // namespace game
