#pragma once
// The common form of a chain link: it listens for its chain condition and for its template key on
// the debug trigger, and starts its tutorial at most once per StartListen. Starting drops every
// start subscription first, including those that delivered while StartListen was still
// subscribing. A link may listen to its debug trigger only (ListenToRecords). A link may switch features on
// (BeforeStart) and hand its tutorial a datum (Datum).
#include <any>
#include <memory>
#include <string>

#include "engine/rx/CompositeDisposable.h"
#include "game/tutorials/core/ITutorialService.h"
#include "game/tutorials/core/chain/LinkedTutorialStartHandler.h"

namespace eng::di {
class Container;
}

namespace game {

class ChainTutorialStartHandler : public LinkedTutorialStartHandler {
public:
    // container: where the tutorial is made (the location scene's container).
    ChainTutorialStartHandler(std::shared_ptr<ITutorialService> tutorialService,
                              std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                              std::shared_ptr<ITutorialPassService> tutorialPassService,
                              eng::di::Container* container, std::string templateKey);

    void StartListen() override;
    void StopListen() override;

    [[nodiscard]] const std::string& TemplateKey() const { return _templateKey; }
    [[nodiscard]] bool IsListening() const { return _listening; }
    // Whether the records (the location load, the predecessor's publication) start the tutorial;
    // true unless a composer says otherwise. The debug trigger starts it either way.
    void ListenToRecords(bool value) { _listenToRecords = value; }

protected:
    // Further start conditions of a link, subscribed into _disposable after the common ones.
    virtual void ListenMore() {}
    // False for a link whose debug trigger is heard by others on its behalf.
    [[nodiscard]] virtual bool HearsTrigger() const { return true; }
    virtual void BeforeStart() {}
    [[nodiscard]] virtual std::any Datum() const { return {}; }
    // Starts the tutorial unless this StartListen has started it already.
    void StartTutorial();
    // For a link whose template key is set after it is made; takes effect at the next StartListen.
    void SetTemplateKey(std::string templateKey) { _templateKey = std::move(templateKey); }

    std::shared_ptr<ITutorialService> _tutorialService;
    eng::di::Container* _container;
    eng::rx::CompositeDisposable _disposable;

private:
    std::string _templateKey;
    bool _listening = false;
    bool _listenToRecords = true;
};

} // namespace game
