#pragma once
// Keeps one resource buffer's capacity and overflow capacity equal to the number of colonists that
// have a bed, every frame from injection until the component is destroyed. A buffer key that names
// no buffer changes nothing.
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/ecs/Group.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "game/ecs/context/IEcsContext.h"

namespace game {

class MaxBufferCountByColonistsCountInstaller final : public eng::Component {
public:
    // Scene data: the ResourcesBufferKey of the buffer to keep up to date.
    std::string bufferKey;

    using InjectMethod = eng::di::Deps<IEcsContext>;
    // Drops an earlier every-frame update and starts a new one over this world.
    void Construct(std::shared_ptr<IEcsContext> ecsContext);

protected:
    void OnDestroy() override { _everyFrame.Dispose(); }

private:
    void Apply();

    std::shared_ptr<IEcsContext> _ecsContext;
    eng::ecs::TypedGroup<ColonistsEntity>* _colonistsWithBed = nullptr;
    eng::rx::Subscription _everyFrame;
};

} // namespace game
