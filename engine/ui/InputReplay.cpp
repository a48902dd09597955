/*
 * Turns a JSON script into checked, time-ordered actions and plays them against the running app.
 * Load hands a file's text to Parse; the constructor hooks Tick into the Input stage, and Tick
 * either advances the one gesture held in _active or starts the actions that have fallen due.
 * Start carries out keys, pictures and console actions at once, but a tap or drag leaves _active
 * set for Continue to finish in later frames.
 */
#include "engine/ui/InputReplay.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/debug/DebugConsole.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneWalk.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

using Json = nlohmann::ordered_json;

// Fills point from a [x, y] pair or a name path; false when it is neither.
bool ReadPoint(const Json& value, ReplayPoint& point) {
    // A string fills only path and a pair only screen; Resolve later tells the two apart by
    // whether screen is set.
    if (value.is_string()) {
        point.path = value.get<std::string>();
        return !point.path.empty();
    }
    if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
        point.screen = Vector2{value[0].get<float>(), value[1].get<float>()};
        return true;
    }
    return false;
}

std::string Describe(const ReplayPoint& p) {
    if (p.screen) return Format("({0}, {1})", p.screen->x, p.screen->y);
    return "'" + Excerpt(p.path) + "'";
}

// Splits at every slash and keeps empty parts, so the result has at least one entry and FindByPath
// may call front() on it. "A/" gives "A" and "", because start then equals path.size() and the
// loop runs once more. The views point into path, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string_view::npos ? path.size() : slash;
        parts.push_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

} // namespace

std::optional<std::vector<ReplayAction>> InputReplay::Parse(std::string_view json, std::string_view source) {
    Json doc;
    try {
        doc = Json::parse(json);
    } catch (const Json::exception& e) { // a syntax error, or a number too large (out_of_range)
        Log::Error("Input replay {0}: not JSON: {1}", Escaped(source), Excerpt(e.what()));
        return std::nullopt;
    }
    if (!doc.is_array()) {
        Log::Error("Input replay {0}: expected a list of actions", Escaped(source));
        return std::nullopt;
    }
    std::vector<ReplayAction> actions;
    for (size_t i = 0; i < doc.size(); ++i) {
        const Json& entry = doc[i];
        // Logs the entry's place in the script, counted from 0, and returns nullopt, so one bad
        // entry rejects the whole script.
        const auto fail = [&](std::string_view what) {
            Log::Error("Input replay {0}: action {1}: {2}", Escaped(source), i, what);
            return std::nullopt;
        };
        if (!entry.is_object()) return fail("expected an object");
        ReplayAction action;
        // entry is const, and operator[] on a const object with a missing key is undefined
        // behaviour, so contains has to be tested first.
        if (!entry.contains("at") || !entry["at"].is_number() || entry["at"].get<double>() < 0)
            return fail("\"at\" must be a number of seconds, 0 or more");
        action.at = entry["at"].get<double>();
        const bool tap = entry.contains("tap");
        const bool drag = entry.contains("drag");
        const bool console = entry.contains("console");
        const bool key = entry.contains("key");
        const bool picture = entry.contains("picture");
        // Each flag counts as 0 or 1, so an entry with none of the keys (sum 0) or with both tap
        // and key (sum 2) is refused. The last branch below can therefore take for granted that a
        // drag is present.
        if (static_cast<int>(tap) + static_cast<int>(drag) + static_cast<int>(console) +
                static_cast<int>(key) + static_cast<int>(picture) !=
            1)
            return fail("needs exactly one of \"tap\", \"drag\", \"console\", \"key\" and \"picture\"");
        if (console) {
            const Json& c = entry["console"];
            if (!c.is_array() || c.size() != 2 || !c[0].is_string() || !c[1].is_string())
                return fail("\"console\" must be [category, action name], as the debug console shows them");
            action.kind = ReplayAction::Kind::Console;
            action.category = c[0].get<std::string>();
            action.name = c[1].get<std::string>();
        } else if (key) {
            if (!entry["key"].is_string() || entry["key"].get<std::string>().empty())
                return fail("\"key\" must be a key name such as \"F1\"");
            action.kind = ReplayAction::Kind::Key;
            action.name = entry["key"].get<std::string>();
        } else if (picture) {
            if (!entry["picture"].is_string() || entry["picture"].get<std::string>().empty())
                return fail("\"picture\" must be the picture's name");
            action.kind = ReplayAction::Kind::Picture;
            action.name = entry["picture"].get<std::string>();
        } else if (tap) {
            action.kind = ReplayAction::Kind::Tap;
            if (!ReadPoint(entry["tap"], action.from)) return fail("\"tap\" must be [x, y] or a name path");
        } else {
            action.kind = ReplayAction::Kind::Drag;
            const Json& d = entry["drag"];
            if (!d.is_object()) return fail("\"drag\" must be an object with \"from\" and \"to\"");
            if (!d.contains("from") || !ReadPoint(d["from"], action.from))
                return fail("\"drag\".\"from\" must be [x, y] or a name path");
            if (!d.contains("to") || !ReadPoint(d["to"], action.to))
                return fail("\"drag\".\"to\" must be [x, y] or a name path");
            // Without a duration the default of ReplayAction stays; 0 is allowed and ends the drag
            // on its first Continue.
            if (d.contains("duration")) {
                if (!d["duration"].is_number() || d["duration"].get<double>() < 0)
                    return fail("\"drag\".\"duration\" must be a number of seconds, 0 or more");
                action.duration = d["duration"].get<double>();
            }
        }
        actions.push_back(std::move(action));
    }
    // Tick stops at the first action not yet due, so the list must be in time order; stability
    // keeps script order among equal times. From here on an action's index is its place in this
    // sorted list.
    std::stable_sort(actions.begin(), actions.end(),
                     [](const auto& a, const auto& b) { return a.at < b.at; });
    return actions;
}

std::optional<std::vector<ReplayAction>> InputReplay::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Log::Error("Input replay {0}: cannot read the file", Escaped(file.string()));
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

InputReplay::InputReplay(App& app, std::vector<ReplayAction> actions)
    : _app(&app), _actions(std::move(actions)), _origin(app.Time().unscaledTime) {
    // Times count from construction: with _origin 12, an action at 1.5 falls due once the clock
    // reaches 13.5. The handler captures this, so the replay must not move or die while the
    // handler can still be called.
    _input = app.AddHandler(Stage::Input, [this] { Tick(); });
}

// Goes down one name per step without backtracking: once a root is picked, a missing child gives
// null even if another root of the same name has that child.
GameObject* InputReplay::FindByPath(std::string_view path) {
    if (!SceneManager::HasCurrent() || path.empty()) return nullptr;
    const std::vector<std::string_view> parts = SplitPath(path);
    SceneManager& manager = SceneManager::Current();
    std::vector<Scene*> scenes = manager.Scenes();
    // Added last, so among equally active roots of one name a loaded scene's object wins over a
    // persistent one.
    scenes.push_back(&manager.PersistentScene());
    // The first match at each step, active objects before inactive ones.
    const auto pick = [](const std::vector<GameObject*>& candidates, std::string_view name) -> GameObject* {
        GameObject* inactive = nullptr;
        for (GameObject* o : candidates) {
            if (o->Name() != name) continue;
            if (o->ActiveInHierarchy()) return o;
            if (!inactive) inactive = o;
        }
        return inactive;
    };
    std::vector<GameObject*> roots;
    for (Scene* scene : scenes)
        for (GameObject* root : scene->RootObjects())
            roots.push_back(root);
    GameObject* current = pick(roots, parts.front());
    for (size_t i = 1; current && i < parts.size(); ++i)
        current = pick(current->Children(), parts[i]);
    return current;
}

std::optional<Vector2> InputReplay::ScreenPointOf(const GameObject& object) {
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        const auto* canvas = object.GetComponentInParent<Canvas>(true);
        // Under a screen-space canvas the rectangle's world coordinates already are screen pixels,
        // so no camera is needed. Without a canvas, or under a world-space root, the search goes
        // on to the cameras.
        if (canvas && canvas->RootCanvas().GetRenderMode() != RenderMode::WorldSpace)
            return rect->WorldRect().Center();
    }
    const auto* box = object.GetComponent<BoxCollider>();
    const Vector3 world =
        box ? object.transform().TransformPoint(box->Center()) : object.transform().Position();
    std::vector<Camera*> cameras = Camera::AllCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() > b->Depth(); });
    const int layer = LayerOf(object);
    // Gives the viewport point when the camera's mask includes the object's layer and the point
    // lies in front of it and within 0..1 on both axes. Whether something else covers the object
    // is not tested.
    const auto seen = [&](const Camera& camera) -> std::optional<Vector3> {
        if (!LayerMask::Contains(camera.CullingMask(), layer)) return std::nullopt;
        const Vector3 vp = camera.WorldToViewportPoint(world);
        if (vp.z <= 0 || vp.x < 0 || vp.x > 1 || vp.y < 0 || vp.y > 1) return std::nullopt;
        return vp;
    };
    for (const Camera* camera : cameras) {
        if (camera->TargetTexture()) continue;
        if (const auto vp = seen(*camera)) {
            const Vector3 s = camera->ViewportToScreenPoint(*vp);
            return Vector2{s.x, s.y};
        }
    }
    // Drawn into a texture: where an interface image on the screen shows that texture's point.
    for (const Camera* camera : cameras) {
        if (!camera->TargetTexture()) continue;
        const auto vp = seen(*camera);
        if (!vp) continue;
        for (const RawImage* image : FindActiveComponents<RawImage>()) {
            if (image->Texture() != camera->TargetTexture()) continue;
            const Canvas* canvas = image->gameObject().GetComponentInParent<Canvas>(true);
            if (!canvas || canvas->RootCanvas().GetRenderMode() == RenderMode::WorldSpace) continue;
            const Rect uv = image->UvRect();
            // Both sizes are divisors below, so an empty or negative UV rectangle is passed over.
            if (uv.width <= 0 || uv.height <= 0) continue;
            // Maps the viewport point into the part of the texture this image shows, then onto its
            // rectangle. With uv.x 0.25 and uv.width 0.5, a viewport x of 0.5 gives u 0.5; an
            // image at x 100 and 400 wide puts that at 300. A point cropped out of this image may
            // still be found in the next.
            const float u = (vp->x - uv.x) / uv.width, v = (vp->y - uv.y) / uv.height;
            if (u < 0 || u > 1 || v < 0 || v > 1) continue;
            const Rect shown = image->GetRectTransform().WorldRect();
            return Vector2{shown.x + u * shown.width, shown.y + v * shown.height};
        }
    }
    return std::nullopt;
}

// Logs the reason for each null it returns from a path, so Start can simply give up on the action.
std::optional<Vector2> InputReplay::Resolve(const ReplayPoint& point, size_t index) const {
    if (point.screen) return point.screen;
    const GameObject* object = FindByPath(point.path);
    if (!object) {
        Log::Error("Input replay: action {0}: no object at '{1}'", index, Excerpt(point.path));
        return std::nullopt;
    }
    auto screen = ScreenPointOf(*object);
    if (!screen)
        Log::Error("Input replay: action {0}: '{1}' is not on the screen", index, Excerpt(point.path));
    return screen;
}

// Leaves _active empty unless a gesture has begun, which lets Tick go on to the next due action in
// the same frame. A gesture that cannot begin is dropped, not retried, since Tick has already
// moved _next past it.
void InputReplay::Start(size_t index, double now) {
    const ReplayAction& action = _actions[index];
    if (action.kind == ReplayAction::Kind::Key) {
        Keyboard::Press(action.name);
        Keyboard::Release(action.name);
        return;
    }
    if (action.kind == ReplayAction::Kind::Picture) {
        if (_picture) _picture(action.name);
        return;
    }
    if (action.kind == ReplayAction::Kind::Console) {
        if (!debug::DebugConsole::Invoke(action.category, action.name))
            Log::Error("Input replay: action {0}: the debug console has no action '{1}' / '{2}' now", index,
                       Excerpt(action.category), Excerpt(action.name));
        return;
    }
    EventSystem* events = EventSystem::Current();
    if (!events) {
        Log::Warning("Input replay: action {0} at {1} dropped: no active event system", index,
                     Describe(action.from));
        return;
    }
    const auto from = Resolve(action.from, index);
    if (!from) return;
    // A tap keeps to equal to from, so it is released where it was pressed even if the object
    // moves in between.
    Vector2 to = *from;
    if (action.kind == ReplayAction::Kind::Drag) {
        // Both ends are resolved before the press, so a missing end cannot leave the pointer down.
        // The end point is fixed here and does not follow its object.
        const auto end = Resolve(action.to, index);
        if (!end) return;
        to = *end;
    }
    PointerInput::Press(PointerId);
    events->PointerDown(PointerId, *from);
    // Keeps Finished false during the last gesture, when _next is already past the end.
    _active = Active{index, *from, to, now, true};
}

// Needs _active to be set. The reference a points into it, so nothing may read a after a reset.
void InputReplay::Continue(double now) {
    Active& a = *_active;
    EventSystem* events = EventSystem::Current();
    if (!events) {
        // The event system went away mid-gesture (taps blocked): the gesture ends with it.
        PointerInput::Release(PointerId);
        _active.reset();
        return;
    }
    const ReplayAction& action = _actions[a.index];
    if (action.kind == ReplayAction::Kind::Tap) {
        PointerInput::Release(PointerId);
        events->PointerUp(PointerId, a.to);
        _active.reset();
        return;
    }
    // Share of the drag that has passed: 0.15 s into 0.3 s gives 0.5, the midpoint. It counts from
    // the actual start, so a drag that had to wait still takes its full duration. A zero duration
    // goes straight to 1 and avoids the division.
    const double t = action.duration > 0 ? (now - a.started) / action.duration : 1.0;
    if (t < 1) {
        events->PointerMove(PointerId, Vector2::Lerp(a.from, a.to, static_cast<float>(t)));
        return;
    }
    // Frames seldom land exactly on the end, so this move brings the pointer there before the
    // release. It also gives a drag at least one move when a single long frame spans its whole
    // duration.
    events->PointerMove(PointerId, a.to);
    PointerInput::Release(PointerId);
    events->PointerUp(PointerId, a.to);
    _active.reset();
}

void InputReplay::Tick() {
    const double now = _app->Time().unscaledTime - _origin;
    // One gesture runs at a time. Returning even when Continue has just ended it means the next
    // action starts in the following frame at the earliest.
    if (_active) {
        Continue(now);
        return;
    }
    // Console actions and keys take no time: what falls due after them starts in the same frame.
    while (!_active && _next < _actions.size() && _actions[_next].at <= now)
        Start(_next++, now);
}

} // namespace eng
