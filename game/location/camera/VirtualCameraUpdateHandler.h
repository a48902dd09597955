#pragma once
// Steps the location's camera rig once a frame, after the frame's drags and focus changes; a rig
// switched off (the debug console's flying camera has the camera) is not stepped.
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class VirtualCameraUpdateHandler final : public eng::Component {
public:
    eng::ObjectRef<eng::CameraBrain> brain; // scene data

protected:
    void LateUpdate() override {
        if (eng::CameraBrain* rig = brain.Get(); rig && rig->Enabled()) rig->ManualUpdate();
    }
};

} // namespace game
