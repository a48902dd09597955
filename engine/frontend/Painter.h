#pragma once
// Carries out a frame's draw commands on an SDL renderer: rounded boxes as triangle fans, text with
// SDL2_ttf (rich-text colour and size tags applied), render textures as SDL target textures shown
// by images. Works on any SDL renderer, including a software one drawing onto a surface (tests).
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/frontend/DrawList.h"

namespace eng::frontend {

class Painter {
public:
    // fontPath empty: labels are not drawn. TTF must be initialised by the caller when it is set.
    Painter(SDL_Renderer* renderer, std::string fontPath);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Draws the commands; the screen's passes go to screenTarget (null: the renderer's own target).
    void Paint(const std::vector<DrawCommand>& commands, SDL_Texture* screenTarget);

    // True when texts are drawn (a font file was given; one that fails to open is an error line).
    [[nodiscard]] bool HasFont() const { return !_fontPath.empty() && !_fontFailed; }

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool used = false;
    };
    struct Target {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        bool used = false;
    };

    void SetTarget(const DrawCommand& c, SDL_Texture* screenTarget);
    void Clear(Color color);
    void Box(const DrawCommand& c);
    void Label(const DrawCommand& c);
    void Image(const DrawCommand& c);
    TTF_Font* Font(int size);
    // The largest size up to `size` at which one line of text fits the width (8 at the least).
    int FittingSize(const std::string& text, int size, float width);
    const CachedText* TextTexture(const std::string& text, int size, int style);
    void Sweep();

    SDL_Renderer* _renderer;
    std::string _fontPath;
    std::map<int, TTF_Font*> _fonts;
    bool _fontFailed = false;
    std::map<std::string, CachedText> _texts;
    std::map<uint64_t, Target> _targets;
};

// Writes what the renderer's target (or the given texture) holds as a PNG. False with a message.
bool SaveScreenshot(SDL_Renderer* renderer, SDL_Texture* target, const std::string& path, std::string& error);

} // namespace eng::frontend
