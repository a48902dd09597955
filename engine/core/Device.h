#pragma once
// What the game reads of the device: its culture name ("en-US") and its screen. Process-wide,
// settable so that tests and the command line can pin them.
#include <string>
#include <vector>

namespace eng {

class Device {
public:
    // The culture the device runs in, "en-US" style; taken from the environment's locale at start.
    [[nodiscard]] static const std::string& CultureName();
    static void SetCultureName(std::string name);

    [[nodiscard]] static int ScreenWidth();
    [[nodiscard]] static int ScreenHeight();
    static void SetScreenSize(int width, int height);

    // Opens a link in the device's browser; headless runs only record it.
    static void OpenUrl(const std::string& url);
    [[nodiscard]] static const std::vector<std::string>& OpenedUrls();
};

} // namespace eng
