#pragma once
// Designer data and object templates by address, and data by label.
//
// Data: one JSON file per asset under the content root; the address is the path below the root
// without ".json" ("location-1/LocationConfig" is content/location-1/LocationConfig.json). A file is
// read into a typed struct through its engine/json codec, once per type; later loads hand out the
// same object.
//
//   auto config = assets.Load<LocationConfig>("location-1/LocationConfig");   // null when bad
//   auto boards = assets.LoadAllWithLabel<BoardConfigScriptable>("board_config");
//   eng::GameObject* view = co_await assets.InstantiateAsync("ui/CoinView", &panel, token);
//
// Labels: content/labels.json maps each label to its addresses, in load order:
//
//   { "board_config": ["location-1/BoardConfig", "location-2/BoardConfig"],
//     "chains": ["common/chains/Wood", "common/chains/Stone"] }
//
// Templates are the builders of engine/scene's TemplateRegistry, by the same kind of address.
//
// Sound clips: a WAV file by the same kind of address ("audio/merge_item" is
// content/audio/merge_item.wav), read once and then shared:
//
//   source.SetClip(assets.LoadAudioClip("audio/merge_item", 0.4f));   // 0.4 s of silence when bad
//
// Async forms complete after LatencyFrames() frames (default 1; 0 completes at once), as loads do
// on a device; label loads are synchronous. A cancelled token ends the wait with OperationCanceled
// and loads nothing.
//
// Faults never throw: a missing address, a file that is not JSON, or a file whose content does not
// fit the type writes ONE error line naming the file (and the JSON path of the faulty member, or
// the line and column of a syntax error) and yields null.
//
// The loads read through the JSON serializer: a file that calls Load, LoadAsync or LoadAllWithLabel
// includes engine/json/Serializer.h (this header leaves the JSON library out).
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/Task.h"
#include "engine/json/JsonFwd.h"
#include "engine/json/Result.h"
#include "engine/scene/ObjectRef.h"

namespace eng {
class AudioClip;
class GameObject;
} // namespace eng

namespace eng::assets {

class AssetDatabase {
public:
    // The file mapping labels to addresses, directly under the content root.
    static constexpr const char* LabelsFile = "labels.json";

    explicit AssetDatabase(std::filesystem::path contentRoot = DefaultContentRoot());

    // $THAW_CONTENT_ROOT when set; else the first folder named "content" found walking up from the
    // executable's folder; else "content" in the working folder.
    [[nodiscard]] static std::filesystem::path DefaultContentRoot();
    [[nodiscard]] const std::filesystem::path& ContentRoot() const { return _root; }

    [[nodiscard]] int LatencyFrames() const { return _latencyFrames; }
    // Negative counts are taken as 0.
    void SetLatencyFrames(int frames) { _latencyFrames = frames < 0 ? 0 : frames; }

    // The data file at address read as T (cached per address and type), null on any fault.
    template <typename T> [[nodiscard]] std::shared_ptr<const T> Load(std::string_view address);
    template <typename T>
    async::Task<std::shared_ptr<const T>> LoadAsync(std::string address, async::CancellationToken token = {});
    // Every address of the label read as T, in the label's order; faulty ones are left out (each
    // with its error line). An unknown label is an error line and nothing.
    template <typename T>
    [[nodiscard]] std::vector<std::shared_ptr<const T>> LoadAllWithLabel(std::string_view label);
    [[nodiscard]] std::vector<std::string> AddressesWithLabel(std::string_view label);

    // The clip of the sound file at address (cached per address). A missing or unreadable file is
    // one error line and a silent clip of statedLength seconds; never null.
    [[nodiscard]] std::shared_ptr<AudioClip> LoadAudioClip(std::string_view address, float statedLength = 0);
    // The sound file an address names.
    [[nodiscard]] std::filesystem::path AudioFile(std::string_view address) const;
    [[nodiscard]] bool HasAudioFile(std::string_view address) const;

    // The template at address, built under parent (or as a root of the active scene).
    GameObject* Instantiate(std::string_view address, GameObject* parent = nullptr);
    // As Instantiate, after the latency. Null when the address is unknown or the parent was
    // destroyed meanwhile.
    async::Task<GameObject*> InstantiateAsync(std::string address, GameObject* parent = nullptr,
                                              async::CancellationToken token = {});
    // Gives an instance back: it is destroyed at the end of the frame.
    void Release(GameObject* instance);

private:
    // Reads a parsed file as the asset's type: the asset, or null with the error set.
    using Reader = std::shared_ptr<const void> (*)(const json::Json& json, std::string& error);
    template <typename T>
    static std::shared_ptr<const void> ReadAs(const json::Json& json, std::string& error);

    // The asset of address and type: cached, or read from its file with read and cached.
    [[nodiscard]] std::shared_ptr<const void> LoadAs(std::string_view address, const std::type_info& type,
                                                     Reader read);
    // Reads and parses the file of address; false (after one error line) on any fault.
    bool ReadFile(std::string_view address, json::Json& out) const;
    void ReportMismatch(std::string_view address, const std::type_info& type, const std::string& error) const;
    [[nodiscard]] std::shared_ptr<const void> FindLoaded(std::string_view address,
                                                         std::type_index type) const;
    void StoreLoaded(std::string_view address, std::type_index type, std::shared_ptr<const void> asset);
    // Reads labels.json on first use.
    const std::map<std::string, std::vector<std::string>, std::less<>>& Labels();

    std::filesystem::path _root;
    int _latencyFrames = 1;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> _loaded;
    std::optional<std::map<std::string, std::vector<std::string>, std::less<>>> _labels;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> _clips;
};

// ---- templates -------------------------------------------------------------------------------

template <typename T> std::shared_ptr<const T> AssetDatabase::Load(std::string_view address) {
    return std::static_pointer_cast<const T>(LoadAs(address, typeid(T), &ReadAs<T>));
}

template <typename T>
std::shared_ptr<const void> AssetDatabase::ReadAs(const json::Json& json, std::string& error) {
    json::Result<T> read = json::Io<T>::FromJson(json);
    if (!read) {
        error = read.Error();
        return nullptr;
    }
    return std::make_shared<const T>(std::move(read).Value());
}

template <typename T>
async::Task<std::shared_ptr<const T>> AssetDatabase::LoadAsync(std::string address,
                                                               async::CancellationToken token) {
    co_await async::Frames(_latencyFrames, token);
    co_return Load<T>(address);
}

template <typename T>
std::vector<std::shared_ptr<const T>> AssetDatabase::LoadAllWithLabel(std::string_view label) {
    std::vector<std::shared_ptr<const T>> out;
    for (const std::string& address : AddressesWithLabel(label))
        if (auto asset = Load<T>(address)) out.push_back(std::move(asset));
    return out;
}

} // namespace eng::assets
