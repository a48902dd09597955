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

} // namespace eng
