#pragma once
// The status marks over the colonists: a frozen sign while the location is very cold, a hunger sign
// while a colonist is hungry or eating (never while it sleeps) and a satiety bar while it eats. Every
// mark is refreshed in every pass, and the marks are ordered so that a nearer colonist's is drawn
// over a farther one's.
//
// A pass finds each colonist's stats, status, mark and anchor once and keeps them; while no colonist,
// stats or status entity comes or goes (and every colonist had all of them), the next passes refresh
// the kept marks from what they keep. A colonist's signs are worked out again only when its
// satiety, its eating or sleeping flag or the cold changed (the entity groups of those components
// say which colonists changed), so a pass reads no colonist's entities while nobody eats or wakes.
// A mark is moved only when its anchor moved or the view changed (either camera, the screen's size,
// or the canvas the marks sit on): a crowd standing at its work under a still camera leaves its marks
// untouched. The marks are kept in their drawing order as the canvas' first children; each pass
// checks that they still stand there, places them from the canvas' pose and sorts them again in
// place (stably) only when a mark moved, so that only the marks of colonists that passed each other
// are moved among their siblings.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/render/Gradient.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ui/indicators/world/GroupHandler.h"
#include "game/ui/indicators/world/WorldIndicatorController.h"

namespace eng {
namespace ecs {
class Entity;
}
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
    // Refreshes the kept marks; false when one of them is gone or no longer stands in its place
    // among the canvas' children (a full pass is due).
    bool KeptPass(const WorldIndicatorFrame::ScreenMapping& screen, bool frozen, bool replace);
    struct Placed;
    struct Signs;
    // Shows the signs as the colonist's entities and the cold say.
    static void RefreshSigns(Signs& signs, bool frozen);
    // Moves the mark over its anchor when the anchor moved (always when replace); true when it did.
    template <typename Move>
    static bool Place(Placed& placed, const WorldIndicatorFrame::ScreenMapping& screen, bool replace,
                      const Move& move);
    // Keeps the entity's colonist's signs for the next pass to work out again.
    void SignsChanged(const eng::ecs::Entity& entity);
    void ListenToSigns(Contexts& contexts);
    [[nodiscard]] uint64_t WorldVersion(Contexts& contexts) const;
    // Puts the marks in drawing order; byIndex when every mark stood at its index among the canvas'
    // children before the pass.
    void SortByDepth(bool byIndex);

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

    // What a pass places for one colonist: all that a frame reads of a colonist that neither eats
    // nor wakes, in one small entry.
    struct Placed {
        eng::Transform* anchor;
        eng::GameObject* mark; // the view's object
        // Where the anchor stood when the mark was last placed, and its depth in front of the world
        // camera then.
        eng::Vector3 at{};
        float depth = 0;
    };
    // What a pass found for one colonist's signs, and what they show.
    struct Signs {
        ColonistsStatsEntity* stats;
        ColonistsStatusEntity* status; // null when the colonist has none
        ColonistStatusesIndicatorUIView* view;
        // The signs as last shown: -1 until the first refresh shows or hides them.
        int8_t hunger = -1;
        int8_t hungerBar = -1;
        int8_t frozen = -1;
        bool due = false; // listed in _signsDue
    };

    std::shared_ptr<IEcsContext> _ecsContext;
    std::unique_ptr<GroupHandler<ColonistsStatsEntity*, ColonistStatusesIndicatorUIView*>> _elementsView;
    std::unique_ptr<GroupHandler<ColonistsStatsEntity*, eng::Transform*>> _elementsWorld;
    // In drawing order, the farthest first.
    std::vector<Placed> _placed;
    // In the colonists' order of the last full pass.
    std::vector<Signs> _signs;
    // The stats and status entities of the kept signs, to their entries.
    std::unordered_map<const eng::ecs::Entity*, uint32_t> _signsOf;
    // The signs whose colonist changed since the last pass.
    std::vector<uint32_t> _signsDue;
    std::vector<eng::Connection> _signsListeners;
    // The cold the kept signs show.
    bool _frozenShown = false;
    // The colonist, stats and status entity sets the kept marks were found in; 0 for none yet.
    uint64_t _keptVersion = 0;
    bool _keptComplete = false;
    // The view the marks were last placed in; none before the first pass.
    std::optional<View> _placedIn;
    // Whether a mark was placed since the marks were last put in their drawing order.
    bool _orderDue = true;
    std::vector<eng::GameObject*> _order; // the marks in their drawing order, kept for its storage
    std::vector<size_t> _orderByIndex;    // the same by their indices before the sort
};

} // namespace game
