/*
 * Checks how the data directory is chosen and what happens when none can be used. Each case sets
 * XDG_DATA_HOME and HOME through scoped objects, calls ResolveDataDir, and compares the result or
 * the error. The environment belongs to the whole process, so the old values have to be back
 * before the next case or test runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/storage/DataDir.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using eng::ResolveDataDir;

// Sets (or unsets, for nullopt) an environment variable for the life of the object.
class EnvVar {
public:
    // The old value is copied before the change, because the pointer from getenv may not survive a
    // later setenv. A variable that was unset stays nullopt, which the destructor tells apart from
    // one set to an empty string.
    EnvVar(const char* name, const std::optional<std::string>& value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvVar() {
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }
    // A copy would restore the variable a second time, at a moment of its own.
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataDirTest, PrefersTheCommandLineThenXdgDataHomeThenHomeAndCreatesTheDir) {
    const eng::test::TempDir tmp;
    const std::string root = tmp.Path().string();
    struct Case {
        const char* name;
        std::optional<std::string> commandLine;
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        fs::path expected;
    };
    // Each source is tried with the lower ones still set, to prove the order. An empty or relative
    // XDG value counts as absent and falls through to HOME. The last case uses home2, so its
    // directory cannot be left over from an earlier case. The command line path is used as given,
    // without the "thawline" folder the others get.
    const Case cases[] = {
        {"command line wins", root + "/given/dir", root + "/xdg", root + "/home",
         tmp.Path() / "given" / "dir"},
        {"xdg data home", std::nullopt, root + "/xdg", root + "/home", tmp.Path() / "xdg" / "thawline"},
        {"empty xdg", std::nullopt, "", root + "/home",
         tmp.Path() / "home" / ".local" / "share" / "thawline"},
        {"relative xdg", std::nullopt, "rel/xdg", root + "/home",
         tmp.Path() / "home" / ".local" / "share" / "thawline"},
        {"no xdg", std::nullopt, std::nullopt, root + "/home2",
         tmp.Path() / "home2" / ".local" / "share" / "thawline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EnvVar xdg("XDG_DATA_HOME", c.xdg);
        const EnvVar home("HOME", c.home);
        EXPECT_EQ(ResolveDataDir(c.commandLine), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
        // The first call created the directory, so this one takes the path where it already
        // exists.
        EXPECT_EQ(ResolveDataDir(c.commandLine), c.expected) << "an existing dir is fine";
    }
}

TEST(DataDirTest, NoUsableDirLogsAndThrowsSayingWhy) {
    const eng::test::TempDir tmp;
    // A regular file stands where a directory is needed, which makes creation fail for any user,
    // root included.
    const fs::path file = tmp.Path() / "file";
    eng::test::WriteFile(file, "x");
    struct Case {
        const char* name;
        std::optional<std::string> commandLine;
        std::optional<std::string> home;
        const char* said;
    };
    // An empty command line is an error, not a reason to fall back to HOME. With no source at all,
    // the message has to name the option that would help.
    const Case cases[] = {
        {"below a file", (file / "dir").string(), "/", "cannot create"},
        {"a file itself", file.string(), "/", "cannot create"},
        {"empty command line", "", "/", "empty"},
        {"no xdg and no home", std::nullopt, std::nullopt, "--data-dir"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EnvVar xdg("XDG_DATA_HOME", std::nullopt);
        const EnvVar home("HOME", c.home);
        // A new capture for each case, so the count of one error starts from zero.
        const eng::test::LogCapture log;
        try {
            (void)ResolveDataDir(c.commandLine);
            // Reached only if nothing was thrown; without it such a case would still run on to the
            // log checks but not say what was wrong.
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
        }
        EXPECT_EQ(log.Errors(), 1u);
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, c.said));
    }
}

} // namespace
