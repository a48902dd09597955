#pragma once
// Stacks the shown screens as the popups controller stacks popups (orders index x 100, UI camera,
// plane distance 10) and sends "screen.showing", "screen.showed", "screen.hiding" and
// "screen.hidden" on the bus "screens". After a screen has hidden its root canvas goes off at the
// next late update and, when the screen asks for it, its object is destroyed at the one after. A
// screen destroyed while followed leaves the stack at once.
#include <map>
#include <memory>

#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/gui/common/BaseGuiController.h"
#include "game/gui/screens/IScreensController.h"

namespace game {

class ScreensController final : public BaseGuiController<IScreen, ScreenType>, public IScreensController {
public:
    static constexpr const char* TagForLogs = "{Screens}";

    using InjectMethod = eng::di::Deps<IEventBusesProvider>;
    void Construct(std::shared_ptr<IEventBusesProvider> eventBusesProvider);

    [[nodiscard]] int DeltaBetweenLayers() const override { return 100; }
    [[nodiscard]] eng::async::Task<> Control(IScreen* screenInstance) override;
    [[nodiscard]] IScreen* GetScreen(ScreenType screenType) override;

protected:
    void OnDestroy() override;

private:
    void Follow(IScreen& screen);
    void OnStartShowing(IScreen* screen);
    void OnHidden(IScreen* screen);
    void OnScreenDestroyed(IScreen* screen);
    // The two late updates after a hide: canvas off, then the object destroyed when asked.
    eng::async::Task<> WatchHidden(IScreen* screen, std::shared_ptr<bool> screenAlive);
    void Send(const char* key, IScreen* screen);

    std::map<IScreen*, std::shared_ptr<eng::rx::CompositeDisposable>> _disposables;
    IBusWritable* EventBus = nullptr;
    std::shared_ptr<IEventBusesProvider> _eventBuses;
};

} // namespace game
