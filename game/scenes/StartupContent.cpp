#include "game/scenes/StartupContent.h"

#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/json/Serializer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/foundation/bootstrap/LocationSceneSettings.h"
#include "game/foundation/contracts/ConfigLoader.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/StatusesContainer.h"
#include "game/foundation/ui/RewardIconsProvider.h"
#include "game/gui/layout/Layout.h"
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
    }

    // The location a start goes to: the settings' default (a stored key naming another location
    // is checked when that one loads).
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
    // The privacy popup of a first launch: without it the game could not go past the policy.
    try {
        (void)Layout::ReadFile(
            (assets.ContentRoot() / (std::string(PrivacyPopupTemplate::Address) + ".json")).string());
    } catch (const LayoutError& e) {
        eng::Log::Error(e.what());
    }
    eng::Log::RemoveSink(errors);
    return errors->first.value_or("");
}

} // namespace game
