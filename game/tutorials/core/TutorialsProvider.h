#pragma once
// Designer data (content/tutorials/TutorialsProvider.json): which handler template each tutorial
// template key instantiates. The templates themselves are registered by the tutorials' modules,
// one TutorialHandlerTemplates::Register call per handler:
//
//   TutorialHandlerTemplates::Register<BuildSawmill_TutorialHandler>(
//       "build-sawmill-tutorial", [](eng::GameObject& root, BuildSawmill_TutorialHandler& handler) {
//           handler.buildingId = "sawmill";            // the handler's designer fields
//       });
//
// and the file maps "build-sawmill-tutorial" to TutorialHandlerTemplates::AddressOf of it
// ("tutorials/build-sawmill-tutorial").
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/json/Codec.h"
#include "game/foundation/contracts/TemplateReference.h"
#include "game/foundation/pool/PrefabTemplate.h"

namespace game {

class TutorialsProvider {
public:
    static constexpr const char* Address = "tutorials/TutorialsProvider";
    static constexpr const char* NullProviderError = "Null tutorial provider";
    static constexpr const char* NotHandlerError = "Not correct tutorial handler prefab configuration";

    // The handler template of the key. Null, silently, for a key the file does not list; null with
    // an error line when the file has no dictionary, and with a warning naming the key when no
    // module has registered the template yet (that tutorial does not exist in this build).
    [[nodiscard]] std::shared_ptr<const PrefabTemplate> GetHandlerPrefab(std::string_view key) const;

    std::optional<std::map<std::string, TemplateReference>> tutorialHandlers;
};

} // namespace game

template <> struct eng::json::Codec<game::TutorialsProvider> {
    static constexpr auto Fields =
        std::make_tuple(Field("tutorialHandlers", &game::TutorialsProvider::tutorialHandlers));
};
