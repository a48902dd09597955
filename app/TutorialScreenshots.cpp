/*
 * Passes calls on to another sink and turns tutorial events into screenshot paths with a due time.
 * Write and Ask fill one queue and share one counter, while the caller polls Due, which tests only
 * the front. That suffices because both keep the queue ordered by due time, given a clock that
 * never runs back.
 */
#include "app/TutorialScreenshots.h"

#include <cstdio>

#include "engine/sdk/StandInSdks.h"
#include "game/tutorials/core/events/TutorialEvents.h"

namespace app {

TutorialScreenshots::TutorialScreenshots(std::filesystem::path folder,
                                         std::shared_ptr<eng::sdk::ISdkCallSink> next,
                                         std::function<double()> clock)
    : _folder(std::move(folder)), _next(std::move(next)), _clock(std::move(clock)) {}

void TutorialScreenshots::Write(const eng::sdk::SdkCall& call) {
    if (_next) _next->Write(call);
    if (call.network != eng::sdk::StandInNetwork::ProductAnalytics ||
        call.name != game::TutorialEvents::EventName)
        return;
    // An event without the parameter still gets a picture, named like "001-step.png".
    const eng::sdk::Value* step = call.params.Find(game::TutorialEvents::StepParam);
    const std::string text = step ? eng::sdk::TextForm(*step) : std::string();
    _pending.push_back({_clock() + SettleSeconds, (_folder / FileName(++_steps, text)).string()});
}

void TutorialScreenshots::Ask(std::string_view name) {
    const double now = _clock();
    // Goes behind pictures already due and ahead of those still settling. A step at 10 s waits
    // until 12; an Ask at 11 overtakes it, so number 2 is handed out before number 1.
    auto at = _pending.begin();
    while (at != _pending.end() && at->at <= now)
        ++at;
    _pending.insert(at, {now, (_folder / FileName(++_steps, name)).string()});
}

std::optional<std::string> TutorialScreenshots::Due() {
    if (_pending.empty() || _pending.front().at > _clock()) return std::nullopt;
    std::string path = std::move(_pending.front().path);
    _pending.pop_front();
    return path;
}

std::string TutorialScreenshots::FileName(int number, std::string_view step) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%03d", number);
    std::string name = prefix;
    name += '-';
    for (const char c : step) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_';
        name += kept ? c : '_';
    }
    if (step.empty()) name += "step";
    return name + ".png";
}

} // namespace app
