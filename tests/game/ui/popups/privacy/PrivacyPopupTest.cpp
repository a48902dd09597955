/*
 * Checks which pages the privacy popup opens for a link. PrivacyWorld registers the template,
 * makes the popup, swaps in its own addresses and shows it; a test then taps the text or passes a
 * link id directly. Opened pages are read back from a list that the whole process shares, so each
 * world looks only at what was added after it was made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Device.h"
#include "engine/json/Serializer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/gui/helpers/TextLinkClickHandler.h"
#include "game/ui/popups/privacy/PrivacyPopupController.h"
#include "game/ui/popups/privacy/PrivacyPopupTemplate.h"
#include "tests/game/ui/popups/PopupTestWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

struct PrivacyWorld {
    PrivacyWorld() {
        PrivacyPopupTemplate::Register(*popups.assets);
        popup = popups.Make<PrivacyPopupController>(PrivacyPopupTemplate::Address);
        if (!popup) return;
        // The id "privacy" is there twice to show that the first match wins, and "terms" has a
        // scheme that must be refused.
        popup->urls = {{"privacy", "https://policy.example/first"},
                       {"privacy", "https://policy.example/second"},
                       {"terms", "ftp://policy.example/terms"}};
        hidden = popup->OnPopupStartHiding().Subscribe([this](IPopup*) { ++hiding; });
        eng::async::Forget(popup->Show(true));
    }
    // The pages opened since the world was made.
    [[nodiscard]] std::vector<std::string> Opened() const {
        const auto& all = eng::Device::OpenedUrls();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }

    test::PopupTestWorld popups;
    // Taken before the constructor body runs, so pages opened by earlier tests are skipped.
    size_t before = eng::Device::OpenedUrls().size();
    PrivacyPopupController* popup = nullptr;
    int hiding = 0;
    eng::rx::Subscription hidden;
};

} // namespace

TEST(PrivacyPopupTest, ALinkOpensTheFirstPageOfItsIdAndLeavesThePopupOpen) {
    PrivacyWorld w;
    ASSERT_TRUE(w.popup);
    ASSERT_TRUE(w.popup->linkClickHandler);
    // A tap on the first words of the centred line: the "privacy policy" link.
    const eng::Rect rect =
        w.popup->linkClickHandler->gameObject().GetComponent<eng::RectTransform>()->WorldRect();
    eng::PointerEventData tap;
    // Measured from the middle because the line is centred; the later tap, 2 units from the left
    // edge, falls outside the text.
    tap.position = {rect.x + rect.width / 2 - 150, rect.y + rect.height / 2};
    w.popup->linkClickHandler->OnPointerClick(tap);
    EXPECT_EQ(w.Opened(), std::vector<std::string>{"https://policy.example/first"});
    // Beside every link: nothing.
    tap.position = {rect.x + 2, rect.y + rect.height / 2};
    w.popup->linkClickHandler->OnPointerClick(tap);
    EXPECT_EQ(w.Opened().size(), 1u);
    EXPECT_EQ(w.hiding, 0);
}

TEST(PrivacyPopupTest, AnUnknownLinkOrAnAddressThatIsNotWebOpensNothing) {
    PrivacyWorld w;
    ASSERT_TRUE(w.popup);
    eng::test::LogCapture log;
    // Ids are compared with case, so "Privacy" is as unknown as "nowhere". Unknown ids are ignored
    // silently; a known id with a refused address logs one warning.
    w.popup->OnClickUrl("Privacy");
    w.popup->OnClickUrl("nowhere");
    EXPECT_EQ(log.Warnings(), 0u);
    w.popup->OnClickUrl("terms");
    EXPECT_TRUE(w.Opened().empty());
    EXPECT_EQ(log.Warnings(), 1u);
}
