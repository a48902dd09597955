#pragma once
// Position, rotation and scale of a GameObject, local to its parent. The hierarchy itself (who is
// whose parent, who owns whom) lives in GameObject; Transform reads it and offers the usual
// view of it: world values derived through the parent chain, SetParent with or without keeping the
// world pose.
//
// World scale is the component-wise product of the local scales up the chain (a "lossy" scale: a
// rotated, non-uniformly scaled parent shears its children, which this does not model).
//
// The world pose is kept once worked out, until a local value of the transform or of one of its
// parents changes, or the object moves to another parent.
#include <cstddef>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] GameObject& gameObject() const { return Owner(); }

    // Hierarchy (forwarded to the owning objects).
    [[nodiscard]] Transform* Parent() const;
    [[nodiscard]] size_t ChildCount() const;
    [[nodiscard]] Transform& GetChild(size_t index) const;
    // Null makes the object a root of its scene. worldPositionStays keeps the world pose; otherwise
    // the local values are kept and the world pose follows the new parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    [[nodiscard]] Vector3 LocalPosition() const { return _local.position; }
    void SetLocalPosition(Vector3 value);
    [[nodiscard]] Quaternion LocalRotation() const { return _local.rotation; }
    void SetLocalRotation(Quaternion value);
    [[nodiscard]] Vector3 LocalScale() const { return _local.scale; }
    void SetLocalScale(Vector3 value);

    [[nodiscard]] Vector3 Position() const { return World().position; }
    void SetPosition(Vector3 world);
    [[nodiscard]] Quaternion Rotation() const { return World().rotation; }
    void SetRotation(Quaternion world);
    [[nodiscard]] Vector3 LossyScale() const { return World().scale; }

    // A point in this transform's local space to world space, and back.
    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend class GameObject;
    // Made only as its object's member: the object is found from where the transform lies in it.
    Transform() = default;
    [[nodiscard]] GameObject& Owner() const;
    struct WorldPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    // Sets the world pose with the current parent (used when reparenting keeps the world pose).
    void SetWorldPose(Vector3 position, Quaternion rotation, Vector3 lossyScale);
    // A kept pose is one read; only a dropped one is worked out again through the parents. The world
    // pose of a root, or of a child of a parent at the world's origin unturned and unscaled (a
    // container such as the agents' root), is its local one, read where it lies: nothing is copied
    // for it.
    [[nodiscard]] const WorldPose& World() const {
        if (!_worldKept) return WorkOutWorld();
        return _worldIsLocal ? _local : _world;
    }
    [[nodiscard]] const WorldPose& WorkOutWorld() const;
    // At the world's origin, unturned and unscaled: a child's world pose is its local one.
    [[nodiscard]] static bool IsIdentity(const WorldPose& pose);
    // The inverse of the world rotation, worked out when first asked for after the pose changed:
    // most transforms never map a point back.
    [[nodiscard]] const Quaternion& InverseRotation() const;
    // Drops the kept world pose of this transform and of everything under it. A transform without
    // one has none kept under it either, so the walk stops there; it stops before the children too
    // when none of them has worked its pose out since the last walk, and goes to that one child
    // only when just one has.
    void WorldChanged() const;
    // A child that worked its pose out from this one.
    void NoteKeptBelow(const Transform& child) const;
    // A child leaves this transform (reparented or destroyed): it is no longer the one to visit.
    void ChildLeaves(const Transform& child);

    // What a frame writes and reads of a moving transform lies in its object's first line, after
    // the object's parent and flags: the flags and the local pose (which is the whole world pose
    // of a root, or of a child of an unmoved container); the world pose worked out through a
    // parent follows, the inverse rotation (rarely asked for) last.
    mutable bool _worldKept = false;
    // A child may keep a world pose worked out from this one (set by the child when it works its
    // pose out, cleared by the walk that drops them).
    mutable bool _keptBelow = false;
    mutable bool _inverseKept = false;
    // The kept world pose is _local (see World()).
    mutable bool _worldIsLocal = false;
    WorldPose _local{Vector3::Zero(), Quaternion::Identity(), Vector3::One()};
    // When just one child worked its pose out since the last walk: that child (null: any may have).
    mutable const Transform* _keptChild = nullptr;
    mutable WorldPose _world;
    mutable Quaternion _inverseRotation;
};

} // namespace eng
