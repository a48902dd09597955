/*
 * Sorts each added system into one list per role and runs those lists in order. Initialize,
 * Cleanup and TearDown reach nested features through their own virtual calls, while Execute runs a
 * flattened list in which nested features are replaced by their systems.
 */
#include "engine/ecs/Systems.h"

namespace eng::ecs {

void Systems::Initialize() {
    for (IInitializeSystem* system : _initialize)
        system->Initialize();
}

void Systems::Execute() {
    if (_flatStale) {
        _flat.clear();
        Flatten(_flat);
        _flatStale = false;
    }
    // The counter is read when the system's turn comes, so entities collected during an earlier
    // system's run count in the same pass. A null counter means the system runs every time.
    for (const Run& run : _flat)
        if (!run.holding || *run.holding > 0) run.system->Execute();
}

// Steps A, a feature holding B and C, then D flatten to A, B, C, D.
void Systems::Flatten(std::vector<Run>& runs) const {
    for (const Run& run : _execute) {
        if (run.nested)
            run.nested->Flatten(runs);
        else
            runs.push_back(run);
    }
}

void Systems::Cleanup() {
    for (ICleanupSystem* system : _cleanup)
        system->Cleanup();
}

void Systems::TearDown() {
    for (ITearDownSystem* system : _tearDown)
        system->TearDown();
}

void Systems::ActivateReactiveSystems() {
    for (const Entry& entry : _entries) {
        if (entry.reactive) entry.reactive->Activate();
        if (entry.nested) entry.nested->ActivateReactiveSystems();
    }
}

void Systems::DeactivateReactiveSystems() {
    for (const Entry& entry : _entries) {
        if (entry.reactive) entry.reactive->Deactivate();
        if (entry.nested) entry.nested->DeactivateReactiveSystems();
    }
}

void Systems::ClearReactiveSystems() {
    for (const Entry& entry : _entries) {
        if (entry.reactive) entry.reactive->Clear();
        if (entry.nested) entry.nested->ClearReactiveSystems();
    }
}

void Systems::Append(Entry entry) {
    if (entry.initialize) _initialize.push_back(entry.initialize);
    if (entry.execute) {
        const int* holding = nullptr;
        if (entry.reactive) {
            // The system keeps this address; a deque does not move its elements when it grows at
            // the end.
            int& counter = _holding.emplace_back(0);
            if (entry.reactive->CountCollectorsHolding(&counter))
                holding = &counter;
            else
                _holding.pop_back();
        }
        _execute.push_back({entry.execute, holding, entry.nested});
    }
    if (entry.nested) entry.nested->_parent = this;
    // Every feature above has copied these steps into its own list, so all of them must rebuild.
    for (Systems* level = this; level; level = level->_parent)
        level->_flatStale = true;
    if (entry.cleanup) _cleanup.push_back(entry.cleanup);
    if (entry.tearDown) _tearDown.push_back(entry.tearDown);
    _entries.push_back(std::move(entry));
}

} // namespace eng::ecs
