#include "game/board/model/BoardService.h"

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/json/Serializer.h"
#include "game/board/model/MergeElementSerializationHandler.h"

namespace game {
namespace {

// Runs the work in the next Update pump's continuations: this frame's when the pump has not begun.
eng::async::Task<> AtNextUpdate(std::function<void()> work) {
    auto next = eng::async::NextFrame();
    co_await next;
    work();
}

// Why a saved board cannot stand for the board of that id; empty when it can.
std::string Fault(const BoardModelSerializable& saved, const std::string& boardId) {
    const auto& board = saved.BoardConfig;
    if (!board) return "no BoardConfig";
    if (board->BoardId != boardId) return "it holds the board '" + eng::Excerpt(board->BoardId) + "'";
    if (saved.Key.BoardId() != boardId)
        return saved.Key.BoardId().empty()
                   ? "no Key"
                   : "its Key names the board '" + eng::Excerpt(saved.Key.BoardId()) + "'";
    if (board->Columns <= 0 || board->Lines <= 0)
        return "a " + std::to_string(board->Columns) + " x " + std::to_string(board->Lines) + " board";
    const int64_t count = static_cast<int64_t>(board->Columns) * board->Lines;
    if (static_cast<int64_t>(board->Cells.size()) != count)
        return std::to_string(board->Cells.size()) + " cells for a " + std::to_string(board->Columns) +
               " x " + std::to_string(board->Lines) + " board";
    for (size_t i = 0; i < board->Cells.size(); ++i)
        if (board->Cells[i].Id != static_cast<int>(i))
            return "the cell at " + std::to_string(i) + " has the id " + std::to_string(board->Cells[i].Id);
    return {};
}

// The board's read model. Cells whose element object is the one the previous read model was made
// from keep that read model's cell, and an unchanged generator its read model: a board changed in a
// few cells publishes without converting the others.
std::shared_ptr<const BoardConfigDto> ReadModel(const BoardConfigSerializable& board,
                                                const BoardConfigSerializable* before,
                                                const BoardConfigDto* published) {
    if (!before || !published || before == &board || before->Cells.size() != board.Cells.size() ||
        published->Cells().size() != board.Cells.size())
        return board.ToDto();
    std::vector<std::shared_ptr<BoardCellDto>> cells;
    cells.reserve(board.Cells.size());
    for (size_t i = 0; i < board.Cells.size(); ++i) {
        const BoardCellSerializable& cell = board.Cells[i];
        const BoardCellSerializable& old = before->Cells[i];
        const auto& kept = published->Cells()[i];
        if (kept && cell.Id == old.Id && cell.Element == old.Element)
            cells.push_back(kept);
        else
            cells.push_back(cell.ToDto());
    }
    auto generator = board.GeneratorConfig == before->GeneratorConfig
                         ? published->GeneratorConfig()
                         : (board.GeneratorConfig ? board.GeneratorConfig->ToDto() : nullptr);
    return std::make_shared<BoardConfigDto>(board.BoardId, board.Columns, board.Lines, board.Level,
                                            std::move(generator), std::move(cells));
}

} // namespace

BoardService::BoardService(std::shared_ptr<IBoardConfigProvider> boardConfigProvider,
                           std::shared_ptr<IDataManager> dataManager,
                           std::shared_ptr<IElementsConfigProvider> elementsConfigProvider,
                           std::shared_ptr<IActiveBuildingsGUIDProvider> activeBuildingsGUIDProvider,
                           LocationIdWrapper locationId)
    : _boardConfigProvider(std::move(boardConfigProvider)), _dataManager(std::move(dataManager)),
      _elementsConfigProvider(std::move(elementsConfigProvider)),
      _activeBuildings(std::move(activeBuildingsGUIDProvider)), _locationId(locationId.Value()) {
    // Saved boards are read with the data manager's shared settings, which need the component
    // converter; the board installers add it too, and it is added once.
    MergeElementSerializationHandler::Install(*_dataManager);
    const std::vector<BoardKey> active = _activeBuildings->GUIds().Items();
    for (const BoardKey& key : active)
        LoadActiveBoard(key);
    _activeBuildings->GUIds()
        .ObserveAdd()
        .Subscribe(
            [this](const eng::rx::CollectionAddEvent<BoardKey>& added) { LoadActiveBoard(added.value); })
        .AddTo(_disposables);
    // A board changed this frame goes into any commit made before its own write: a completed order
    // never reaches the disk without its elements gone from the board.
    _withEachFlush = _dataManager->BeforeSave([this] { WritePending(); });
}

BoardService::~BoardService() { Dispose(); }

std::string BoardService::StorageKey(const std::string& locationId, const std::string& boardId) {
    return KeyPrefix + locationId + "_" + boardId;
}

void BoardService::LoadActiveBoard(const BoardKey& key) {
    const std::string& boardId = key.BoardId();
    if (std::optional<BoardModelSerializable> saved = GetModel(boardId)) {
        _model.BoardConfigs.emplace_back(BoardKey(boardId), saved->BoardConfig);
        UpdateBoard(saved->BoardConfig);
        return;
    }
    if (const auto designer = _boardConfigProvider->GetDeafultConfig(boardId))
        UpdateBoard(designer->ToSerializable());
}

eng::json::Result<BoardModelSerializable> BoardService::ReadSaved(std::string_view text,
                                                                  const std::string& boardId) {
    auto read = eng::json::Deserialize<BoardModelSerializable>(text, IDataManager::SerializeSettings());
    if (!read) return read;
    const std::string fault = Fault(read.Value(), boardId);
    if (fault.empty()) return read;
    return eng::json::Result<BoardModelSerializable>::Failure(fault);
}

std::optional<BoardModelSerializable> BoardService::GetModel(const std::string& boardId) {
    const std::string key = StorageKey(_locationId, boardId);
    const StoredText stored = StoredText::Read(*_dataManager, key);
    if (stored.kind == StoredText::Kind::Missing) return std::nullopt;
    std::string fault = StoredText::WrongKindReason;
    if (stored.kind == StoredText::Kind::Text && stored.text.empty()) {
        fault = "a blank text";
    } else if (stored.kind == StoredText::Kind::Text) {
        auto read = ReadSaved(stored.text, boardId);
        if (read) return std::move(read).Value();
        fault = read.Error();
    }
    // Kept aside before the designer board is written over the key.
    eng::Log::Error(
        "Saved board {0} cannot be read ({1}); copied to {0}{2}, the board starts from its designer asset",
        key, fault, CorruptSuffix);
    StoredText::CopyAside(*_dataManager, key, stored.text);
    return std::nullopt;
}

std::shared_ptr<IBoardService::BoardProperty> BoardService::LoadBoard(const std::string& defaultBoardId) {
    if (!Contains(_model, defaultBoardId)) {
        const auto designer = _boardConfigProvider->GetDeafultConfig(defaultBoardId);
        if (!designer) return nullptr;
        AddBoard(_model, designer->ToSerializable());
        Publish(defaultBoardId);
    }
    const auto it = _configs.find(BoardKey(defaultBoardId));
    return it == _configs.end() ? nullptr : it->second;
}

void BoardService::UpdateBoard(std::shared_ptr<BoardConfigSerializable> board) {
    if (!board || board->BoardId.empty()) {
        eng::Log::Error("UpdateBoard: a board without a board id is not kept");
        return;
    }
    const std::string boardId = board->BoardId;
    if (!Contains(_model, boardId)) {
        // The board enters the model as it was given: what the caller changed is kept and written.
        AddBoard(_model, std::move(board));
        Save(boardId);
        Publish(boardId);
        return;
    }
    game::UpdateBoard(_model, std::move(board));
    Publish(boardId);
    RequestSave(boardId);
}

void BoardService::Publish(const std::string& boardId) {
    const auto board = GetByKey(_model, boardId);
    if (!board) return;
    const BoardKey key(boardId);
    auto& property = _configs[key];
    auto& before = _publishedFrom[key];
    std::shared_ptr<const BoardConfigDto> readModel =
        ReadModel(*board, before.get(), property ? property->Value().get() : nullptr);
    before = board;
    if (!property) {
        property = std::make_shared<Property>(std::move(readModel));
        return;
    }
    // A watcher that throws must not keep the board from being saved.
    try {
        property->SetValue(std::move(readModel));
    } catch (const std::exception& e) {
        eng::Log::Exception(e, "Board " + boardId + " watcher");
    }
}

void BoardService::RequestSave(const std::string& boardId) {
    if (!eng::App::HasCurrent()) {
        // No frame loop to wait for.
        _updateRequests.erase(boardId);
        Save(boardId);
        return;
    }
    const int64_t frame = eng::async::NextFramePump();
    const auto [request, added] = _updateRequests.try_emplace(boardId, frame);
    // A write already waits for that pump: it writes this update as well.
    if (!added && request->second == frame) return;
    request->second = frame;
    eng::async::Forget(AtNextUpdate([this, alive = std::weak_ptr<bool>(_alive), boardId, frame] {
        if (!alive.expired()) SaveIfDue(boardId, frame);
    }));
}

void BoardService::SaveIfDue(const std::string& boardId, int64_t frame) {
    const auto it = _updateRequests.find(boardId);
    // Written already (with a flush), or a later update asked for a later pump, whose write is its own.
    if (it == _updateRequests.end() || it->second != frame) return;
    _updateRequests.erase(it);
    Save(boardId);
}

void BoardService::WritePending() {
    const auto pending = std::exchange(_updateRequests, {});
    for (const auto& request : pending)
        Save(request.first, false);
}

void BoardService::Save(const std::string& boardId, bool flush) {
    for (const BoardModelSerializable& entry : _model.BoardConfigs) {
        if (entry.Key.BoardId() != boardId) continue;
        const std::string key = StorageKey(_locationId, boardId);
        const auto text = _saveTexts[boardId].Write(entry, MergeElementSerializationHandler::Settings());
        if (!text) {
            // Nothing is written: the stored board stays as it was rather than being corrupted.
            eng::Log::Error(IDataManager::ObjectErrorPrefix + key + ": " + text.Error());
            return;
        }
        _dataManager->SetString(key, text.Value(), flush);
        return;
    }
}

void BoardService::Dispose() {
    _withEachFlush.Disconnect();
    _disposables.Dispose();
    const auto pending = std::exchange(_updateRequests, {});
    for (const auto& request : pending)
        Save(request.first);
}

} // namespace game
