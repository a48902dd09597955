#pragma once
// A debug label over the location: a resource buffer's resource and count ("gr_wood:12.5"), or
// "--" while the buffer (or the entity world) is missing; renewed every frame.
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace eng {
class Text;
}

namespace game {

class IEcsContext;

class TempBufferIndicator final : public eng::Component {
public:
    static constexpr const char* MissingText = "--";

    using InjectMethod = eng::di::Deps<IEcsContext>;
    void Construct(std::shared_ptr<IEcsContext> ecsContext);

    // ---- scene data ---------------------------------------------------------------------------
    std::string bufferKey;
    eng::ObjectRef<eng::Text> label;

    // What the label shows now.
    [[nodiscard]] std::string LabelText() const;

protected:
    void Update() override;

private:
    std::shared_ptr<IEcsContext> _ecsContext;
};

} // namespace game
