/*
 * Helpers of the daily task flow that do not depend on its view type, kept out of the class
 * template: the error texts, the search for a task's card and the filling of the chain list.
 */
#include "game/tutorials/daily/processing/BaseDailyTaskProcessing_TutorialHandler.h"

#include "game/meta/flight/WidgetOrderUIView.h"

namespace game::DailyTaskProcessing {

std::string NoTask(const std::string& orderId) { return "no daily task '" + orderId + "'"; }

std::string NoCard(const std::string& orderId) {
    return "no card of the daily task '" + orderId + "' on the table";
}

eng::GameObject* FindCard(const MergeTablePanelView* panel, const std::string& orderId) {
    eng::GameObject* root = panel ? panel->OrdersRoot() : nullptr;
    if (!root) return nullptr;
    // With several cards of the same id, the first one in the order of the returned list wins.
    for (WidgetOrderUIView* card : root->GetComponentsInChildren<WidgetOrderUIView>())
        if (card && card->Id() == orderId) return &card->gameObject();
    return nullptr;
}

void AddChainsOf(CompleteChainHandler& handler, const OrderModelReadOnlyUI& task,
                 const IElementsChainProvider* chains) {
    // A filled list is left as it is, so a second call adds nothing. Two items of one chain add
    // that chain twice.
    if (!handler.chainElementsList.empty() || !chains) return;
    for (const auto& item : task.Items())
        if (item)
            if (auto chain = chains->FindChain(item->ElementId())) handler.chainElementsList.push_back(chain);
}

} // namespace game::DailyTaskProcessing
