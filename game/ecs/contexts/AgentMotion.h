#pragma once
// Which navigation agents may have moved, so that the agent systems read the walking part of a crowd
// and leave the standing part alone.
//
// - An agent is stirred when anything may move it or change its speed: the navigation agent notes
//   it when it is sent somewhere or stopped, placed or turned; the follow system when the agent
//   joins the followed agents or has one of their components replaced.
// - Once a frame the follow system takes the stirred agents in a pass: each is handed to the pass's
//   read once, however often it was stirred, and stays stirred while the read says it may still
//   move (its navigation agent walks a path). One that has come to rest is let go until it is
//   stirred again; nothing else moves it meanwhile.
// - The agents of the last pass (Read()) are the ones whose place or turn can have changed since the
//   pass before, for the systems that follow agents later in the frame. The read notes each agent's
//   speed (NoteSpeed); those whose speed differs from the one noted at their read before are
//   SpeedChanged() (an agent's first read counts as a change).
// - A pass reads the agents in the order of their places in the context's store, the order in which
//   they were made and their entities lie in memory: a walking crowd is read front to back rather than
//   in the order its members set off.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/ecs/entities/AgentEntity.h"

namespace game {

class AgentMotion {
public:
    // False when the agent was stirred already.
    bool Stir(AgentEntity& agent) {
        Entry& entry = At(agent);
        if (entry.stirred) return false;
        entry.stirred = true;
        _stirred.push_back(&agent);
        return true;
    }

    // read(agent) for every stirred agent; it returns whether the agent may still move.
    template <class Read> void Pass(Read&& read) {
        _read.clear();
        _sped.clear();
        std::swap(_read, _stirred);
        InStoreOrder(_read, _inOrder);
        size_t again = 0;
        for (AgentEntity* agent : _read) {
            At(*agent).stirred = false;
            if (read(*agent) && Stir(*agent)) ++again;
        }
        // Those the pass stirred again are in the store's order, and they are all there is unless a
        // read stirred another agent meanwhile.
        _inOrder = _stirred.size() == again ? again : 0;
    }
    // In a pass's read: the agent's speed now.
    void NoteSpeed(AgentEntity& agent, float speed) {
        Entry& entry = At(agent);
        if (entry.noted && entry.speed == speed) return;
        entry.noted = true;
        entry.speed = speed;
        _sped.push_back(&agent);
    }

    [[nodiscard]] const std::vector<AgentEntity*>& Read() const { return _read; }
    [[nodiscard]] const std::vector<AgentEntity*>& SpeedChanged() const { return _sped; }

private:
    struct Entry {
        float speed = 0;
        bool noted = false;
        bool stirred = false;
    };
    // The agents still stirred from the last pass come first, in order (at least the first inOrder of
    // them); those stirred since follow in any order. The few newcomers are sorted and merged in from
    // the back, so that only the agents placed after the first newcomer move.
    void InStoreOrder(std::vector<AgentEntity*>& agents, size_t inOrder) {
        const auto before = [](const AgentEntity* a, const AgentEntity* b) {
            return a->StorageIndex() < b->StorageIndex();
        };
        const auto known = agents.begin() + static_cast<std::ptrdiff_t>(inOrder > 0 ? inOrder - 1 : 0);
        const auto sorted = std::is_sorted_until(known, agents.end(), before);
        if (sorted == agents.end()) return;
        std::sort(sorted, agents.end(), before);
        _newcomers.assign(sorted, agents.end());
        auto kept = sorted;
        auto to = agents.end();
        for (auto newcomer = _newcomers.end(); newcomer != _newcomers.begin();)
            *--to = kept != agents.begin() && before(newcomer[-1], kept[-1]) ? *--kept : *--newcomer;
    }
    // The agent's entry, by its place in its context's store.
    Entry& At(const AgentEntity& agent) {
        const auto at = static_cast<size_t>(agent.StorageIndex());
        if (at >= _entries.size()) _entries.resize(at + 1);
        return _entries[at];
    }

    std::vector<AgentEntity*> _stirred;
    std::vector<AgentEntity*> _read;
    std::vector<AgentEntity*> _sped;
    std::vector<Entry> _entries;
    size_t _inOrder = 0; // how many of the first stirred agents are known to be in the store's order
    std::vector<AgentEntity*> _newcomers; // the merge's storage, kept
};

} // namespace game
