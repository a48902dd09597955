#pragma once
// A configuration's reference to another designer asset, written as the asset's address (a blank
// or null address is no reference). Read through ConfigLoader, which resolves it on reading; see
// ConfigLoader.h.
#include <memory>
#include <string>
#include <utility>

#include "engine/json/Codec.h"
#include "engine/json/JsonFwd.h"
#include "game/foundation/assets/ConfigLoader.h"

namespace game {

namespace detail {
// The address of a reference's JSON: a string (blank for no reference); anything else fails the read.
[[nodiscard]] std::string ReadAssetAddress(const eng::json::Json& in);
// A blank address is written as null.
void WriteAssetAddress(const std::string& address, eng::json::Json& out);
} // namespace detail

template <typename T> class AssetRef {
public:
    AssetRef() = default;
    // A reference to an asset made in code (tests, tools).
    explicit AssetRef(std::shared_ptr<const T> asset, std::string address = {})
        : _address(std::move(address)), _asset(std::move(asset)) {}

    [[nodiscard]] const std::string& Address() const { return _address; }
    // The asset, null when there is no reference.
    [[nodiscard]] const T* Get() const { return _asset.get(); }
    [[nodiscard]] const std::shared_ptr<const T>& Shared() const { return _asset; }
    [[nodiscard]] const T* operator->() const { return _asset.get(); }
    [[nodiscard]] const T& operator*() const { return *_asset; }
    explicit operator bool() const { return _asset != nullptr; }

private:
    friend struct eng::json::Codec<AssetRef<T>>;

    std::string _address;
    std::shared_ptr<const T> _asset;
};

} // namespace game

template <typename T> struct eng::json::Codec<game::AssetRef<T>> {
    static void Write(const game::AssetRef<T>& value, Json& out, const Serializer&) {
        game::detail::WriteAssetAddress(value._address, out);
    }
    static void Read(const Json& in, game::AssetRef<T>& value, const Serializer&) {
        std::string address = game::detail::ReadAssetAddress(in);
        if (address.empty()) {
            value = {};
            return;
        }
        value._asset = game::ConfigLoader::LoadReferenced<T>(address);
        value._address = std::move(address);
    }
};
