#pragma once
// What a board tutorial's view offers for an order card: the take hint over the card (the pointer
// following it) and its hide.
#include <memory>

#include "engine/async/Task.h"
#include "engine/rx/Disposable.h"

namespace eng {
class Transform;
}

namespace game {

class IMergeTutorialUI {
public:
    virtual ~IMergeTutorialUI() = default;
    // The handle stops the pointer.
    virtual eng::async::Task<std::shared_ptr<eng::rx::IDisposable>> ShowTakeHint(eng::Transform* target) = 0;
    virtual eng::async::Task<> HideTakeHint() = 0;
};

} // namespace game
