// The HUD panels' registry and stack, and the UI input bus that carries the building commands.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "game/foundation/events/EventBusesProvider.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/ui/planes/PlanesController.h"

using namespace game;

namespace {

// Writes its calls to a journal that the test owns. Panels of one test share the same list, so the
// order of calls across panels can be compared. The list is held by plain pointer and must outlive
// the panel.
class RecordingPanel final : public IPanelController {
public:
    RecordingPanel(std::string name, std::vector<std::string>& journal)
        : _name(std::move(name)), _journal(&journal) {}
    [[nodiscard]] IPanelView* View() const override { return nullptr; }
    eng::async::Task<> Show(bool) override {
        // The line is written before the finished task is returned, so a test can read the journal
        // right after the call, without running frames.
        _journal->push_back("show " + _name);
        return eng::async::Task<>::Completed();
    }
    eng::async::Task<> Hide(bool) override {
        _journal->push_back("hide " + _name);
        return eng::async::Task<>::Completed();
    }

private:
    std::string _name;
    std::vector<std::string>* _journal;
};

TEST(PlanesControllerTest, ShowPushesEachTimeAndCloseHidesTheTopOnce) {
    std::vector<std::string> journal;
    PlanesController planes;
    auto a = std::make_shared<RecordingPanel>("a", journal);
    auto b = std::make_shared<RecordingPanel>("b", journal);
    planes.Register(a, "A");
    planes.Register(b, "B");
    // The stack grows to b, a, a: showing A while it is already on top pushes it again. Three
    // pushes therefore need three closes, which hide a, a and then b.
    eng::async::Forget(planes.Show("B", false));
    eng::async::Forget(planes.Show("A", false));
    eng::async::Forget(planes.Show("A", false));
    eng::async::Forget(planes.Show("unknown", false)); // nothing, nothing pushed
    eng::async::Forget(planes.Close(false));
    EXPECT_EQ(journal, (std::vector<std::string>{"show b", "show a", "show a", "hide a"}));
    eng::async::Forget(planes.Close(false));
    eng::async::Forget(planes.Close(false));
    eng::async::Forget(planes.Close(false)); // nothing shown any more
    EXPECT_EQ(journal,
              (std::vector<std::string>{"show b", "show a", "show a", "hide a", "hide a", "hide b"}));
    // Every registered panel, in registration order, shown or not.
    const auto all = planes.ActualControllers();
    // An assertion that stops the test, because the next lines index the list.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], a);
    EXPECT_EQ(all[1], b);
}

TEST(PlanesControllerTest, ASecondRegistrationOfAKeyFailsLoudlyAndKeepsTheFirst) {
    std::vector<std::string> journal;
    PlanesController planes;
    planes.Register(std::make_shared<RecordingPanel>("first", journal), "A");
    // Both panels write to the same journal under different names, so the "show first" line below
    // tells which of them the key still leads to.
    EXPECT_THROW(planes.Register(std::make_shared<RecordingPanel>("second", journal), "A"), std::logic_error);
    eng::async::Forget(planes.Show("A", false));
    EXPECT_EQ(journal, (std::vector<std::string>{"show first"}));
    // The refused panel must not stay in the list of controllers either.
    EXPECT_EQ(planes.ActualControllers().size(), 1u);
}

TEST(UiInputBusTest, AStringCommandReachesEachReceiverOfItsExactKeyOnceInOrder) {
    EventBusesProvider buses;
    UiInputBus::Initialize(buses);
    std::vector<std::string> received;
    eng::rx::CompositeDisposable subscriptions;
    // The lambdas write to the local list by reference. The subscription order here is the order
    // expected in the result.
    UiInputBus::OnMain<std::string>("open-building")
        .Subscribe([&received](const std::string& key) { received.push_back("first " + key); })
        .AddTo(subscriptions);
    UiInputBus::OnMain<std::string>("open-building")
        .Subscribe([&received](const std::string& key) { received.push_back("second " + key); })
        .AddTo(subscriptions);
    // Of the four sends, this one alone matches both key and payload type. The others differ in
    // letter case, carry no payload, or carry an int.
    UiInputBus::Send<std::string>("open-building", "saw");
    UiInputBus::Send<std::string>("Open-Building", "saw");
    UiInputBus::Send("open-building"); // no payload: no string to give
    UiInputBus::Send<int>("open-building", 3);
    EXPECT_EQ(received, (std::vector<std::string>{"first saw", "second saw"}));
    // Ends both subscriptions while the list their lambdas write to still exists.
    subscriptions.Dispose();
}

} // namespace
