#pragma once
// The popup side of the generic pool: free popup instances kept per PopupType.
//
// PopupsPool's entries (designer data, content/gui/PopupsPool.json) give each PopupType the game
// opens its template address and counts. Instances made by the pool start on the empty camera;
// a parked instance has its canvases off and stays active.
#include "engine/async/Task.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/pool/GenericPool.h"
#include "game/gui/popups/BasePopup.h"

namespace eng {
class Camera;
}

namespace game {

// Added by the pool to every popup instance: canvases on when handed out, off when parked.
class PopupPoolingComponent final : public AbstractPoolingComponent<PopupType> {
public:
    // The popup on the same object, looked up once.
    [[nodiscard]] BasePopup* Popup();

protected:
    void OnActivateAction() override;
    void OnDeactivateAction() override;

private:
    eng::ObjectRef<BasePopup> _popup;
    bool _looked = false;
};

class PopupsPool final : public GenericPool<PopupType, PopupPoolingComponent, BasePopup> {
public:
    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<eng::Camera> emptyCamera;

protected:
    void OnAfterInstantiate(eng::GameObject& instance) override;
};

// Where the popups controller takes its instances from.
class PopupInstanceProvider final : public eng::Component {
public:
    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<PopupsPool> _popupsPool;

    // An instance of the type, active, under the provider; null when the pool has none to give.
    [[nodiscard]] eng::async::Task<eng::GameObject*> TryGetInstance(PopupType popupType);
};

} // namespace game
