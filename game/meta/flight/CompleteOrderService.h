#pragma once
// The completion flight of an order card (ICompleteOrderService) over the engine's tweens: per copy
// one movement (the progress t along the configuration's axis curves, following the icon while it
// exists) and one scale change, each with its own delay; a flight ends when both have ended, also
// when they were cut short because the copy went away.
#include <memory>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/random/IRandomService.h"
#include "game/meta/flight/FlyElementDynamicConfig.h"
#include "game/meta/flight/ICompleteOrderService.h"
#include "game/meta/flight/WidgetOrderUIView.h"

namespace game {

class CompleteOrderService final : public ICompleteOrderService {
public:
    static constexpr float StartScale = 0.39899f;

    // The draws come from the scene's random service, so a seeded run repeats them.
    using Inject = eng::di::Deps<IRandomService>;
    // flightConfigs holds at least one configuration (an empty list falls back to the defaults).
    CompleteOrderService(std::shared_ptr<IRandomService> random,
                         std::vector<FlyElementDynamicConfig> flightConfigs);

    eng::async::Task<> CompleteOrder(eng::RectTransform* spawnArea, WidgetOrderUIView& widget,
                                     float delay) override;
    // What the player sees of an element, its picture at its size, as a new child of parent.
    [[nodiscard]] static eng::GameObject& CopyPicture(const eng::GameObject& picture,
                                                      eng::GameObject& parent);

private:
    static eng::async::Task<> Fly(eng::ObjectRef<eng::GameObject> copy, eng::ObjectRef<eng::GameObject> to,
                                  FlyElementDynamicConfig config, float delay);
    [[nodiscard]] eng::Vector3 GetRandomPositionInRectTransform(const eng::RectTransform& rectTransform);

    std::shared_ptr<IRandomService> _random;
    std::vector<FlyElementDynamicConfig> _flightConfigs;
};

} // namespace game
