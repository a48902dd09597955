#pragma once
// The device storage's commit rhythm. Writes made with the save-now flag commit before their call
// returns (and take along whatever else is waiting). Writes made without it stay in memory and are
// committed together at the end of a frame, at most once a frame and no more often than once every
// `interval` seconds of real time: a counter that changes every second (the play time) must not
// cost a commit every second. A frame with nothing to commit writes nothing (Save() of a storage
// with no change does not touch the file); quitting commits what is left. What rides along with
// commits (a BeforeSave writer) can tell a commit of counters apart: the rhythm's commits, and any
// commit made inside a CountersCommit scope, carry only values that need nothing beside them (the
// play-time counter, the time of the last activity).
#include <memory>

#include "engine/core/App.h"
#include "engine/core/Signal.h"
#include "engine/storage/KeyValueStorage.h"

namespace eng {

// Seconds between two commits of the writes made without the save-now flag.
inline constexpr double DefaultCommitInterval = 30;

// Commits the storage in the app's EndOfFrame stage, as above, for as long as the connection lives;
// a storage that has gone is left alone.
[[nodiscard]] Connection CommitChanges(App& app, const std::shared_ptr<KeyValueStorage>& storage,
                                       double interval = DefaultCommitInterval);

// While one lives, the commits made on this thread carry counters only.
class CountersCommit {
public:
    CountersCommit();
    ~CountersCommit();
    CountersCommit(const CountersCommit&) = delete;
    CountersCommit& operator=(const CountersCommit&) = delete;

private:
    bool _outer;
};

// True while a commit of counters runs (on this thread): one of the rhythm's, or one inside a
// CountersCommit scope.
[[nodiscard]] bool CommittingCountersOnly();

} // namespace eng
