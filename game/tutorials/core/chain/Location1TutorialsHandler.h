#pragma once
// The tutorial chain of the first location, a component of its scene. When the scene's container
// injects it, it binds the meta-context saver (the tutorials' limits) in that container, creates
// the chain's start handlers in order through it and lets each listen; the links start their
// tutorials one after the other as the previous ones are published as passed. With offTutorial
// set the location has no tutorials at all: nothing is bound or created.
#include <memory>
#include <string>
#include <vector>

#include "engine/di/DepsWithContainer.h"
#include "engine/scene/Component.h"
#include "game/tutorials/core/StartTutorialHandler.h"

namespace game {

class Location1TutorialsHandler final : public eng::Component {
public:
    // The template keys the chain starts, each once, in chain order.
    [[nodiscard]] static const std::vector<std::string>& TemplateKeys();

    using InjectMethod = eng::di::DepsWithContainer<>;
    void Construct(eng::di::Container& container);

    [[nodiscard]] const std::vector<std::shared_ptr<StartTutorialHandler>>& Handlers() const {
        return _handlers;
    }

    bool offTutorial = false;

protected:
    void OnDestroy() override;

private:
    void StopAll();

    std::vector<std::shared_ptr<StartTutorialHandler>> _handlers;
    bool _constructed = false;
};

} // namespace game
