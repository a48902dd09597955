#pragma once
// IGemService over the progress data: the float entry "Gems", read once when made (100 when there
// is none) and written with an immediate flush on every AddGems.
#include <memory>

#include "engine/di/Deps.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/board/model/IGemService.h"
#include "game/foundation/data/IDataManager.h"

namespace game {

class GemService final : public IGemService {
public:
    using Inject = eng::di::Deps<IDataManager>;
    explicit GemService(std::shared_ptr<IDataManager> dataManager);

    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& Gems() const override { return _gems; }
    void AddGems(float delta) override;

    static constexpr const char* ModelKey = "Gems";
    static constexpr float DefaultGems = 100;

private:
    std::shared_ptr<IDataManager> _dataManager;
    eng::rx::ReactiveProperty<float> _gems;
};

} // namespace game
