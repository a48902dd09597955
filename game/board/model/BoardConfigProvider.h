#pragma once
// IBoardConfigProvider over the asset database: every asset of the label, loaded when the
// provider is made (a faulty asset is left out with its error line).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/di/Deps.h"
#include "game/board/model/IBoardConfigProvider.h"

namespace game {

class BoardConfigProvider final : public IBoardConfigProvider {
public:
    using Inject = eng::di::Deps<eng::assets::AssetDatabase>;
    explicit BoardConfigProvider(std::shared_ptr<eng::assets::AssetDatabase> assets);

    [[nodiscard]] std::shared_ptr<const BoardConfigScriptable>
    GetDeafultConfig(std::string_view boardId) const override;
    [[nodiscard]] const std::vector<std::shared_ptr<const BoardConfigScriptable>>&
    LoadAllConfigs() const override {
        return _configs;
    }

    static constexpr const char* Label = "board_config";

private:
    std::vector<std::shared_ptr<const BoardConfigScriptable>> _configs;
};

} // namespace game
