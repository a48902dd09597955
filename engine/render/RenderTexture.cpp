/*
 * Gives each render texture its id and keeps its width and height at 1 or more.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/AppStates.h"

namespace eng {
namespace {

struct RenderTextureIds {
    // Counting from 1 leaves id 0 unused by the first texture.
    uint64_t next = 1;
};

} // namespace

RenderTexture::RenderTexture(int width, int height, std::string name)
    : _id(AppState<RenderTextureIds>().next++), _name(std::move(name)), _width(std::max(width, 1)),
      _height(std::max(height, 1)) {}

void RenderTexture::SetSize(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
}

} // namespace eng
