#pragma once
// The merge board's services in a location scene's container, in this order (each a single
// instance of that container):
//
//   IAlreadyViewedElements, IAlreadyViewedElementsWritable    AlreadyViewedElements
//   IBoardConfigProvider                                       BoardConfigProvider
//   IBoardService, disposable                                  BoardService (location id)
//   IElementsChainProvider                                     ElementsChainProvider
//   IElementsConfigProvider, disposable                        ElementsConfigLoader
//   IBoardViewFactory, IBoardController, IBoardEffectsController   BoardDispatcher (view template)
//   IInstructionsProcessor                                     BoardProcessor
//   (GeneratorInstaller with the generators list)
//   const TemplateReference, id BoardViewTemplateId            the board view template
//
// The location id is that of the LocationConfig the container already holds. The board's other
// needs come from the location's installers: the device storage, the asset database, the progress
// data, the event buses, the energy provider and the active buildings' board keys.
#include <memory>

#include "engine/di/MonoInstaller.h"
#include "game/board/model/MergeElementsList.h"
#include "game/foundation/contracts/TemplateReference.h"

namespace game {

class BoardInstaller final : public eng::di::MonoInstaller {
public:
    static constexpr const char* BoardViewTemplateId = "BoardViewTemplate";

    void InstallBindings(eng::di::Container& container) override;

    // Scene data.
    TemplateReference boardViewTemplate;
    std::shared_ptr<const GeneratorsList> _generatorsList;
};

} // namespace game
