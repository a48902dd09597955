/*
 * Fills the template registry with builders that turn a bare root object into a board part.
 * Register loads the merge sound and the designer data once and gives each builder what it needs
 * by value, so building an object later reads no configuration. The parts refer to one another by
 * address: the board view names the selection frame and the effects, and the overlays name their
 * removal effect. Sorting orders stack the sprites as cell, selection, element, overlay and cell
 * lock.
 */
#include "game/board/wiring/BoardTemplates.h"

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSource.h"
#include "engine/json/Serializer.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/board/generators/BoardGeneratorBehaviour.h"
#include "game/board/instructions/ElementAnimationParameters.h"
#include "game/board/model/ElementsConfigLoader.h"
#include "game/board/model/MergeElementsList.h"
#include "game/board/view/BoardBehaviour.h"
#include "game/board/view/BoardUiElement.h"
#include "game/board/view/CellBackgroundBehaviour.h"
#include "game/board/view/ElementBehaviour.h"
#include "game/board/view/MergeSoundPlayer.h"
#include "game/board/view/ModificatorBehaviour.h"
#include "game/board/view/RendererTextureProvider.h"
#include "game/board/view/SelectionBehaviour.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/assets/MotionLibrary.h"
#include "game/gui/particles/ParticleHandlers.h"

namespace game {
namespace {

// Also sets the far clip plane, at twice this distance, so the board's plane at 10 lies in the
// middle of the visible range of 0.3 to 20.
constexpr float CameraDistance = 10;
constexpr float AdditionalCameraSize = 0.5f;
constexpr float ElementSize = 0.86f;
const eng::Color CameraBackground{0.09f, 0.13f, 0.2f, 1};
const eng::Color DarkCellTint{0.72f, 0.76f, 0.86f, 1};

// Gives back the renderer so that the caller can go on to tint it, as BuildCell does.
eng::SpriteRenderer& AddSprite(eng::GameObject& object, std::string sprite, int sortingOrder) {
    auto& renderer = object.AddComponent<eng::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingOrder(sortingOrder);
    return renderer;
}

// Creates the children first and then hands their pointers to BoardBehaviour in one block. They
// all hang under the root, so the whole view, camera included, moves together when the root is
// placed.
void BuildBoardView(eng::GameObject& root, const std::shared_ptr<eng::AudioClip>& mergeChime,
                    const std::shared_ptr<eng::AudioMixerGroup>& effects) {
    auto& board = root.AddComponent<BoardBehaviour>();
    auto& texture = root.AddComponent<MergeRendererTextureProvider>();

    eng::GameObject& cameraObject = root.CreateChild("Camera");
    // A local position: the camera keeps its distance from the board wherever the root is put.
    cameraObject.transform().SetLocalPosition({0, 0, -CameraDistance});
    auto& camera = cameraObject.AddComponent<eng::Camera>();
    camera.SetOrthographic(true);
    camera.SetClearFlags(eng::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(CameraBackground);
    camera.SetNearClipPlane(0.3f);
    camera.SetFarClipPlane(CameraDistance * 2);

    eng::GameObject& elements = root.CreateChild("Elements");
    auto& generator = root.CreateChild("Generator").AddComponent<BoardGeneratorBehaviour>();
    auto& selection = root.CreateChild("Selection").AddComponent<SelectionBehaviour>();
    // An address, not an object: the frame itself is the template that Register enters under the
    // same constant.
    selection.selectionTemplate = BoardTemplates::Selection;
    eng::GameObject& sound = root.CreateChild("MergeSound");
    // Every view built from this template plays the one clip loaded in Register. A null effects
    // group leaves the sound unmixed.
    eng::AudioSource& source = eng::AddPlayedSource(sound, mergeChime, effects);
    sound.AddComponent<MergeSoundPlayer>().audioSource = &source;

    board.rendererTextureProvider = &texture;
    board.additionalCameraSize = AdditionalCameraSize;
    board.renderCamera = &camera;
    board.generatorBehaviour = &generator;
    board.elementsParent = &elements;
    board.elementSize = ElementSize;
    board._selectionBehaviour = &selection;
    // These three addresses must match those that Register gives to BuildEffect, or the board
    // would name effects that have no template.
    board._destroyParticle = BoardTemplates::DestroyPuff;
    board._mergeParticle = BoardTemplates::MergeBurst;
    board._produceParticle = BoardTemplates::ProduceEffect;
}

// An effect that plays once where it is put and then removes itself.
void BuildEffect(eng::GameObject& root, const char* effect) {
    root.AddComponent<ParticleHandler>();
    MotionLibrary::AddEffect(root, effect);
}

void BuildSelection(eng::GameObject& root) {
    // A little larger than an element, behind it: a border around the selected element.
    root.transform().SetLocalScale({1.16f, 1.16f, 1});
    // Order 5 lies between the cells at 0 and the elements at 10, so the frame covers the cell and
    // only its rim shows around the element.
    AddSprite(root, BoardTemplates::Selection, BoardTemplates::SelectionSortingOrder);
}

// The sprite's name is derived from the element's id: "sawmill_lumbert_2" gives
// "board/elements/sawmill_lumbert_2". Renaming an id therefore means renaming its sprite too.
void BuildElement(eng::GameObject& root, const std::string& designerName) {
    AddSprite(root, "board/elements/" + designerName, BoardTemplates::ElementSortingOrder);
    root.AddComponent<eng::Animator>().SetController(MotionLibrary::Controller("Element"));
    root.AddComponent<ElementBehaviour>();
}

// The interface counterpart of BuildElement: the same id under "ui/elements/", drawn by an Image
// in a rectangle instead of a world sprite.
void BuildElementIcon(eng::GameObject& root, const std::string& designerName) {
    root.AddComponent<eng::RectTransform>().SetSizeDelta({120, 120});
    root.AddComponent<eng::Image>().SetSprite("ui/elements/" + designerName);
    root.AddComponent<BoardUiElement>();
}

void BuildGeneratorIcon(eng::GameObject& root, const std::string& generatorName) {
    root.AddComponent<eng::RectTransform>().SetSizeDelta({120, 120});
    root.AddComponent<eng::Image>().SetSprite("ui/generators/" + generatorName);
    root.AddComponent<GeneratorIconUI>();
}

void BuildHider(eng::GameObject& root) {
    // A cover over the whole element: frost where a hidden element is.
    AddSprite(root, "board/ice/frost", BoardTemplates::ElementSortingOrder + 1);
    root.AddComponent<HiderBehaviour>()._destroyParticleHandler = BoardTemplates::OverlayPuff;
}

void BuildBlocker(eng::GameObject& root) {
    // No cover of its own: a small lock in the element's upper-right corner, a little nearer the
    // camera than the element so that it draws over it.
    root.AddComponent<BlockerBehaviour>()._destroyParticleHandler = BoardTemplates::OverlayPuff;
    eng::GameObject& badge = root.CreateChild("Lock");
    badge.transform().SetLocalPosition({0.28f, 0.28f, -0.01f});
    // For a sprite one unit wide, a scale of 0.4 around an offset of 0.28 spans 0.08 to 0.48, so
    // the lock stays within the element's half width of 0.5.
    badge.transform().SetLocalScale({0.4f, 0.4f, 1});
    AddSprite(badge, "board/modificators/blocker/lock", BoardTemplates::ElementSortingOrder + 1);
}

// The tint goes both to the renderer and to idleTint, so a new cell already has the colour it
// counts as idle.
void BuildCell(eng::GameObject& root, const char* sprite, eng::Color tint) {
    auto& renderer = AddSprite(root, sprite, BoardTemplates::CellSortingOrder);
    renderer.SetColor(tint);
    root.AddComponent<eng::Animator>().SetController(MotionLibrary::Controller("CellBackground"));
    auto& cell = root.AddComponent<CellBackgroundBehaviour>();
    cell.idleTint = tint;
    cell.completeTint = eng::Color{0.55f, 0.95f, 0.55f, 1};
    eng::GameObject& locker = root.CreateChild("Locked");
    locker.transform().SetLocalPosition({0, 0, -0.02f});
    // Order 12 lies over the element and over a frost or lock overlay at 11. The alpha of 0.7 lets
    // what is underneath show through.
    AddSprite(locker, "board/backgrounds/locked", BoardTemplates::ElementSortingOrder + 2)
        .SetColor({0.2f, 0.2f, 0.25f, 0.7f});
    // Built switched off, so a new cell shows no lock; the cell's behaviour holds the object
    // through visualLocker.
    locker.SetActive(false);
    cell.visualLocker = &locker;
}

} // namespace

// Takes the element and generator data as it stands at the time of the call: entries added to the
// configuration afterwards have no template until this runs again.
void BoardTemplates::Register(eng::assets::AssetDatabase& assets,
                              std::shared_ptr<eng::AudioMixerGroup> effects) {
    // The clip is loaded now, not when a view is built, and the builder shares ownership of the
    // clip and the mixer group.
    eng::TemplateRegistry::Register(BoardView, [chime = assets.LoadAudioClip(MergeChime, MergeChimeSeconds),
                                                effects = std::move(effects)](eng::GameObject& root) {
        BuildBoardView(root, chime, effects);
    });
    eng::TemplateRegistry::Register(Selection, BuildSelection);
    // Four addresses share one builder and differ only in the effect's name. Capturing the plain
    // pointer is enough, since it points to a string literal that lives as long as the program.
    for (const auto& [address, effect] :
         {std::pair{DestroyPuff, "DestroyPuff"}, std::pair{OverlayPuff, "OverlayPuff"},
          std::pair{MergeBurst, "MergeBurst"}, std::pair{ProduceEffect, "GeneratorProduce"}})
        eng::TemplateRegistry::Register(address,
                                        [name = effect](eng::GameObject& root) { BuildEffect(root, name); });
    eng::TemplateRegistry::Register(Hider, BuildHider);
    eng::TemplateRegistry::Register(Blocker, BuildBlocker);
    // Light and dark cells differ only in sprite and tint; the address doubles as the sprite's
    // name.
    eng::TemplateRegistry::Register(
        CellLight, [](eng::GameObject& root) { BuildCell(root, CellLight, eng::Color::White()); });
    eng::TemplateRegistry::Register(CellDark,
                                    [](eng::GameObject& root) { BuildCell(root, CellDark, DarkCellTint); });

    for (const auto& element :
         ConfigLoader::LoadAllWithLabel<BoardElementScriptable>(assets, ElementsConfigLoader::Label)) {
        // Copied because the builders outlive this loop and the loaded list. The board view and
        // the icon are registered independently, each under the asset id in its own reference, and
        // an unset reference is skipped.
        const std::string name = element->ElementId;
        if (element->View.IsSet())
            eng::TemplateRegistry::Register(element->View.AssetGUID(),
                                            [name](eng::GameObject& root) { BuildElement(root, name); });
        if (element->UiView.IsSet())
            eng::TemplateRegistry::Register(element->UiView.AssetGUID(),
                                            [name](eng::GameObject& root) { BuildElementIcon(root, name); });
    }
    // When the list does not load, only the generator icons are left out; everything above is
    // registered by then.
    if (const auto generators = ConfigLoader::Load<GeneratorsList>(assets, GeneratorsListAddress))
        for (const auto& generator : generators->elements) {
            // Empty entries and generators without an icon are passed over, so one gap in the list
            // does not stop the rest.
            if (!generator || !generator->GeneratorIcon.IsSet()) continue;
            const std::string name = generator->generatorID;
            eng::TemplateRegistry::Register(
                generator->GeneratorIcon.AssetGUID(),
                [name](eng::GameObject& root) { BuildGeneratorIcon(root, name); });
        }
}

} // namespace game
