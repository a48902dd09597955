#pragma once
// How many interface elements a tutorial has lifted above the rest to point at them in the live
// game. What would come over them (the notification cards) holds back while any is lifted.
#include "engine/core/AppStates.h"

namespace game {

struct PointedElements {
    int count = 0;

    [[nodiscard]] static int Count() { return eng::AppState<PointedElements>().count; }

    // One lifted element, counted from its making to its Release (or its end).
    class Lift {
    public:
        Lift() { ++eng::AppState<PointedElements>().count; }
        ~Lift() { Release(); }
        Lift(const Lift&) = delete;
        Lift& operator=(const Lift&) = delete;
        void Release() {
            if (!_counted) return;
            _counted = false;
            --eng::AppState<PointedElements>().count;
        }

    private:
        bool _counted = true;
    };
};

} // namespace game
