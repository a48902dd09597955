/*
 * Sets up assets without latency, registers the popup templates and icons, and binds both for
 * injection; frames then advance on request.
 */
#include "tests/game/ui/popups/PopupTestWorld.h"

#include "engine/json/Serializer.h"
#include "game/gui/style/UiStyleVisualizer.h"

namespace game::test {

// With no scene given it creates its own. _own is declared before s, so the reference can bind to
// it.
PopupTestWorld::PopupTestWorld(eng::test::SceneFixture* scene, eng::di::Container* parent)
    : _own(scene ? nullptr : std::make_unique<eng::test::SceneFixture>()), s(scene ? *scene : *_own),
      container(parent) {
    assets->SetLatencyFrames(0);
    // The palettes of the layouts' buttons.
    UiStyleVisualizer::UseResources(assets);
    PopupTemplates::Register(*assets);
    icons = assets->Load<RewardIconsProvider>("common/RewardIconsProvider");
    if (icons) PopupTemplates::RegisterIcons(*icons);
    container.BindInstance(assets);
    container.BindInstance(icons);
}

// The style resources are set through a static call, so they are cleared for whatever runs next.
PopupTestWorld::~PopupTestWorld() { UiStyleVisualizer::UseResources(nullptr); }

void PopupTestWorld::Run(double seconds, double dt) {
    // The small margin absorbs rounding: ten steps of 0.05 add up to slightly less than 0.5, which
    // would otherwise give an eleventh frame.
    for (double t = 0; t < seconds - 1e-9; t += dt)
        s.t.Frame(dt);
}

} // namespace game::test
