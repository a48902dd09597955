#pragma once
// What the game reads of the device: its culture name ("en-US") and its screen. Process-wide,
// settable so that tests and the command line can pin them.
#include <functional>
#include <string>
#include <string_view>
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

    // The size the game renders at before the engine scales it to the screen; the screen's own
    // size until set.
    [[nodiscard]] static int RenderingWidth();
    [[nodiscard]] static int RenderingHeight();
    static void SetRenderingResolution(int width, int height);

    // Frame pacing and the screen's behaviour, as the set-up components leave them. A target frame
    // rate of -1 means the platform's default.
    [[nodiscard]] static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    [[nodiscard]] static int VSyncCount();
    static void SetVSyncCount(int count);
    enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
    [[nodiscard]] static Orientation ScreenOrientation();
    static void SetScreenOrientation(Orientation orientation);
    // Seconds before the screen dims; NeverSleep or SystemSetting.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    [[nodiscard]] static int SleepTimeout();
    static void SetSleepTimeout(int value);

    // Opens an address in the device's browser: only an http or https address with a host and no
    // spaces or control characters, handed as it is to the platform's opener (which the window
    // sets; without one, as in headless runs, it is only recorded). Any other address opens
    // nothing and is one warning. True when the address was accepted.
    static bool OpenUrl(const std::string& url);
    [[nodiscard]] static bool IsWebAddress(std::string_view url);
    [[nodiscard]] static const std::vector<std::string>& OpenedUrls();
    // The platform's opener; empty to open nothing (only record).
    static void SetUrlOpener(std::function<void(const std::string& url)> opener);
};

} // namespace eng
