#pragma once
// Gives the render texture a camera draws into and an interface image shows. The plain provider
// hands out the texture set on it; MergeRendererTextureProvider hands out the merge table's shared
// texture, "MergeTableRendererTexture", made on first use and kept for the whole run.
#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace game {

class RendererTextureProvider : public eng::Component {
public:
    [[nodiscard]] virtual std::shared_ptr<eng::RenderTexture> Texture() { return texture; }

    std::shared_ptr<eng::RenderTexture> texture; // scene data
};

class MergeRendererTextureProvider final : public RendererTextureProvider {
public:
    static constexpr const char* TextureName = "MergeTableRendererTexture";
    static constexpr int TextureSize = 1024;

    [[nodiscard]] std::shared_ptr<eng::RenderTexture> Texture() override;
};

} // namespace game
