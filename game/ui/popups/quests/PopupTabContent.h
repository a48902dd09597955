#pragma once
// The content of one tab of a window: shown while its tab is selected, filled when it turns active
// and emptied when it does not; a content already marked active is not filled again.
#include "engine/scene/Component.h"

namespace game {

class PopupTabContent : public eng::Component {
public:
    void MakeActive(bool active);
    [[nodiscard]] bool IsActive() const { return _isActive; }
    virtual void Initialize() = 0;
    virtual void Clear() = 0;

private:
    bool _isActive = false;
};

} // namespace game
