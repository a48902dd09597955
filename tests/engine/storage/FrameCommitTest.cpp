// The storage's frame commits: writes without the save-now flag become durable together at the end
// of their frame, and frames that wrote nothing leave the file alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/storage/FrameCommit.h"
#include "engine/storage/SqliteStorage.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/TestApp.h"

namespace {

namespace fs = std::filesystem;

// What another launch of the game would read from the file now.
int Durable(const fs::path& dir, const char* key) { return eng::SqliteStorage(dir).GetInt(key, -1); }

uintmax_t WalBytes(const fs::path& dir) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(dir / "progress.sqlite3-wal", ec);
    return ec ? 0 : size;
}

} // namespace

TEST(FrameCommitTest, WritesOfAFrameAreCommittedAtItsEndAndIdleFramesWriteNothing) {
    const eng::test::TempDir dir;
    eng::test::TestApp t;
    auto storage = std::make_shared<eng::SqliteStorage>(dir.Path());
    const auto committing = eng::CommitEachFrame(t.app(), storage);

    storage->SetInt("a", 1);
    storage->SetInt("b", 2);
    EXPECT_EQ(Durable(dir.Path(), "a"), -1) << "in memory until the frame ends";
    t.Frame();
    EXPECT_EQ(Durable(dir.Path(), "a"), 1);
    EXPECT_EQ(Durable(dir.Path(), "b"), 2);

    const uintmax_t written = WalBytes(dir.Path());
    ASSERT_GT(written, 0u);
    t.Frames(100);
    EXPECT_EQ(WalBytes(dir.Path()), written) << "idle frames commit nothing";

    storage->SetInt("a", 3);
    t.Frame();
    EXPECT_EQ(Durable(dir.Path(), "a"), 3);
}

TEST(FrameCommitTest, AStorageThatHasGoneIsLeftAlone) {
    const eng::test::TempDir dir;
    eng::test::TestApp t;
    auto storage = std::make_shared<eng::SqliteStorage>(dir.Path());
    const auto committing = eng::CommitEachFrame(t.app(), storage);
    storage->SetInt("a", 1);
    storage.reset(); // dropped unsaved, as in a crash
    t.Frame();
    EXPECT_EQ(Durable(dir.Path(), "a"), -1);
}
