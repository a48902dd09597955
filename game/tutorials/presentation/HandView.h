#pragma once
// The pointing hand of the tutorials. One frame after it is enabled it lifts its own object above
// every lifted element (order 3000 on the sorting layer SortingLayer); disabling it puts it back.
// A hand disabled in the frame it was enabled in is not lifted.
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "game/tutorials/presentation/RectTransformCanvasAdder.h"

namespace game {

class HandView final : public eng::Component {
public:
    // Template data: the sorting layer of the lifted hand.
    std::string SortingLayer = "Tutorial";

    // The lift in force, or null.
    [[nodiscard]] const TutorialHandle& Lift() const { return _handler; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::async::Task<> LiftNextFrame(eng::async::CancellationToken token);

    TutorialHandle _handler;
    eng::async::CancellationTokenSource cts;
};

} // namespace game
