#pragma once
// Starts tutorials from the handler templates of the tutorials provider and keeps the running
// handlers until they publish that they finished, or their object is destroyed without it.
#include <any>
#include <map>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/tutorials/core/ITutorialService.h"
#include "game/tutorials/core/TutorialsProvider.h"

namespace game {

class TutorialService final : public ITutorialService, public eng::rx::IDisposable {
public:
    static constexpr const char* ApplicationLoadedKey = "OnApplicationLoaded";
    static constexpr const char* ApplicationLoadedTrigger = "ApplicationLoaded";

    using Inject = eng::di::Deps<IEventBusesProvider>;
    // projectContainer: what instantiates a tutorial started without a container.
    TutorialService(std::shared_ptr<IEventBusesProvider> eventBusesProvider,
                    std::shared_ptr<const TutorialsProvider> tutorialsProvider,
                    eng::di::Container* projectContainer);
    ~TutorialService() override;

    [[nodiscard]] eng::rx::Subject<std::string>& OnTrigger() override { return _onTrigger; }
    [[nodiscard]] const eng::rx::ReactiveCollection<ITutorialHandler*>& ActiveTutorials() const override;
    ITutorialHandler* StartTutorial(const std::string& key, eng::di::Container* container,
                                    std::any data) override;
    void Dispose() override;

private:
    // One running handler: its subscriptions, and the token its destroy hook checks.
    struct Started {
        ITutorialHandler* handler = nullptr;
        eng::rx::CompositeDisposable subscriptions;
    };
    // Shared with the destroy hooks on the handlers' objects, which may outlive the service.
    struct State {
        eng::rx::ReactiveCollection<ITutorialHandler*> started;
        std::map<ITutorialHandler*, std::shared_ptr<Started>> entries;
    };

    static void Finish(const std::shared_ptr<State>& state, const std::shared_ptr<Started>& entry);

    std::shared_ptr<const TutorialsProvider> _tutorialsProvider;
    eng::di::Container* _projectContainer;
    eng::rx::Subject<std::string> _onTrigger;
    std::shared_ptr<State> _state = std::make_shared<State>();
    eng::rx::Subscription _applicationLoaded;
};

} // namespace game
