#pragma once
// The debug console's look at the tutorial presentation: "Tutorials" / "Preview presentation"
// darkens the location, lifts the main screen's settings button above the darkness, points the
// hand at it and lets the character speak, as a tutorial step would; a tap on the darkness or the
// skip button (or five seconds) ends it and puts everything back.
#include "engine/core/Signal.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/scene/Component.h"

namespace game {

class TutorialPresentationDebugger final : public eng::Component {
public:
    static constexpr const char* Category = "Tutorials";
    static constexpr const char* PreviewAction = "Preview presentation";
    // The element the preview lifts, by its name path from the scene roots.
    static constexpr const char* TargetPath = "MainScreen/MainScreen/Buttons/Settings";

    using InjectMethod = eng::di::DepsWithContainer<>;
    void Construct(eng::di::Container& container);

protected:
    void OnDestroy() override { _registration.Disconnect(); }

private:
    void Preview();

    eng::di::Container* _container = nullptr;
    eng::Connection _registration;
};

} // namespace game
