#pragma once
// The items of the notified-elements queue that several modules put into it: rewards, an added
// star and the move to the next location. The queue saves its items as JSON with their type names
// ("$type"), so the type keys and the member names here are part of the saved format.
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"

namespace eng::json {
template <typename Base> class TypeRegistry;
}

namespace game {

// A reward as a queue item holds it: what is given, how much (a number or an "@" expression) and
// a payload (empty or a JSON object).
struct RewardInfo {
    std::string element;
    std::string count;
    std::string payload;
};

// The stars that an added-star notice shows.
struct StarInfo {
    int count = 0;
};

// Base of the queue items.
class NotifiedElementQueueItem {
public:
    virtual ~NotifiedElementQueueItem() = default;

    std::string source;
    float delay = 0;
};

class NotifiedRewardElementQueueItem final : public NotifiedElementQueueItem {
public:
    static constexpr const char* TypeKey = "NotifiedRewardElementQueueItem";

    std::vector<RewardInfo> rewards;
    float multiplier = 0;
};

class ShowStarAddQueueItem final : public NotifiedElementQueueItem {
public:
    static constexpr const char* TypeKey = "ShowStarAddQueueItem";

    // The member name is spelled so in the saved queues.
    StarInfo starIngfo;
};

class GoNextLocationQueueItem final : public NotifiedElementQueueItem {
public:
    static constexpr const char* TypeKey = "GoNextLocationQueueItem";

    std::string nextLocation;
};

// The discriminator member of saved queue items.
inline constexpr const char* QueueItemTypeMember = "$type";

// Registers the three items above under their type keys.
void RegisterSharedQueueItems(eng::json::TypeRegistry<NotifiedElementQueueItem>& registry);

} // namespace game

template <> struct eng::json::Codec<game::RewardInfo> {
    static constexpr auto Fields = std::make_tuple(Field("element", &game::RewardInfo::element),
                                                   Field("count", &game::RewardInfo::count),
                                                   Field("payload", &game::RewardInfo::payload));
};

template <> struct eng::json::Codec<game::StarInfo> {
    static constexpr auto Fields = std::make_tuple(Field("count", &game::StarInfo::count));
};

template <> struct eng::json::Codec<game::NotifiedRewardElementQueueItem> {
    using T = game::NotifiedRewardElementQueueItem;
    static constexpr auto Fields =
        std::make_tuple(Field("source", &T::source), Field("delay", &T::delay), Field("rewards", &T::rewards),
                        Field("multiplier", &T::multiplier));
};

template <> struct eng::json::Codec<game::ShowStarAddQueueItem> {
    using T = game::ShowStarAddQueueItem;
    static constexpr auto Fields = std::make_tuple(Field("source", &T::source), Field("delay", &T::delay),
                                                   Field("starIngfo", &T::starIngfo));
};

template <> struct eng::json::Codec<game::GoNextLocationQueueItem> {
    using T = game::GoNextLocationQueueItem;
    static constexpr auto Fields = std::make_tuple(Field("source", &T::source), Field("delay", &T::delay),
                                                   Field("nextLocation", &T::nextLocation));
};
