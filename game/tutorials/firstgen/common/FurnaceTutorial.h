#pragma once
// The steps the furnace tutorials (start game, fireplace switch) share over their furnace view:
// the fireplace pointed at until its zone is tapped, then opened; a burn-mode selector of the
// furnace panel lifted and pointed at until the furnace burns as the tutorial wants; a figure of
// the panel lifted and pointed at for two seconds, then the fireplace closed again.
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/entities/LocationEntity.h"
#include "game/foundation/contracts/FurnaceMode.h"
#include "game/location/buildings/BuildingOpenHandlers.h"
#include "game/location/buildings/LocationBuildingHandler.h"
#include "game/tutorials/firstgen/common/FirstGenTutorial.h"
#include "game/tutorials/firstgen/common/FurnaceTutorialView.h"
#include "game/tutorials/handlers/upgrade_base/BaseUpgrade_UITutorial.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/ui/planes/FurnacePanel.h"

namespace game {

template <typename TView> class FurnaceTutorial : public FirstGenTutorial<TView> {
    static_assert(std::is_base_of_v<FurnaceTutorialView, TView>, "a furnace tutorial view");

public:
    enum class Selector { First, Last };
    enum class Figure { Income, Outcome };

protected:
    // Taps of the zone before the pointer is up do not count. onTap runs at the tap.
    eng::async::Task<> PointAtFireplace(eng::GameObject* fireplace, std::function<void()> onTap) {
        eng::rx::ScopedDisposable hint;
        {
            const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
            hint.Reset(this->Ui().ShowOpenFirePlace(fireplace));
            auto wait = this->Wait(0.5);
            co_await wait;
        }
        auto tap = eng::async::FirstValue(this->Ui().OnZoneClicked.AsObservable(), this->Token());
        co_await tap;
        if (onTap) onTap();
        hint.Dispose();
        const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
        this->Ui().HideOpenFirePlace(false);
        auto* building = fireplace->GetComponent<LocationBuildingHandler>();
        BaseBuildingOpenHandler* open = building ? building->GetHandler<BaseBuildingOpenHandler>() : nullptr;
        if (!open) throw std::runtime_error("the fireplace has no building handler");
        _handler = open;
        open->ForceOpen();
    }

    // done is tested on the furnace's burn mode each frame, the current one first.
    eng::async::Task<> PointAtBurnMode(Selector which, std::function<bool(FurnaceMode)> done,
                                       std::function<void()> onDone) {
        FurnacePanelView* panel = nullptr;
        {
            const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
            auto found = this->template WaitPanel<FurnacePanelView>();
            panel = co_await found;
        }
        const auto& selectors = panel->ModeSelectorElements();
        ModeSelectorElement* selector = nullptr;
        if (!selectors.empty())
            selector = which == Selector::First ? selectors.front().Get() : selectors.back().Get();
        if (!selector) throw std::runtime_error("the furnace panel has no burn mode selector");
        {
            const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
            auto shown =
                this->Ui().ShowChangeToggle(BaseUpgrade_UITutorial::CentreOf(&selector->gameObject()));
            co_await shown;
        }
        {
            eng::rx::ScopedDisposable lift(TutorialHelpers::Overlay(selector));
            auto burning = this->Until([this, done] {
                const LocationEntity* location = this->Location();
                return location && location->template Has<ActualBurnModeComponent>() &&
                       done(location->template Get<ActualBurnModeComponent>().Value);
            });
            co_await burning;
            if (onDone) onDone();
        }
        const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
        auto hidden = this->Ui().HideChangeToggle(false);
        co_await hidden;
    }

    // afterShown runs once the figure has been shown for its two seconds.
    eng::async::Task<> ShowFigureAndClose(Figure which, std::function<void()> afterShown) {
        FurnacePanelView* panel = nullptr;
        {
            const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
            auto found = this->template WaitPanel<FurnacePanelView>();
            panel = co_await found;
        }
        eng::GameObject* figure = which == Figure::Income ? panel->IncomeRoot() : panel->OutComeRoot();
        if (!figure) throw std::runtime_error("the furnace panel has no such figure");
        {
            const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
            auto shown = this->Ui().ShowIncome(BaseUpgrade_UITutorial::CentreOf(figure));
            co_await shown;
        }
        {
            eng::rx::ScopedDisposable lift(TutorialHelpers::Overlay(figure));
            auto wait = this->Wait(2);
            co_await wait;
        }
        if (afterShown) afterShown();
        const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
        auto hidden = this->Ui().HideIncome(false);
        co_await hidden;
        if (_handler) _handler->Open();
        auto wait = this->Wait(1);
        co_await wait;
    }

    eng::ObjectRef<BaseBuildingOpenHandler> _handler;
};

} // namespace game
