/*
 * Checks the settings popup against the real sound and temperature services, which share one data
 * manager over in-memory storage. Clicks on the toggles go through the popup to the services, and
 * changes in the services come back to the toggles, so the tests look at both ends. Other tests
 * cover clicks during hiding, which privacy addresses may be opened, the close button, and the
 * list of parts that take services.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Device.h"
#include "engine/json/Serializer.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryStorage.h"
#include "engine/ui/PointerEventData.h"
#include "game/foundation/data/DataManager.h"
#include "game/foundation/ui/TemperatureConvertService.h"
#include "game/gui/popups/ContainerInjectionProvider.h"
#include "game/gui/ui/Button.h"
#include "game/gui/ui/ModeToggleView.h"
#include "game/services/audio/SoundsEnableService.h"
#include "game/ui/popups/UtilityPopupTemplates.h"
#include "game/ui/popups/settings/SettingsPopupController.h"
#include "tests/game/ui/popups/PopupTestWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// The real switches over device storage.
struct SettingsWorld {
    // The services are bound before Make because the popup is built from this container. It is
    // shown right away, so each test begins with an open popup.
    SettingsWorld() {
        popups.container.BindInstance(temperature).As<ITemperatureConfigService>();
        popups.container.BindInstance(sounds).As<ISoundsEnableService>();
        popup = popups.Make<SettingsPopupController>(UtilityPopupTemplates::SettingsPopup);
        if (popup) eng::async::Forget(popup->Show(true));
    }
    // Sends the pointer event to the toggle itself, so the toggle's own click handling is part of
    // what is tested.
    static void Click(ModeToggleView* toggle) {
        eng::PointerEventData data;
        toggle->OnPointerClick(data);
    }

    std::shared_ptr<eng::MemoryStorage> storage = std::make_shared<eng::MemoryStorage>();
    // Both services below are built on this one manager, so it has to be declared after storage
    // and before them.
    std::shared_ptr<DataManager> data = std::make_shared<DataManager>(storage);
    std::shared_ptr<TemperatureConvertService> temperature =
        std::make_shared<TemperatureConvertService>(data);
    std::shared_ptr<SoundsEnableService> sounds = std::make_shared<SoundsEnableService>(data);
    test::PopupTestWorld popups;
    SettingsPopupController* popup = nullptr;
};

} // namespace

TEST(SettingsPopupTest, TheSoundTogglesFollowAndFlipTheirSwitchesWhichAreSaved) {
    SettingsWorld w;
    ASSERT_TRUE(w.popup);
    // Storage is empty at this point, so these are the defaults: both switches on.
    EXPECT_TRUE(w.popup->musicToggle->IsSelected.Value());
    EXPECT_TRUE(w.popup->soundToggle->IsSelected.Value());
    SettingsWorld::Click(w.popup->musicToggle);
    EXPECT_FALSE(w.sounds->IsMusicEnabled().Value());
    EXPECT_FALSE(w.popup->musicToggle->IsSelected.Value());
    // The fallback of -1 tells a saved "off", which is 0, from a key that was not written at all.
    EXPECT_EQ(w.storage->GetInt(SoundsEnableService::MusicKey, -1), 0);
    SettingsWorld::Click(w.popup->soundToggle);
    EXPECT_FALSE(w.sounds->IsSoundsEnabled().Value());
    // A change made elsewhere shows too.
    w.sounds->IsSoundsEnabled().SetValue(true);
    EXPECT_TRUE(w.popup->soundToggle->IsSelected.Value());
}

TEST(SettingsPopupTest, TheTemperatureToggleGoesToCelsiusFromAnyOtherUnit) {
    struct Case {
        CurrentTemperature from;
        bool shownSelected;
        CurrentTemperature after;
    };
    // Celsius is the only unit shown as selected. None and Fahrenheit both look unselected and a
    // click takes both to Celsius; only from Celsius does it go to Fahrenheit.
    for (const Case c : {Case{CurrentTemperature::None, false, CurrentTemperature::Celsius},
                         Case{CurrentTemperature::Fahrenheit, false, CurrentTemperature::Celsius},
                         Case{CurrentTemperature::Celsius, true, CurrentTemperature::Fahrenheit}}) {
        SettingsWorld w;
        ASSERT_TRUE(w.popup);
        // Set after the popup is open, so the toggle has to follow the change rather than just
        // read the unit once.
        w.temperature->CurrentTemperatureType().SetValue(c.from);
        EXPECT_EQ(w.popup->temperatureToggle->IsSelected.Value(), c.shownSelected);
        SettingsWorld::Click(w.popup->temperatureToggle);
        EXPECT_EQ(w.temperature->CurrentTemperatureType().Value(), c.after);
        EXPECT_EQ(w.popup->temperatureToggle->IsSelected.Value(), c.after == CurrentTemperature::Celsius);
    }
}

TEST(SettingsPopupTest, ClicksWhileItHidesChangeNothing) {
    SettingsWorld w;
    ASSERT_TRUE(w.popup);
    // No time passes after this call, so the clicks below arrive while the hide is still under
    // way.
    eng::async::Forget(w.popup->Hide(false));
    SettingsWorld::Click(w.popup->musicToggle);
    Button::SetLastClickTime(Button::NeverClicked);
    w.popup->privacyButton->ProcessClick();
    EXPECT_TRUE(w.sounds->IsMusicEnabled().Value());
}

TEST(SettingsPopupTest, ThePrivacyButtonOpensOnlyAWebAddress) {
    // The list of opened addresses is static and can hold entries from other tests, so only the
    // growth since this point is compared.
    const size_t before = eng::Device::OpenedUrls().size();
    SettingsWorld w;
    ASSERT_TRUE(w.popup);
    EXPECT_EQ(w.popup->uri, "https://thawline.example/privacy") << "the configured address";
    // The time of the last click is shared by all buttons. It is reset so that a click made just
    // before, even in another test, cannot make this one be ignored.
    Button::SetLastClickTime(Button::NeverClicked);
    w.popup->privacyButton->ProcessClick();
    ASSERT_EQ(eng::Device::OpenedUrls().size(), before + 1);
    EXPECT_EQ(eng::Device::OpenedUrls().back(), "https://thawline.example/privacy");

    // Capturing starts after the valid click, so the count at the end belongs to the refused
    // addresses alone.
    eng::test::LogCapture log;
    // Refused are an empty text, a missing scheme, schemes other than web ones, a missing host,
    // and a space or line break inside the address. Each of the eight gives one warning and opens
    // nothing.
    for (const char* bad : {"", "thawline.example", "file:///etc/passwd", "javascript:alert(1)", "https://",
                            "http:///path", "https://a b", "https://x\n--flag"}) {
        // The method is called directly after the address is replaced, so the limit on quick
        // clicks plays no part in the loop.
        w.popup->uri = bad;
        w.popup->OpenPrivacyPolicy();
    }
    EXPECT_EQ(eng::Device::OpenedUrls().size(), before + 1);
    EXPECT_EQ(log.Warnings(), 8u);
}

TEST(SettingsPopupTest, TheSharedCloseControlHidesItsPopupWhileEnabled) {
    SettingsWorld w;
    ASSERT_TRUE(w.popup);
    int hiding = 0;
    auto hides = w.popup->OnPopupStartHiding().Subscribe([&](IPopup*) { ++hiding; });
    // The close control is looked up on the popup's first child, so a change to the order of
    // children in the template breaks this line.
    auto* back = w.popup->gameObject().Child(0).GetComponent<PopupCloseButtonShared>();
    ASSERT_NE(back, nullptr);
    // The control is disabled while its button still gets the click, so the control itself has to
    // hold the click back. Enabled again, the same click starts exactly one hide.
    back->SetEnabled(false);
    Button::SetLastClickTime(Button::NeverClicked);
    back->button->ProcessClick();
    EXPECT_EQ(hiding, 0);
    back->SetEnabled(true);
    Button::SetLastClickTime(Button::NeverClicked);
    back->button->ProcessClick();
    EXPECT_EQ(hiding, 1);
}

namespace {
// Walks the object and all its descendants depth first, collecting the components that have an
// injector. The result does not depend on the provider, so it can serve as the expected list.
void CollectInjected(eng::GameObject& object, std::vector<eng::Component*>& out) {
    for (size_t i = 0; i < object.ComponentCount(); ++i)
        if (object.ComponentAt(i).Injector()) out.push_back(&object.ComponentAt(i));
    for (size_t i = 0; i < object.ChildCount(); ++i)
        CollectInjected(object.Child(i), out);
}
} // namespace

TEST(SettingsPopupTest, ItsInjectionProviderListsEveryPartThatTakesServices) {
    SettingsWorld w;
    ASSERT_TRUE(w.popup);
    const auto* provider = w.popup->GetComponent<ContainerInjectionProvider>();
    ASSERT_NE(provider, nullptr);
    std::vector<eng::Component*> injected;
    CollectInjected(w.popup->gameObject(), injected);
    // A copy, so sorting it leaves the provider's own order alone.
    std::vector<eng::Component*> listed = provider->Elements();
    // The two lists are gathered in different orders, so both are sorted by address before
    // comparing. Equality then means the same parts, each as often: one that is missing, extra or
    // listed twice fails the test.
    std::sort(injected.begin(), injected.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, injected);
}
