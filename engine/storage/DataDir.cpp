/*
 * Chooses and creates the folder for the player's progress, and checks whether a file in it can be
 * used. ResolveDataDir gets a path from ChooseDataDir and creates it; a failure in either goes
 * through Fail, which logs and throws. DataFileFault instead hands its reason back as text and
 * leaves the reaction to the caller.
 */
#include "engine/storage/DataDir.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& message) {
    Log::Error(message);
    throw std::runtime_error(message);
}

[[nodiscard]] std::optional<fs::path> Env(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so the next choice gets its turn.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return fs::path(value);
}

[[nodiscard]] fs::path ChooseDataDir(const std::optional<std::string>& commandLineDir) {
    if (commandLineDir) {
        if (commandLineDir->empty()) Fail("Data dir: the dir given on the command line is empty");
        return fs::path(*commandLineDir);
    }
    // The XDG rules ask to ignore a relative $XDG_DATA_HOME.
    if (const auto xdg = Env("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg / "thawline";
    if (const auto home = Env("HOME")) return *home / ".local" / "share" / "thawline";
    Fail("Data dir: neither $XDG_DATA_HOME nor $HOME is set; pass --data-dir to say where progress is kept");
}

} // namespace

std::optional<std::string> DataFileFault(const fs::path& dir, const std::string& name) {
    const fs::path file = dir / name;
    std::error_code error;
    // Looks at the entry itself without following it, so a link to nothing is not mistaken for a
    // missing file.
    const fs::file_status own = fs::symlink_status(file, error);
    if (error || own.type() == fs::file_type::not_found) return std::nullopt;
    if (fs::is_symlink(own)) {
        // Where the link leads, also when nothing is there yet (SQLite would create it).
        fs::path target = fs::read_symlink(file, error);
        // A relative link counts from the folder that holds it, not from the working directory.
        if (target.is_relative()) target = dir / target;
        target = fs::weakly_canonical(target, error);
        const fs::path folder = fs::weakly_canonical(dir, error);
        // For the folder /d/game, a target /d/other/p gives ../other/p and is refused, while
        // /d/game/sub/p gives sub/p and passes.
        const fs::path inside = target.lexically_relative(folder);
        if (error || inside.empty() || *inside.begin() == "..")
            return file.string() + " is a link out of the data folder";
    }
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return file.string() + " is a link to nothing";
    if (!fs::is_regular_file(status)) return file.string() + " is not a regular file";
    return std::nullopt;
}

fs::path ResolveDataDir(const std::optional<std::string>& commandLineDir) {
    const fs::path dir = ChooseDataDir(commandLineDir);
    std::error_code ec;
    // A dir that is already there is no error, so ec alone decides, not the returned bool.
    fs::create_directories(dir, ec);
    if (ec) Fail(Format("Data dir: cannot create {0} ({1})", dir.string(), ec.message()));
    return dir;
}

} // namespace eng
