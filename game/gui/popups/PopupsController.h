#pragma once
// Hands out popups by PopupType from the popup pool and keeps the stack of popups on screen.
//
// A request joins the queue and is served at once when no popup is shown or it skips the queue
// (ignoreQueue); otherwise it waits until the stack is empty. Serving takes an instance from the
// pool, places it under rootTransform, injects it with the request's container, initialises it and
// parks it on the empty camera at plane distance 20 with the default sorting layer; the request
// then hides it at once (no animation), switches its canvases on and follows it:
//
//   start showing  on top of the stack (UI camera, plane distance 10, orders renumbered), then
//                  "popup.showing" on the bus "popups"
//   showed         "popup.showed"
//   start hiding   "popup.hiding"
//   hidden         off the stack, no longer followed, "popup.hidden", Deinitialize, empty camera,
//                  orders renumbered, the next request served, back to its pool
//
// A request for a type without a pool entry (one error line naming the type) or whose popup is
// not what the caller asked for ends with null at once. An instance that arrives for a request
// cancelled meanwhile goes back to its pool.
#include <map>
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/gui/common/BaseGuiController.h"
#include "game/gui/popups/IPopupsController.h"

namespace game {

class PopupInstanceProvider;

class PopupsController final : public BaseGuiController<IPopup, PopupType>, public IPopupsController {
public:
    static constexpr const char* TagForLogs = "{Popups}";
    static constexpr float HiddenPlaneDistance = 20;

    using InjectMethod = eng::di::Deps<IEventBusesProvider>;
    void Construct(std::shared_ptr<IEventBusesProvider> eventBusesProvider);

    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<PopupInstanceProvider> popupInstanceProvider;

    [[nodiscard]] int DeltaBetweenLayers() const override { return 100; }

    bool TryCloseLast() override;
    [[nodiscard]] bool IsAnyPopupActive() const override { return !showedItems.empty(); }
    [[nodiscard]] eng::async::Task<IPopup*> GetPopup(PopupType screenType, eng::di::Container* diContainer,
                                                     bool ignoreQueue, eng::async::CancellationToken ct,
                                                     Accepts accepts) override;

    // Requests waiting to be served.
    [[nodiscard]] size_t QueuedCount() const { return _popupsQueue.size(); }

protected:
    void OnDestroy() override;

private:
    // What a request is waiting for; shared by the request and the flow that serves it.
    struct Request {
        bool done = false;
        // The caller gave up: whatever arrives later goes back to its pool.
        bool abandoned = false;
        IPopup* popup = nullptr;
    };
    struct QueueItem {
        PopupType popupType = PopupType::None;
        bool ignoreQueue = false;
        eng::di::Container* container = nullptr;
        Accepts accepts;
        std::shared_ptr<Request> request;
    };

    // Serves at most one waiting request: the first one when no popup is shown, else the first
    // that skips the queue.
    void TryGet();
    eng::async::Task<> GetItemFromQueue(QueueItem item);
    void Follow(IPopup& popup);
    void OnStartShowing(IPopup* popup);
    void OnHidden(IPopup* popup);
    void Send(const char* key, IPopup* popup);
    static void ReturnToPool(IPopup* popup);

    std::vector<QueueItem> _popupsQueue;
    std::map<IPopup*, std::shared_ptr<eng::rx::CompositeDisposable>> _disposables;
    IBusWritable* EventBus = nullptr;
    std::shared_ptr<IEventBusesProvider> _eventBuses;
};

} // namespace game
