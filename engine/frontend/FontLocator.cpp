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
constexpr const char* Missing = "install the fonts-dejavu-core package, or pass --font FILE";

bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> FromFontconfig() {
#ifdef THAW_HAVE_FONTCONFIG
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<std::string> found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        // fontconfig always answers with some font; only DejaVu is the one we ask for.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            std::string(reinterpret_cast<const char*>(family)).starts_with("DejaVu"))
            found = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
#else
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
    if (const char* env = std::getenv("THAWLINE_FONT"); env && *env) return given(env, "THAWLINE_FONT");
    if (auto path = FromFontconfig(); path && IsFile(*path)) return {path, {}};
    if (IsFile(DebianDejaVu)) return {std::string(DebianDejaVu), {}};
    return {std::nullopt, std::string("no DejaVu Sans font found: ") + Missing};
}

std::optional<std::string> CheckFontOpens(const std::string& path) {
    if (!IsFile(path)) return "the font " + path + " does not exist";
    if (TTF_Init() != 0) return std::string("cannot start SDL_ttf: ") + TTF_GetError();
    std::optional<std::string> error;
    if (TTF_Font* font = TTF_OpenFont(path.c_str(), 16))
        TTF_CloseFont(font);
    else
        error = "the font " + path + " is not a font SDL_ttf can open (" + TTF_GetError() + ")";
    TTF_Quit();
    return error;
}

} // namespace eng::frontend
