#pragma once
// IElementsChainProvider over the asset database: every chain of the label, loaded when the
// provider is made (a faulty asset is left out with its error line).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/di/Deps.h"
#include "game/board/model/IElementsChainProvider.h"

namespace game {

class ElementsChainProvider final : public IElementsChainProvider {
public:
    using Inject = eng::di::Deps<eng::assets::AssetDatabase>;
    explicit ElementsChainProvider(std::shared_ptr<eng::assets::AssetDatabase> assets);

    [[nodiscard]] std::shared_ptr<const ElementsChain> FindChain(std::string_view elementId) const override;
    [[nodiscard]] const std::vector<std::shared_ptr<const ElementsChain>>& Chains() const { return _chains; }

    static constexpr const char* Label = "chains";

private:
    std::vector<std::shared_ptr<const ElementsChain>> _chains;
};

} // namespace game
