#pragma once
// The status marks over the colonists: a frozen sign while the location is very cold, a hunger sign
// while a colonist is hungry or eating (never while it sleeps) and a satiety bar while it eats. Every
// mark is refreshed in every pass, and the marks are ordered so that a nearer colonist's is drawn
// over a farther one's.
//
// A pass finds each colonist's stats, status, mark and anchor once and keeps them; while no colonist,
// stats or status entity comes or goes (and every colonist had all of them), the next passes refresh
// the kept marks from what they keep, and show or hide a sign only when what it shows changed since
// the pass that found them. A mark is moved only when its anchor moved or the view changed (either
// camera, the screen's size, or the canvas the marks sit on): a crowd standing at its work under a
// still camera leaves its marks untouched. The depth order is kept from pass to pass and sorted
// again in place (stably) only when a mark moved, so that only the marks of colonists that passed
// each other are moved among their siblings.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/di/DepsWithContainer.h"
#include "engine/render/Gradient.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ui/indicators/world/GroupHandler.h"
#include "game/ui/indicators/world/WorldIndicatorController.h"

namespace eng {
class GameObject;
class Slider;
class Transform;
class UIGradient;
} // namespace eng

namespace game {

class ColonistsStatsEntity;
class ColonistsStatusEntity;
class Contexts;

class ColonistStatusesIndicatorUIView final : public eng::Component {
public:
    // ---- scene data ---------------------------------------------------------------------------
    eng::GameObject* _frozen = nullptr;
    eng::GameObject* _hunger = nullptr;
    eng::GameObject* _hungerBar = nullptr;
    eng::Gradient _color1;
    eng::Gradient _color2;
    eng::UIGradient* _gradientComponent = nullptr;

    void Initialize(ColonistsStatsEntity* entity);
    void ShowFrozen(bool show);
    void ShowHunger(bool show);
    // Showing starts the bar's refresh once a frame (one at most), hiding stops it.
    void ShowHungerBar(bool show);
    [[nodiscard]] bool BarRefreshing() const { return !_hungerBarSubscription.IsEmpty(); }
    [[nodiscard]] eng::Slider* HungerBarSlider() const { return _hungerBarSlider; }

protected:
    void OnDestroy() override { _hungerBarSubscription.Dispose(); }

private:
    void RefreshBar();

    eng::Slider* _hungerBarSlider = nullptr;
    ColonistsStatsEntity* _entity = nullptr;
    eng::rx::Subscription _hungerBarSubscription;
};

class ColonistStatusesController final : public WorldIndicatorController {
public:
    static constexpr float FrozenTemperature = -30;

    using InjectMethod = eng::di::DepsWithContainer<IEcsContext>;
    void Construct(std::shared_ptr<IEcsContext> ecsContext, eng::di::Container& container);

    void CustomLateUpdate() override;
    [[nodiscard]] ColonistStatusesIndicatorUIView* MarkOf(ColonistsStatsEntity* stats) const;
    [[nodiscard]] size_t MarksCount() const { return _elementsView ? _elementsView->Count() : 0; }

protected:
    void OnDestroy() override;

private:
    ColonistStatusesIndicatorUIView* CreateView(ColonistsStatsEntity* stats);
    static void DestroyView(ColonistStatusesIndicatorUIView* view);
    eng::Transform* GetRootView(ColonistsStatsEntity* stats) const;
    [[nodiscard]] bool LocationFrozen() const;
    static void ProcessFrozenStatus(ColonistStatusesIndicatorUIView& view, bool frozen);
    // Finds every colonist's mark (making and dropping marks) and keeps what it found.
    void FullPass(Contexts& contexts, const WorldIndicatorFrame::ScreenMapping& screen, bool frozen);
    // Refreshes the kept marks; false when one of them is gone (a full pass is due).
    bool KeptPass(const WorldIndicatorFrame::ScreenMapping& screen, bool frozen, bool replace);
    struct Kept;
    // Places the mark when its anchor moved (always when replace) and shows its signs; true when
    // the mark was placed.
    static bool Refresh(Kept& kept, const WorldIndicatorFrame::ScreenMapping& screen, bool frozen,
                        bool replace);
    [[nodiscard]] uint64_t WorldVersion(Contexts& contexts) const;
    void SortByDepth();

    // What puts a mark where it is besides its anchor: the cameras, and the pose of the canvas the
    // marks sit on (the controller's object).
    struct View {
        WorldIndicatorFrame::ScreenMapping screen;
        eng::Vector3 canvasAt;
        eng::Quaternion canvasRotation;
        eng::Vector3 canvasScale;
        bool operator==(const View&) const = default;
    };
    [[nodiscard]] View CurrentView() const;

    // What a pass found for one colonist, and what its mark shows.
    struct Kept {
        ColonistsStatsEntity* stats;
        ColonistsStatusEntity* status; // null when the colonist has none
        ColonistStatusesIndicatorUIView* view;
        eng::GameObject* mark; // the view's object
        eng::Transform* anchor;
        // Where the anchor stood when the mark was last placed, and its depth in front of the world
        // camera then.
        eng::Vector3 at{};
        float depth = 0;
        // The signs as last shown: -1 until the first refresh shows or hides them.
        int8_t hunger = -1;
        int8_t hungerBar = -1;
        int8_t frozen = -1;
    };

    std::shared_ptr<IEcsContext> _ecsContext;
    std::unique_ptr<GroupHandler<ColonistsStatsEntity*, ColonistStatusesIndicatorUIView*>> _elementsView;
    std::unique_ptr<GroupHandler<ColonistsStatsEntity*, eng::Transform*>> _elementsWorld;
    std::vector<Kept> _kept;
    // The colonist, stats and status entity sets the kept marks were found in; 0 for none yet.
    uint64_t _keptVersion = 0;
    bool _keptComplete = false;
    // The view the marks were last placed in; none before the first pass.
    std::optional<View> _placedIn;
    // Whether a mark was placed since the marks were last put in their drawing order.
    bool _orderDue = true;
    struct Depth {
        float depth;
        size_t kept; // the colonist's entry in _kept
    };
    // In the order of the last pass, the farthest first.
    std::vector<Depth> _depths;
    std::vector<eng::GameObject*> _order; // the marks in their drawing order, kept for its storage
};

} // namespace game
