/*
 * Turns a layout file into a registered template and lets a behaviour reach the built objects by
 * name path. Register stores a builder in the engine's registry; when that runs, it parses the
 * file on first use, builds the objects on the root and then hands the behaviour a LayoutLinks
 * over them. A failed parse or lookup leaves the builder as a LayoutError. The address map kept
 * here only serves Files.
 */
#include "game/gui/layout/LayoutTemplates.h"

#include <map>
#include <memory>
#include <optional>

#include "engine/assets/AssetDatabase.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/gui/layout/Layout.h"

namespace game {

eng::GameObject& LayoutLinks::Find(std::string_view path, std::string_view field) const {
    const std::string_view whole = path;
    eng::GameObject* object = &_root;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        eng::GameObject* next = nullptr;
        // The first child of that name wins and the search never backs up: with two children named
        // "Panel", only the first is searched for the rest of the path.
        for (eng::GameObject* child : object->Children())
            if (child->Name() == name) {
                next = child;
                break;
            }
        if (!next) Fail(whole, field, "no object '" + std::string(name) + "' below '" + object->Name() + "'");
        object = next;
        // "Panel/Accept" leaves "Accept", then the empty path that ends the loop; "Panel/"
        // therefore finds the same object as "Panel".
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return *object;
}

void LayoutLinks::Fail(std::string_view path, std::string_view field, const std::string& reason) const {
    throw LayoutError(_file, std::string(field), "'" + std::string(path) + "': " + reason);
}

namespace LayoutTemplates {
namespace {

// The transparent std::less<> lets Unregister look up a string_view without building a string.
std::map<std::string, std::string, std::less<>>& Registered() {
    static std::map<std::string, std::string, std::less<>> files;
    return files;
}

} // namespace

std::vector<std::string> Files() {
    std::vector<std::string> files;
    for (const auto& [address, file] : Registered())
        files.push_back(file);
    return files;
}

void Register(const eng::assets::AssetDatabase& assets, std::string address, Behaviour behaviour) {
    const std::string file = (assets.ContentRoot() / (address + ".json")).string();
    Registered()[address] = file;
    // Read at the first build; a fault is read again at each try, so a mended file is taken up.
    auto layout = std::make_shared<std::optional<LayoutNode>>();
    // The layout is held by shared_ptr so that copies of this function share one parsed result.
    eng::TemplateRegistry::Register(address, [file, layout, behaviour](eng::GameObject& root) {
        if (!*layout) *layout = Layout::ReadFile(file);
        Layout::Build(root, **layout);
        LayoutLinks links(root, file);
        if (behaviour) behaviour(root, links);
    });
}

void Unregister(std::string_view address) {
    if (const auto it = Registered().find(address); it != Registered().end()) Registered().erase(it);
    eng::TemplateRegistry::Unregister(address);
}

} // namespace LayoutTemplates

} // namespace game
