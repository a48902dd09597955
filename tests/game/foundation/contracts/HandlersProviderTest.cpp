/*
 * Checks that Handle looks up a handler by type and runs the action only if the building, the
 * handler and the action are all there.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "game/foundation/contracts/IHandlersProvider.h"

using namespace game;

namespace {
struct LevelHandler {
    int level = 3;
};
struct DirectionHandler {};

class FakeBuilding final : public IHandlersProvider {
public:
    LevelHandler level;

protected:
    // Matches the exact type only. The cast removes the const that this const method puts on
    // level, since callers get a handler they may change.
    void* FindHandler(const std::type_info& type) const override {
        return type == typeid(LevelHandler) ? const_cast<LevelHandler*>(&level) : nullptr;
    }
};
} // namespace

TEST(HandlersProviderTest, HandleCallsTheActionOnlyWithAnExistingHandler) {
    FakeBuilding building;
    int calls = 0;
    HandlersProviderExtensions::Handle<LevelHandler>(&building, [&](LevelHandler& h) { calls += h.level; });
    HandlersProviderExtensions::Handle<DirectionHandler>(&building, [&](DirectionHandler&) { ++calls; });
    HandlersProviderExtensions::Handle<LevelHandler>(nullptr, [&](LevelHandler&) { ++calls; });
    HandlersProviderExtensions::Handle<LevelHandler>(&building, {});
    // Only the first call adds its 3; the missing handler, the null building and the empty action
    // add nothing.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(building.GetHandler<DirectionHandler>(), nullptr);
}
