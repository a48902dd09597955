/*
 * Looks for font files by trying sources in a fixed order and stopping at the first that fits. A
 * path named by the user is final: if it is not a regular file, the lookup ends with an error. The
 * answer of fontconfig and the fixed Debian paths come after that, each checked on disk before it
 * is returned. Built without THAW_HAVE_FONTCONFIG, the fontconfig step finds nothing and the fixed
 * paths remain.
 */
#include "engine/frontend/FontLocator.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>

#ifdef THAW_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace eng::frontend {
namespace {

constexpr const char* DebianDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* DebianNotoEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr const char* Missing = "install the fonts-dejavu-core package, or pass --font FILE";

// The error_code form turns a failed lookup into false instead of an exception.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// The file fontconfig matches for the family, when the match is of that family.
std::optional<std::string> FromFontconfig(const char* familyName, const char* familyPrefix) {
#ifdef THAW_HAVE_FONTCONFIG
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<std::string> found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(familyName));
    // Both substitutions must run before FcFontMatch, which expects the configuration's rules and
    // the defaults to be in the pattern already.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        // Both strings stay owned by the match, so the path is copied into found before the match
        // is destroyed.
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        // fontconfig always answers with some font; only the family asked for will do.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            std::string(reinterpret_cast<const char*>(family)).starts_with(familyPrefix))
            found = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
#else
    (void)familyName;
    (void)familyPrefix;
    return std::nullopt;
#endif
}

} // namespace

FontLookup LocateFont(const std::optional<std::string>& setting) {
    const auto given = [](const std::string& path, const char* by) -> FontLookup {
        if (IsFile(path)) return {path, {}};
        return {std::nullopt, "the font " + path + " given by " + by + " does not exist"};
    };
    if (setting) return given(*setting, "--font");
    // A variable set to an empty string counts as not set, and the search goes on.
    if (const char* env = std::getenv("THAWLINE_FONT"); env && *env) return given(env, "THAWLINE_FONT");
    if (auto path = FromFontconfig("DejaVu Sans", "DejaVu"); path && IsFile(*path)) return {path, {}};
    if (IsFile(DebianDejaVu)) return {std::string(DebianDejaVu), {}};
    return {std::nullopt, std::string("no DejaVu Sans font found: ") + Missing};
}

std::optional<std::string> LocateEmojiFont() {
    if (auto path = FromFontconfig("Noto Color Emoji", "Noto Color Emoji"); path && IsFile(*path))
        return path;
    if (IsFile(DebianNotoEmoji)) return std::string(DebianNotoEmoji);
    return std::nullopt;
}

std::optional<std::string> CheckFontOpens(const std::string& path) {
    if (!IsFile(path)) return "the font " + path + " does not exist";
    if (TTF_Init() != 0) return std::string("cannot start SDL_ttf: ") + TTF_GetError();
    std::optional<std::string> error;
    if (TTF_Font* font = TTF_OpenFont(path.c_str(), 16))
        TTF_CloseFont(font);
    else
        error = "the font " + path + " is not a font SDL_ttf can open (" + TTF_GetError() + ")";
    // SDL_ttf counts its starts, so this undoes only the TTF_Init above; the error text was copied
    // before it.
    TTF_Quit();
    return error;
}

} // namespace eng::frontend
