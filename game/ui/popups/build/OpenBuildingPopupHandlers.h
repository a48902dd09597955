#pragma once
// The openers of the building popups, one scene component per input command, subscribed while
// enabled: "open-build-popup" shows the build popup and "open-upgrade-popup" the upgrade popup of
// the building key it carries. Each asks the popups controller for its popup with the queue
// skipped, starts showing it and then fills it.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "game/gui/popups/IPopupsController.h"

namespace game {

// What the two openers share: the subscription while enabled and the popup request.
class BuildingPopupOpenHandler : public eng::Component {
public:
    using InjectMethod = eng::di::DepsWithContainer<IPopupsController>;
    void Construct(std::shared_ptr<IPopupsController> popupsController, eng::di::Container& container);

protected:
    [[nodiscard]] virtual const char* Command() const = 0;
    virtual void ShowPopup(const std::string& buildingKey) = 0;

    void OnEnable() override { Subscribe(); }
    void OnDisable() override { _disposable.Clear(); }

    std::shared_ptr<IPopupsController> _popupsController;
    eng::di::Container* _container = nullptr;

private:
    void Subscribe();

    eng::rx::CompositeDisposable _disposable;
};

class OpenBuildPopupHandler final : public BuildingPopupOpenHandler {
public:
    static constexpr const char* OpenBuildPopup = "open-build-popup";

protected:
    [[nodiscard]] const char* Command() const override { return OpenBuildPopup; }
    void ShowPopup(const std::string& buildingKey) override;
};

class OpenUpgradePopupHandler final : public BuildingPopupOpenHandler {
public:
    static constexpr const char* OpenUpgradePopup = "open-upgrade-popup";

protected:
    [[nodiscard]] const char* Command() const override { return OpenUpgradePopup; }
    void ShowPopup(const std::string& buildingKey) override;
};

} // namespace game
