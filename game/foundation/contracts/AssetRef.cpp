/*
 * Turns the address of an asset reference into JSON and back, with the empty string standing for
 * no reference on the C++ side.
 */
#include "game/foundation/contracts/AssetRef.h"

#include "engine/json/Serializer.h"

namespace game::detail {

std::string ReadAssetAddress(const eng::json::Json& in) {
    if (!in.is_string())
        eng::json::Serializer::Fail("expected an asset address, found " + std::string(in.type_name()));
    return in.get<std::string>();
}

void WriteAssetAddress(const std::string& address, eng::json::Json& out) {
    if (address.empty())
        out = nullptr;
    else
        out = address;
}

} // namespace game::detail
