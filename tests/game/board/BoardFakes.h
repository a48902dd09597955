/*
 * Gives the board tests in-memory replacements for storage, config lookup and random numbers, and
 * builders for designer data. The lookups answer straight from public vectors that a test fills,
 * so a change there shows on the next call. The builders nest: an element goes into a cell, cells
 * go into a board, and the board takes its generator from its first cell. The storage hands its
 * calls on to a MemoryStorage and keeps the write counts beside it.
 */
#pragma once
// Fakes and builders shared by the board tests.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/MemoryStorage.h"
#include "game/board/model/BoardConfig.h"
#include "game/board/model/ElementComponents.h"
#include "game/board/model/IBoardConfigProvider.h"
#include "game/board/model/IElementsChainProvider.h"
#include "game/board/model/IElementsConfigProvider.h"
#include "game/foundation/random/IRandomService.h"

namespace game::test {

// Memory storage that counts the string writes per key.
class CountingStorage final : public eng::KeyValueStorage {
public:
    [[nodiscard]] bool HasKey(std::string_view key) const override { return _inner.HasKey(key); }
    [[nodiscard]] int GetInt(std::string_view key, int def = 0) const override {
        return _inner.GetInt(key, def);
    }
    [[nodiscard]] float GetFloat(std::string_view key, float def = 0) const override {
        return _inner.GetFloat(key, def);
    }
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view def = {}) const override {
        return _inner.GetString(key, def);
    }
    // Integer writes are forwarded without a count; Writes covers strings and FloatWrites covers
    // floats.
    void SetInt(std::string_view key, int value) override { _inner.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override {
        ++_floatWrites[std::string(key)];
        _inner.SetFloat(key, value);
    }
    // Counts calls, not changes: storing the same text twice under a key makes Writes return 2.
    // Deleting the key does not lower the count.
    void SetString(std::string_view key, std::string_view value) override {
        ++_stringWrites[std::string(key)];
        _inner.SetString(key, value);
    }
    void DeleteKey(std::string_view key) override { _inner.DeleteKey(key); }
    void DeleteAll() override { _inner.DeleteAll(); }
    void Save() override { _inner.Save(); }

    // Uses find because operator[] would add an entry for a key never written, and cannot be
    // called in a const method.
    [[nodiscard]] int Writes(const std::string& key) const {
        const auto it = _stringWrites.find(key);
        return it == _stringWrites.end() ? 0 : it->second;
    }
    [[nodiscard]] int FloatWrites(const std::string& key) const {
        const auto it = _floatWrites.find(key);
        return it == _floatWrites.end() ? 0 : it->second;
    }
    [[nodiscard]] size_t FlushCount() const { return _inner.FlushCount(); }

private:
    eng::MemoryStorage _inner;
    std::map<std::string, int> _stringWrites;
    std::map<std::string, int> _floatWrites;
};

class FakeBoardConfigProvider final : public IBoardConfigProvider {
public:
    // The first match wins when two configs share an id, and an unknown id gives null. Entries are
    // dereferenced unchecked, so configs must hold no null pointer.
    [[nodiscard]] std::shared_ptr<const BoardConfigScriptable>
    GetDeafultConfig(std::string_view boardId) const override {
        for (const auto& config : configs)
            if (config->BoardId == boardId) return config;
        return nullptr;
    }
    // Hands out the live vector, so adding to configs while a caller loops over the result can
    // invalidate that loop.
    [[nodiscard]] const std::vector<std::shared_ptr<const BoardConfigScriptable>>&
    LoadAllConfigs() const override {
        return configs;
    }

    std::vector<std::shared_ptr<const BoardConfigScriptable>> configs;
};

class FakeChains final : public IElementsChainProvider {
public:
    // An element found in two chains gets the one added first; null means that no chain has it.
    [[nodiscard]] std::shared_ptr<const ElementsChain> FindChain(std::string_view elementId) const override {
        for (const auto& chain : chains)
            if (chain->Contains(elementId)) return chain;
        return nullptr;
    }

    std::vector<std::shared_ptr<const ElementsChain>> chains;
};

class NoElementsConfig final : public IElementsConfigProvider {
public:
    // The task is already complete and holds null, so for a caller no element has a designer
    // config.
    eng::async::Task<std::shared_ptr<const BoardElementScriptable>> GetElementConfig(std::string) override {
        return eng::async::Task<std::shared_ptr<const BoardElementScriptable>>::FromResult(nullptr);
    }
};

// Draws the queued integers in turn (then 0).
class QueuedRandom final : public IRandomService {
public:
    explicit QueuedRandom(std::deque<int> draws) : _draws(std::move(draws)) {}
    [[nodiscard]] int InitialSeed() const override { return 0; }
    [[nodiscard]] float Value() override { return 0; }
    // Draws come back as queued, with no check against the bounds, so a test must queue values
    // that fit. With 4 queued, Random(2, 6) gives 4, and a second such call gives the lower bound,
    // 2.
    [[nodiscard]] int Random(int minInclusive, int maxExclusive) override {
        // Recorded before the queue is looked at, so a test can check the bounds asked for even
        // when no draw is left.
        lastRange = {minInclusive, maxExclusive};
        if (_draws.empty()) return minInclusive;
        const int draw = _draws.front();
        _draws.pop_front();
        return draw;
    }
    // Neither takes a queued draw nor changes lastRange.
    [[nodiscard]] float Random(float minInclusive, float) override { return minInclusive; }
    void UpdateSeed(int) override {}
    [[nodiscard]] std::shared_ptr<IRandomService> CreateSubService() override { return nullptr; }

    std::pair<int, int> lastRange{0, 0};

private:
    std::deque<int> _draws;
};

// A designer element "KVL_" + name, draggable and clickable unless other components are given.
inline std::shared_ptr<BoardElementScriptable> MakeElement(std::string name,
                                                           MergeElementComponents components = {
                                                               std::make_shared<IsDraggableComponent>(),
                                                               std::make_shared<IsClickableComponent>()}) {
    auto element = std::make_shared<BoardElementScriptable>();
    element->ElementId = std::move(name);
    // A given list replaces the default pair rather than adding to it. The default is evaluated on
    // each call, so two elements do not share component objects.
    element->Components = std::move(components);
    return element;
}

inline BoardCellScriptable MakeCell(int id, std::shared_ptr<const BoardElementScriptable> element,
                                    MergeElementComponents modificators = {}) {
    return BoardCellScriptable{id, AssetRef<BoardElementScriptable>(std::move(element)),
                               std::move(modificators)};
}

inline std::shared_ptr<GeneratorConfigScriptable>
MakeGenerator(std::string name, std::shared_ptr<const BoardElementScriptable> emits) {
    auto generator = std::make_shared<GeneratorConfigScriptable>();
    generator->generatorID = std::move(name);
    generator->GeneratorsObjects.push_back({AssetRef<BoardElementScriptable>(std::move(emits)), 1.0f});
    // One model per generator level: capacity 10 at level 0 and 12 at level 1.
    generator->Models = {{10, 60}, {12, 50}};
    return generator;
}

// A 7 x 6 designer board with those cells and a generator of the first cell's element.
inline std::shared_ptr<BoardConfigScriptable> MakeBoard(std::string boardId,
                                                        std::vector<BoardCellScriptable> cells) {
    auto board = std::make_shared<BoardConfigScriptable>();
    board->BoardId = std::move(boardId);
    // Must run before the cells are moved away below, or front() would read a moved-from vector.
    // With no cells, or no element in the first one, GeneratorConfig keeps its default.
    if (!cells.empty() && cells.front().Element)
        board->GeneratorConfig =
            AssetRef<GeneratorConfigScriptable>(MakeGenerator("gen", cells.front().Element.Shared()));
    board->Cells = std::move(cells);
    return board;
}

} // namespace game::test
