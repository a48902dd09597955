#pragma once
// The board opening tutorial, after the sawmill is built: the camera flies to the sawmill, a tap
// opens its board, the hand leads two merges of lumber up their chain, the generator is tapped for
// a piece of lumber in a chosen cell, and an order is filled; "BoardOpenTutorial" is stored then
// and published a second later. Each finished step is kept under "--board-tutorial-progress-" so
// that a start after leaving the game goes on at the first unfinished step (the sawmill's board is
// opened again every time). A stored record that cannot be read counts as no step done.
//
// While it runs the sawmill's board takes only the drags and the generator output of the current
// step; the restrictions are lifted when the tutorial ends, and on any stop. It limits the meta
// game (orders only for the fireplace, no quest, no daily task) and stops the clock; after a
// normal end both stay as they are and the handler stays, hidden, until the scene goes. A failure
// (no board picture or no board: "No board exists"; a missing camera or building...) is one error
// line; then the whole stop runs and the settlement is given back (limits and clock), unmarked.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/di/DepsWithContainer.h"
#include "game/tutorials/board/BoardLookup.h"
#include "game/tutorials/board/ComponentTutorialHandler.h"
#include "game/tutorials/board/TutorialStepProgress.h"
#include "game/tutorials/board_open/BoardOpen_UITutorial.h"
#include "game/tutorials/presentation/TutorialLimits.h"

namespace eng::assets {
class AssetDatabase;
}

namespace game {

class IBoardService;
class IEcsContext;
class ITaskService;
class ITutorialContextAffector;
struct LocationConfig;

class BoardOpen_TutorialHandler final : public ComponentTutorialHandler<BoardOpen_UITutorial> {
public:
    static constexpr const char* TemplateKey = "board-open-tutorial";
    static constexpr const char* ProgressKey = "--board-tutorial-progress-";
    static constexpr const char* firePlaceKey = "b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]";
    static constexpr const char* BoardKey = "Board_1a9c7800-6a46-4d63-a97b-3e9aeb65c1fd";
    static constexpr const char* BoardImageKey = "board-raw-image";
    static constexpr const char* GeneratorKey = "sawmill-generator";
    static constexpr const char* OrdersKey = "orders-container";
    static constexpr const char* CameraDragKey = "camera-drag-controller";
    static constexpr const char* CameraKey = "location-common-vcamera";
    static constexpr double ViewDelaySeconds = 1.0;
    static constexpr double OpenFieldHoldSeconds = 0.5;
    static constexpr float CameraFlightSeconds = 0.5f;
    static constexpr double HintHoldSeconds = 0.5;
    static constexpr double AfterStepHoldSeconds = 0.3;
    static constexpr double PublishDelaySeconds = 1.0;
    // The cells of the two merges: 24 onto 17, then 17 onto 25; the generator's output into 17.
    static constexpr int FirstFrom = 24;
    static constexpr int FirstTo = 17;
    static constexpr int SecondTo = 25;

    // ---- template data ------------------------------------------------------------------------
    std::string buildingKey;
    eng::Vector3 cameraOffset{};

    using InjectMethod = eng::di::DepsWithContainer<IBoardService, ITaskService>;
    void Construct(std::shared_ptr<IBoardService> boardService, std::shared_ptr<ITaskService> taskService,
                   eng::di::Container& container);

    [[nodiscard]] const std::vector<int>& Passed() const { return _passed.Steps(); }
    void MarkPassed(int part) { _passed.MarkPassed(part); }

    // The handler's template under TemplateKey (the sawmill), and its view's.
    static void Register(const eng::assets::AssetDatabase& assets);

protected:
    void BeforeFlow() override { _passed.Load(); }
    eng::async::Task<> ShowTutorial() override;
    void OnStop() override;

private:
    eng::async::Task<> ShowClickOnSawmill(int step);
    eng::async::Task<> OpenField();
    eng::async::Task<> Result1(int step);
    eng::async::Task<> Result2(int step);
    eng::async::Task<> Result3(int step);
    eng::async::Task<> Result4(int step);
    // Until the sawmill's board holds element in cell; then the step's event and a short hold.
    eng::async::Task<> WaitBoardCell(int cell, std::string element);
    eng::async::Task<> HoldAfterStep();

    [[nodiscard]] eng::GameObject* Linked(const std::string& key) const;
    [[nodiscard]] eng::GameObject& RequireLinked(const std::string& key) const;
    [[nodiscard]] BoardOpen_UITutorial& Ui() const;
    [[nodiscard]] IBoardTutorial& Board() const;
    // The hand's anchors over the merge cells of the board picture.
    void PlaceHandAnchors(eng::GameObject& boardImage) const;
    // Every cell takes taps and drops again and the generator makes what it likes.
    void LiftBoardRestrictions() const;

    std::shared_ptr<IBoardService> _boardService;
    std::shared_ptr<ITaskService> _taskService;
    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<ITutorialContextAffector> _affector;
    TutorialStepProgress _passed{nullptr, ProgressKey};
    TutorialLimits _limits;
    BoardRef _boardView;
    int _currentStep = 0;
    bool _limitsSet = false;
    bool _finished = false;
};

} // namespace game
