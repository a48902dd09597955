#pragma once
// An identifier whose key is a generated GUID followed by a bracketed description, the key form of
// the location's buildings and boards: "3f2504e0-4f89-41d3-9a0c-0305e82c3301-[sawmill]".
//
// Created with an empty or blank guid, it generates a fresh one. Its creation only fills the guid:
// unlike other identifiers it does not enter the global registry there, though with staticIdentify
// and RegisterByAwake its destruction removes its key (the location finds these objects through
// its own list). RegisterByEnable works as for every identifier.
#include <string>

#include "game/gui/identification/GameObjectIdentifier.h"

namespace game {

class InstanceGuidProvider final : public GameObjectIdentifier {
public:
    static constexpr const char* NoDuplicationsLine = "No GUID duplications";
    static constexpr const char* DuplicatesLine = "Has duplicates: ";

    [[nodiscard]] std::string Key() const override { return guid + "-[" + description + "]"; }

    // A new random GUID into guid.
    void Regenerate();
    // Authoring check: looks for other scene objects of the open scenes (inactive ones included)
    // with a provider of the same guid, and logs "No GUID duplications" or the error
    // "Has duplicates: " with their object names joined by ",".
    void Validate() const;

    // ---- scene data ---------------------------------------------------------------------------
    std::string guid;
    std::string description;

protected:
    void Awake() override;
};

} // namespace game
