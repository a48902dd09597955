/*
 * Switches what a button shows between its active and disabled state by enabling graphics,
 * switching objects, setting a canvas alpha or tinting colours. The first three take effect within
 * the call. The colour handler stores the original colours before its first tint and then starts a
 * tween per living graphic, so later calls always have the untinted colours to return to.
 */
#include "game/gui/ui/ButtonVisibilityHandlers.h"

#include <memory>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/gui/common/GameObjectExtensions.h"

namespace game {
namespace {

using GameObjectExtensions::SetActiveSafe;

void Show(const std::vector<eng::ObjectRef<eng::Graphic>>& graphics) {
    for (const auto& g : graphics) {
        if (!g) continue;
        // An enabled graphic on an inactive object would stay invisible, so the object is switched
        // on as well.
        SetActiveSafe(&g->gameObject(), true);
        g->SetEnabled(true);
    }
}

void Hide(const std::vector<eng::ObjectRef<eng::Graphic>>& graphics) {
    for (const auto& g : graphics)
        if (g) g->SetEnabled(false);
}

void Switch(const std::vector<eng::ObjectRef<eng::GameObject>>& objects, bool active) {
    for (const auto& o : objects)
        SetActiveSafe(o.Get(), active);
}

} // namespace

void AffectGraphicsVisibilityInteractableHandler::MakeActive() {
    Show(activeGraphics);
    Hide(inActiveGraphics);
}

// Show runs last here, so a graphic in both lists ends enabled, whereas MakeActive leaves it
// disabled.
void AffectGraphicsVisibilityInteractableHandler::MakeDisabled() {
    Hide(activeGraphics);
    Show(inActiveGraphics);
}

void AffectRootVisibilityInteractableHandler::MakeActive() {
    Switch(activeGraphics, true);
    Switch(inActiveGraphics, false);
}

void AffectRootVisibilityInteractableHandler::MakeDisabled() {
    Switch(activeGraphics, false);
    Switch(inActiveGraphics, true);
}

void AlphaInteractivityVisibilityHandler::MakeActive() {
    AffectGraphicsVisibilityInteractableHandler::MakeActive();
    if (canvasGroup) canvasGroup->SetAlpha(activeCanvasAlpha);
}

void AlphaInteractivityVisibilityHandler::MakeDisabled() {
    AffectGraphicsVisibilityInteractableHandler::MakeDisabled();
    if (canvasGroup) canvasGroup->SetAlpha(inactiveCanvasAlpha);
}

void ChangeColorInteractableHandler::RememberColors() {
    if (_remembered) return;
    // The memory is taken once: graphics added to the lists after the first refresh are not
    // tinted.
    _remembered = true;
    const auto remember = [this](const eng::ObjectRef<eng::Graphic>& g) {
        // A graphic reached both directly and through a provider keeps its first entry, as emplace
        // ignores a key already present, and so gets one tween per refresh.
        if (g) _defaultColors.emplace(g.Get(), std::make_pair(g, g->GetColor()));
    };
    for (const auto& g : affectedGraphics)
        remember(g);
    for (const auto& provider : graphicsProviders)
        if (provider)
            for (const auto& g : provider->Graphics())
                remember(g);
}

void ChangeColorInteractableHandler::Tint(bool toDefault) {
    RememberColors();
    for (const auto& [key, entry] : _defaultColors) {
        const eng::ObjectRef<eng::Graphic> ref = entry.first;
        // The map key is a plain pointer and is not dereferenced; the stored reference tells
        // whether the graphic still exists.
        eng::Graphic* graphic = ref.Get();
        if (!graphic) continue;
        const eng::Color target = toDefault ? entry.second : deactivatedColor;
        // Running tints are left alone: quick calls in a row end at the later call's colours. The
        // start is the colour the graphic has when the tween begins.
        auto start = std::make_shared<std::optional<eng::Color>>();
        eng::tween::To(
            [ref, start, target](float x) {
                eng::Graphic* g = ref.Get();
                if (!g) return;
                if (!*start) *start = g->GetColor();
                // A channel going from 1 to 0.5 stands at 0.75 when x is 0.5.
                g->SetColor(eng::Color::Lerp(**start, target, x));
            },
            0.0f, 1.0f, TintDuration)
            ->SetTarget(graphic);
    }
}

void ChangeColorInteractableHandler::MakeActive() { Tint(true); }
void ChangeColorInteractableHandler::MakeDisabled() { Tint(false); }

} // namespace game
