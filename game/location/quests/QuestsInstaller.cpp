/*
 * Binds the quest configuration, row progress, quest service and follow service as singles,
 * provided that the location has a configuration.
 */
#include "game/location/quests/QuestsInstaller.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/location/quests/QuestFollowService.h"
#include "game/meta/quests/QuestService.h"
#include "game/meta/quests/QuestVisualProgressService.h"
#include "game/meta/quests/QuestsConfigProvider.h"

namespace game {

void QuestsInstaller::InstallBindings(eng::di::Container& container) {
    const auto location = container.TryResolve<const LocationConfig>();
    // The quest service needs the location id, so without a configuration none of the bindings is
    // made and later lookups of them find nothing from here.
    if (!location) {
        eng::Log::Error("The quests are not bound: the location has no configuration");
        return;
    }
    // The quest assets are loaded now, during installation; without an asset database the provider
    // starts from an empty list.
    const auto assets = container.TryResolve<eng::assets::AssetDatabase>();
    container.Bind<QuestsConfigProvider>()
        .As<IQuestsConfigProvider, eng::rx::IDisposable>()
        .AsSingle()
        .WithArguments(&container, assets ? QuestsConfigProvider::Load(*assets) : QuestsList());
    container.Bind<QuestVisualProgressService>().As<IQuestVisualProgressService>().AsSingle();
    container.Bind<QuestService>()
        .As<IQuestService, eng::di::IInitializable, eng::rx::IDisposable>()
        .AsSingle()
        .WithArguments(QuestServiceLocationId{location->LocationId()});
    // The container is passed explicitly because the follow service creates its handlers from it
    // in Initialize.
    container.Bind<QuestFollowService>()
        .As<IQuestFollowService, eng::di::IInitializable>()
        .AsSingle()
        .WithArguments(&container);
}

} // namespace game
