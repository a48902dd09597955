/*
 * Turns addresses into files below one content root and hands out what they hold: JSON data read
 * as typed structs, WAV clips and label lists, each kept after its first good load. A data load
 * goes through LoadAs, which looks in the cache, has ReadFile check the address and parse the
 * file, and stores the result under address and type. Faults in data files are logged and come
 * back as null, so callers test the pointer and catch nothing. Templates are not cached here; they
 * are passed on to the engine's own Instantiate and Destroy.
 */
#include "engine/assets/AssetDatabase.h"

#include "engine/core/TypeName.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/audio/WavClip.h"
#include "engine/core/Log.h"
#include "engine/json/Serializer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"

namespace eng::assets {
namespace {

std::string Demangle(const std::type_info& type) { return eng::TypeName(type); }

// Addresses stay inside the content root: relative, no "..", no empty steps.
bool ValidAddress(std::string_view address) {
    // These early refusals also mean that a slash found below always has a character after it, so
    // start never runs past the end.
    if (address.empty() || address.front() == '/' || address.back() == '/') return false;
    size_t start = 0;
    while (start <= address.size()) {
        const size_t slash = address.find('/', start);
        const std::string_view step =
            address.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // For "a//b" the second step starts at 2, where the next slash also is, so it is empty and
        // the address is refused.
        if (step.empty() || step == "." || step == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return address.find('\\') == std::string_view::npos;
}

// Follows the Linux link to the running program. Where it cannot be read the result is an empty
// path, which makes the walk in DefaultContentRoot end before its first step.
std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : exe.parent_path();
}

// Parse errors of the JSON library start with "[json.exception.parse_error.101] "; the rest says
// where ("parse error at line 3, column 7: ...").
std::string WithoutExceptionTag(const std::string& text) {
    const size_t close = text.find("] ");
    // rfind from position 0 is a prefix test, so a "] " inside an untagged message cuts nothing
    // off. In the tag shown above the bracket is at index 31, so the kept text starts at 33.
    return text.rfind("[json.exception.", 0) == 0 && close != std::string::npos ? text.substr(close + 2)
                                                                                : text;
}

} // namespace

AssetDatabase::AssetDatabase(std::filesystem::path contentRoot) : _root(std::move(contentRoot)) {}

std::filesystem::path AssetDatabase::DefaultContentRoot() {
    // A variable that is set but empty counts as not set.
    if (const char* setting = std::getenv("THAW_CONTENT_ROOT"); setting && *setting) return setting;
    std::error_code error;
    // From /opt/app/bin this tries /opt/app/bin/content, /opt/app/content, /opt/content and
    // /content. A folder that cannot be examined counts as no match, as the error code keeps
    // is_directory from throwing.
    for (std::filesystem::path dir = ExecutableFolder(); !dir.empty(); dir = dir.parent_path()) {
        const std::filesystem::path candidate = dir / "content";
        if (std::filesystem::is_directory(candidate, error)) return candidate;
        // The parent of the root is the root itself, so without this stop the walk would never
        // end.
        if (dir == dir.root_path()) break;
    }
    return std::filesystem::current_path(error) / "content";
}

// Joins without checking the address; HasAudioFile and LoadAudioClip check it themselves. The
// ending is appended, not swapped in, so a dot in the last step stays: "audio/v1.2" gives
// "audio/v1.2.wav".
std::filesystem::path AssetDatabase::AudioFile(std::string_view address) const {
    return _root / (std::string(address) + ".wav");
}

bool AssetDatabase::HasAudioFile(std::string_view address) const {
    std::error_code error;
    return ValidAddress(address) && std::filesystem::is_regular_file(AudioFile(address), error);
}

std::shared_ptr<AudioClip> AssetDatabase::LoadAudioClip(std::string_view address, float statedLength) {
    if (const auto it = _clips.find(address); it != _clips.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    if (!ValidAddress(address)) {
        Log::Error("Asset address '{0}' is not a path below the content folder", address);
        clip = AudioClip::Create(std::string(address), statedLength);
    } else {
        clip = LoadWavClip(AudioFile(address), std::string(address), statedLength);
    }
    _clips.emplace(std::string(address), clip);
    return clip;
}

bool AssetDatabase::ReadFile(std::string_view address, json::Json& out) const {
    if (!ValidAddress(address)) {
        Log::Error("Asset address '{0}' is not a path below the content folder", address);
        return false;
    }
    const std::filesystem::path file = _root / (std::string(address) + ".json");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Log::Error("Asset '{0}' not found: no file '{1}'", address, file.string());
        return false;
    }
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on stream, so it passes the test below and is
    // reported by the parser as invalid JSON.
    text << stream.rdbuf();
    if (!stream) {
        Log::Error("Asset file '{0}' cannot be read", file.string());
        return false;
    }
    try {
        // A parse that throws leaves out as it was, because the assignment comes after it.
        out = json::Json::parse(text.str());
    } catch (const std::exception& e) {
        Log::Error("Asset file '{0}' is not valid JSON: {1}", file.string(),
                   Excerpt(WithoutExceptionTag(e.what())));
        return false;
    }
    return true;
}

std::shared_ptr<const void> AssetDatabase::LoadAs(std::string_view address, const std::type_info& type,
                                                  Reader read) {
    const std::type_index key(type);
    // Null can only mean "not loaded yet" here, since LoadAs stores nothing but good assets. A
    // faulty file is therefore read and reported again on each load, and a corrected one is picked
    // up by the next.
    if (auto cached = FindLoaded(address, key)) return cached;
    json::Json json;
    if (!ReadFile(address, json)) return nullptr;
    std::string error;
    std::shared_ptr<const void> asset = read(json, error);
    if (!asset) {
        ReportMismatch(address, type, error);
        return nullptr;
    }
    StoreLoaded(address, key, asset);
    return asset;
}

void AssetDatabase::ReportMismatch(std::string_view address, const std::type_info& type,
                                   const std::string& error) const {
    const std::filesystem::path file = _root / (std::string(address) + ".json");
    Log::Error("Asset file '{0}' does not read as '{1}': {2}", file.string(), Demangle(type), error);
}

std::shared_ptr<const void> AssetDatabase::FindLoaded(std::string_view address, std::type_index type) const {
    // The type is part of the key because the stored pointer is untyped: Load casts it straight to
    // T, so an entry made for another type must not be found.
    const auto it = _loaded.find({std::string(address), type});
    return it == _loaded.end() ? nullptr : it->second;
}

void AssetDatabase::StoreLoaded(std::string_view address, std::type_index type,
                                std::shared_ptr<const void> asset) {
    _loaded[{std::string(address), type}] = std::move(asset);
}

const std::map<std::string, std::vector<std::string>, std::less<>>& AssetDatabase::Labels() {
    if (_labels) return *_labels;
    // The empty map is in place before anything can fail, so labels.json is tried once only. After
    // a fault each label is unknown for the life of this object.
    _labels.emplace();
    const std::filesystem::path file = _root / LabelsFile;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return *_labels; // no labels at all
    json::Json json;
    // ReadFile adds ".json" itself, so this names the same file as LabelsFile. The test above
    // comes first because ReadFile would log a missing file as an error.
    if (!ReadFile("labels", json)) return *_labels;
    auto read = json::FromJson<std::map<std::string, std::vector<std::string>>>(json);
    if (!read) {
        Log::Error("Asset file '{0}' does not map labels to address lists: {1}", file.string(), read.Error());
        return *_labels;
    }
    // Moved into a map with a transparent comparison, which lets AddressesWithLabel search by
    // string_view without building a string.
    for (auto& [label, addresses] : read.Value())
        _labels->emplace(label, std::move(addresses));
    return *_labels;
}

std::vector<std::string> AssetDatabase::AddressesWithLabel(std::string_view label) {
    const auto& labels = Labels();
    const auto it = labels.find(label);
    // A label that is listed with no addresses is returned as an empty list, without an error
    // line.
    if (it != labels.end()) return it->second;
    Log::Error("Asset label '{0}' is not in '{1}'", label, (_root / LabelsFile).string());
    return {};
}

GameObject* AssetDatabase::Instantiate(std::string_view address, GameObject* parent) {
    return eng::Instantiate(address, parent);
}

async::Task<GameObject*> AssetDatabase::InstantiateAsync(std::string address, GameObject* parent,
                                                         async::CancellationToken token) {
    // The raw pointer cannot tell whether the parent was destroyed during the wait, but the
    // ObjectRef can. Both are tested afterwards: a null parent from the start means "no parent"
    // and still builds the instance.
    const ObjectRef<GameObject> parentRef = parent;
    co_await async::Frames(_latencyFrames, token);
    if (parent && parentRef == nullptr) co_return nullptr;
    co_return Instantiate(address, parent);
}

void AssetDatabase::Release(GameObject* instance) { Destroy(instance); }

} // namespace eng::assets
