#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace eng {
namespace {

// Division that leaves an axis alone when the divisor is (nearly) zero: a zero-scaled parent has no
// inverse, and the child keeps what it had rather than becoming infinite.
float SafeDivide(float value, float by, float fallback) {
    return std::fabs(by) > 1e-8f ? value / by : fallback;
}

} // namespace

Transform* Transform::Parent() const {
    GameObject* parent = _owner->Parent();
    return parent ? &parent->transform() : nullptr;
}

size_t Transform::ChildCount() const { return _owner->ChildCount(); }

Transform& Transform::GetChild(size_t index) const { return _owner->Child(index).transform(); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    _owner->SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* parent = Parent();
    _localRotation = parent ? parent->Rotation().Inverse() * world : world;
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale().Scale(_localScale) : _localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Position() + Rotation().Rotate(LossyScale().Scale(local));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 unrotated = Rotation().Inverse().Rotate(world - Position());
    const Vector3 scale = LossyScale();
    return {SafeDivide(unrotated.x, scale.x, 0), SafeDivide(unrotated.y, scale.y, 0),
            SafeDivide(unrotated.z, scale.z, 0)};
}

void Transform::SetWorldPose(Vector3 position, Quaternion rotation, Vector3 lossyScale) {
    SetPosition(position);
    SetRotation(rotation);
    const Transform* parent = Parent();
    if (!parent) {
        _localScale = lossyScale;
        return;
    }
    const Vector3 parentScale = parent->LossyScale();
    _localScale = {SafeDivide(lossyScale.x, parentScale.x, _localScale.x),
                   SafeDivide(lossyScale.y, parentScale.y, _localScale.y),
                   SafeDivide(lossyScale.z, parentScale.z, _localScale.z)};
}

} // namespace eng
