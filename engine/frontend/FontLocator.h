#pragma once
// Finds the TrueType font the window draws text with: the path given by the player (--font), else
// the THAWLINE_FONT environment variable, else what fontconfig names for "DejaVu Sans", else the
// Debian path of fonts-dejavu-core. A path given but missing is an error, not a reason to look on.
#include <optional>
#include <string>

namespace eng::frontend {

struct FontLookup {
    std::optional<std::string> path; // the font file, when one was found
    std::string error;               // why not, otherwise
};

[[nodiscard]] FontLookup LocateFont(const std::optional<std::string>& setting);

// The colour emoji font the window draws sprite pictures with: what fontconfig names for "Noto
// Color Emoji", else the Debian path of fonts-noto-color-emoji; null when neither is there.
[[nodiscard]] std::optional<std::string> LocateEmojiFont();

// Null when SDL2_ttf opens the file as a font; else why not ("... is not a font SDL_ttf can open: ...").
[[nodiscard]] std::optional<std::string> CheckFontOpens(const std::string& path);

} // namespace eng::frontend
