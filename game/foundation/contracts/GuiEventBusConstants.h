#pragma once
// The buses on which the GUI manager reports its popups and screens, and their message keys.

namespace game::GuiEventBusConstants {

struct Popups {
    static constexpr const char* Key = "popups";
    static constexpr const char* Showing = "popup.showing";
    static constexpr const char* Showed = "popup.showed";
    static constexpr const char* Hiding = "popup.hiding";
    static constexpr const char* Hidden = "popup.hidden";
};

struct Screens {
    static constexpr const char* Key = "screens";
    static constexpr const char* Showing = "screen.showing";
    static constexpr const char* Showed = "screen.showed";
    static constexpr const char* Hiding = "screen.hiding";
    static constexpr const char* Hidden = "screen.hidden";
};

} // namespace game::GuiEventBusConstants
