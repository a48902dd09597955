/*
 * Checks an identifier whose key is built from a GUID and a description. Creation fills in a blank
 * GUID, Regenerate replaces a stored one, and Validate logs which other objects carry the same
 * GUID. The registry tests show where this identifier differs from a plain one: with the default
 * register type it does not enter the registry at creation, yet its destruction still removes its
 * key.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/gui/identification/InstanceGuidProvider.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using game::GameObjectIdentifier;
using game::InstanceGuidProvider;
using game::RegisterType;

namespace {

// Takes lower-case hex digits in groups of 8-4-4-4-12, 36 characters with the hyphens. regex_match
// needs the whole text to fit, so surrounding blanks fail. The version and variant digits are not
// checked.
bool IsGuidText(const std::string& text) {
    static const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_match(text, form);
}

class InstanceGuidProviderTest : public ::testing::Test {
protected:
    // The fields are set inside the build scope, so creation sees the given guid and can tell
    // whether it is blank. staticIdentify is off by default, which keeps the tests that do not ask
    // for it out of the global registry.
    InstanceGuidProvider& MakeProvider(eng::GameObject& object, std::string guid,
                                       std::string description = {}, bool staticIdentify = false) {
        eng::SceneManager::BuildScope build(f.scenes);
        auto& provider = object.AddComponent<InstanceGuidProvider>();
        provider.guid = std::move(guid);
        provider.description = std::move(description);
        provider.staticIdentify = staticIdentify;
        return provider;
    }

    eng::test::SceneFixture f;
};

} // namespace

TEST_F(InstanceGuidProviderTest, ABlankGuidIsReplacedByAFreshOneAtCreation) {
    std::string previous;
    for (const char* blank : {"", "   ", "\t\n"}) {
        SCOPED_TRACE(std::string("guid '") + blank + "'");
        auto& provider = MakeProvider(f.Root("Sawmill"), blank, "sawmill");
        EXPECT_TRUE(IsGuidText(provider.guid)) << provider.guid;
        EXPECT_NE(provider.guid, previous) << "each provider gets its own";
        EXPECT_EQ(provider.Key(), provider.guid + "-[sawmill]");
        // Each guid is compared with the one before it, so a fixed replacement value would fail in
        // the second pass.
        previous = provider.guid;
    }
}

TEST_F(InstanceGuidProviderTest, AStoredGuidIsKeptAndRegenerateReplacesIt) {
    auto& provider = MakeProvider(f.Root("Board"), "3f2504e0-4f89-41d3-9a0c-0305e82c3301", "kitchen board");
    EXPECT_EQ(provider.Key(), "3f2504e0-4f89-41d3-9a0c-0305e82c3301-[kitchen board]");
    provider.Regenerate();
    EXPECT_TRUE(IsGuidText(provider.guid));
    EXPECT_NE(provider.guid, "3f2504e0-4f89-41d3-9a0c-0305e82c3301");
}

TEST_F(InstanceGuidProviderTest, RegisterByAwakeSkipsRegistrationAtCreationButDestructionRemovesTheKey) {
    const std::string guid = "0b8e2a54-7c41-4f7e-8d0a-6e3b9d1c2f40";
    eng::GameObject& object = f.Root("Building");
    const auto& provider = MakeProvider(object, guid, "hut", true);
    EXPECT_EQ(GameObjectIdentifier::Get(provider.Key()), nullptr);

    // Another identifier under the same key loses its entry when the provider goes.
    {
        eng::SceneManager::BuildScope build(f.scenes);
        auto& keyed = f.Root("Same key").AddComponent<game::InstanceKeyProvider>();
        // This identifier registers at creation, which puts an entry under the key that the
        // provider itself left empty.
        keyed.key = provider.Key();
        keyed.staticIdentify = true;
    }
    ASSERT_NE(GameObjectIdentifier::Get(provider.Key()), nullptr);
    eng::Destroy(&object);
    f.Frame();
    // The key is put together by hand, because the provider was destroyed in the frame above and
    // must not be asked for it.
    EXPECT_EQ(GameObjectIdentifier::Get(guid + "-[hut]"), nullptr);
}

TEST_F(InstanceGuidProviderTest, RegisterByEnableRegistersLikeAnyIdentifier) {
    eng::GameObject& object = f.Root("Board");
    InstanceGuidProvider* provider = nullptr;
    {
        eng::SceneManager::BuildScope build(f.scenes);
        // The guid is left blank on purpose: it has to be filled in before registration, or the
        // entry would sit under a key without it. The key is final only after the scope closes.
        provider = &object.AddComponent<InstanceGuidProvider>();
        provider->description = "board";
        provider->staticIdentify = true;
        provider->registerType = RegisterType::RegisterByEnable;
    }
    EXPECT_EQ(GameObjectIdentifier::Get(provider->Key()), &object) << "the fresh guid is in the key";
    object.SetActive(false);
    EXPECT_EQ(GameObjectIdentifier::Get(provider->Key()), nullptr);
}

TEST_F(InstanceGuidProviderTest, ValidateNamesOtherObjectsWithTheSameGuidInEveryOpenScene) {
    const std::string shared = "11111111-2222-4333-8444-555555555555";
    eng::GameObject& self = f.Root("Self");
    auto& checked = MakeProvider(self, shared);
    MakeProvider(self, shared); // a second provider on the same object is no duplicate
    // The twins cover two places a search could miss: an inactive child object, and an object
    // moved out of its scene by DontDestroyOnLoad.
    eng::GameObject& inactive = f.Root("Parent").CreateChild("Inactive twin");
    MakeProvider(inactive, shared);
    inactive.SetActive(false);
    eng::GameObject& persistent = f.Root("Persistent twin");
    MakeProvider(persistent, shared);
    f.scenes.DontDestroyOnLoad(persistent);
    auto& unique = MakeProvider(f.Root("Unique"), "99999999-8888-4777-8666-555555555555");

    eng::test::LogCapture log;
    checked.Validate();
    EXPECT_EQ(log.sink().Texts(eng::LogLevel::Error),
              (std::vector<std::string>{"Has duplicates: Inactive twin,Persistent twin"}));
    // Empties the sink, so that the counts below belong to the second Validate alone.
    log.sink().Clear();
    unique.Validate();
    EXPECT_EQ(log.Errors(), 0u);
    EXPECT_EQ(log.sink().Texts(eng::LogLevel::Info), (std::vector<std::string>{"No GUID duplications"}));
}
