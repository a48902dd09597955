#pragma once
// A reference to a loadable view template (an object template of the asset database), written as
// the template's address. The asset GUID of the original tooling is that address here. Nothing is
// loaded on reading: the views instantiate the template when they show it.
#include <string>
#include <utility>

#include "engine/json/Codec.h"
#include "engine/json/JsonFwd.h"

namespace game {

class TemplateReference {
public:
    TemplateReference() = default;
    explicit TemplateReference(std::string address) : _address(std::move(address)) {}

    // The template's address; empty when nothing is referenced.
    [[nodiscard]] const std::string& AssetGUID() const { return _address; }
    [[nodiscard]] bool IsSet() const { return !_address.empty(); }

    [[nodiscard]] bool operator==(const TemplateReference&) const = default;

private:
    std::string _address;
};

} // namespace game

template <> struct eng::json::Codec<game::TemplateReference> {
    static void Write(const game::TemplateReference& value, Json& out, const Serializer& serializer);
    static void Read(const Json& in, game::TemplateReference& value, const Serializer& serializer);
};
