/*
 * Records popups from the moment it is constructed until it is destroyed, so a test creates it
 * before the action that opens one.
 */
#pragma once
// The popups that start showing on a location, read from the popups' event bus.
#include <memory>
#include <vector>

#include "engine/di/Container.h"
#include "game/foundation/contracts/GuiEventBusConstants.h"
#include "game/foundation/contracts/IPopup.h"
#include "game/foundation/contracts/PopupData.h"
#include "game/foundation/events/IEventBusesProvider.h"

namespace game::test {

struct Shown {
    // The handler holds the address of this object, so it must stay where it was constructed and
    // not be copied or moved.
    explicit Shown(eng::di::Container& location)
        : subscription(location.Resolve<IEventBusesProvider>()
                           ->Get(GuiEventBusConstants::Popups::Key)
                           .OnTriggered()
                           .Subscribe([this](const EventBusData& e) {
                               if (e.Key != GuiEventBusConstants::Popups::Showing) return;
                               if (auto data = std::dynamic_pointer_cast<PopupData>(e.Data))
                                   popups.push_back(data->Popup);
                           })) {}
    // Looks at the latest popup only: an earlier one of the wanted type is not searched for, and
    // the result is then null.
    template <typename T> [[nodiscard]] T* Last() const {
        return popups.empty() ? nullptr : dynamic_cast<T*>(popups.back());
    }
    // Declared before the subscription on purpose: the list exists before the handler can run and
    // is destroyed after the handler is gone.
    std::vector<IPopup*> popups;
    eng::rx::Subscription subscription;
};

} // namespace game::test
