#pragma once
// A player of the tutorial chain who reads the screen rather than a script, so that it can take the
// game over from whatever state it finds: a fresh install, or a game started again after a kill in
// the middle of any tutorial. Every half second of play, once its last gesture is through, it looks
// at the screen and does the first of these it finds:
//
//   - the privacy popup: accept;
//   - a merge hint (the hand gliding between two board cells): drag from the one cell to the other;
//   - a tutorial dialog's skip button: tap it;
//   - a pointing hand: tap where it stands still, or drag along the way it glides (a hand that
//     keeps pointing at a spot after two taps there asks for more: the player's own moves below
//     come first for a while);
//   - nothing pointed at for a while: a popup's action button (else, later, its close button); on an open
//     board, a done order card, else a drag of one of two like elements onto the other, else the
//     generator.
//
// Each gesture goes through the event system as the --input script's taps and drags do, and is
// written as one line to the standard output ("player: 402.1 s [VN_T_2] drag ..."), flushed, so
// that a watcher can stop the game right after a gesture of its choice.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/InputReplay.h"

namespace eng {
class App;
class GameObject;
} // namespace eng

namespace player {

class ChainPlayer {
public:
    // Seconds of play between two looks at the screen, after a gesture, and with nothing pointed
    // at before the player does something of its own.
    static constexpr double LookEvery = 0.5;
    static constexpr double AfterGesture = 1.0;
    static constexpr double IdleBeforeOwnMove = 8.0;
    // A popup is closed only after this long with nothing pointed at (a tutorial's hint may fade
    // in late over it).
    static constexpr double IdleBeforeClosing = 30.0;
    // The same point is tapped again only after this long: a hand that still points there then
    // was not taken.
    static constexpr double SameTapAgainAfter = 4.0;

    // After this many taps again on a spot the hand keeps pointing at, the player makes moves of its
    // own for OwnMovesSeconds.
    static constexpr int TapsBeforeOwnMoves = 2;
    static constexpr double OwnMovesSeconds = 12.0;

    explicit ChainPlayer(eng::App& app);

    // Called once a frame, after the frame ran.
    void Look();

    // The gestures made so far, and the line of the last one.
    [[nodiscard]] int Gestures() const { return _gestures; }
    [[nodiscard]] const std::string& LastLine() const { return _lastLine; }
    // The ids of the tutorials running now, by their handlers' objects.
    [[nodiscard]] static std::vector<std::string> RunningTutorials();

private:
    // Where a hand was seen, frame by frame.
    struct Sample {
        double time;
        eng::Vector2 at;
    };
    // A hand is followed for this long; a gap longer than GapSeconds between two sightings ends one
    // showing of it (a looping hand fades out and comes back at its start). A showing that moved
    // more than MovedPixels is a glide; a hand shown StillSeconds in one place points there.
    static constexpr double TrackSeconds = 6.0;
    static constexpr double GapSeconds = 0.25;
    static constexpr double StillSeconds = 1.2;
    static constexpr float MovedPixels = 30;

    void Track(double now);
    [[nodiscard]] static std::vector<Sample> LastRun(const std::vector<Sample>& samples);
    [[nodiscard]] static float Span(const std::vector<Sample>& samples);
    [[nodiscard]] static std::string Under(eng::Vector2 point);

    struct Gesture {
        eng::ReplayAction action;
        std::string what; // for the line
    };

    [[nodiscard]] std::optional<Gesture> Pointed();
    [[nodiscard]] std::optional<Gesture> OwnMove(double idle);
    [[nodiscard]] std::optional<Gesture> OnTheBoard();
    // countRepeats: whether taps again at the point count towards the player's own moves (not for a
    // tutorial's zone, which the next row of a list may take over in the same place).
    [[nodiscard]] std::optional<Gesture> TapAt(eng::Vector2 point, const std::string& what,
                                               bool countRepeats = true);
    void Make(Gesture gesture);

    eng::App* _app;
    std::unique_ptr<eng::InputReplay> _replay;
    std::map<const eng::GameObject*, std::vector<Sample>> _tracks;
    double _nextLook = 0;
    double _pointedLast = 0;
    double _ownMovesUntil = 0;
    int _sameTaps = 0;
    // The last tap's point and time.
    std::optional<std::pair<eng::Vector2, double>> _lastTap;
    // Drags of like elements that merged nothing, by their cells, forgotten when the board changes.
    std::set<std::pair<int, int>> _refused;
    std::string _boardSeen;
    int _gestures = 0;
    std::string _lastLine;
};

} // namespace player
