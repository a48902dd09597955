#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace eng {
namespace {

uint64_t g_nextId = 1;

} // namespace

RenderTexture::RenderTexture(int width, int height, std::string name)
    : _id(g_nextId++), _name(std::move(name)), _width(std::max(width, 1)), _height(std::max(height, 1)) {}

void RenderTexture::SetSize(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
}

} // namespace eng
