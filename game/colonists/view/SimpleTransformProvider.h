#pragma once
// The reactive position and rotation of an ordinary scene transform (a colonist's or the bear's
// view): set from the transform at construction, then only by SetPosition / SetRotation, which also
// move and turn the transform. Not refreshed from the transform.
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Transform.h"
#include "game/foundation/contracts/AgentContracts.h"

namespace game {

class SimpleTransformProvider final : public ITransformProviderWritable {
public:
    explicit SimpleTransformProvider(eng::Transform& source) : _sourceTransform(source) {
        SetPosition(source.Position());
        SetRotation(source.Rotation());
    }

    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<eng::Vector3>& Position() const override {
        return _position;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<eng::Quaternion>& Rotation() const override {
        return _rotation;
    }
    void SetPosition(eng::Vector3 position) override {
        _position.SetValue(position);
        _sourceTransform.SetPosition(position);
    }
    void SetRotation(eng::Quaternion rotation) override {
        _rotation.SetValue(rotation);
        _sourceTransform.SetRotation(rotation);
    }
    void Dispose() override {
        _position.Dispose();
        _rotation.Dispose();
    }

private:
    eng::Transform& _sourceTransform;
    eng::rx::ReactiveProperty<eng::Vector3> _position;
    eng::rx::ReactiveProperty<eng::Quaternion> _rotation;
};

} // namespace game
