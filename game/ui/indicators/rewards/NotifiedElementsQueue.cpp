/*
 * Keeps the list of notices in memory and mirrors it as JSON text in the data manager. The
 * constructor loads the saved text, and Put and MarkHandled rewrite the whole of it after each
 * change. Save and Load share one type registry, so an item's class name written by one is what
 * the other uses to pick the class.
 */
#include "game/ui/indicators/rewards/NotifiedElementsQueue.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/Serializer.h"

namespace game {
namespace {

constexpr const char* DataMember = "data";

// The names registered here are part of the saved format: with one changed, entries saved earlier
// under the old name no longer read and are dropped by Load.
eng::json::TypeRegistry<NotifiedElementQueueItem> BuildTypes() {
    eng::json::TypeRegistry<NotifiedElementQueueItem> registry{QueueItemTypeMember};
    registry.Register<NotifiedRewardElementQueueItem>(
        NotifiedElementsQueue::TypeName(NotifiedRewardElementQueueItem::TypeKey));
    registry.Register<ShowStarAddQueueItem>(NotifiedElementsQueue::TypeName(ShowStarAddQueueItem::TypeKey));
    registry.Register<GoNextLocationQueueItem>(
        NotifiedElementsQueue::TypeName(GoNextLocationQueueItem::TypeKey));
    return registry;
}

} // namespace

std::string NotifiedElementsQueue::TypeName(const char* className) {
    return std::string(className) + ", " + ModuleName;
}

const eng::json::TypeRegistry<NotifiedElementQueueItem>& NotifiedElementsQueue::Types() {
    // Built on the first call and then shared, so the registry is ready even for the Load that
    // runs inside the constructor.
    static const eng::json::TypeRegistry<NotifiedElementQueueItem> types = BuildTypes();
    return types;
}

NotifiedElementsQueue::NotifiedElementsQueue(std::shared_ptr<IDataManager> dataManager)
    : _dataManager(std::move(dataManager)) {
    Load();
}

void NotifiedElementsQueue::Put(Entry elementQueueItem) {
    _elements.push_back(std::move(elementQueueItem));
    Save();
}

void NotifiedElementsQueue::MarkHandled(const Entry& elementQueueItem) {
    // Entries are compared by pointer, not by content, so of two equal notices just the one that
    // was shown goes. An entry no longer in the list changes nothing and causes no write.
    const auto it = std::find(_elements.begin(), _elements.end(), elementQueueItem);
    if (it == _elements.end()) return;
    _elements.erase(it);
    Save();
}

void NotifiedElementsQueue::Save() {
    eng::json::Json list = eng::json::Json::array();
    for (const Entry& entry : _elements) {
        eng::json::Json object = eng::json::Json::object();
        // An entry without data is still written, as {"data": null}, and Load turns it back into
        // an empty wrapper, so it keeps its place in the order.
        object[DataMember] = nullptr;
        if (entry && entry->data) {
            eng::json::Result<eng::json::Json> item =
                Types().Write(*entry->data, IDataManager::SerializeSettings());
            if (!item) {
                // Only the item classes above are ever put; the rest of the queue is still kept.
                eng::Log::Error("Queue item not saved under {0}: {1}", Key, item.Error());
                continue;
            }
            object[DataMember] = std::move(item).Value();
        }
        list.push_back(std::move(object));
    }
    // With the replace handler, invalid UTF-8 in a string becomes a replacement character; the
    // default handler would throw and the queue would not be saved.
    _dataManager->SetString(Key, list.dump(-1, ' ', false, eng::json::Json::error_handler_t::replace), true);
}

void NotifiedElementsQueue::Load() {
    const std::string text = _dataManager->GetString(Key, "");
    if (text.empty()) return;
    std::string fault;
    eng::json::Json list;
    try {
        list = eng::json::Json::parse(text);
    } catch (const std::exception& e) {
        fault = std::string("invalid JSON: ") + e.what();
    }
    if (fault.empty() && !list.is_array())
        fault = std::string("expected an array, found ") + list.type_name();
    if (fault.empty()) {
        size_t index = 0;
        for (const eng::json::Json& object : list) {
            // The index counts every element of the stored array, skipped ones too, so "[2]: " in
            // the error line is the third element of the text, not of _elements.
            const std::string at = "[" + std::to_string(index++) + "]: ";
            const auto data = object.is_object() ? object.find(DataMember) : object.end();
            if (!object.is_object() || data == object.end()) {
                // Just the first fault is kept for the error line; the loop goes on so that later
                // readable entries survive.
                if (fault.empty()) fault = at + "expected an object with \"data\"";
                continue;
            }
            if (data->is_null()) {
                _elements.push_back(std::make_shared<QueueElementWrapper>());
                continue;
            }
            auto read = Types().Read(*data, IDataManager::SerializeSettings());
            if (!read.Ok()) {
                if (fault.empty()) fault = at + read.error;
                continue;
            }
            _elements.push_back(std::make_shared<QueueElementWrapper>(std::move(read.value)));
        }
    }
    if (fault.empty()) return;
    eng::Log::Error("Saved queue {0} cannot be read whole ({1}); copied to {0}{2}, {3} entries kept", Key,
                    fault, CorruptSuffix, _elements.size());
    // The copy has to be made before Save, which overwrites the text under Key with the entries
    // that were read.
    _dataManager->SetString(std::string(Key) + CorruptSuffix, text, true);
    Save();
}

} // namespace game
