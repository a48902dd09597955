#pragma once
// What a running tutorial offers the tutorial service: the stream that tells it stopped, and a way
// to stop it. Every tutorial handler is a component at the root of its handler template.
#include <any>

#include "engine/rx/Observable.h"

namespace game {

class ITutorialHandler {
public:
    virtual ~ITutorialHandler() = default;
    // Publishes the handler itself when it stops.
    [[nodiscard]] virtual eng::rx::Observable<ITutorialHandler*> OnTutorialFinished() const = 0;
    virtual void ForceStop() = 0;
};

// A handler that takes the start datum of ITutorialService::StartTutorial (empty for none). It is
// configured right after it is made and injected, before its component starts.
class IConfigurableTutorial {
public:
    virtual ~IConfigurableTutorial() = default;
    virtual void Configure(const std::any& data) = 0;
};

} // namespace game
