#pragma once
// What an affect system has to work out again since its last run, heard from the entity world's
// groups instead of looked up for every colonist every frame: the colonists (by id) whose status
// flags came or went (their tables change with them, in the check systems that run just before),
// plus what the system itself watches (Watch); and whether everything must be redone - the first
// run, or an affector entity with the system's table come, gone or relinked to another colonist.
//
// The affector tables are written in place by the check systems alone, on a flag change; a table
// written in place elsewhere is not heard.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ecs/Group.h"
#include "game/ecs/contexts/ContextsFwd.h"

namespace game {

class AffectorChanges {
public:
    // `table`: the affector component the system turns into its effect.
    AffectorChanges(Contexts& contexts, int table);

    // Calls heard(entity, index, component) when an entity joins or leaves the group, and for a
    // replace of one of its components on a member (with the previous object, then the new one).
    void Watch(eng::ecs::Group& group, std::function<void(eng::ecs::Entity&, int, void*)> heard);

    void MarkColonist(int64_t id) { _colonists.push_back(id); }
    void MarkAll() { _all = true; }

    // True when everything is to be redone; clears the mark and the marked colonists.
    [[nodiscard]] bool TakeAll();
    // The marked colonists, each once, and the marks cleared; marks made meanwhile wait for the next
    // take.
    [[nodiscard]] const std::vector<int64_t>& TakeColonists();

private:
    std::vector<eng::Connection> _connections;
    std::vector<int64_t> _colonists;
    std::vector<int64_t> _taken;
    bool _all = true;
};

} // namespace game
