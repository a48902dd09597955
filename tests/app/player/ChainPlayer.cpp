/*
 * Plays the game from what the screen shows, one gesture at a time. Look() runs once a frame:
 * Track() first records where every visible hand is, then, when no replay is under way and the
 * wait has passed, Pointed() looks for something the game asks for, and OwnMove() and OnTheBoard()
 * supply a move when nothing has been asked for a while. The chosen gesture goes to Make(), which
 * logs it and starts an InputReplay that later looks wait for. TapAt() decides for both sides
 * whether a point may be tapped again, through the shared _lastTap, _sameTaps and _ownMovesUntil.
 */
#include "tests/app/player/ChainPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/board/model/ElementComponents.h"
#include "game/board/view/BoardBehaviour.h"
#include "game/board/view/ElementBehaviour.h"
#include "game/gui/ui/Button.h"
#include "game/meta/flight/WidgetOrderUIView.h"
#include "game/meta/orders/OrderRecords.h"
#include "game/tutorials/board/MergeCanvasHandler.h"
#include "game/tutorials/core/ITutorialHandler.h"
#include "game/tutorials/presentation/BaseUITutorial.h"
#include "game/tutorials/presentation/HandView.h"

namespace player {
namespace {

constexpr const char* PrivacyAccept = "PrivacyPopup/Panel/Accept";
constexpr const char* ShownPopups = "GuiManager/Popups/Shown";
constexpr const char* Generate = "Planes/MergeTablePanel/Generate";
constexpr const char* BoardCells = "BoardView/Elements";
constexpr double DragSeconds = 0.6;

std::vector<eng::GameObject*> Roots() {
    std::vector<eng::GameObject*> roots;
    // Without a scene manager the list is empty, so every search built on it finds nothing instead
    // of failing.
    if (!eng::SceneManager::HasCurrent()) return roots;
    eng::SceneManager& manager = eng::SceneManager::Current();
    std::vector<eng::Scene*> scenes = manager.Scenes();
    // The persistent scene is added by hand so that objects kept outside the current scenes are
    // searched too.
    scenes.push_back(&manager.PersistentScene());
    for (eng::Scene* scene : scenes)
        for (eng::GameObject* root : scene->RootObjects())
            roots.push_back(root);
    return roots;
}

// Searches from the roots anew on each call; the pointers are used within one look and not kept.
template <typename T> std::vector<T*> Everywhere() {
    std::vector<T*> found;
    for (eng::GameObject* root : Roots())
        for (T* component : root->GetComponentsInChildren<T>())
            found.push_back(component);
    return found;
}

// What a player sees: an active object not faded out.
bool Seen(const eng::GameObject* object) {
    // Null is accepted, so results of FindByPath can be passed in directly. An alpha of exactly
    // 0.5 still counts as faded.
    return object && object->ActiveInHierarchy() && !object->DestroyRequested() &&
           eng::CanvasGroup::EffectiveAlpha(*object) > 0.5f;
}

// An object without a game::Button is not refused for that; one that has it must also be enabled.
bool Usable(const eng::GameObject* object) {
    if (!Seen(object)) return false;
    const auto* button = object->GetComponent<game::Button>();
    return (!button || button->IsEnabledButton()) && eng::CanvasGroup::EffectiveInteractable(*object);
}

// Builds the path from the root down, in the form FindByPath and TapOn take, such as
// "BoardView/Elements/Cell 3".
std::string PathOf(const eng::GameObject& object) {
    std::string path = object.Name();
    for (const eng::GameObject* parent = object.Parent(); parent; parent = parent->Parent())
        path = parent->Name() + "/" + path;
    return path;
}

eng::ReplayAction TapOn(const std::string& path) {
    eng::ReplayAction tap;
    tap.kind = eng::ReplayAction::Kind::Tap;
    tap.from.path = path;
    return tap;
}

eng::ReplayAction Drag(eng::ReplayPoint from, eng::ReplayPoint to) {
    eng::ReplayAction drag;
    drag.kind = eng::ReplayAction::Kind::Drag;
    drag.from = std::move(from);
    drag.to = std::move(to);
    drag.duration = DragSeconds;
    return drag;
}

// A ReplayPoint holds a screen point or a path. Cells go by path, while Pointed() gives its drags
// screen points and an empty path.
eng::ReplayPoint Cell(int cell) {
    return {std::nullopt, std::string(BoardCells) + "/Cell " + std::to_string(cell)};
}

} // namespace

ChainPlayer::ChainPlayer(eng::App& app) : _app(&app) {}

// Only root objects are examined, so a handler sitting on a child object is not listed.
std::vector<std::string> ChainPlayer::RunningTutorials() {
    std::vector<std::string> names;
    for (eng::GameObject* root : Roots())
        if (root->GetComponent<game::ITutorialHandler>() && !root->DestroyRequested())
            names.push_back(root->Name());
    return names;
}

void ChainPlayer::Look() {
    const double now = _app->Time().unscaledTime;
    // Runs before the early returns: a frame left out while a gesture plays would leave holes in
    // the samples, and LastRun() would take a long hole for the end of a showing.
    Track(now);
    if (_replay && !_replay->Finished()) return;
    _replay.reset();
    if (now < _nextLook) return;
    _nextLook = now + LookEvery;
    // A hand that keeps pointing at the same spot after taps there asks for something the tap
    // does not do: the player does things of its own for a while, as when nothing is pointed at.
    std::optional<Gesture> gesture = now < _ownMovesUntil ? std::nullopt : Pointed();
    if (gesture)
        _pointedLast = now;
    else if (now < _ownMovesUntil)
        gesture = OwnMove(IdleBeforeClosing);
    else if (now - _pointedLast >= IdleBeforeOwnMove)
        gesture = OwnMove(now - _pointedLast);
    // When TapAt() has just given up on a spot inside Pointed(), _ownMovesUntil is already set by
    // the time it is compared again above, so the own move comes in this same look.
    if (gesture) Make(std::move(*gesture));
}

// Rebuilds the map from the hands that exist now, so entries of hands that are gone drop out and a
// stale pointer is not kept as a key.
void ChainPlayer::Track(double now) {
    std::map<const eng::GameObject*, std::vector<Sample>> kept;
    for (game::HandView* hand : Everywhere<game::HandView>()) {
        const eng::GameObject* object = &hand->gameObject();
        std::vector<Sample>& samples = kept[object];
        if (const auto was = _tracks.find(object); was != _tracks.end()) samples = std::move(was->second);
        std::erase_if(samples, [now](const Sample& sample) { return now - sample.time > TrackSeconds; });
        // The hand's point is its fingertip: the object's position, whatever its picture's size.
        const eng::Vector3 tip = object->transform().Position();
        // A hidden hand adds no sample but keeps its old ones, and that growing gap is how
        // Pointed() knows a showing is over.
        if (Seen(object)) samples.push_back({now, {tip.x, tip.y}});
    }
    _tracks = std::move(kept);
}

// Walks back from the newest sample until two neighbours lie more than GapSeconds apart. Times
// 1.0, 1.1, 1.5, 1.6 give 1.5 and 1.6, as 0.4 exceeds 0.25. The newest sample is taken without a
// comparison; an empty list gives an empty run.
std::vector<ChainPlayer::Sample> ChainPlayer::LastRun(const std::vector<Sample>& samples) {
    size_t first = samples.size();
    while (first > 0 &&
           (first == samples.size() || samples[first].time - samples[first - 1].time <= GapSeconds))
        --first;
    return {samples.begin() + static_cast<std::ptrdiff_t>(first), samples.end()};
}

// The greatest distance between any two samples, not from first to last, so a hand that goes 40
// pixels out and comes back still counts as moved. One sample or none gives 0.
float ChainPlayer::Span(const std::vector<Sample>& samples) {
    float span = 0;
    for (const Sample& a : samples)
        for (const Sample& b : samples)
            span = std::max(span, (a.at - b.at).Magnitude());
    return span;
}

// Serves the log line only; the tap itself goes to the point, whatever is named here.
std::string ChainPlayer::Under(eng::Vector2 point) {
    if (eng::EventSystem* events = eng::EventSystem::Current())
        if (auto ray = events->Raycast(point); ray && ray->IsValid()) return PathOf(*ray->gameObject);
    return "nothing";
}

// The order is the priority: the first match is returned. Calling it can change state, since a
// glide clears its track and TapAt() records the tap it grants.
std::optional<ChainPlayer::Gesture> ChainPlayer::Pointed() {
    const double now = _app->Time().unscaledTime;
    if (eng::GameObject* accept = eng::InputReplay::FindByPath(PrivacyAccept); Usable(accept))
        return Gesture{TapOn(PrivacyAccept), "accept the privacy policy"};
    for (game::MergeCanvasHandler* hint : Everywhere<game::MergeCanvasHandler>()) {
        // Both anchors must be visible, otherwise the drag would start or end on something the
        // player cannot see.
        if (!Seen(&hint->gameObject()) || !Seen(hint->_firstAnchor) || !Seen(hint->_secondAnchor)) continue;
        const auto from = eng::InputReplay::ScreenPointOf(*hint->_firstAnchor);
        const auto to = eng::InputReplay::ScreenPointOf(*hint->_secondAnchor);
        if (!from || !to) continue;
        return Gesture{Drag({from, {}}, {to, {}}), "drag along the merge hint"};
    }
    for (game::BaseUITutorial* view : Everywhere<game::BaseUITutorial>())
        for (game::Button* button : view->gameObject().GetComponentsInChildren<game::Button>()) {
            const eng::GameObject& object = button->gameObject();
            if (object.Parent() && object.Parent()->Name() == "Skip" && Usable(&object))
                return Gesture{TapOn(PathOf(object)), "skip the dialog"};
        }
    for (game::HandView* hand : Everywhere<game::HandView>()) {
        // A merge hint's hand is left out, because the hint was handled above from its anchors and
        // its glide would otherwise be read a second time.
        if (hand->gameObject().GetComponentInParent<game::MergeCanvasHandler>()) continue;
        const auto track = _tracks.find(&hand->gameObject());
        if (track == _tracks.end() || track->second.empty()) continue;
        const std::vector<Sample>& samples = track->second;
        // With GapSeconds at 0.25, a hand unseen for more than 0.25 s has ended its showing, and
        // one unseen for more than 1.5 s is too old to act on.
        if (now - samples.back().time > GapSeconds) {
            // Its last showing is over: a glide shows a drag, a short rest a tap.
            if (now - samples.back().time > 2 * GapSeconds + 1) continue;
            const std::vector<Sample> run = LastRun(samples);
            if (Span(run) > MovedPixels) {
                const eng::Vector2 from = run.front().at;
                const eng::Vector2 to = run.back().at;
                // Clearing the samples keeps the same glide from being dragged again at the next
                // look; a tap needs no such step, as TapAt() limits repeats.
                track->second.clear();
                return Gesture{Drag({from, {}}, {to, {}}), "drag where the hand glides"};
            }
            if (auto tap = TapAt(run.back().at, "tap where the hand rested, on " + Under(run.back().at)))
                return tap;
            continue;
        }
        // Showing now: it points where it has stood still for a while.
        std::vector<Sample> still;
        for (const Sample& sample : LastRun(samples))
            if (now - sample.time <= StillSeconds) still.push_back(sample);
        // Two conditions: the showing must have lasted StillSeconds, and the samples of that last
        // stretch must lie within MovedPixels. A hand that has just appeared is still but not yet
        // trusted to be pointing.
        if (now - LastRun(samples).front().time < StillSeconds || Span(still) > MovedPixels) continue;
        if (auto tap = TapAt(samples.back().at, "tap where the hand points, on " + Under(samples.back().at)))
            return tap;
    }
    // A tutorial's tap zone shown over what it stands for (before its hand has come to rest).
    for (game::BaseUITutorial* view : Everywhere<game::BaseUITutorial>())
        for (game::Button* button : view->gameObject().GetComponentsInChildren<game::Button>()) {
            const eng::GameObject& object = button->gameObject();
            if (!object.Parent() || object.Parent()->Name() != "Zone" || !Usable(&object)) continue;
            // The repeat count is off here, but the SameTapAgainAfter wait still applies.
            if (const auto at = eng::InputReplay::ScreenPointOf(object))
                if (auto tap = TapAt(*at, "tap the tutorial zone " + PathOf(object), false)) return tap;
        }
    return std::nullopt;
}

std::optional<ChainPlayer::Gesture> ChainPlayer::TapAt(eng::Vector2 point, const std::string& what,
                                                       bool countRepeats) {
    const double now = _app->Time().unscaledTime;
    // Points less than 8 pixels apart are the same spot, so a hand that sways slightly does not
    // start a new count.
    const bool same = _lastTap && (_lastTap->first - point).Magnitude() < 8;
    if (same && now - _lastTap->second < SameTapAgainAfter) return std::nullopt;
    // For a hand that stays put, the first tap gives 0 and the second, 4 s later, gives 1. The
    // third attempt gives 2, which meets TapsBeforeOwnMoves: no tap is made and the own moves
    // begin. A different spot starts again at 0.
    _sameTaps = same && countRepeats ? _sameTaps + 1 : 0;
    if (_sameTaps >= TapsBeforeOwnMoves) {
        _sameTaps = 0;
        _lastTap.reset();
        _ownMovesUntil = now + OwnMovesSeconds;
        return std::nullopt;
    }
    eng::ReplayAction tap;
    tap.kind = eng::ReplayAction::Kind::Tap;
    tap.from.screen = point;
    _lastTap = std::pair(point, now);
    return Gesture{tap, what};
}

// idle decides only whether a popup may be closed. After 8 s without pointing just the action
// button is tried; from 30 s the close button as well. During the own moves Look() passes 30, so
// closing is allowed at once.
std::optional<ChainPlayer::Gesture> ChainPlayer::OwnMove(double idle) {
    // A popup: what it offers, else away with it; the board under it waits.
    bool popupShown = false;
    if (eng::GameObject* shown = eng::InputReplay::FindByPath(ShownPopups))
        for (eng::GameObject* popup : shown->Children()) {
            if (!Seen(popup)) continue;
            popupShown = true;
            const std::string path = PathOf(*popup);
            if (Usable(eng::InputReplay::FindByPath(path + "/Body/Action")))
                return Gesture{TapOn(path + "/Body/Action"), "the action of " + popup->Name()};
            if (idle >= IdleBeforeClosing && Usable(eng::InputReplay::FindByPath(path + "/Body/Close")))
                return Gesture{TapOn(path + "/Body/Close"), "close " + popup->Name()};
        }
    // A visible popup with nothing usable yields no move at all, rather than a move on the board
    // beneath it.
    return popupShown ? std::nullopt : OnTheBoard();
}

std::optional<ChainPlayer::Gesture> ChainPlayer::OnTheBoard() {
    game::BoardBehaviour* board = nullptr;
    for (game::BoardBehaviour* open : Everywhere<game::BoardBehaviour>())
        if (open->gameObject().ActiveInHierarchy()) board = open;
    // An active board is not enough: the generator must be visible too, or no board move is made.
    if (!board || !Seen(eng::InputReplay::FindByPath(Generate))) return std::nullopt;
    for (game::WidgetOrderUIView* card : Everywhere<game::WidgetOrderUIView>())
        if (card->Model() && card->Model()->IsDone().Value() && Usable(&card->gameObject()))
            if (auto tap = TapAt(*eng::InputReplay::ScreenPointOf(card->gameObject()), "the done order card"))
                return tap;
    // Like elements, by cell.
    std::map<std::string, std::vector<int>> cells;
    // The element ids in cell order, as in "a,a,b,", serve as a fingerprint of the draggable
    // elements. When it differs from the last look, the refused pairs are worth trying again.
    std::string seen;
    const eng::GameObject* elements = eng::InputReplay::FindByPath(BoardCells);
    const int count = elements ? static_cast<int>(elements->Children().size()) : 0;
    for (int cell = 0; cell < count; ++cell) {
        const game::ElementBehaviour* view = board->ElementAt(cell);
        // A covered or locked element is not one to drag.
        if (!view || !view->IsMovable() || view->HasComponent<game::HiderElementComponent>() ||
            view->HasComponent<game::BlockerElementComponent>())
            continue;
        const std::string element = view->ElementId();
        seen += element + ",";
        if (!element.empty()) cells[element].push_back(cell);
    }
    if (seen != _boardSeen) _refused.clear();
    _boardSeen = seen;
    for (const auto& [element, at] : cells)
        for (size_t a = 0; a < at.size(); ++a)
            for (size_t b = a + 1; b < at.size(); ++b) {
                if (_refused.contains({at[a], at[b]})) continue;
                // Noted before the outcome is known. If the drag changes the fingerprint the set
                // is cleared; if not, the next look goes on to another pair. Cells 2, 5 and 9 are
                // tried as (2,5), (2,9), (5,9).
                _refused.insert({at[a], at[b]});
                return Gesture{Drag(Cell(at[a]), Cell(at[b])), "merge " + element + " (cells " +
                                                                   std::to_string(at[a]) + ", " +
                                                                   std::to_string(at[b]) + ")"};
            }
    // Reached only when no untried pair of like elements is left.
    if (Usable(eng::InputReplay::FindByPath(Generate))) return Gesture{TapOn(Generate), "the generator"};
    return std::nullopt;
}

void ChainPlayer::Make(Gesture gesture) {
    std::string running;
    for (const std::string& name : RunningTutorials())
        running += (running.empty() ? "" : " ") + name;
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", _app->Time().unscaledTime);
    _lastLine = "player: " + std::string(time) + " s [" + running + "] " + gesture.what;
    std::printf("%s\n", _lastLine.c_str());
    std::fflush(stdout);
    _replay =
        std::make_unique<eng::InputReplay>(*_app, std::vector<eng::ReplayAction>{std::move(gesture.action)});
    // The wait counts from the start of the gesture, and Look() also requires the replay to have
    // finished, so a slow replay extends it.
    _nextLook = _app->Time().unscaledTime + AfterGesture;
    // The play loop compares this count before and after Look() to notice a new gesture, then
    // searches LastLine(), so both must be up to date when Look() returns.
    ++_gestures;
}

} // namespace player
