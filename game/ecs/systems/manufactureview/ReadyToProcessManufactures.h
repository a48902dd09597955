#pragma once
// The list of the manufacturers (by entity id) whose production markers the interface shows.
#include <cstdint>

#include "game/foundation/contracts/LocationServiceContracts.h"

namespace game {

class ReadyToProcessManufactures final : public IReadyToProcessManufactures {
public:
    [[nodiscard]] const eng::rx::ReactiveCollection<int64_t>& ManufactureIDs() const override { return _ids; }
    void MarkAsReady(int64_t entityId) override { _ids.Add(entityId); }
    void MarkAsNotReady(int64_t entityId) override { _ids.Remove(entityId); }

private:
    eng::rx::ReactiveCollection<int64_t> _ids;
};

} // namespace game
