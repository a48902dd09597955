#pragma once
// An interface image that shows a texture, typically the render texture a camera draws into (the
// board). UvRect picks the part of the texture shown, in 0..1 texture coordinates.
#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"

namespace eng {

class RawImage : public Graphic {
public:
    [[nodiscard]] const std::shared_ptr<RenderTexture>& Texture() const { return _texture; }
    void SetTexture(std::shared_ptr<RenderTexture> texture) { _texture = std::move(texture); }
    [[nodiscard]] Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect rect) { _uvRect = rect; }

private:
    std::shared_ptr<RenderTexture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace eng
