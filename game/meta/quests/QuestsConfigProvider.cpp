/*
 * Turns the designer's quest entries into live models and hands the same model back on later
 * requests. Load gathers the configs through the asset codec, which leaves the holder empty for
 * assets of another kind. A request looks in the cache by location and quest id first; on a miss
 * it finds the entry and has the factory build and configure a model. The three lookups share that
 * cache, so a model made by one of them also serves the others.
 */
#include "game/meta/quests/QuestsConfigProvider.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/json/Serializer.h"
#include "game/meta/quests/QuestModels.h"

namespace eng::json {

void Codec<game::QuestsAsset>::Write(const game::QuestsAsset& value, Json& out,
                                     const Serializer& serializer) {
    if (!value.asset) {
        out = nullptr;
        return;
    }
    serializer.Write(*value.asset, out);
    // Read accepts only objects carrying this tag, so a config written without it would not be
    // read back.
    out["$asset"] = std::string(game::QuestsConfig::AssetName);
}

void Codec<game::QuestsAsset>::Read(const Json& in, game::QuestsAsset& value, const Serializer& serializer) {
    // A non-object gets end() too, so the one test below covers it along with a missing tag; in
    // each rejected case value is left as it was.
    const auto name = in.is_object() ? in.find("$asset") : in.end();
    // The label's other assets are the tasks'.
    if (name == in.end() || !name->is_string() || name->get<std::string>() != game::QuestsConfig::AssetName)
        return;
    value.asset = std::make_shared<const game::QuestsConfig>(serializer.Read<game::QuestsConfig>(in));
}

} // namespace eng::json

namespace game {

namespace {

// The parsed text; none for an empty one, and for one that is not JSON (after an error line).
std::optional<eng::json::Json> Parse(const std::string& text, const QuestSerializableModel& entry,
                                     const char* what) {
    if (text.empty()) return std::nullopt;
    // The false argument turns exceptions off: bad text comes back as a discarded value, which the
    // next line tests.
    auto parsed = eng::json::Json::parse(text, nullptr, false);
    if (!parsed.is_discarded()) return parsed;
    eng::Log::Error("Quest {0}: its {1} is not JSON", entry.Id, what);
    return std::nullopt;
}

template <typename T>
std::shared_ptr<BaseQuestModel> Make(eng::di::Container* container, const std::string& location) {
    return container->Instantiate<T>(location);
}

} // namespace

std::shared_ptr<BaseQuestModel> QuestModelsFactory::Create(const QuestSerializableModel& srcModel,
                                                           const std::string& location) const {
    if (!_container) return nullptr;
    // Both texts are parsed before the type is looked at, so bad JSON is logged even for an entry
    // whose type is unknown.
    const auto task = Parse(srcModel.TaskModel, srcModel, "TaskModel");
    const auto rewards = Parse(srcModel.Rewards, srcModel, "Rewards");
    std::shared_ptr<BaseQuestModel> model;
    const std::string& type = srcModel.QuestType;
    if (type == ColonistQuestModel::TypeText)
        model = Make<ColonistQuestModel>(_container, location);
    else if (type == BuildQuestModel::TypeText)
        model = Make<BuildQuestModel>(_container, location);
    else if (type == UpgradeQuestModel::TypeText)
        model = Make<UpgradeQuestModel>(_container, location);
    else if (type == ResourcesQuestModel::TypeText)
        model = Make<ResourcesQuestModel>(_container, location);
    else if (type == ExpeditionQuestModel::TypeText)
        model = Make<ExpeditionQuestModel>(_container, location);
    if (!model) return nullptr;
    // A null pointer stands for an empty or unreadable text. The pointers refer to locals of this
    // call, so they are valid only until Create returns.
    model->Configure(task ? &*task : nullptr, rewards ? &*rewards : nullptr, srcModel.Id,
                     srcModel.Description, srcModel.OrderNumber);
    return model;
}

QuestsList QuestsConfigProvider::Load(eng::assets::AssetDatabase& assets) {
    QuestsList quests;
    // Task assets share the label and arrive with a null asset. Dropping them here matters because
    // First and LoadRewards dereference the list's entries unchecked.
    for (const auto& loaded : assets.LoadAllWithLabel<QuestsAsset>(TasksLabel))
        if (loaded->asset) quests.push_back(loaded->asset);
    return quests;
}

QuestsConfigProvider::~QuestsConfigProvider() { Dispose(); }

// The models stay in the cache, so a call here followed by destruction disposes each one twice; a
// model's Dispose has to allow that.
void QuestsConfigProvider::Dispose() {
    for (auto& [location, models] : _cache)
        for (auto& [id, model] : models)
            model->Dispose();
}

// The returned pointer is owned by _quests. If two assets name the same location, the earlier one
// in load order wins.
const QuestsConfig* QuestsConfigProvider::First(const std::string& locationId) const {
    for (const auto& asset : _quests)
        if (asset->Location() == locationId) return asset.get();
    return nullptr;
}

std::shared_ptr<BaseQuestModel> QuestsConfigProvider::Cached(const std::string& locationId,
                                                             const std::string& id) const {
    // find is used instead of operator[] so that asking about an unknown location does not add an
    // empty map for it.
    const auto location = _cache.find(locationId);
    if (location == _cache.end()) return nullptr;
    const auto model = location->second.find(id);
    return model == location->second.end() ? nullptr : model->second;
}

std::shared_ptr<BaseQuestModel> QuestsConfigProvider::CreateCached(const QuestSerializableModel& entry,
                                                                   const std::string& locationId) {
    auto model = _questModelsFactory.Create(entry, locationId);
    // A null model is not cached, so an entry of unknown type goes through the factory again on
    // the next request.
    if (model) _cache[locationId][entry.Id] = model;
    return model;
}

std::vector<std::shared_ptr<BaseQuestModel>> QuestsConfigProvider::LoadQuests(const std::string& locationId) {
    std::vector<std::shared_ptr<BaseQuestModel>> models;
    const QuestsConfig* config = First(locationId);
    if (!config) {
        eng::Log::Error(EmptyError);
        return models;
    }
    for (const QuestSerializableModel& entry : config->GetQuests()) {
        // Checked entry by entry: a quest already made by LoadQuest or LoadRewards keeps its
        // object and state, and only the missing ones are built.
        auto model = Cached(locationId, entry.Id);
        if (!model) model = CreateCached(entry, locationId);
        if (model) models.push_back(std::move(model));
    }
    return models;
}

std::shared_ptr<BaseQuestModel> QuestsConfigProvider::LoadQuest(const std::string& locationId,
                                                                const std::string& taskId) {
    if (auto model = Cached(locationId, taskId)) return model;
    const QuestsConfig* config = First(locationId);
    if (!config) return nullptr;
    // The first entry with the id decides: if its model cannot be made the result is null, even
    // when a later entry repeats the id.
    for (const QuestSerializableModel& entry : config->GetQuests())
        if (entry.Id == taskId) return CreateCached(entry, locationId);
    return nullptr;
}

// Searches every asset of the location, not just the first, and goes on past an entry whose model
// cannot be made. A miss in the cache builds and caches the full model, not only its rewards.
// nullopt means that no model was found or made, which is different from a model with an empty
// reward list.
std::optional<std::vector<RewardDto>> QuestsConfigProvider::LoadRewards(const std::string& location,
                                                                        const std::string& taskId) {
    if (auto model = Cached(location, taskId)) return model->Rewards;
    for (const auto& asset : _quests) {
        if (asset->Location() != location) continue;
        for (const QuestSerializableModel& entry : asset->GetQuests()) {
            if (entry.Id != taskId) continue;
            auto model = CreateCached(entry, location);
            if (model) return model->Rewards;
        }
    }
    return std::nullopt;
}

} // namespace game
