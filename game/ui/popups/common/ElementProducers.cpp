/*
 * Finds the building to visit for a merge element by joining two lookups: the generators listed
 * for the element, and the generator on each building's board. Matching buildings are sorted by
 * index and reduced to one key.
 */
#include "game/ui/popups/common/ElementProducers.h"

#include <algorithm>

#include "game/board/model/IBoardService.h"
#include "game/board/model/MergeElementsList.h"
#include "game/ecs/contexts/Contexts.h"
#include "engine/ecs/Matchers.h"
#include "game/ecs/context/IEcsContext.h"

namespace game::ElementProducers {

std::vector<std::string> GetBuildingsWithElement(const std::string& elementKey,
                                                 const MergeElementsList* mergeElementsList, IEcsContext* ecsContext,
                                                 IBoardService* boardService) {
    if (!mergeElementsList || !ecsContext || !boardService) return {};
    // Held as a local, so the iterator found in it stays valid through the loop below.
    const auto byGenerator = mergeElementsList->ElementsByGenerator();
    const auto generators = byGenerator.find(elementKey);
    if (generators == byGenerator.end()) return {};

    using M = eng::ecs::Matchers<BuildingEntity>;
    auto& withBoards = ecsContext->Contexts().building.GetGroup(M::AllOf<BoardKeyComponent>());
    std::vector<BuildingEntity*> candidates;
    for (BuildingEntity* building : withBoards.GetEntities()) {
        const auto board = boardService->LoadBoard(building->Get<BoardKeyComponent>().Key);
        // Buildings whose board is not there, or has no generator, cannot match.
        if (!board || !board->Value() || !board->Value()->GeneratorConfig()) continue;
        const std::string& generatorId = board->Value()->GeneratorConfig()->GeneratorID();
        if (std::find(generators->second.begin(), generators->second.end(), generatorId) != generators->second.end())
            candidates.push_back(building);
    }
    // Needed before front() below, which is undefined on an empty vector.
    if (candidates.empty()) return {};

    const auto index = [](BuildingEntity* building) {
        // A building without an index sorts as 0.
        return building->Has<BuildingIndexComponent>() ? building->Get<BuildingIndexComponent>().Index : 0;
    };
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](BuildingEntity* a, BuildingEntity* b) { return index(a) < index(b); });
    // The lowest-index producer always stays; of the others only the opened ones.
    BuildingEntity* answer = candidates.front();
    // Later opened ones replace earlier ones. Indices 1, 3 and 5 with only 3 opened give 3; with
    // none opened, 1 stays.
    for (size_t i = 1; i < candidates.size(); ++i)
        if (candidates[i]->Is<Visible>()) answer = candidates[i];
    if (!answer->Has<KeyComponent>()) return {};
    return {answer->Get<KeyComponent>().Value};
}

} // namespace game::ElementProducers
