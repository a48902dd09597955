#pragma once
// The scene side of the furnace: its manufacture view, which plays the fire effects and the glow of
// the burn mode in force; the stepper that raises or lowers the requested mode along a list; and
// the switch that requests a mode directly.
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/FurnaceMode.h"
#include "game/foundation/contracts/IFurnaceModeProvider.h"
#include "game/location/buildings/LocationManufactureHandler.h"

namespace eng {
class Material;
class Image;
class Renderer;
} // namespace eng

namespace game {

class BaseParticleHandler;

// Plays the effects of one burn mode and stops the others; the glow is the material float "Fire"
// of `lightMaterial`'s own material.
class LocationFurnaceViewHandler final : public eng::Component {
public:
    static constexpr const char* FireProperty = "Fire";

    struct Data {
        FurnaceMode mode = FurnaceMode::None;
        eng::ObjectRef<BaseParticleHandler> handler;
        float materialFactor = 0;
        std::string picture; // the furnace's picture in the mode; empty: the picture stays
    };

    // ---- scene data ---------------------------------------------------------------------------
    std::vector<Data> elements;
    eng::ObjectRef<eng::Renderer> lightMaterial;
    eng::ObjectRef<eng::Image> picture; // the furnace's own picture, may be empty
    // Where the furnace's pictures stand when it has one per level (a new level's picture takes the
    // mode's picture too); may be empty.
    eng::ObjectRef<eng::GameObject> pictureRoot;

    // Every entry of the mode plays and sets the glow (the last one's factor stays); the others
    // stop. With no entry of the mode the glow keeps its value.
    void Apply(FurnaceMode mode);
    void ApplyMaterial(float factor);

protected:
    void LateUpdate() override;

private:
    void ShowPicture() const;

    std::shared_ptr<eng::Material> _material;
    std::string _picture; // the picture of the mode in force; empty: none named yet
};

// The furnace's manufacture view: shown while the manufacture is visible, and showing the mode in
// force from its creation on.
class FurnaceView final : public ManufactureSceneView {
public:
    FurnaceView(eng::Transform* indicatorTransform, eng::GameObject* viewRoot);
    // Follows the building's mode: applies the current one now and every change after.
    void Link(IFurnaceModeProvider& modes, const std::string& buildingKey,
              LocationFurnaceViewHandler* viewHandler);
};

class LocationFurnaceHandler final : public eng::Component, public IManufactureViewProvider {
public:
    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<GameObjectIdentifier> guidProvider;         // the workplace's identifier
    eng::ObjectRef<GameObjectIdentifier> buildingGuidProvider; // the furnace building's key
    eng::ObjectRef<eng::GameObject> viewRoot;
    eng::Transform* indicatorRoot = nullptr;
    eng::ObjectRef<LocationFurnaceViewHandler> viewHandler;

    using InjectMethod = eng::di::Deps<IFurnaceModeProvider>;
    void Construct(std::shared_ptr<IFurnaceModeProvider> furnaceModeProvider);

    // Made and linked on the first read, then kept.
    [[nodiscard]] std::shared_ptr<IManufactureView> ManufactureView() override;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<IFurnaceModeProvider> _furnaceModeProvider;
    std::shared_ptr<FurnaceView> _view;
};

// Steps the furnace's requested mode one place up or down `temp_priority`, from the mode in force;
// a step past either end changes nothing. Two steps in one frame move one place.
class TempFireLevelHandler final : public eng::Component {
public:
    std::vector<FurnaceMode> temp_priority;
    eng::ObjectRef<GameObjectIdentifier> instanceGuidProvider; // the furnace building's key

    using InjectMethod = eng::di::Deps<IEcsContext>;
    void Construct(std::shared_ptr<IEcsContext> ecsContext);

    void Up() { Apply(+1); }
    void Down() { Apply(-1); }

private:
    void Apply(int delta);

    std::shared_ptr<IEcsContext> _ecsContext;
};

// Requests a burn mode of the furnace (the mode in force follows through the simulation).
class LocationFireHandler final : public eng::Component {
public:
    eng::ObjectRef<GameObjectIdentifier> instanceGuidProvider; // the furnace building's key

    using InjectMethod = eng::di::Deps<IEcsContext>;
    void Construct(std::shared_ptr<IEcsContext> ecsContext);

    void ApplyMode(FurnaceMode mode);

private:
    std::shared_ptr<IEcsContext> _ecsContext;
};

} // namespace game
