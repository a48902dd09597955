#include "game/scenes/StartupContent.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/json/Serializer.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/scene/SceneRegistry.h"
#include "game/colonists/bear/BearCreation.h"
#include "game/colonists/creation/ColonistSettings.h"
#include "game/colonists/navigation/WaypointsProvider.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/bootstrap/LocationSceneSettings.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/StatusesContainer.h"
#include "game/foundation/ui/RewardIconsProvider.h"
#include "game/gui/layout/Layout.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/location/expeditions/ExpeditionConfigs.h"
#include "game/scenes/LocationIndicators.h"
#include "game/scenes/LocationPicture.h"
#include "game/ui/popups/privacy/PrivacyPopupTemplate.h"

namespace game {
namespace {

// Keeps the first error line written while it lives, next to the usual sinks.
class FirstErrorSink final : public eng::ILogSink {
public:
    void Write(eng::LogLevel level, std::string_view text) override {
        if (level >= eng::LogLevel::Error && !first) first = std::string(text);
    }
    std::optional<std::string> first;
};

class Checker {
public:
    explicit Checker(eng::assets::AssetDatabase& assets) : _assets(assets) {}

    template <typename T> std::shared_ptr<const T> Load(const std::string& address) {
        return ConfigLoader::Load<T>(_assets, address);
    }

    void Fault(const std::string& address, const std::string& member, const std::string& what) {
        eng::Log::Error("Asset file '{0}' cannot be used: '{1}' {2}",
                        (_assets.ContentRoot() / (address + ".json")).string(), member, what);
    }

    void CheckLocation(const std::string& key) {
        const std::string address = key + StartupContent::LocationConfigSuffix;
        const auto config = Load<LocationConfig>(address);
        if (!config) return;
        // A reference left empty loads as none; the location cannot do without any of these.
        if (!config->ResourcesBufferContainer()) Fault(address, "resourcesBufferContainer", "names no asset");
        if (!config->LocationTimeConfig()) Fault(address, "locationTimeConfigSo", "names no asset");
        if (!config->BuildingConfig()) Fault(address, "locationState", "names no asset");
        if (!config->LocationUiConfig()) Fault(address, "locationUiConfig", "names no asset");
        if (!config->MainScheduleConfig()) Fault(address, "mainScheduleConfig", "names no asset");
        if (config->LocationId() != key) Fault(address, "locationId", "is not '" + key + "'");
        // The files the location's scene reads beside its configuration, each naming itself when
        // it is missing or does not read.
        (void)Load<ColonistConfigsProvider>(key + ColonistConfigsProvider::AddressSuffix);
        (void)Load<BearConfigsProvider>(key + BearConfigsProvider::AddressSuffix);
        (void)Load<WaypointsProvider>(key + BearConfigsProvider::WaypointsAddressSuffix);
        (void)Load<ExpeditionLocationConfig>(key + ExpeditionLocationConfig::AddressSuffix);
        (void)Load<LocationPictureLayout>(key + "/LocationPicture");
        (void)Load<LocationIndicatorsConfig>(key + LocationIndicators::ConfigSuffix);
        (void)_assets.Load<eng::nav::NavMeshSource>(key + "/NavMesh");
    }

    // The location a start goes to (the settings' default), then every other location of the
    // settings whose scene the game has.
    void CheckScenes() {
        const auto settings = Load<LocationSceneSettings>(LocationSceneSettings::Address);
        if (!settings) return;
        const LocationSceneSettings::Data* data = settings->GetDataByKey(settings->DefaultLocation());
        if (!data) {
            Fault(LocationSceneSettings::Address, "defaultLocation",
                  "names no entry of 'locationAssociation'");
            return;
        }
        if (!eng::SceneRegistry::Has(data->sceneName)) {
            Fault(LocationSceneSettings::Address, "locationAssociation",
                  "names the scene '" + eng::Excerpt(data->sceneName) + "' of '" +
                      eng::Excerpt(data->locationKey) + "', which the game has not");
            return;
        }
        CheckLocation(data->locationKey);
        // The later locations too: a player reaches them, and their files fail no less there.
        for (const LocationSceneSettings::Data& other : settings->locationAssociation)
            if (other.locationKey != data->locationKey && eng::SceneRegistry::Has(other.sceneName))
                CheckLocation(other.locationKey);
    }

private:
    eng::assets::AssetDatabase& _assets;
};

} // namespace

std::string StartupContent::Check(eng::assets::AssetDatabase& assets) {
    auto errors = std::make_shared<FirstErrorSink>();
    eng::Log::AddSink(errors);
    Checker checker(assets);
    checker.CheckScenes();
    (void)checker.Load<RewardIconsProvider>(RewardIconsAddress);
    (void)checker.Load<StatusesContainer>(StatusesAddress);
    // Every layout the game builds (the privacy popup of a first launch among them): a missing or
    // broken one is refused here, by its file, rather than failing at each try to build it.
    std::vector<std::string> layouts = LayoutTemplates::Files();
    const std::string privacy =
        (assets.ContentRoot() / (std::string(PrivacyPopupTemplate::Address) + ".json")).string();
    if (std::find(layouts.begin(), layouts.end(), privacy) == layouts.end()) layouts.push_back(privacy);
    for (const std::string& file : layouts) {
        try {
            (void)Layout::ReadFile(file);
        } catch (const LayoutError& e) {
            eng::Log::Error(e.what());
        }
    }
    eng::Log::RemoveSink(errors);
    return errors->first.value_or("");
}

} // namespace game
