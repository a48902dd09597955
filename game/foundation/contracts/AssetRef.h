#pragma once
// A configuration's reference to another designer asset, written as the asset's address (a blank
// or null address is no reference). Read through ConfigLoader, which resolves it on reading; see
// ConfigLoader.h.
#include <memory>
#include <string>
#include <utility>

#include "engine/json/Serializer.h"
#include "game/foundation/contracts/ConfigLoader.h"

namespace game {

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
        if (value._address.empty())
            out = nullptr;
        else
            out = value._address;
    }
    static void Read(const Json& in, game::AssetRef<T>& value, const Serializer&) {
        if (!in.is_string())
            Serializer::Fail("expected an asset address, found " + std::string(in.type_name()));
        std::string address = in.get<std::string>();
        if (address.empty()) {
            value = {};
            return;
        }
        value._asset = game::ConfigLoader::LoadReferenced<T>(address);
        value._address = std::move(address);
    }
};
