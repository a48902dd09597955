#pragma once
// What a building panel's model offers its widgets: a widget tests the model for the interface it
// needs and does nothing without it.
#include <string>

namespace game {

class IPanelModel {
public:
    virtual ~IPanelModel() = default;
};

class IBuildingIdProvidable : public virtual IPanelModel {
public:
    [[nodiscard]] virtual const std::string& BuidlingID() const = 0; // the building key
};

class IBoardIdProvidable : public virtual IPanelModel {
public:
    [[nodiscard]] virtual const std::string& BoardID() const = 0; // the board the panel shows
};

class IOrderBoardIdProvidable : public virtual IPanelModel {
public:
    [[nodiscard]] virtual const std::string& BoardID() const = 0; // the board of the orders strip
};

// The merge table's model: its building and that building's board.
class BuildingViewModel final : public IBuildingIdProvidable,
                                public IBoardIdProvidable,
                                public IOrderBoardIdProvidable {
public:
    BuildingViewModel(std::string buildingId, std::string boardId)
        : _buildingId(std::move(buildingId)), _boardId(std::move(boardId)) {}
    [[nodiscard]] const std::string& BuidlingID() const override { return _buildingId; }
    [[nodiscard]] const std::string& BoardID() const override { return _boardId; }

private:
    std::string _buildingId;
    std::string _boardId;
};

} // namespace game
