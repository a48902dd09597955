#pragma once
// A board component of the scene (what the board tutorials find) that writes down the
// restrictions it is given instead of applying them.
#include <optional>
#include <string>
#include <vector>

#include "game/board/view/BoardBehaviour.h"

namespace game::test {

class RecordingBoardBehaviour final : public BoardBehaviour {
public:
    void AssingClickWhitelist(std::optional<std::vector<int>> ids) override {
        journal.push_back(ids ? "click list" : "click free");
    }
    void AssignMoveWhiteList(std::optional<std::vector<int>> ids) override {
        journal.push_back(ids ? "move list" : "move free");
    }
    void AssignGeneratorWhiteList(GeneratorWhiteList elements) override {
        journal.push_back(elements.empty() ? "generator free" : "generator list");
    }
    void UpdateLockView() override { journal.push_back("lock view"); }

    std::vector<std::string> journal;
};

} // namespace game::test
