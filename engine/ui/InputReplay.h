#pragma once
// Plays a scripted list of actions, frame by frame, so headless runs and the window can be played
// by a script as a developer plays them: pointer actions through the event system, actions of the
// debug console, key presses. The script is JSON:
//
//   [
//     {"at": 1.0, "tap": [540, 960]},                          // screen pixels, origin bottom-left
//     {"at": 2.5, "tap": "Canvas/Popup/OkButton"},             // an object by its name path
//     {"at": 4.0, "drag": {"from": "Board/Cell", "to": [300, 400], "duration": 0.5}},
//     {"at": 5.0, "console": ["Boards", "Open <building key>"]}, // category and action, as shown
//     {"at": 6.0, "key": "F1"},                                // a key by its SDL name
//     {"at": 7.0, "picture": "merge_burst"}                    // a picture of the screen, so named
//   ]
//
// A console action or a key press (its key released at once) takes effect in the frame it falls
// due; one the console does not list then is an error line and the script goes on. A picture is
// of the frame it falls due in, taken by whoever the replay hands it to (a run that takes
// pictures); with no one, it is nothing.
// "at" is in real seconds from the replay's start; actions run one after another in that order
// (one that falls due while another runs waits for it). A tap is a finger down in one frame and up
// in the next; a drag goes down at "from", moves every frame along the straight line and goes up
// at "to" once "duration" (default 0.3 s) has passed. A name path starts at a root object of a
// loaded scene and names one child per step; it is looked up when the action starts, and taps the
// centre of the object's interface rectangle, or the screen point of its position (of its box
// collider's centre when it has one) through the highest camera drawing to the screen that sees it,
// or else through a camera drawing into a texture, at the point of the interface image on the
// screen that shows that texture (the board's cells: "BoardView/Elements/Cell 24").
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace eng {

class App;
class GameObject;

struct ReplayPoint {
    std::optional<Vector2> screen; // set for a screen point
    std::string path;              // set for a name path
};

struct ReplayAction {
    enum class Kind { Tap, Drag, Console, Key, Picture };
    Kind kind = Kind::Tap;
    double at = 0;
    ReplayPoint from; // the tap's point, or where the drag starts
    ReplayPoint to;   // where the drag ends
    double duration = 0.3;
    std::string category; // Console: the category, and the action's name
    std::string name;     // Key: the key's name; Picture: the picture's name
};

class InputReplay {
public:
    static constexpr int PointerId = 0;

    // Null with an error line (naming source and entry) when the script is malformed.
    [[nodiscard]] static std::optional<std::vector<ReplayAction>> Parse(std::string_view json,
                                                                        std::string_view source);
    [[nodiscard]] static std::optional<std::vector<ReplayAction>> Load(const std::filesystem::path& file);

    // Plays the actions in the App's Input stage from the next frame on.
    InputReplay(App& app, std::vector<ReplayAction> actions);

    [[nodiscard]] bool Finished() const { return _next >= _actions.size() && !_active; }

    // Who takes the pictures the script asks for, given each picture's name as it falls due.
    void SetPictureTaker(std::function<void(const std::string&)> take) { _picture = std::move(take); }

    // The object a name path names, or null.
    [[nodiscard]] static GameObject* FindByPath(std::string_view path);
    // Where a tap on the object lands on the screen; null when no screen-space rectangle or camera
    // shows it.
    [[nodiscard]] static std::optional<Vector2> ScreenPointOf(const GameObject& object);

private:
    struct Active {
        size_t index;
        Vector2 from;
        Vector2 to;
        double started;
        bool down;
    };

    void Tick();
    [[nodiscard]] std::optional<Vector2> Resolve(const ReplayPoint& point, size_t index) const;
    void Start(size_t index, double now);
    void Continue(double now);

    App* _app;
    std::vector<ReplayAction> _actions;
    size_t _next = 0;
    std::optional<Active> _active;
    double _origin;
    Connection _input;
    std::function<void(const std::string&)> _picture;
};

} // namespace eng
