/*
 * Turns effect data into live components: each entry of systems gets a host object, a renderer and
 * a ParticleSystem, and the first system built is returned as the root.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"

namespace eng {

ParticleSystem* ParticleEffect::Build(GameObject& object) const {
    ParticleSystem* root = nullptr;
    for (const ParticleSystemSettings& settings : systems) {
        // The first entry uses the object itself and its position is not applied, so the caller's
        // placement stands.
        GameObject& host = root ? object.CreateChild(settings.name) : object;
        if (root) host.transform().SetLocalPosition(settings.position);
        auto& renderer = host.AddComponent<ParticleSystemRenderer>();
        renderer.SetGlyph(settings.glyph);
        renderer.SetSortingLayerName(settings.sortingLayer);
        renderer.SetSortingOrder(settings.sortingOrder);
        auto& system = host.AddComponent<ParticleSystem>();
        system.Main() = settings.main;
        system.Emission() = settings.emission;
        system.Shape() = settings.shape;
        // Without keys the size stays at its default constant factor of 1, rather than coming from
        // a curve that has nothing to evaluate.
        if (settings.sizeOverLifetime.Length() > 0)
            system.OverLifetime().size = MinMaxCurve(1, settings.sizeOverLifetime);
        system.OverLifetime().color = settings.colorOverLifetime;
        // Added to an active object, it played on awake with the settings it had then.
        if (!settings.main.playOnAwake && !system.IsStopped())
            system.Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
        if (!root) root = &system;
    }
    return root;
}

} // namespace eng
