/*
 * Maps tutorial keys to template registry entries; both calls go through AddressOf, so the key "X"
 * is always registered and removed as "tutorials/X".
 */
#include "game/tutorials/core/TutorialHandlerTemplates.h"

namespace game::TutorialHandlerTemplates {

std::string AddressOf(std::string_view key) { return "tutorials/" + std::string(key); }

void Register(std::string_view key, eng::TemplateBuilder builder) {
    eng::TemplateRegistry::Register(AddressOf(key), std::move(builder));
}

void Unregister(std::string_view key) { eng::TemplateRegistry::Unregister(AddressOf(key)); }

} // namespace game::TutorialHandlerTemplates
