#pragma once
#include "engine/async/Task.h"
#include "engine/ui/RectTransform.h"

namespace game {

class WidgetOrderUIView;

// The short flight of a collected order: copies of the card's element pictures fly from random
// points of the spawn area to their icons on the card; done when all have landed, copies removed.
class ICompleteOrderService {
public:
    virtual ~ICompleteOrderService() = default;
    // delay (seconds) is added to every start delay; without a spawn area nothing flies.
    virtual eng::async::Task<> CompleteOrder(eng::RectTransform* spawnArea, WidgetOrderUIView& widget,
                                             float delay) = 0;
};

} // namespace game
