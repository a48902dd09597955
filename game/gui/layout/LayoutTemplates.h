#pragma once
// Layout files registered as templates: the template at an address builds the layout file of that
// address (content/<address>.json, Layout.h), then its behaviour adds the controller components
// and links them to the layout's objects by name path.
//
//   LayoutTemplates::Register(assets, "ui/popups/PrivacyPopup", [](eng::GameObject& root, LayoutLinks& links)
//   {
//       auto& popup = root.AddComponent<PrivacyPopupController>();
//       popup.closeButton = &links.Get<Button>("Panel/Accept", "closeButton");
//   });
//   eng::GameObject* popup = assets.Instantiate("ui/popups/PrivacyPopup", &parent);   // null on a fault
//
// The file is read once, at the first instantiation. A faulty file, or a behaviour that names an
// object or component the layout lacks, builds nothing: one error line names the file and the
// field, and the instantiation gives null.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace eng::assets {
class AssetDatabase;
}

namespace game {

class LayoutLinks {
public:
    LayoutLinks(eng::GameObject& root, std::string file) : _root(root), _file(std::move(file)) {}

    // The object at the name path below the root ("Panel/Accept"; "" is the root); field names
    // what the behaviour wanted it for, in the error.
    [[nodiscard]] eng::GameObject& Find(std::string_view path, std::string_view field) const;
    template <typename T> [[nodiscard]] T& Get(std::string_view path, std::string_view field) const {
        eng::GameObject& object = Find(path, field);
        if (T* component = object.GetComponent<T>()) return *component;
        Fail(path, field, "the object has no such component");
    }
    [[nodiscard]] const std::string& File() const { return _file; }

private:
    [[noreturn]] void Fail(std::string_view path, std::string_view field, const std::string& reason) const;

    eng::GameObject& _root;
    std::string _file;
};

namespace LayoutTemplates {

using Behaviour = std::function<void(eng::GameObject& root, LayoutLinks& links)>;

// Registers the template at address (replacing an earlier one) over the file of that address in
// assets' content folder.
void Register(const eng::assets::AssetDatabase& assets, std::string address, Behaviour behaviour = {});
void Unregister(std::string_view address);
// The files of the registered templates, by address: what the start-up check reads.
[[nodiscard]] std::vector<std::string> Files();

} // namespace LayoutTemplates

} // namespace game
