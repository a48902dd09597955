#pragma once
// Which building of the location makes a merge element: the buildings whose board has a generator
// that can produce it. The order rows' "go" and the element's information both send the player there.
//
//   const auto keys = ElementProducers::GetBuildingsWithElement(elementId, list, ecs, boards);
//
// At most one key: with several producers, the opened one with the highest building index, or the
// lowest-index producer when no other one is opened. Empty when nothing produces the element.
#include <memory>
#include <string>
#include <vector>

namespace game {

class IBoardService;
class IEcsContext;
class MergeElementsList;

namespace ElementProducers {

[[nodiscard]] std::vector<std::string> GetBuildingsWithElement(const std::string& elementKey,
                                                               const MergeElementsList* mergeElementsList,
                                                               IEcsContext* ecsContext, IBoardService* boardService);

} // namespace ElementProducers

} // namespace game
