#pragma once
// IBoardService for one location scene.
//
// Where a board comes from: the boards of the active buildings are loaded when the service is made
// and when a key is added later (removals are not followed; a loaded board stays loaded): the saved
// form when there is one, else the designer asset. Each board is one storage entry,
// "Location_Board_" + location id + "_" + board id (BoardSaveModel.h gives the JSON), written through
// the progress data manager with an immediate flush.
//
// UpdateBoard takes the board as it is: its elements must not be changed afterwards (change a copy).
// A board the model already holds is replaced and published at once, and written on
// the next Update pump of the frame loop, once, holding the last state of that board. A board the
// model does not hold yet enters it as given and is written at once (so the first start writes the
// designer boards at once).
//
// A saved text that cannot be read, or that does not describe a whole board of its id (its Key and
// its board's id, size, cell list in id order), or an entry that is blank or not a text at all, is
// outside input gone bad (a board is written whole from the first start): one error line naming the
// key, the value copied aside under the key + ".corrupt" (flushed), and the board starts from its
// designer asset.
//
// Dispose ends the watch of the active buildings and writes the boards whose write was pending, so
// no update is lost when the scene goes away.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/board/model/BoardSaveModel.h"
#include "game/board/model/BoardSaveText.h"
#include "game/board/model/IBoardConfigProvider.h"
#include "game/board/model/IBoardService.h"
#include "game/board/model/IElementsConfigProvider.h"
#include "game/board/model/LocationIdWrapper.h"
#include "game/foundation/contracts/IActiveBuildingsGUIDProvider.h"
#include "game/foundation/data/IDataManager.h"
#include "game/foundation/data/StoredText.h"

namespace game {

class BoardService final : public IBoardService, public eng::rx::IDisposable {
public:
    using Inject = eng::di::Deps<IBoardConfigProvider, IDataManager, IElementsConfigProvider,
                                 IActiveBuildingsGUIDProvider>;
    BoardService(std::shared_ptr<IBoardConfigProvider> boardConfigProvider,
                 std::shared_ptr<IDataManager> dataManager,
                 std::shared_ptr<IElementsConfigProvider> elementsConfigProvider,
                 std::shared_ptr<IActiveBuildingsGUIDProvider> activeBuildingsGUIDProvider,
                 LocationIdWrapper locationId);
    ~BoardService() override;
    BoardService(const BoardService&) = delete;
    BoardService& operator=(const BoardService&) = delete;

    [[nodiscard]] std::shared_ptr<BoardProperty> LoadBoard(const std::string& defaultBoardId) override;
    void UpdateBoard(std::shared_ptr<BoardConfigSerializable> board) override;
    void Dispose() override;

    // The storage key of a board of a location.
    [[nodiscard]] static std::string StorageKey(const std::string& locationId, const std::string& boardId);

    static constexpr const char* KeyPrefix = "Location_Board_";
    static constexpr const char* CorruptSuffix = StoredText::CorruptSuffix;

    // A saved board's text read as the board of boardId, or the reason it is not one. Reads with
    // the shared settings (the element components' converter installed).
    [[nodiscard]] static eng::json::Result<BoardModelSerializable> ReadSaved(std::string_view text,
                                                                             const std::string& boardId);

private:
    using Property = eng::rx::ReactiveProperty<std::shared_ptr<const BoardConfigDto>>;

    void LoadActiveBoard(const BoardKey& key);
    // The saved board, none when there is no usable entry.
    [[nodiscard]] std::optional<BoardModelSerializable> GetModel(const std::string& boardId);
    void Publish(const std::string& boardId);
    void RequestSave(const std::string& boardId);
    // The write waiting for the Update pump of `frame`: the board is written when its latest update
    // asked for that pump.
    void SaveIfDue(const std::string& boardId, int64_t frame);
    void Save(const std::string& boardId, bool flush = true);
    // Writes the boards whose write is pending into the flush that is starting.
    void WritePending();

    std::shared_ptr<IBoardConfigProvider> _boardConfigProvider;
    std::shared_ptr<IDataManager> _dataManager;
    std::shared_ptr<IElementsConfigProvider> _elementsConfigProvider;
    std::shared_ptr<IActiveBuildingsGUIDProvider> _activeBuildings;
    std::string _locationId;
    BoardSaveModel _model;
    std::unordered_map<BoardKey, std::shared_ptr<Property>> _configs;
    // The saved form each published read model was made from: a cell whose element object is still
    // the same keeps its read-model cell (elements handed to UpdateBoard are not changed afterwards).
    std::unordered_map<BoardKey, std::shared_ptr<const BoardConfigSerializable>> _publishedFrom;
    // Board id -> its text as last written, made again only for the cells that changed.
    std::unordered_map<std::string, BoardSaveText> _saveTexts;
    // Board id -> the frame whose Update pump writes its latest update, while the write is pending.
    // Updates that ask for the same pump share one waiting write.
    std::unordered_map<std::string, int64_t> _updateRequests;
    eng::rx::CompositeDisposable _disposables;
    eng::Connection _withEachFlush;
    // Lets a posted write see that this service is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace game
