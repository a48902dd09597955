#pragma once
// The reactive position and rotation of an ordinary scene transform (a colonist's or the bear's
// view): set from the transform at construction, then only by SetPosition / SetRotation, which also
// move and turn the transform. Not refreshed from the transform: the provider is the one writer of
// its transform's place, so setting the value it holds already (a colonist standing still, followed
// every frame) writes nothing and notifies nobody. Until somebody reads Position or Rotation (and
// so may observe them) a set only moves the transform; the first read brings the value up to date.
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
        _observed = true;
        _position.SetValue(_heldPosition);
        return _position;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<eng::Quaternion>& Rotation() const override {
        _observed = true;
        _rotation.SetValue(_heldRotation);
        return _rotation;
    }
    void SetPosition(eng::Vector3 position) override {
        if (_placed && position == _heldPosition) return;
        _placed = true;
        _heldPosition = position;
        if (_observed) _position.SetValue(position);
        _sourceTransform.SetPosition(position);
    }
    void SetRotation(eng::Quaternion rotation) override {
        if (_turned && rotation == _heldRotation) return;
        _turned = true;
        _heldRotation = rotation;
        if (_observed) _rotation.SetValue(rotation);
        _sourceTransform.SetRotation(rotation);
    }
    // The two sets called directly, not through the view's table.
    void SetPose(eng::Vector3 position, eng::Quaternion rotation) override {
        SetPosition(position);
        SetRotation(rotation);
    }
    void Dispose() override {
        _position.Dispose();
        _rotation.Dispose();
    }

private:
    eng::Transform& _sourceTransform;
    // The place and turn last set, kept with the provider so that an unchanged set is seen without
    // reading the reactive values (which follow them once observed); false until the first set.
    bool _placed = false;
    bool _turned = false;
    mutable bool _observed = false;
    eng::Vector3 _heldPosition;
    eng::Quaternion _heldRotation;
    mutable eng::rx::ReactiveProperty<eng::Vector3> _position;
    mutable eng::rx::ReactiveProperty<eng::Quaternion> _rotation;
};

} // namespace game
