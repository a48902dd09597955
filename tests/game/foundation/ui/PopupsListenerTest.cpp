/*
 * Checks the list of popups on screen that is built from the messages on the popup bus. A showing
 * is held back for a frame before its popup is listed, while a hiding works at once and also
 * cancels a showing that still waits. The tests send the messages themselves and step the app
 * frame by frame. The last tests ask for a popup by type, which either calls back at once or waits
 * for later showings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/contracts/GuiEventBusConstants.h"
#include "game/foundation/contracts/PopupData.h"
#include "game/foundation/events/EventBusesProvider.h"
#include "game/foundation/ui/PopupsListener.h"
#include "tests/game/foundation/ui/FakePopup.h"
#include "tests/support/TestApp.h"

using namespace game;
using Popups = GuiEventBusConstants::Popups;

namespace {

// Its own type lets a typed request tell it from the pause popup, and the name tells two shops
// apart.
class ShopPopup final : public test::FakePopup {
public:
    explicit ShopPopup(std::string name) : Name(std::move(name)) {}
    std::string Name;
};
class PausePopup final : public test::FakePopup {};

// A bus payload of the wrong type, to show that the listener checks what it receives.
class OtherData final : public BusData {};

// The GUI manager's side of the bus, and frames by hand.
class PopupsListenerTest : public ::testing::Test {
protected:
    void Showing(IPopup* popup) { bus().Send(Popups::Showing, std::make_shared<PopupData>(popup)); }
    void Hiding(IPopup* popup) { bus().Send(Popups::Hiding, std::make_shared<PopupData>(popup)); }
    IBusWritable& bus() { return buses->GetWritable(Popups::Key); }
    [[nodiscard]] std::vector<IPopup*> Shown() const { return listener.ShowedPopups(); }

    // Members are destroyed in reverse order, so the listener goes before the buses and the app it
    // was used with.
    eng::test::TestApp app;
    std::shared_ptr<EventBusesProvider> buses = std::make_shared<EventBusesProvider>();
    PopupsListener listener{buses};
    ShopPopup shop{"shop"};
    ShopPopup shop2{"shop-2"};
    PausePopup pause;
};

} // namespace

TEST_F(PopupsListenerTest, AShownPopupEntersOneFrameAfterItsShowing) {
    app.Frame();
    Showing(&shop);
    EXPECT_TRUE(Shown().empty());
    app.Frame();
    EXPECT_EQ(Shown(), (std::vector<IPopup*>{&shop}));
    Hiding(&shop);
    EXPECT_TRUE(Shown().empty()) << "a hiding takes effect at once";
}

TEST_F(PopupsListenerTest, TwoPopupsShowingInOneFrameBothEnterInOrder) {
    Showing(&shop);
    Showing(&pause);
    app.Frames(2);
    EXPECT_EQ(Shown(), (std::vector<IPopup*>{&shop, &pause}));
}

TEST_F(PopupsListenerTest, APopupHiddenInTheFrameOfItsShowingNeverEnters) {
    Showing(&shop);
    Showing(&pause);
    // The shop is still waiting here, so the hiding has to reach the queue and not just the
    // visible list.
    Hiding(&shop);
    app.Frames(3);
    EXPECT_EQ(Shown(), (std::vector<IPopup*>{&pause}));

    // Shown again after its hiding, in the same frame: it is on screen.
    Hiding(&pause);
    // The hiding drops the listed entry at once and the showing queues a new one, so the list ends
    // with one pause popup and not two.
    Showing(&pause);
    app.Frames(2);
    EXPECT_EQ(Shown(), (std::vector<IPopup*>{&pause}));
}

TEST_F(PopupsListenerTest, AShowingInTheNextFrameRestartsTheWaitAndKeepsTheOrder) {
    // Sent from the Update of frames 2 and 3, as the GUI manager's flows do.
    const auto sender = app.app().AddHandler(eng::Stage::UpdateComponents, [this] {
        if (app.Time().frameCount == 2) Showing(&shop);
        if (app.Time().frameCount == 3) Showing(&pause);
    });
    // The shop sent in frame 2 would be due in frame 3, but the pause sent in that frame starts
    // the wait again. Both enter in frame 4, in the order they were sent.
    app.Frames(3);
    EXPECT_TRUE(Shown().empty()) << "the second showing restarted the wait";
    app.Frame();
    EXPECT_EQ(Shown(), (std::vector<IPopup*>{&shop, &pause}));
}

TEST_F(PopupsListenerTest, APopupShownTwiceIsListedTwiceAndHiddenOnceAtATime) {
    Showing(&shop);
    app.Frames(2);
    Showing(&pause);
    Showing(&shop);
    app.Frames(2);
    EXPECT_EQ(Shown(), (std::vector<IPopup*>{&shop, &pause, &shop}));
    // One hiding removes one entry, the oldest: shop, pause, shop becomes pause, shop.
    Hiding(&shop);
    EXPECT_EQ(Shown(), (std::vector<IPopup*>{&pause, &shop}));
}

TEST_F(PopupsListenerTest, MessagesWithoutAPopupAreIgnored) {
    // In turn: a foreign payload, no payload, a null popup, a different message, a different bus,
    // and a hiding for a popup that was not listed.
    bus().Send(Popups::Showing, std::make_shared<OtherData>());
    bus().Send(Popups::Showing);
    Showing(nullptr);
    bus().Send(Popups::Showed, std::make_shared<PopupData>(&shop));
    buses->GetWritable("screens").Send(Popups::Showing, std::make_shared<PopupData>(&shop));
    Hiding(&pause);
    app.Frames(3);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(PopupsListenerTest, GetPopupCallsBackAtOnceForAPopupOnScreen) {
    Showing(&shop);
    Showing(&shop2);
    app.Frames(2);
    std::vector<std::string> found;
    // Both shops are on screen, so the predicate has to pick the second.
    auto sub = listener.GetPopup<ShopPopup>([](ShopPopup& p) { return p.Name == "shop-2"; },
                                            [&](ShopPopup& p) { found.push_back(p.Name); });
    EXPECT_TRUE(sub.IsEmpty()) << "no subscription is kept";
    // Showing the same popup again must not call back, as the request was already answered.
    Hiding(&shop2);
    Showing(&shop2);
    app.Frames(2);
    EXPECT_EQ(found, (std::vector<std::string>{"shop-2"}));
}

TEST_F(PopupsListenerTest, GetPopupCallsBackAtEachLaterShowingUntilDisposed) {
    std::vector<std::string> found;
    // Without a predicate the type alone decides, so the pause popup sent first is passed over.
    auto sub = listener.GetPopup<ShopPopup>(nullptr, [&](ShopPopup& p) { found.push_back(p.Name); });
    Showing(&pause);
    Showing(&shop);
    app.Frames(2);
    Hiding(&shop);
    Showing(&shop2);
    app.Frames(2);
    EXPECT_EQ(found, (std::vector<std::string>{"shop", "shop-2"}));
    sub.Dispose();
    Showing(&shop);
    app.Frames(2);
    EXPECT_EQ(found.size(), 2u);
}
