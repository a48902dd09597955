#pragma once
// Places the rows of a building popup into its ordered slots, one row per slot from the first,
// each created from its template and injected through the popup's container under the input lock.
// Once the slots run out, no further row is made. The popup keeps what was spawned and clears it
// when its showing ends.
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/gui/input/TouchLocker.h"

namespace game {

class RowSpawner {
public:
    RowSpawner(const eng::Component& owner, eng::assets::AssetDatabase& assets, eng::di::Container* container,
               const std::vector<eng::GameObject*>& slots,
               std::vector<eng::ObjectRef<eng::GameObject>>& spawned)
        : _owner(owner), _assets(assets), _container(container), _slots(slots), _spawned(spawned) {}

    // The row's component in the next free slot; null when no slot is left or the template failed.
    template <typename T> T* Next(const std::string& templateAddress) {
        if (_next >= _slots.size() || !_slots[_next]) return nullptr;
        const auto lock = TouchLocker::Lock(&_owner);
        eng::GameObject* row = _assets.Instantiate(templateAddress, _slots[_next]);
        if (row && _container) _container->InjectGameObject(*row);
        lock->Dispose();
        if (!row) return nullptr;
        ++_next;
        _spawned.emplace_back(row);
        return row->GetComponent<T>();
    }

    static void Clear(std::vector<eng::ObjectRef<eng::GameObject>>& spawned) {
        for (const auto& row : spawned)
            if (row) eng::Destroy(row.Get());
        spawned.clear();
    }

private:
    const eng::Component& _owner;
    eng::assets::AssetDatabase& _assets;
    eng::di::Container* _container;
    const std::vector<eng::GameObject*>& _slots;
    std::vector<eng::ObjectRef<eng::GameObject>>& _spawned;
    size_t _next = 0;
};

} // namespace game
