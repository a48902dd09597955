#pragma once
// Where the game keeps the player's progress on this machine.
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// The dir given on the command line, else $XDG_DATA_HOME/thawline, else $HOME/.local/share/thawline
// (an empty or relative $XDG_DATA_HOME is ignored). Creates the dir when missing and returns it.
// When no dir can be found or created, logs an error and throws std::runtime_error saying why.
[[nodiscard]] std::filesystem::path ResolveDataDir(const std::optional<std::string>& commandLineDir);

// Why the folder's file of that name cannot be used, or nothing when it can (also when it is not
// there yet). A file that is there must be a regular file (a FIFO or a device would hold the game
// before its first frame), and a link must lead to a regular file inside the folder.
[[nodiscard]] std::optional<std::string> DataFileFault(const std::filesystem::path& dir,
                                                       const std::string& name);

} // namespace eng
