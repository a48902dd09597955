/*
 * Walks an object's transform along planned corners and keeps the list of enabled surfaces whose
 * navigator agents fall back on. SetDestination stores each corner with the path length left after
 * it, so the remaining distance is one measured distance plus one stored sum. Advance spends the
 * frame's step on those corners, then turns the object and ends the path through Arrive and
 * ResetPath. Having a path also decides whether updates are paused, so _hasPath must change only
 * through SetHasPath.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/App.h"
#include "engine/core/AppStates.h"
#include "engine/core/Log.h"
#include "engine/nav/RecastNavigator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace eng::nav {

namespace {

// Surfaces in the order they were enabled; the last is the active one.
struct EnabledSurfaces {
    std::vector<NavMeshSurface*> surfaces;
};

std::vector<NavMeshSurface*>& Surfaces() { return AppState<EnabledSurfaces>().surfaces; }

// The surfaces of the App that runs the surface's scene.
std::vector<NavMeshSurface*>& SurfacesOf(const NavMeshSurface& surface) {
    return StatesOf(surface.gameObject().GetScene().Manager().GetApp()).Get<EnabledSurfaces>().surfaces;
}

// Slack on the stopping distance, since rounding can leave the agent a hair short of the end.
constexpr float ArrivalEpsilon = 1e-4f;
// A heading that differs from the one faced by less than this (the rounding of a straight walk)
// keeps the turn.
constexpr float FacingTolerance = 1e-6f;

} // namespace

std::shared_ptr<const INavigator> NavMeshAgent::Navigator() const {
    return _navigator ? _navigator : NavMeshSurface::Active();
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    _destination = target;
    if (!IsActiveAndEnabled()) return false;
    const std::shared_ptr<const INavigator> navigator = Navigator();
    std::vector<Vector3> corners;
    if (!navigator || !navigator->FindPath(transform().Position(), target, areaMask, corners) ||
        corners.empty()) {
        ResetPath();
        return false;
    }
    _planner = navigator;
    _corners.resize(corners.size());
    // Summed from the end backwards: corners at x = 3, 7 and 13 on one line get 10, 6 and 0.
    float beyond = 0;
    for (size_t i = corners.size(); i-- > 0;) {
        if (i + 1 < corners.size()) beyond += Vector3::Distance(corners[i], corners[i + 1]);
        _corners[i] = {corners[i], beyond};
    }
    _next = 0;
    _ahead = _corners.front();
    SetHasPath(true);
    // Makes the first step of the new path turn the object even when the heading is the old one.
    _faced = false;
    return true;
}

void NavMeshAgent::ResetPath() {
    _corners.clear();
    _next = 0;
    _ahead = {};
    SetHasPath(false);
    _faced = false;
    _currentSpeed = 0;
    _velocity = {};
    _planner.reset();
}

bool NavMeshAgent::Warp(Vector3 position) {
    const std::shared_ptr<const INavigator> navigator = Navigator();
    const std::optional<Vector3> at = navigator ? navigator->NearestPoint(position, areaMask) : std::nullopt;
    // Checked before ResetPath, so a failed warp leaves the current path running.
    if (!at) return false;
    ResetPath();
    transform().SetPosition(*at);
    return true;
}

float NavMeshAgent::RemainingDistance() const {
    if (!_hasPath) return 0;
    return RemainingFrom(transform().Position());
}

float NavMeshAgent::RemainingFrom(Vector3 position) const {
    if (_next >= _corners.size()) return 0;
    return Vector3::Distance(position, _ahead.at) + _ahead.beyond;
}

std::vector<Vector3> NavMeshAgent::Corners() const {
    std::vector<Vector3> ahead;
    if (!_hasPath) return ahead;
    for (size_t i = _next; i < _corners.size(); ++i)
        ahead.push_back(_corners[i].at);
    return ahead;
}

void NavMeshAgent::SetAvoidancePriority(int priority) {
    _avoidancePriority = std::clamp(priority, MinAvoidancePriority, MaxAvoidancePriority);
}

void NavMeshAgent::SetHasPath(bool hasPath) {
    _hasPath = hasPath;
    PauseUpdates(!hasPath);
}

// Follows _hasPath instead of always pausing, so a path set earlier keeps its updates.
void NavMeshAgent::Awake() { PauseUpdates(!_hasPath); }

void NavMeshAgent::Update() {
    // An agent standing without a path has nothing to do (and no velocity: ResetPath cleared it).
    if (!_hasPath || !App::HasCurrent()) return;
    Advance(static_cast<float>(App::Current().Time().deltaTime));
}

void NavMeshAgent::Advance(float dt) {
    // Without a path the velocity is zero already (ResetPath cleared it).
    if (!_hasPath || dt <= 0) return;
    Vector3 position = transform().Position();
    const float remaining = RemainingFrom(position);
    if (remaining <= stoppingDistance + ArrivalEpsilon) {
        Arrive();
        return;
    }
    float target = std::max(0.0f, speed);
    // Braking at a constant rate a over a distance d allows a speed of sqrt(2ad). With
    // acceleration 8 and 1 unit left that is 4; the default speed of 3.5 is held until about 0.77
    // units are left.
    if (autoBraking)
        target =
            std::min(target, std::sqrt(2 * std::max(0.0f, acceleration) * (remaining - stoppingDistance)));
    // Speeding up is gradual (acceleration 8 and dt 0.1 add 0.8), but a lower target is taken at
    // once, which keeps the speed on the braking curve.
    _currentSpeed =
        _currentSpeed < target ? std::min(target, _currentSpeed + std::max(0.0f, acceleration) * dt) : target;

    // Along the corners, exactly: never off the straight segments of the path.
    float step = std::min(_currentSpeed * dt, remaining - stoppingDistance);
    Vector3 heading;
    // One step may pass several corners: with a step of 0.5 and a corner 0.2 ahead, the agent
    // lands on the corner and spends the other 0.3 on the next segment.
    while (step > 0 && _next < _corners.size()) {
        const Vector3 to = _ahead.at;
        const Vector3 toCorner = to - position;
        const float length = toCorner.Magnitude();
        // A corner at the agent's own position has no direction, so the heading before it stays
        // and nothing is divided by zero.
        if (length > 0) heading = toCorner / length;
        if (length <= step) {
            position = to;
            step -= length;
            if (++_next < _corners.size()) _ahead = _corners[_next];
        } else {
            position = position + heading * step;
            step = 0;
        }
    }
    transform().SetPosition(position);
    // A heading with neither x nor z has no yaw, so the object is not turned for it.
    const Vector3 facing = heading.x != 0 || heading.z != 0 ? Face(heading) : heading;
    _velocity = facing * _currentSpeed;
    // Arrive clears the velocity set just above, so the agent ends its arriving frame at rest.
    if (_next >= _corners.size() || RemainingFrom(position) <= stoppingDistance + ArrivalEpsilon) Arrive();
}

const Vector3& NavMeshAgent::Face(Vector3 heading) {
    // Turned by somebody else since (its local rotation is not the one left here): turned again.
    Transform& turned = transform();
    const Vector3 off = heading - _facing;
    if (_faced && Vector3::Dot(off, off) <= FacingTolerance * FacingTolerance &&
        turned.LocalRotation() == _facingLocal)
        return _facing;
    // Yaw is measured from +z towards +x: heading (0, 0, 1) gives 0 degrees and (1, 0, 0) gives
    // 90.
    const float yaw = std::atan2(heading.x, heading.z) * 180.0f / std::numbers::pi_v<float>;
    turned.SetRotation(Quaternion::Euler(0, yaw, 0));
    _faced = true;
    _facing = heading;
    // Read back from the transform after the turn, because the test above compares local rotations
    // for equality.
    _facingLocal = turned.LocalRotation();
    return _facing;
}

void NavMeshAgent::Arrive() {
    // All but there: on the point itself when it is to be reached.
    if (stoppingDistance <= ArrivalEpsilon && !_corners.empty()) transform().SetPosition(_corners.back().at);
    // Comes last, as it empties the corners that the final position is read from.
    ResetPath();
}

bool NavMeshSurface::Build(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
    std::string error;
    std::unique_ptr<RecastNavigator> navigator = RecastNavigator::Build(source, settings, error);
    if (!navigator) {
        Log::Error("NavMeshSurface {0}: the navigation mesh was not built: {1}", gameObject().Name(), error);
        _navigator.reset();
        return false;
    }
    _navigator = std::move(navigator);
    return true;
}

// Searched from the newest surface back, passing over those without a navigator, so a surface
// whose build failed does not hide an earlier one.
std::shared_ptr<const INavigator> NavMeshSurface::Active() {
    for (auto it = Surfaces().rbegin(); it != Surfaces().rend(); ++it)
        if ((*it)->_navigator) return (*it)->_navigator;
    return nullptr;
}

// Enabling appends, so a surface disabled and enabled again becomes the newest.
void NavMeshSurface::OnEnable() { SurfacesOf(*this).push_back(this); }

void NavMeshSurface::OnDisable() { std::erase(SurfacesOf(*this), this); }

} // namespace eng::nav
