/*
 * Checks when a scene object can be looked up by its key in the global registry: from creation to
 * destruction, or only while it is active and enabled, depending on the register type. The tests
 * build identifiers through the fixture, change or destroy their objects, and ask the registry
 * again. Destruction is followed by a frame before the lookup, because it does not take effect at
 * once.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "tests/support/SceneTestUtil.h"

using game::GameObjectIdentifier;
using game::InstanceKeyProvider;
using game::RegisterType;

namespace {

// The registry is global for the run; every key here is used by one test only, and every
// identifier leaves it when the fixture's scenes go away.
class GameObjectIdentifierTest : public ::testing::Test {
protected:
    // The build scope holds back the component's creation step until the fields are set. Without
    // it the identifier would register before it had its key, since AddComponent comes first.
    InstanceKeyProvider& MakeIdentifier(eng::GameObject& object, std::string key, RegisterType type,
                                        bool staticIdentify = true) {
        eng::SceneManager::BuildScope build(f.scenes);
        auto& identifier = object.AddComponent<InstanceKeyProvider>();
        identifier.key = std::move(key);
        identifier.registerType = type;
        identifier.staticIdentify = staticIdentify;
        return identifier;
    }

    eng::test::SceneFixture f;
};

} // namespace

TEST_F(GameObjectIdentifierTest, AnIdentifierThatIsNotStaticIsNeverRegistered) {
    for (const RegisterType type : {RegisterType::RegisterByAwake, RegisterType::RegisterByEnable}) {
        // The enum's number goes into the key, so the two passes do not share an entry.
        const std::string key = "local-only-" + std::to_string(static_cast<int>(type));
        eng::GameObject& object = f.Root(key);
        MakeIdentifier(object, key, type, false);
        EXPECT_EQ(GameObjectIdentifier::Get(key), nullptr);
        // Switching off and on would register a RegisterByEnable identifier again, so the flag has
        // to be honoured here as well as at creation.
        object.SetActive(false);
        object.SetActive(true);
        EXPECT_EQ(GameObjectIdentifier::Get(key), nullptr);
        EXPECT_FALSE(GameObjectIdentifier::Identifiers().ContainsKey(key));
    }
}

TEST_F(GameObjectIdentifierTest, RegisterByAwakeStaysFromCreationToDestruction) {
    eng::GameObject& object = f.Root("Gold HUD");
    const auto& identifier = MakeIdentifier(object, "gold-hud-awake", RegisterType::RegisterByAwake);
    EXPECT_EQ(GameObjectIdentifier::Get("gold-hud-awake"), &object);
    const auto* entry = GameObjectIdentifier::Identifiers().Find("gold-hud-awake");
    ASSERT_NE(entry, nullptr);
    // The entry holds the identifier component, while Get on the registry hands out the game
    // object that carries it.
    EXPECT_EQ(entry->Get(), &identifier);

    object.SetActive(false);
    EXPECT_EQ(GameObjectIdentifier::Get("gold-hud-awake"), &object) << "inactive objects stay findable";
    eng::Destroy(&object);
    f.Frame();
    EXPECT_EQ(GameObjectIdentifier::Get("gold-hud-awake"), nullptr);
}

TEST_F(GameObjectIdentifierTest, RegisterByEnableFollowsTheObjectsActivity) {
    eng::GameObject& parent = f.Root("Orders");
    eng::GameObject& object = parent.CreateChild("Container");
    auto& identifier = MakeIdentifier(object, "orders-container-enable", RegisterType::RegisterByEnable);
    EXPECT_EQ(GameObjectIdentifier::Get("orders-container-enable"), &object);

    // The parent is switched, not the object itself: activity is inherited, so the child's
    // identifier has to leave and return with it.
    parent.SetActive(false);
    EXPECT_EQ(GameObjectIdentifier::Get("orders-container-enable"), nullptr);
    parent.SetActive(true);
    EXPECT_EQ(GameObjectIdentifier::Get("orders-container-enable"), &object);
    // Disabling just the component has the same effect as deactivating the object.
    identifier.SetEnabled(false);
    EXPECT_EQ(GameObjectIdentifier::Get("orders-container-enable"), nullptr);
    identifier.SetEnabled(true);
    EXPECT_EQ(GameObjectIdentifier::Get("orders-container-enable"), &object);
    eng::Destroy(&parent);
    f.Frame();
    // Asks for the entry itself, which must be gone and not merely point at a dead object.
    EXPECT_FALSE(GameObjectIdentifier::Identifiers().ContainsKey("orders-container-enable"));
}

TEST_F(GameObjectIdentifierTest, WithTwoIdentifiersOfOneKeyTheLaterWinsAndEitherDestructionRemovesIt) {
    for (const bool destroyLater : {false, true}) {
        SCOPED_TRACE(destroyLater ? "the later one destroyed" : "the earlier one destroyed");
        // The survivor of the first pass stays in the scene during the second, so each pass needs
        // its own key.
        const std::string key = std::string("duplicate-") + (destroyLater ? "later" : "earlier");
        eng::GameObject& earlier = f.Root("Earlier");
        eng::GameObject& later = f.Root("Later");
        MakeIdentifier(earlier, key, RegisterType::RegisterByAwake);
        MakeIdentifier(later, key, RegisterType::RegisterByAwake);
        EXPECT_EQ(GameObjectIdentifier::Get(key), &later);

        // Removal goes by key and does not look at who holds the entry. Destroying the earlier
        // object therefore removes the entry that points to the later one, and the survivor does
        // not register again.
        eng::Destroy(destroyLater ? &later : &earlier);
        f.Frame();
        EXPECT_EQ(GameObjectIdentifier::Get(key), nullptr) << "the survivor is not found any more";
    }
}

TEST_F(GameObjectIdentifierTest, UnknownKeysAndIdentifiersOfUnloadedScenesAreNotFound) {
    EXPECT_EQ(GameObjectIdentifier::Get("never-registered"), nullptr);

    // The callback builds the scene's content when it is loaded, so nothing is registered under
    // this key before LoadSceneAsync has done its work.
    eng::test::ScopedScene level("IdentifierLevel", [&](eng::Scene& scene) {
        eng::GameObject& root = scene.CreateRoot("Board image");
        auto& identifier = root.AddComponent<InstanceKeyProvider>();
        identifier.key = "board-raw-image-level";
        identifier.staticIdentify = true;
    });
    auto load = f.scenes.LoadSceneAsync("IdentifierLevel");
    f.Frame();
    ASSERT_NE(GameObjectIdentifier::Get("board-raw-image-level"), nullptr);
    auto unload = f.scenes.UnloadSceneAsync(load.Result());
    f.Frames(2);
    // Stops here if the unload is still running, as the lookup below would then say nothing about
    // unloaded scenes.
    ASSERT_TRUE(unload.IsCompleted());
    EXPECT_EQ(GameObjectIdentifier::Get("board-raw-image-level"), nullptr);
}
