#pragma once
// The bear's daily energy gifts: how many are left and when the count last changed, kept in the
// device's storage under "BearService"; refilled to 3 when the location starts a whole day after
// that change. Taps on the bear pass through it as an event.
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/di/Deps.h"
#include "engine/json/Codec.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "game/foundation/data/IDataManager.h"

namespace game {

struct BearServiceModel {
    eng::DateTime LastAccessDate;
    int AvailableEnergy = 0;

    BearServiceModel() = default;
    BearServiceModel(int energy, eng::DateTime now) : LastAccessDate(now), AvailableEnergy(energy) {}
};

class IBearService {
public:
    virtual ~IBearService() = default;
    // Once per tap on the bear.
    [[nodiscard]] virtual eng::rx::Observable<eng::rx::Unit> OnBearClicked() const = 0;
    [[nodiscard]] virtual int AvailableEnergy() const = 0;
    // Adds energy (negative to spend) and saves at once.
    virtual void IncreaseAvailableEnergy(int energy) = 0;
};

class IInteractWithBearService {
public:
    virtual ~IInteractWithBearService() = default;
    virtual void Interact(eng::rx::Unit unit) = 0;
};

class BearService final : public IBearService, public IInteractWithBearService, public eng::rx::IDisposable {
public:
    static constexpr const char* ModelKey = "BearService";
    static constexpr int MaxEnergy = 3;

    using Inject = eng::di::Deps<IDataManager>;
    BearService(std::shared_ptr<IDataManager> dataManager, std::shared_ptr<const eng::Clock> clock);
    ~BearService() override { Dispose(); }

    [[nodiscard]] eng::rx::Observable<eng::rx::Unit> OnBearClicked() const override;
    [[nodiscard]] int AvailableEnergy() const override { return _saveModel.AvailableEnergy; }
    void IncreaseAvailableEnergy(int energy) override;
    void Interact(eng::rx::Unit unit) override;
    void Dispose() override;

    [[nodiscard]] const BearServiceModel& Model() const { return _saveModel; }

private:
    void Save();

    eng::rx::Subject<eng::rx::Unit> _onBearClicked;
    std::shared_ptr<IDataManager> _dataManager;
    std::shared_ptr<const eng::Clock> _clock;
    BearServiceModel _saveModel;
    bool _disposed = false;
};

} // namespace game

template <> struct eng::json::Codec<game::BearServiceModel> {
    using T = game::BearServiceModel;
    static constexpr auto Fields = std::make_tuple(Field("LastAccessDate", &T::LastAccessDate),
                                                   Field("AvailableEnergy", &T::AvailableEnergy));
};
