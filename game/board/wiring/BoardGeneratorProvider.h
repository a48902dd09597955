#pragma once
// Hands the HUD the generator of the linked board: none until the link holds a board with a
// generator, then that generator, published once (a later change of board is not followed) and
// kept until its board view is destroyed; then none again, until the link holds a board with a
// generator anew.
// Enabling starts anew with none; disabling completes the watchers and stops looking.
#include <memory>
#include <optional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/board/generators/IGenerator.h"
#include "game/board/wiring/BaseBoardLinkProvider.h"

namespace game {

class BoardGeneratorProvider final : public eng::Component {
public:
    BoardGeneratorProvider();

    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<IGenerator*>& Generator() const {
        return *_generator;
    }
    // The linked board's id; none without a link or a board.
    [[nodiscard]] std::optional<std::string> BoardId() const;

    eng::ObjectRef<BaseBoardLinkProvider> boardLinkProvider; // scene data

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<eng::rx::ReactiveProperty<IGenerator*>> _generator;
    eng::rx::Subscription _sub;
    eng::async::CancellationRegistration _generatorGone; // on the published generator's object
};

} // namespace game
