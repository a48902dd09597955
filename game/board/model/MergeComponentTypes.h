#pragma once
// The table of element component classes by their saved key ("_l_"): every concrete component
// class of the board, registered once. The saved form of a component is {"_l_": key, fields...}.
#include <string_view>

#include "engine/json/TypeRegistry.h"
#include "game/board/model/IMergeElementComponent.h"

namespace game {

class MergeComponentTypes {
public:
    static constexpr std::string_view Discriminator = "_l_";

    [[nodiscard]] static const eng::json::TypeRegistry<IMergeElementComponent>& Registry();

    // A designer list of components: every entry must be a known component (anything else fails
    // the read with Serializer::Fail, naming the entry). Missing or null reads as no components.
    [[nodiscard]] static MergeElementComponents ReadDesignerList(const eng::json::Json& in,
                                                                 const eng::json::Serializer& serializer);
    static void WriteList(const MergeElementComponents& components, eng::json::Json& out,
                          const eng::json::Serializer& serializer);
};

} // namespace game
