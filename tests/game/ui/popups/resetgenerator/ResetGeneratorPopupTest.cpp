/*
 * Checks the popup that sells a generator refill for gems. A gem balance and a generator service
 * are bound in the container, the popup is made from its template, Initialize gives it a generator
 * id and BuyReset makes the purchase. The outcome is read from the balance, the recorded refill
 * calls and the number of times hiding started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Text.h"
#include "game/board/generators/GeneratorConfig.h"
#include "game/board/generators/Timer.h"
#include "game/ui/popups/resetgenerator/ResetGeneratorPopupController.h"
#include "tests/game/ui/popups/PopupTestWorld.h"

using namespace game;

namespace {

class Wallet final : public IGemService {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& Gems() const override { return gems; }
    void AddGems(float delta) override { gems.SetValue(gems.Value() + delta); }
    eng::rx::ReactiveProperty<float> gems{0};
};

class Generators final : public IGeneratorService {
public:
    [[nodiscard]] eng::rx::Observable<std::string> OnRestoredGenerator() const override {
        return restored.AsObservable();
    }
    // The two entries differ in their first number, 5 and 12. The tests expect 12, so a popup that
    // took the first entry would show 5 and fail.
    [[nodiscard]] std::shared_ptr<GeneratorConfigDto> LoadGenerator(const std::string& id) const override {
        return std::make_shared<GeneratorConfigDto>(id, std::vector<GeneratorsObjectDto>{},
                                                    std::vector<GeneratorModel>{{5, 10}, {12, 10}});
    }
    [[nodiscard]] TemplateReference LoadGeneratorIcon(const std::string&) const override {
        return TemplateReference("common/icons/gems/huge");
    }
    [[nodiscard]] std::shared_ptr<TimerDTO> LoadTimer(const std::string&) override { return timer.ToDto(); }
    // Only records the call. Joining id and amount, as in "gen-1+12", lets one comparison check
    // both along with the number of calls.
    void IncreaseCapacity(const std::string& id, int restoreCapacity) override {
        increased.push_back(id + "+" + std::to_string(restoreCapacity));
    }
    [[nodiscard]] int GetGeneratorLevel(const std::string&) const override { return 1; }

    eng::rx::Subject<std::string> restored;
    Timer timer{12, 10, 0, 0};
    std::vector<std::string> increased;
};

struct ResetWorld {
    // Both services are bound before Make, because the popup is built from this container. A
    // failed Make leaves popup null, hence the check before subscribing.
    ResetWorld() {
        w.container.BindInstance(gems).As<IGemService>();
        w.container.BindInstance(generators).As<IGeneratorService>();
        popup = w.Make<ResetGeneratorPopupController>(PopupTemplates::ResetGeneratorPopup);
        if (popup) subscription = popup->OnPopupStartHiding().Subscribe([this](IPopup*) { ++hiding; });
    }
    test::PopupTestWorld w;
    std::shared_ptr<Wallet> gems = std::make_shared<Wallet>();
    std::shared_ptr<Generators> generators = std::make_shared<Generators>();
    ResetGeneratorPopupController* popup = nullptr;
    int hiding = 0;
    // Declared last and so destroyed first, while the counter its callback writes to and the world
    // holding the popup still exist.
    eng::rx::Subscription subscription;
};

} // namespace

TEST(ResetGeneratorPopupTest, TwentyGemsRefillTheGeneratorByItsMaximumAndNineteenDoNothing) {
    // One gem short of the price and exactly the price: 19 stays 19 with no refill and the popup
    // open, while 20 drops to 0, refills by 12 and starts the hide.
    for (const float held : {19.0f, 20.0f}) {
        ResetWorld r;
        ASSERT_TRUE(r.popup);
        r.gems->gems.SetValue(held);
        r.popup->Initialize("gen-1");
        EXPECT_EQ(r.popup->itemsCountText->GetText(), "12");
        // The icon is not expected until a frame has passed after Initialize, whereas the count
        // text is there at once.
        r.w.s.Frame();
        ASSERT_EQ(r.popup->generatorRoot->ChildCount(), 1u);
        EXPECT_FLOAT_EQ(r.popup->generatorRoot->Child(0).transform().LocalScale().x, 1.4f);
        r.popup->BuyReset();
        EXPECT_FLOAT_EQ(r.gems->gems.Value(), held >= 20 ? 0 : held);
        EXPECT_EQ(r.generators->increased,
                  held >= 20 ? std::vector<std::string>{"gen-1+12"} : std::vector<std::string>{});
        EXPECT_EQ(r.hiding, held >= 20 ? 1 : 0);
    }
}

TEST(ResetGeneratorPopupTest, AnEmptyIdHidesThePopupAndTheOpenerDoesNotShowIt) {
    ResetWorld r;
    r.popup->Initialize("");
    // Hiding has already started when Initialize returns, with no frame run in between.
    EXPECT_EQ(r.hiding, 1);
    EXPECT_TRUE(r.popup->GeneratorId().empty());
    EXPECT_EQ(r.popup->generatorRoot->ChildCount(), 0u);
}
