/*
 * Checks the indices that find the entities of a context by the value of a key component. A
 * primary index gives one entity or null and refuses a second under the same key, while a plain
 * index gives a group. Template helpers lead an index through add, replace, remove and destroy for
 * many pairs of context and component, and another compares it with a std::map over thousands of
 * pseudo-random changes. The remaining tests cover the separation of contexts, processors sharing
 * one key, the entities destroyed along with a colonist, and Contexts::Reset.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/ecs/EcsError.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {
namespace {

using eng::ecs::EcsError;

// The fields of component T with its key field set to key (the request's config is not a key).
template <class T, class K> auto FieldsWithKey(const K& key) {
    // The values travel as a tuple because components differ in their number of fields. The two
    // returns have different types, which compiles only because if constexpr discards the branch
    // not taken.
    if constexpr (std::is_same_v<T, RequestBuildingUpgradeComponent>)
        return std::make_tuple(key, RequestBuildingUpgradeComponent::Data{true, 1});
    else
        return std::make_tuple(key);
}

// std::apply spreads the tuple over the arguments of Add, so the helpers below need not know how
// many fields T has.
template <class T, class E, class K> void AddKey(E& entity, const K& key) {
    std::apply([&](const auto&... fields) { entity.template Add<T>(fields...); }, FieldsWithKey<T>(key));
}
template <class T, class E, class K> void ReplaceKey(E& entity, const K& key) {
    std::apply([&](const auto&... fields) { entity.template Replace<T>(fields...); }, FieldsWithKey<T>(key));
}

// A primary index follows add, replace, remove and destruction of its key component, and refuses a
// second entity under a key it holds.
template <class T, class C, class K, class Lookup>
void ExpectPrimaryIndex(C& context, const K& a, const K& b, Lookup lookup) {
    // Expects a context in which neither a nor b is held. At the end no entity is indexed under
    // them, so the same context can serve for another key component.
    auto* entity = context.CreateEntity();
    EXPECT_EQ(lookup(context, a), nullptr);
    AddKey<T>(*entity, a);
    EXPECT_EQ(lookup(context, a), entity);

    // Replacing has to do both halves: release the old key and enter the new one. A lookup under a
    // that still found the entity would be a stale entry.
    ReplaceKey<T>(*entity, b);
    EXPECT_EQ(lookup(context, a), nullptr);
    EXPECT_EQ(lookup(context, b), entity);

    // The twin stays alive after its refused Add. The lookups that follow show that it neither
    // pushed out the holder of b nor took the key over once the holder let go.
    auto* twin = context.CreateEntity();
    EXPECT_THROW(AddKey<T>(*twin, b), EcsError);
    EXPECT_EQ(lookup(context, b), entity);

    // Removes only the key component; the entity lives on. The key becomes free at once, so
    // another entity can take it.
    entity->template Remove<T>();
    EXPECT_EQ(lookup(context, b), nullptr);
    auto* next = context.CreateEntity();
    AddKey<T>(*next, b);
    EXPECT_EQ(lookup(context, b), next);
    // Destroying the entity without removing the component first must free the key as well.
    next->Destroy();
    EXPECT_EQ(lookup(context, b), nullptr);
}

// A plain index holds every entity under its key and follows the same changes.
template <class T, class C, class K, class Lookup>
void ExpectPlainIndex(C& context, const K& a, const K& b, Lookup lookup) {
    using E = typename C::EntityType;
    // A key nobody holds gives an empty group, so callers can loop over the result without a check
    // for null.
    EXPECT_TRUE(lookup(context, a).empty());
    E* first = context.CreateEntity();
    E* second = context.CreateEntity();
    AddKey<T>(*first, a);
    AddKey<T>(*second, a);
    // Vectors compare in order, so this also expects first ahead of second, which is the order in
    // which they were created and given the key.
    EXPECT_EQ(lookup(context, a).ToVector(), (std::vector<E*>{first, second}));

    // Only the entity that was changed moves to the other group; its neighbour under the old key
    // stays.
    ReplaceKey<T>(*first, b);
    EXPECT_EQ(lookup(context, a).ToVector(), std::vector<E*>{second});
    EXPECT_EQ(lookup(context, b).ToVector(), std::vector<E*>{first});

    // The two groups are emptied in different ways, one by removing the component and the other by
    // destroying the entity.
    second->template Remove<T>();
    EXPECT_TRUE(lookup(context, a).empty());
    first->Destroy();
    EXPECT_TRUE(lookup(context, b).empty());
}

// The helpers take the lookup as a deduced argument, and the bare name of a function that serves
// several context types could not be deduced. A generic lambda chooses the right one at each call.
const auto withId = [](const auto& context, int64_t value) { return GetEntityWithId(context, value); };
const auto withKey = [](const auto& context, const std::string& value) {
    return GetEntityWithKey(context, value);
};
const auto withLinkedAgent = [](const auto& context, AgentEntity* value) {
    return GetEntityWithLinkedAgent(context, value);
};
const auto withLinkedColonistId = [](const auto& context, int64_t value) {
    return GetEntityWithLinkedColonistId(context, value);
};
const auto withBuildReference = [](const auto& context, const std::string& key) {
    return GetEntitiesWithBuildReference(context, key);
};

// One Contexts object serves for all the calls. The keys 1 and 2 or a and b can be used again and
// again because every pairing of context and component has an index of its own.
TEST(EntityIndicesTest, EveryPrimaryIndexFollowsItsKeyComponentAndRefusesADuplicate) {
    Contexts c;
    const std::string a = "a";
    const std::string b = "b";
    // Written as int64_t because the helper deduces its key type from these arguments; a plain 1
    // would make it int.
    ExpectPrimaryIndex<IdComponent>(c.location, int64_t{1}, int64_t{2}, withId);
    ExpectPrimaryIndex<IdComponent>(c.building, int64_t{1}, int64_t{2}, withId);
    ExpectPrimaryIndex<IdComponent>(c.thing, int64_t{1}, int64_t{2}, withId);
    ExpectPrimaryIndex<IdComponent>(c.agent, int64_t{1}, int64_t{2}, withId);
    ExpectPrimaryIndex<IdComponent>(c.bear, int64_t{1}, int64_t{2}, withId);
    ExpectPrimaryIndex<IdComponent>(c.agentView, int64_t{1}, int64_t{2}, withId);
    ExpectPrimaryIndex<IdComponent>(c.resourceManufacturer, int64_t{1}, int64_t{2}, withId);
    ExpectPrimaryIndex<IdComponent>(c.resourceProcessor, int64_t{1}, int64_t{2}, withId);
    ExpectPrimaryIndex<IdComponent>(c.colonists, int64_t{1}, int64_t{2}, withId);
    ExpectPrimaryIndex<IdComponent>(c.colonistsStats, int64_t{1}, int64_t{2}, withId);
    // A key is unique per entity in these contexts. Resource processors are absent here, as
    // several of them may share a key; their KeyComponent is tested as a plain index.
    ExpectPrimaryIndex<KeyComponent>(c.location, a, b, withKey);
    ExpectPrimaryIndex<KeyComponent>(c.building, a, b, withKey);
    ExpectPrimaryIndex<KeyComponent>(c.resourceManufacturer, a, b, withKey);
    ExpectPrimaryIndex<KeyComponent>(c.colonists, a, b, withKey);
    ExpectPrimaryIndex<KeyComponent>(c.bed, a, b, withKey);
    ExpectPrimaryIndex<KeyComponent>(c.thing, a, b, withKey);

    // These agents serve only as key values and need no components. Colonists and bears can link
    // to the same two because their indices are separate.
    AgentEntity* first = c.agent.CreateEntity();
    AgentEntity* second = c.agent.CreateEntity();
    ExpectPrimaryIndex<LinkedAgent>(c.colonists, first, second, withLinkedAgent);
    ExpectPrimaryIndex<LinkedAgent>(c.bear, first, second, withLinkedAgent);
    ExpectPrimaryIndex<LinkedColonistIdComponent>(c.colonistsStats, int64_t{1}, int64_t{2},
                                                  withLinkedColonistId);
    ExpectPrimaryIndex<LinkedColonistIdComponent>(c.colonistsAffectors, int64_t{1}, int64_t{2},
                                                  withLinkedColonistId);
    ExpectPrimaryIndex<LinkedColonistIdComponent>(c.colonistsStatus, int64_t{1}, int64_t{2},
                                                  withLinkedColonistId);
    ExpectPrimaryIndex<ResourcesBufferKey>(c.resourcesBuffer, a, b,
                                           [](const auto& context, const std::string& key) {
                                               return GetEntityWithResourcesBufferKey(context, key);
                                           });
}

// Many entities coming, going and changing keys, with runs of neighbouring slots in the index's table
// that fill, wrap around and close again: every key, held or not, is found as a plain map says.
// T is the key's component; keys[i] is the i-th key, lookup finds the entity under a key.
template <class T, class C, class K, class Lookup>
void ExpectIndexAgreesWithAMapThroughLongChurn(C& context, const std::vector<K>& keys, Lookup lookup) {
    using E = typename C::EntityType;
    // The model to compare with: expected maps each held key to its holder. The list live has the
    // entities that can still be picked, including those that have lost their key component.
    std::map<K, E*> expected;
    std::vector<E*> live;
    // A fixed seed makes every run the same, so a failure reported at some step can be reproduced.
    uint64_t seed = 12345;
    // A linear congruential generator; the unsigned product wraps modulo 2^64 by definition. The
    // low bits of such a generator repeat quickly, so the shift drops 33 of them and the remaining
    // 31 bits are reduced to 0 up to bound - 1. The bound must not be zero.
    auto next = [&seed](uint64_t bound) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return (seed >> 33) % bound;
    };
    for (int step = 0; step < 6000; ++step) {
        const K key = keys[next(keys.size())];
        // Asks contains first, because operator[] would insert a null entry and make a free key
        // look held from then on.
        E* held = expected.contains(key) ? expected[key] : nullptr;
        // Two of the four outcomes create an entity, one moves a key and one releases it, so the
        // index tends to fill while still losing entries all the time.
        switch (next(4)) {
        case 0: // a new entity, refused under a held key
        case 1: {
            E* entity = context.CreateEntity();
            if (held) {
                EXPECT_THROW(entity->template Add<T>(key), EcsError);
                // Destroying the refused entity must not clear the entry of the rightful holder,
                // although both carry the same key value. The model still lists the holder, so a
                // later comparison would notice the loss.
                entity->Destroy(); // holds the key's component, unindexed
            } else {
                entity->template Add<T>(key);
                expected[key] = entity;
                live.push_back(entity);
            }
            break;
        }
        case 2: // an entity takes a free key
            // A held key is skipped, since Replace would clash with its holder. The check for an
            // empty list also keeps next from dividing by zero.
            if (!held && !live.empty()) {
                E* entity = live[next(live.size())];
                // The entity may have lost its component in an earlier step. If it still has one,
                // its old key is read before Replace changes it, and becomes free in the model.
                if (entity->template Has<T>()) expected.erase(entity->template Get<T>().Value);
                entity->template Replace<T>(key);
                expected[key] = entity;
            }
            break;
        default: // the holder goes, by removal or destruction
            if (held) {
                expected.erase(key);
                // An entity that only loses its component stays in live and can take a key again
                // through case 2.
                if (next(2) == 0) {
                    held->template Remove<T>();
                } else {
                    // Leaves the list before it is destroyed, so that no later step picks a
                    // pointer to a destroyed entity.
                    std::erase(live, held);
                    held->Destroy();
                }
            }
            break;
        }
        // Lets through steps 499, 999 and so on up to 5999, which makes twelve full comparisons.
        // Looking up some 600 keys after every step would take over 3.6 million lookups.
        if (step % 500 != 499) continue;
        for (const K& k : keys)
            ASSERT_EQ(lookup(context, k), expected.contains(k) ? expected[k] : nullptr) << "at step " << step;
    }
}

TEST(EntityIndicesTest, AnIdIndexAgreesWithAMapThroughLongChurn) {
    Contexts c;
    std::vector<int64_t> ids;
    // The range gives 602 keys and includes -1 and 0, so an index that used either value to mark
    // an empty slot would fail.
    for (int64_t k = -1; k <= 600; ++k)
        ids.push_back(k);
    ExpectIndexAgreesWithAMapThroughLongChurn<IdComponent>(c.building, ids, withId);
}

// The same with entities for keys: far more agents than linked colonists.
TEST(EntityIndicesTest, ALinkedAgentIndexAgreesWithAMapThroughLongChurn) {
    Contexts c;
    // Null is a key like any other here: a colonist linked to no agent has to be found under it,
    // and a second one refused.
    std::vector<AgentEntity*> agents{nullptr};
    for (int i = 0; i < 600; ++i)
        agents.push_back(c.agent.CreateEntity());
    ExpectIndexAgreesWithAMapThroughLongChurn<LinkedAgent>(c.colonists, agents, withLinkedAgent);
}

TEST(EntityIndicesTest, EveryPlainIndexHoldsAllEntitiesUnderAKeyAndFollowsTheirChanges) {
    Contexts c;
    const std::string a = "a";
    const std::string b = "b";
    ExpectPlainIndex<BoardKeyComponent>(c.building, a, b, [](const auto& context, const std::string& key) {
        return GetEntitiesWithBoardKey(context, key);
    });
    // The same reference may be shared by many entities, so one lambda serves the manufacturers,
    // beds and things alike.
    ExpectPlainIndex<BuildReferenceComponent>(c.resourceManufacturer, a, b, withBuildReference);
    ExpectPlainIndex<BuildReferenceComponent>(c.bed, a, b, withBuildReference);
    ExpectPlainIndex<BuildReferenceComponent>(c.thing, a, b, withBuildReference);
    // The same component has a primary index in other contexts. Here it is a plain one, because
    // the processors of one manufacturer all carry its key.
    ExpectPlainIndex<KeyComponent>(
        c.resourceProcessor, a, b,
        [](const auto& context, const std::string& key) { return GetEntitiesWithKey(context, key); });
    ExpectPlainIndex<LinkedBedKeyComponent>(c.colonists, a, b,
                                            [](const auto& context, const std::string& key) {
                                                return GetEntitiesWithLinkedBedKey(context, key);
                                            });
    ExpectPlainIndex<LinkedResourceManufacturerKey>(
        c.colonists, a, b, [](const auto& context, const std::string& key) {
            return GetEntitiesWithLinkedResourceManufacturerKey(context, key);
        });
    ExpectPlainIndex<ManufacturerSourceComponent>(
        c.resourceProcessor, int64_t{1}, int64_t{2},
        [](const auto& context, int64_t id) { return GetEntitiesWithManufacturerSource(context, id); });
    // This component has a config beside its key. The config is filled in by FieldsWithKey and
    // plays no part in the lookup.
    ExpectPlainIndex<RequestBuildingUpgradeComponent>(
        c.taskRequest, a, b, [](const auto& context, const std::string& key) {
            return GetEntitiesWithRequestBuildingUpgrade(context, key);
        });
    ExpectPlainIndex<ResourceKeyComponent>(
        c.resourcesBuffer, a, b,
        [](const auto& context, const std::string& key) { return GetEntitiesWithResourceKey(context, key); });
    ExpectPlainIndex<TargetBuildingKey>(c.upgradeProcessor, a, b,
                                        [](const auto& context, const std::string& key) {
                                            return GetEntitiesWithTargetBuildingKey(context, key);
                                        });
    ExpectPlainIndex<TargetResourceBufferComponent>(
        c.resourceProcessor, a, b, [](const auto& context, const std::string& key) {
            return GetEntitiesWithTargetResourceBuffer(context, key);
        });
}

TEST(EntityIndicesTest, EachContextHasItsOwnIndex) {
    Contexts c;
    // The key is entered for a thing only, so the same text looked up among the buildings must
    // find nothing.
    c.thing.CreateEntity()->Add<KeyComponent>(std::string("table-1"));
    EXPECT_EQ(GetEntityWithKey(c.building, "table-1"), nullptr);
    EXPECT_NE(GetEntityWithKey(c.thing, "table-1"), nullptr);

    // Two buffers of one resource: both under the resource, each alone under its own key.
    ResourcesBufferEntity* first = c.resourcesBuffer.CreateEntity();
    ResourcesBufferEntity* second = c.resourcesBuffer.CreateEntity();
    first->Add<ResourceKeyComponent>(std::string("wood"));
    second->Add<ResourceKeyComponent>(std::string("wood"));
    first->Add<ResourcesBufferKey>(std::string("wood-buffer"));
    second->Add<ResourcesBufferKey>(std::string("wood-store"));
    // The two components of a buffer feed two indices: "wood" leads to both buffers through the
    // plain one, "wood-store" to the second alone through the primary one.
    EXPECT_EQ(GetEntitiesWithResourceKey(c.resourcesBuffer, "wood").size(), 2u);
    EXPECT_EQ(GetEntityWithResourcesBufferKey(c.resourcesBuffer, "wood-store"), second);
}

TEST(EntityIndicesTest, EveryProcessorOfAManufacturerWithSeveralOutputsIsFoundUnderItsKey) {
    Contexts c;
    ResourceManufacturerEntity* kitchen = c.resourceManufacturer.CreateEntity();
    kitchen->Add<KeyComponent>(std::string("kitchen-1"));
    kitchen->Add<IdComponent>(int64_t{4});
    std::vector<ResourceProcessorEntity*> processors;
    // All three processors get the same key and the same manufacturer id. A primary index on
    // either component would refuse the second processor.
    for (int output = 0; output < 3; ++output) {
        ResourceProcessorEntity* processor = c.resourceProcessor.CreateEntity();
        // On a new entity Replace acts as an add, so the processor needs no check for a component
        // it might already have.
        processor->Replace<KeyComponent>(kitchen->Get<KeyComponent>().Value);
        processor->Replace<ManufacturerSourceComponent>(kitchen->Get<IdComponent>().Value);
        processors.push_back(processor);
    }
    // Compared in order, so the groups must list the processors as they were created.
    EXPECT_EQ(GetEntitiesWithKey(c.resourceProcessor, "kitchen-1").ToVector(), processors);
    EXPECT_EQ(GetEntitiesWithManufacturerSource(c.resourceProcessor, 4).ToVector(), processors);

    // The processors follow their manufacturer's new key, all of them.
    for (ResourceProcessorEntity* processor : processors)
        processor->Replace<KeyComponent>(std::string("kitchen-2"));
    // With the last of the three moved, nothing may be left under the old key.
    EXPECT_TRUE(GetEntitiesWithKey(c.resourceProcessor, "kitchen-1").empty());
    EXPECT_EQ(GetEntitiesWithKey(c.resourceProcessor, "kitchen-2").size(), 3u);
    EXPECT_EQ(processors[1]->Get<KeyComponent>().Value, "kitchen-2");
}

// A colonist with its stats, status and affector entities, as the colonist factory joins them.
struct Colonist {
    // The entities belong to their contexts and these pointers own nothing. Once the colonist is
    // destroyed, the test asks its companions only whether they are still enabled.
    ColonistsEntity* colonist;
    ColonistsStatsEntity* stats;
    ColonistsStatusEntity* status;
    ColonistsAffectorsEntity* affectors;
};

// The colonist and its stats point at each other: the colonist stores statsId, the stats store the
// colonist's id. Status and affectors carry only the colonist's id, so that id is what leads from
// a colonist to all three companions.
Colonist MakeColonist(Contexts& c, int64_t id, int64_t statsId) {
    Colonist made{c.colonists.CreateEntity(), c.colonistsStats.CreateEntity(),
                  c.colonistsStatus.CreateEntity(), c.colonistsAffectors.CreateEntity()};
    made.colonist->Add<IdComponent>(id);
    // Every colonist made here gets the same bed, which lets a test see one of them leave the
    // group while the other stays.
    made.colonist->Add<LinkedBedKeyComponent>(std::string("bed-1"));
    made.colonist->Add<LinkedColonistStatsId>(statsId);
    made.stats->Add<IdComponent>(statsId);
    made.stats->Add<LinkedColonistIdComponent>(id);
    made.stats->Add<SatietyComponent>(1.0f);
    made.status->Add<LinkedColonistIdComponent>(id);
    made.affectors->Add<LinkedColonistIdComponent>(id);
    return made;
}

// Only the colonist is destroyed by hand; its three companions must go with it and leave their
// indices. A second colonist shows that nothing belonging to others is taken.
TEST(EntityIndicesTest, DestroyingAColonistDestroysItsStatsStatusAndAffectors) {
    Contexts c;
    // The four ids differ, so a mix-up of a colonist's id with the id of its stats cannot pass by
    // chance.
    const Colonist leaving = MakeColonist(c, 1, 2);
    const Colonist staying = MakeColonist(c, 3, 4);

    leaving.colonist->Destroy();

    EXPECT_FALSE(leaving.stats->IsEnabled());
    EXPECT_FALSE(leaving.status->IsEnabled());
    EXPECT_FALSE(leaving.affectors->IsEnabled());
    EXPECT_EQ(GetEntityWithLinkedColonistId(c.colonistsStats, 1), nullptr);
    EXPECT_EQ(GetEntityWithId(c.colonistsStats, 2), nullptr);
    EXPECT_EQ(GetEntityWithLinkedColonistId(c.colonistsAffectors, 1), nullptr);
    // Both colonists shared the bed, so the destroyed one must drop out of the group and leave
    // exactly the other behind.
    EXPECT_TRUE(GetEntitiesWithLinkedBedKey(c.colonists, "bed-1").Contains(staying.colonist));
    EXPECT_EQ(GetEntitiesWithLinkedBedKey(c.colonists, "bed-1").size(), 1u);
    EXPECT_EQ(c.colonistsStats.Count(), 1);
    EXPECT_EQ(c.colonistsStatus.Count(), 1);
    EXPECT_EQ(c.colonistsAffectors.Count(), 1);
    EXPECT_EQ(GetEntityWithLinkedColonistId(c.colonistsStats, 3), staying.stats);

    // A colonist without an id has no companions to take along.
    c.colonists.CreateEntity()->Destroy();
    // The one left is the stats entity of the staying colonist.
    EXPECT_EQ(c.colonistsStats.Count(), 1);
}

TEST(EntityIndicesTest, ResetEmptiesEveryContextAndItsIndicesAndCountsCreationsFromZero) {
    Contexts c;
    MakeColonist(c, 1, 2);
    BuildingEntity* building = c.building.CreateEntity();
    building->Add<IdComponent>(int64_t{5});
    c.location.CreateEntity();
    // The second building created, so its index must be above 0. Without this, the 0 expected
    // after Reset would prove nothing.
    ASSERT_GT(c.building.CreateEntity()->CreationIndex(), 0);

    c.Reset();
    // Goes through the list of all contexts, including those the test put nothing into, and names
    // the context on a failure.
    for (const eng::ecs::Context* context : c.allContexts)
        EXPECT_EQ(context->Count(), 0) << context->Name();
    EXPECT_FALSE(building->IsEnabled());
    EXPECT_EQ(GetEntityWithId(c.building, 5), nullptr);
    EXPECT_EQ(GetEntityWithLinkedColonistId(c.colonistsStats, 1), nullptr);
    // The first building after Reset counts as creation 0 again, not as a continuation of the
    // earlier two.
    EXPECT_EQ(c.building.CreateEntity()->CreationIndex(), 0);
    // The world works on: its indices follow the new entities.
    c.building.CreateEntity()->Add<IdComponent>(int64_t{5});
    // Id 5 was held before Reset. An entry left over from then would have made the Add above throw
    // as a duplicate.
    EXPECT_NE(GetEntityWithId(c.building, 5), nullptr);
}

} // namespace
} // namespace game
