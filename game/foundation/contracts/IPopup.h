#pragma once
// What the foundation knows of a popup of the GUI manager: an object that the popup events name.
// Popups are scene components pooled by the GUI manager, so they are handed around by pointer; the
// GUI library derives its popup base from this and gives it its show and hide sequences.

namespace game {

class IPopup {
public:
    virtual ~IPopup() = default;
};

} // namespace game
