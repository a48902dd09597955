/*
 * Stores a template reference as its bare address string and rebuilds it from one, so an unset
 * reference is written as an empty string and reads back unset.
 */
#include "game/foundation/contracts/TemplateReference.h"

#include "engine/json/Serializer.h"

void eng::json::Codec<game::TemplateReference>::Write(const game::TemplateReference& value, Json& out,
                                                      const Serializer& serializer) {
    serializer.Write(value.AssetGUID(), out);
}

void eng::json::Codec<game::TemplateReference>::Read(const Json& in, game::TemplateReference& value,
                                                     const Serializer& serializer) {
    value = game::TemplateReference(serializer.Read<std::string>(in));
}
