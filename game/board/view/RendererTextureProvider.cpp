/*
 * Creates the merge table's texture on the first call; later calls from any instance share it.
 */
#include "game/board/view/RendererTextureProvider.h"

namespace game {

std::shared_ptr<eng::RenderTexture> MergeRendererTextureProvider::Texture() {
    static const std::shared_ptr<eng::RenderTexture> shared =
        eng::RenderTexture::Create(TextureSize, TextureSize, TextureName);
    return shared;
}

} // namespace game
