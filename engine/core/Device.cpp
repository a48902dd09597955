/*
 * Holds the device settings in one process-wide State, which the accessors reach through Get. Most
 * setters only store the value for others to read. OpenUrl also acts: it checks the address with
 * IsWebAddress, records it and hands it to the opener if one is set.
 */
#include "engine/core/Device.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"

namespace eng {
namespace {

// "en_US.UTF-8" -> "en-US"; "C" or nothing -> "en-US", the culture the game was made in.
std::string CultureFromEnvironment() {
    // The first variable that is set and not empty decides.
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* v : vars) {
        const char* value = std::getenv(v);
        if (!value || !*value) continue;
        std::string s(value);
        s = s.substr(0, s.find_first_of(".@"));
        // Ends the search instead of trying the next variable, so LC_ALL=C gives "en-US" whatever
        // LANG holds.
        if (s == "C" || s == "POSIX") break;
        for (char& c : s)
            if (c == '_') c = '-';
        return s;
    }
    return "en-US";
}

struct State {
    std::string culture = CultureFromEnvironment();
    int width = 1080;
    int height = 1920;
    std::vector<std::string> urls;
    std::function<void(const std::string&)> urlOpener;
    int renderWidth = 0; // 0: the screen's size
    int renderHeight = 0;
    int targetFrameRate = -1;
    int vSyncCount = 0;
    Device::Orientation orientation = Device::Orientation::Portrait;
    int sleepTimeout = Device::SystemSetting;
};

// The state is made on the first call, so the environment is read once and later changes to it do
// not alter the culture.
State& Get() {
    static State s;
    return s;
}

} // namespace

const std::string& Device::CultureName() { return Get().culture; }
void Device::SetCultureName(std::string name) { Get().culture = std::move(name); }
int Device::ScreenWidth() { return Get().width; }
int Device::ScreenHeight() { return Get().height; }
void Device::SetScreenSize(int width, int height) {
    Get().width = width;
    Get().height = height;
}
// Width and height fall back separately and at each read: 720 by 0 on a 1080 by 1920 screen
// renders at 720 by 1920, and an unset side follows later screen size changes.
int Device::RenderingWidth() { return Get().renderWidth > 0 ? Get().renderWidth : Get().width; }
int Device::RenderingHeight() { return Get().renderHeight > 0 ? Get().renderHeight : Get().height; }
void Device::SetRenderingResolution(int width, int height) {
    Get().renderWidth = width;
    Get().renderHeight = height;
}
int Device::TargetFrameRate() { return Get().targetFrameRate; }
void Device::SetTargetFrameRate(int framesPerSecond) { Get().targetFrameRate = framesPerSecond; }
int Device::VSyncCount() { return Get().vSyncCount; }
void Device::SetVSyncCount(int count) { Get().vSyncCount = count; }
Device::Orientation Device::ScreenOrientation() { return Get().orientation; }
void Device::SetScreenOrientation(Orientation orientation) { Get().orientation = orientation; }
int Device::SleepTimeout() { return Get().sleepTimeout; }
void Device::SetSleepTimeout(int value) { Get().sleepTimeout = value; }
bool Device::IsWebAddress(std::string_view url) {
    std::string scheme;
    // Lower-cased so that "HTTPS" is accepted too. Without a "://" this takes in the whole text,
    // and the npos test below refuses it.
    for (const char c : url.substr(0, url.find("://")))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t rest = url.find("://");
    if (rest == std::string_view::npos || (scheme != "http" && scheme != "https")) return false;
    const std::string_view afterScheme = url.substr(rest + 3);
    // A host comes first: not an empty one, nor a path or query in its place.
    if (afterScheme.empty() || afterScheme.front() == '/' || afterScheme.front() == '?' ||
        afterScheme.front() == '#')
        return false;
    // The cast keeps bytes from 0x80 up, as in UTF-8 text, from comparing as negative and being
    // refused as control characters.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}

bool Device::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Not opened: the address is not an http or https address");
        return false;
    }
    Log::Info("open url {0}", url);
    // Recorded before the opener runs, so the list already holds the address during that call. The
    // result says that the address was accepted, not that a browser showed it.
    Get().urls.push_back(url);
    if (Get().urlOpener) Get().urlOpener(url);
    return true;
}

void Device::SetUrlOpener(std::function<void(const std::string& url)> opener) {
    Get().urlOpener = std::move(opener);
}
// This is the live list, not a copy: a later OpenUrl may move its elements, so don't hold
// references to them across calls.
const std::vector<std::string>& Device::OpenedUrls() { return Get().urls; }

} // namespace eng
