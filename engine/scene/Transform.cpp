#include "engine/scene/Transform.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/scene/GameObject.h"

namespace eng {
namespace {

// Division that leaves an axis alone when the divisor is (nearly) zero: a zero-scaled parent has no
// inverse, and the child keeps what it had rather than becoming infinite.
float SafeDivide(float value, float by, float fallback) {
    return std::fabs(by) > 1e-8f ? value / by : fallback;
}

// Bit for bit, so that a value set again as it is (the usual case for what follows something that
// stands still) keeps the world poses below it, while -0 and NaN still count as changes.
template <typename T> bool Same(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }

} // namespace

GameObject& Transform::Owner() const {
    // The transform is its object's member, never made alone, at the same place in every object.
    // GameObject has no virtual base, so both compilers give that place, although its unique_ptr
    // members keep it from being of standard layout by clang's reading.
    static_assert(!std::is_polymorphic_v<GameObject>);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    constexpr size_t place = offsetof(GameObject, _transform);
#pragma GCC diagnostic pop
    auto* at = reinterpret_cast<std::byte*>(const_cast<Transform*>(this));
    return *std::launder(reinterpret_cast<GameObject*>(at - place));
}

bool Transform::IsIdentity(const WorldPose& pose) {
    return pose.position == Vector3::Zero() && pose.rotation == Quaternion::Identity() &&
           pose.scale == Vector3::One();
}

Transform* Transform::Parent() const {
    GameObject* parent = Owner().Parent();
    return parent ? &parent->transform() : nullptr;
}

size_t Transform::ChildCount() const { return Owner().ChildCount(); }

Transform& Transform::GetChild(size_t index) const { return Owner().Child(index).transform(); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    Owner().SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

void Transform::SetLocalPosition(Vector3 value) {
    if (Same(value, _local.position)) return;
    _local.position = value;
    WorldChanged();
}

void Transform::SetLocalRotation(Quaternion value) {
    if (Same(value, _local.rotation)) return;
    _local.rotation = value;
    WorldChanged();
}

void Transform::SetLocalScale(Vector3 value) {
    if (Same(value, _local.scale)) return;
    _local.scale = value;
    WorldChanged();
}

void Transform::WorldChanged() const {
    if (!_worldKept) return;
    _worldKept = false;
    if (!_keptBelow) return;
    _keptBelow = false;
    if (const Transform* child = std::exchange(_keptChild, nullptr)) {
        child->WorldChanged();
        return;
    }
    const size_t children = Owner().ChildCount();
    for (size_t i = 0; i < children; ++i)
        Owner().Child(i).transform().WorldChanged();
}

void Transform::NoteKeptBelow(const Transform& child) const {
    if (!_keptBelow) {
        _keptBelow = true;
        _keptChild = &child;
    } else if (_keptChild != &child) {
        _keptChild = nullptr;
    }
}

void Transform::ChildLeaves(const Transform& child) {
    if (_keptChild == &child) _keptChild = nullptr;
}

const Transform::WorldPose& Transform::WorkOutWorld() const {
    _inverseKept = false;
    _worldKept = true;
    const Transform* parent = Parent();
    _worldIsLocal = true;
    if (!parent) return _local;
    const WorldPose& up = parent->World();
    parent->NoteKeptBelow(*this);
    if (IsIdentity(up)) return _local;
    _worldIsLocal = false;
    _world.position = up.position + up.rotation.Rotate(up.scale.Scale(_local.position));
    _world.rotation = up.rotation * _local.rotation;
    _world.scale = up.scale.Scale(_local.scale);
    return _world;
}

const Quaternion& Transform::InverseRotation() const {
    const WorldPose& pose = World();
    if (!_inverseKept) {
        _inverseRotation = pose.rotation.Inverse();
        _inverseKept = true;
    }
    return _inverseRotation;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? parent->InverseRotation() * world : world);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const WorldPose& pose = World();
    return pose.position + pose.rotation.Rotate(pose.scale.Scale(local));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Quaternion& inverse = InverseRotation();
    const WorldPose& pose = World();
    const Vector3 unrotated = inverse.Rotate(world - pose.position);
    return {SafeDivide(unrotated.x, pose.scale.x, 0), SafeDivide(unrotated.y, pose.scale.y, 0),
            SafeDivide(unrotated.z, pose.scale.z, 0)};
}

void Transform::SetWorldPose(Vector3 position, Quaternion rotation, Vector3 lossyScale) {
    SetPosition(position);
    SetRotation(rotation);
    const Transform* parent = Parent();
    if (!parent) {
        SetLocalScale(lossyScale);
        return;
    }
    const Vector3 parentScale = parent->LossyScale();
    SetLocalScale({SafeDivide(lossyScale.x, parentScale.x, _local.scale.x),
                   SafeDivide(lossyScale.y, parentScale.y, _local.scale.y),
                   SafeDivide(lossyScale.z, parentScale.z, _local.scale.z)});
}

} // namespace eng
