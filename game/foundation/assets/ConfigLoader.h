#pragma once
// Reads designer configuration assets together with the assets they reference.
//
// A configuration names another asset by address ("locationState": "location-1/BuildingsConfig"),
// read as an AssetRef<T>. Such references are resolved while the referring file is read, through
// the AssetDatabase that ConfigLoader::Load was given, so the loaded tree is complete and shared:
// every reference to one address gets the same object. A reference that does not load makes the
// referring file fail too (each with its error line), so a configuration is either whole or null.
//
//   std::shared_ptr<const LocationConfig> config = ConfigLoader::Load<LocationConfig>(assets,
//   "location-1/LocationConfig");
//
// A file holding references must be loaded through ConfigLoader: read directly from the database
// it fails with an error line saying so.
//
// The load of a configuration read in many places is compiled once, beside the configuration: an
// `extern template` declaration of it stands in a header its callers include (LocationConfig's
// below) and the explicit instantiation in the configuration's own .cpp, so a caller compiles only
// the call.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"

namespace game {

struct LocationConfig;

class ConfigLoader {
public:
    // The asset at address with its references, null (after the error lines) on any fault.
    template <typename T>
    [[nodiscard]] static std::shared_ptr<const T> Load(eng::assets::AssetDatabase& assets,
                                                       std::string_view address);
    // Every address of the label, as AssetDatabase::LoadAllWithLabel does.
    template <typename T>
    [[nodiscard]] static std::vector<std::shared_ptr<const T>>
    LoadAllWithLabel(eng::assets::AssetDatabase& assets, std::string_view label);

    // For the AssetRef reader: the referenced asset, or a read failure (Serializer::Fail) when it
    // does not load, forms a cycle, or no load is running.
    template <typename T>
    [[nodiscard]] static std::shared_ptr<const T> LoadReferenced(const std::string& address);

private:
    // Makes the database current for the references read meanwhile and records the address being
    // read (for cycles); restores the previous state when it ends, however the read ends.
    class Scope {
    public:
        Scope(eng::assets::AssetDatabase* assets, std::string address);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        eng::assets::AssetDatabase* _previous;
    };

    // The database of the running load, null outside one.
    [[nodiscard]] static eng::assets::AssetDatabase* Current();
    // Fails the read when address is being read already, or when no load is running.
    static void CheckReference(const std::string& address);
    // Fails the read: the referenced asset did not load.
    [[noreturn]] static void FailUnloaded(const std::string& address);
};

template <typename T>
std::shared_ptr<const T> ConfigLoader::Load(eng::assets::AssetDatabase& assets, std::string_view address) {
    const Scope scope(&assets, std::string(address));
    return assets.Load<T>(address);
}

template <typename T>
std::vector<std::shared_ptr<const T>> ConfigLoader::LoadAllWithLabel(eng::assets::AssetDatabase& assets,
                                                                     std::string_view label) {
    std::vector<std::shared_ptr<const T>> out;
    for (const std::string& address : assets.AddressesWithLabel(label))
        if (auto asset = Load<T>(assets, address)) out.push_back(std::move(asset));
    return out;
}

template <typename T> std::shared_ptr<const T> ConfigLoader::LoadReferenced(const std::string& address) {
    CheckReference(address);
    eng::assets::AssetDatabase* assets = Current();
    const Scope scope(assets, address);
    auto asset = assets->Load<T>(address);
    if (!asset) FailUnloaded(address);
    return asset;
}

// Made in LocationConfig.cpp.
extern template std::shared_ptr<const LocationConfig>
ConfigLoader::Load<LocationConfig>(eng::assets::AssetDatabase& assets, std::string_view address);

} // namespace game
