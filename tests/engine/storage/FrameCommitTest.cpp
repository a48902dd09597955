// The storage's commit rhythm: writes without the save-now flag become durable together at the end
// of a frame once the interval has passed, and frames with nothing to commit leave the file alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/storage/FrameCommit.h"
#include "engine/storage/SqliteStorage.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/TestApp.h"

namespace {

namespace fs = std::filesystem;

// What another launch of the game would read from the file now.
int Durable(const fs::path& dir, const char* key) { return eng::SqliteStorage(dir).GetInt(key, -1); }

// The write-ahead log grows when a transaction is committed, so its size shows whether frames
// wrote anything. A missing file counts as 0, since the error code overload does not throw.
uintmax_t WalBytes(const fs::path& dir) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(dir / "progress.sqlite3-wal", ec);
    return ec ? 0 : size;
}

// The storage is declared after the directory, so it is destroyed first and closes its file before
// the directory goes.
struct Fixture {
    eng::test::TempDir dir;
    eng::test::TestApp t;
    std::shared_ptr<eng::SqliteStorage> storage = std::make_shared<eng::SqliteStorage>(dir.Path());
};

} // namespace

TEST(FrameCommitTest, WritesAreCommittedTogetherOnceTheIntervalHasPassedAndIdleFramesWriteNothing) {
    Fixture f;
    // The returned object is held to the end of the test to keep the commits going.
    const auto committing = eng::CommitChanges(f.t.app(), f.storage, 1.0);
    f.storage->SetInt("a", 1);
    // Three frames of 0.25 add up to 0.75 seconds, short of the interval of 1.0. The next frame
    // reaches 1.0 and commits "a" and "b" together, although "b" was set later.
    f.t.Frames(3, 0.25);
    f.storage->SetInt("b", 2);
    EXPECT_EQ(Durable(f.dir.Path(), "a"), -1) << "in memory until a second has passed";
    f.t.Frame(0.25);
    EXPECT_EQ(Durable(f.dir.Path(), "a"), 1);
    EXPECT_EQ(Durable(f.dir.Path(), "b"), 2) << "committed in the same transaction";

    const uintmax_t written = WalBytes(f.dir.Path());
    // Without this the comparison below could pass with 0 on both sides.
    ASSERT_GT(written, 0u);
    // That is 25 seconds, far past the interval, so time alone must not cause a commit.
    f.t.Frames(100, 0.25);
    EXPECT_EQ(WalBytes(f.dir.Path()), written) << "nothing to commit, nothing written";

    f.storage->SetInt("a", 3);
    // Four frames of 0.25 make up a full interval again after the idle stretch.
    f.t.Frames(4, 0.25);
    EXPECT_EQ(Durable(f.dir.Path(), "a"), 3);
}

TEST(FrameCommitTest, AZeroIntervalCommitsAtTheEndOfEveryFrameThatWrote) {
    Fixture f;
    const auto committing = eng::CommitChanges(f.t.app(), f.storage, 0);
    f.storage->SetInt("a", 1);
    f.t.Frame();
    EXPECT_EQ(Durable(f.dir.Path(), "a"), 1);
}

TEST(FrameCommitTest, AWriterRidingAlongTellsCommitsOfCountersApart) {
    Fixture f;
    std::vector<bool> seen;
    // The writer runs inside each commit and notes what kind it is. "seen" is declared first
    // because the callback refers to it.
    const eng::Connection writer =
        f.storage->BeforeSave([&seen] { seen.push_back(eng::CommittingCountersOnly()); });
    const auto committing = eng::CommitChanges(f.t.app(), f.storage, 0);
    f.storage->SetInt("playtime", 1);
    f.t.Frame();
    f.storage->SetInt("reward", 1);
    f.storage->Save();
    {
        // Marks commits as counters only while it is in scope, even for a direct Save().
        const eng::CountersCommit counters;
        f.storage->SetInt("last_activity", 2);
        f.storage->Save();
    }
    f.storage->SetInt("reward", 2);
    f.storage->Save();
    // In order: the frame's commit, a plain Save(), the Save() under the marker, and a plain
    // Save() again. The last false shows that the marker ends with its scope.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(eng::CommittingCountersOnly());
}

TEST(FrameCommitTest, AStorageThatHasGoneIsLeftAlone) {
    Fixture f;
    const auto committing = eng::CommitChanges(f.t.app(), f.storage, 0);
    f.storage->SetInt("a", 1);
    // This must be the last owner: the committer may not keep the storage alive, and the frame
    // that follows must cope with it being gone. Reading -1 proves that neither the destructor nor
    // the frame saved the value.
    f.storage.reset(); // dropped unsaved, as in a crash
    f.t.Frame();
    EXPECT_EQ(Durable(f.dir.Path(), "a"), -1);
}
