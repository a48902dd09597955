/*
 * Gives an identifier a guid when it has none and, on request, compares that guid with the ones of
 * all providers found in the manager's scenes and its persistent scene, then logs the outcome.
 */
#include "game/gui/identification/InstanceGuidProvider.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace game {

namespace {

// An empty text counts as blank, because all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative char values.
[[nodiscard]] bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Every provider below the roots of the scene, active or not.
void CollectProviders(const eng::Scene& scene, std::vector<InstanceGuidProvider*>& out) {
    for (const eng::GameObject* root : scene.RootObjects()) {
        const std::vector<InstanceGuidProvider*> found =
            root->GetComponentsInChildren<InstanceGuidProvider>(true);
        out.insert(out.end(), found.begin(), found.end());
    }
}

} // namespace

void InstanceGuidProvider::Awake() {
    // Takes the place of the registering creation step of other identifiers.
    if (IsBlank(guid)) Regenerate();
}

void InstanceGuidProvider::Regenerate() { guid = eng::Guid::NewGuid().ToString(); }

void InstanceGuidProvider::Validate() const {
    eng::SceneManager& manager = gameObject().GetScene().Manager();
    std::vector<InstanceGuidProvider*> providers;
    for (const eng::Scene* scene : manager.Scenes())
        CollectProviders(*scene, providers);
    CollectProviders(manager.PersistentScene(), providers);

    std::string names;
    // Kept apart from names, which would still be empty if the only duplicate sits on an object
    // without a name.
    bool any = false;
    for (const InstanceGuidProvider* other : providers) {
        // Compares scene objects, not components, so this provider never reports itself.
        if (other->guid != guid || &other->gameObject() == &gameObject()) continue;
        if (any) names += ",";
        names += other->gameObject().Name();
        any = true;
    }
    if (!any) {
        eng::Log::Info(NoDuplicationsLine);
        return;
    }
    eng::Log::Error(std::string(DuplicatesLine) + names);
}

} // namespace game
