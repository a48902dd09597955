#pragma once
// The start handlers of the first-generation tutorials. Each listens, once StartListen runs, to
//   the location load   each true WasLoaded (the current one included) tests its load predicate,
//   its predecessor     the publication of the predecessor's id starts it while its own id is
//                       not published, loaded or not (the start game tutorial has none),
//   the debug trigger   its template key starts it whatever the records say,
// and starts its tutorial at most once per StartListen: a start drops every subscription first.
//
//   start handler                               template key                    load predicate
//   StartGame_TutorialStartHandler              "start-tutorial"                "FirstInGameTutorial" not
//   passed KitchenDescription_TutorialStartHandler     "kitchen-description-tutorial"  "BuildKitchenTutorial"
//   passed,
//                                                                               "KitchenDescriptionTutorial"
//                                                                               not
//   UpgradeSawmill_TutorialStartHandler         "upgrade-sawmill-tutorial"      "BoardOpenTutorial" passed,
//                                                                               "UpgradeSawmillTutorial" not
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/tutorials/core/ITutorialService.h"
#include "game/tutorials/core/StartTutorialHandler.h"

namespace eng::di {
class Container;
}

namespace game {

class FirstGenTutorialStartHandler : public StartTutorialHandler {
public:
    using Inject = eng::di::Deps<ITutorialService, ITutorialPassService, ILocationSaveHandler>;
    // container: where the tutorial is made (the location scene's container).
    FirstGenTutorialStartHandler(std::shared_ptr<ITutorialService> tutorialService,
                                 std::shared_ptr<ITutorialPassService> tutorialPassService,
                                 std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                                 eng::di::Container* container, std::string templateKey,
                                 std::string predecessorId, std::string ownId);

    void StartListen() override;
    void StopListen() override;

    [[nodiscard]] const std::string& TemplateKey() const { return _templateKey; }
    // Whether the records start the tutorial, at the location load and at its predecessor's
    // publication (true unless a composer says otherwise); the debug trigger starts it either way.
    void ListenToRecords(bool value) { _listenToRecords = value; }
    [[nodiscard]] bool IsListening() const { return _listening; }

protected:
    // Tested at each true WasLoaded.
    [[nodiscard]] bool LoadPredicate() const;
    [[nodiscard]] bool IsPublished(const std::string& id) const;
    void StartTutorial();

    std::shared_ptr<ITutorialService> _tutorialService;
    std::shared_ptr<ITutorialPassService> _tutorialPassService;
    std::shared_ptr<ILocationSaveHandler> _locationSaveHandler;
    eng::di::Container* _container;
    eng::rx::CompositeDisposable _disposable;

private:
    std::string _templateKey;
    std::string _predecessorId;
    std::string _ownId;
    bool _listening = false;
    bool _listenToRecords = true;
};

class StartGame_TutorialStartHandler final : public FirstGenTutorialStartHandler {
public:
    static constexpr const char* Key = "start-tutorial";
    StartGame_TutorialStartHandler(std::shared_ptr<ITutorialService> tutorialService,
                                   std::shared_ptr<ITutorialPassService> tutorialPassService,
                                   std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                                   eng::di::Container* container);
};

class KitchenDescription_TutorialStartHandler final : public FirstGenTutorialStartHandler {
public:
    static constexpr const char* Key = "kitchen-description-tutorial";
    KitchenDescription_TutorialStartHandler(std::shared_ptr<ITutorialService> tutorialService,
                                            std::shared_ptr<ITutorialPassService> tutorialPassService,
                                            std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                                            eng::di::Container* container);
};

class UpgradeSawmill_TutorialStartHandler final : public FirstGenTutorialStartHandler {
public:
    static constexpr const char* Key = "upgrade-sawmill-tutorial";
    UpgradeSawmill_TutorialStartHandler(std::shared_ptr<ITutorialService> tutorialService,
                                        std::shared_ptr<ITutorialPassService> tutorialPassService,
                                        std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                                        eng::di::Container* container);
};

} // namespace game
