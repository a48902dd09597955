#pragma once
// The reward overlay: one icon per reward just given fades in at its place of a designer layout,
// stands a moment, flies to its counter, and the overlay then hides itself (the rewards are given
// once it is hidden). It has no
// buttons. The flight sequence runs in game time:
//
//   icon shows, 0.2 s apart  ->  all shown, or 0.5 s  ->  icon flights, 0.2 s apart
//   ->  all landed, or hideDuration  ->  Hide(false)
//
// spawnRoot[k] is the layout for k icons (entry 0 for none); more icons than entries take the last
// entry, and icons beyond the positions of their entry share its last position.
#include "engine/assets/AssetDatabase.h"
#include <memory>
#include <string>
#include <vector>

#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/contracts/RewardPopupContracts.h"
#include "game/gui/popups/BasePopup.h"

namespace game {

class FlyRewardElementUI;

class RewardFlyPopupController final : public BasePopup, public IRewardFlyPopup {
public:
    static constexpr float maxAppearElementsDuration = 0.5f;
    // Between the starts of two icons' appearances, and of two flights.
    static constexpr float ElementsInterval = 0.2f;

    // One layout: the places of its icons, the first icon at the first place.
    struct Data {
        std::vector<eng::GameObject*> elements;
    };

    using InjectMethod = eng::di::DepsWithContainer<eng::assets::AssetDatabase>;
    void Construct(std::shared_ptr<eng::assets::AssetDatabase> assets, eng::di::Container& container);

    using BasePopup::Initialize;
    // One icon per reward that has a huge icon, placed by the layout for their number.
    void Initialize(const std::vector<ReadyRewardInfo>& elements) override;

    // The icons of the current batch, in reward order.
    [[nodiscard]] std::vector<FlyRewardElementUI*> Spawned() const;

    // Set on the template.
    std::string elementTemplate;
    float hideDuration = 1;
    eng::GameObject* elementsRoot = nullptr;
    std::vector<Data> spawnRoot;

protected:
    void OnShown(bool isImmediately) override;
    void OnHidden(bool isImmediately) override;

private:
    // Runs to its end once started; only the overlay's destruction stops it.
    eng::async::Task<> FlySequence();
    void Place();

    std::vector<eng::ObjectRef<FlyRewardElementUI>> _spawned;
    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    eng::di::Container* _container = nullptr;
};

} // namespace game
