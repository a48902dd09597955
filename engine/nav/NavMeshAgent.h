#pragma once
// A navigation agent: a component that walks its object's transform along the path that a
// navigator plans to its destination. Each frame (Update, the frame's scaled time) it speeds up by
// its acceleration to its speed, follows the path's corners exactly (so it stays on the walkable
// ground that the path crosses), slows down before the end when autoBraking is set, faces the way it
// walks (a turn about the vertical axis; a heading within a millionth of the one it faces already,
// the next frame along a straight stretch, keeps the turn it has, and its velocity keeps that
// heading too, so that a steady walk has one velocity) and stops once the end is within
// stoppingDistance.
//
// The navigator is the one given with SetNavigator, else the active NavMeshSurface's at the time a
// destination is set. A disabled agent takes no destination (SetDestination is false) and does not
// move; ResetPath stops it whether enabled or not.
//
//   auto& agent = object.AddComponent<eng::nav::NavMeshAgent>();
//   agent.speed = 2; agent.acceleration = 4;
//   agent.SetDestination({10, 0, 5});
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/INavigator.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/scene/Component.h"

namespace eng::nav {

enum class ObstacleAvoidanceType {
    NoObstacleAvoidance = 0,
    LowQuality = 1,
    MedQuality = 2,
    GoodQuality = 3,
    HighQuality = 4
};

class NavMeshAgent final : public Component {
    // First, next to what the frame reads of every component: most agents stand without a path,
    // and their frame reads nothing else (and the walking speed of their colonist, the velocity).
    bool _hasPath = false;
    Vector3 _velocity;

public:
    // The priorities the agent accepts; a value outside is clamped into the range.
    static constexpr int MinAvoidancePriority = 0;
    static constexpr int MaxAvoidancePriority = 99;

    float speed = 3.5f;        // top speed, units per second
    float acceleration = 8.0f; // units per second per second
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    bool autoBraking = true;
    int areaMask = NavAreas::AllAreas;

    // Null: the active surface's navigator.
    void SetNavigator(std::shared_ptr<const INavigator> navigator) { _navigator = std::move(navigator); }

    // Plans a path from where the agent stands to the target (a target off the walkable ground
    // means its nearest walkable point) and walks it. False, and the old path dropped, when the
    // agent is disabled, there is no navigator or no path; the destination is kept either way.
    bool SetDestination(Vector3 target);
    // Stops the agent where it stands.
    void ResetPath();
    // Puts the agent at the walkable point nearest to position without walking (the path dropped);
    // false, and the agent not moved, when there is no walkable ground for it.
    bool Warp(Vector3 position);
    // The movement of dt seconds (what Update does with the frame's time).
    void Advance(float dt);

    [[nodiscard]] Vector3 Velocity() const { return _velocity; }
    [[nodiscard]] bool HasPath() const { return _hasPath; }
    [[nodiscard]] Vector3 Destination() const { return _destination; }
    // Along the path from where the agent stands to its end; 0 without a path.
    [[nodiscard]] float RemainingDistance() const;
    // The corners still ahead, the end last.
    [[nodiscard]] std::vector<Vector3> Corners() const;

    [[nodiscard]] int AvoidancePriority() const { return _avoidancePriority; }
    void SetAvoidancePriority(int priority);
    [[nodiscard]] ObstacleAvoidanceType ObstacleAvoidance() const { return _avoidance; }
    void SetObstacleAvoidance(ObstacleAvoidanceType type) { _avoidance = type; }

protected:
    // An agent standing without a path has nothing to do in its frame: its update is paused until it
    // has a path again, and the frame passes over it.
    void Awake() override;
    void Update() override;

private:
    void SetHasPath(bool hasPath);
    // A corner of the path and the length of the path from it to the end.
    struct Corner {
        Vector3 at;
        float beyond = 0;
    };

    [[nodiscard]] std::shared_ptr<const INavigator> Navigator() const;
    [[nodiscard]] float RemainingFrom(Vector3 position) const;
    // Turns the object to face heading about the vertical axis, unless it faces that way already;
    // the heading it faces.
    const Vector3& Face(Vector3 heading);
    void Arrive();

    // What a walking agent's frame reads, next to the fields above; the navigators after it. The
    // corner ahead is kept here as well as in the path: a frame of a walk reads it and rarely
    // another, and the path lies elsewhere in memory.
    std::vector<Corner> _corners;
    size_t _next = 0;
    Corner _ahead; // _corners[_next] while there is one
    float _currentSpeed = 0;
    // The heading the agent last turned to in its walk, and its transform's local rotation then.
    bool _faced = false;
    Vector3 _facing;
    Quaternion _facingLocal;
    Vector3 _destination;
    int _avoidancePriority = 50;
    ObstacleAvoidanceType _avoidance = ObstacleAvoidanceType::HighQuality;
    std::shared_ptr<const INavigator> _navigator;
    std::shared_ptr<const INavigator> _planner; // what the current path was planned with
};

// The walkable ground of a scene: the navigator that agents without one of their own plan with.
// The last surface enabled is the active one while it stays enabled.
class NavMeshSurface final : public Component {
public:
    // Builds the Recast navigator from the source; on failure logs one error line naming the
    // surface's object and the reason, and keeps no navigator (agents then find no path).
    bool Build(const NavMeshSource& source, const NavMeshBuildSettings& settings);
    void SetNavigator(std::shared_ptr<const INavigator> navigator) { _navigator = std::move(navigator); }
    [[nodiscard]] const std::shared_ptr<const INavigator>& Navigator() const { return _navigator; }

    [[nodiscard]] static std::shared_ptr<const INavigator> Active();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const INavigator> _navigator;
};

} // namespace eng::nav
