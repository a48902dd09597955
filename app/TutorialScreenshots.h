#pragma once
// Pictures of a scripted window run at each tutorial step: every "tutorial" event the product
// analytics receives asks for a numbered PNG of the screen a moment later, once the step's next
// view has come in, named after the step ("003-dorm1_build_popup_click.png"). It sits in front of
// the run's analytics log and hands each call on to it unchanged. A picture the run's script asks
// for (an effect caught while it plays) is of the frame now, numbered in the same series.
//
//   auto shots = std::make_shared<TutorialScreenshots>(folder, sink, [&app] { return app.Time().unscaledTime;
//   });
//   ... after each frame drawn:  if (auto path = shots->Due()) write the frame to *path
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sdk/SdkCallSink.h"

namespace app {

class TutorialScreenshots final : public eng::sdk::ISdkCallSink {
public:
    // Real seconds between a step and its picture: the tutorial's next view fades in meanwhile.
    static constexpr double SettleSeconds = 2.0;

    // clock: real seconds of the run.
    TutorialScreenshots(std::filesystem::path folder, std::shared_ptr<eng::sdk::ISdkCallSink> next,
                        std::function<double()> clock);

    void Write(const eng::sdk::SdkCall& call) override;

    // A picture of the screen now, named as a step of that name would be; due before any step's
    // picture still settling.
    void Ask(std::string_view name);

    // The path of the picture due by now, or none; each picture is handed out once, in step order.
    [[nodiscard]] std::optional<std::string> Due();

    // The file name of the step's picture: its number and the step's text, kept to letters, digits,
    // '-' and '_' so that a step's text never leaves the folder or makes a name the system refuses.
    [[nodiscard]] static std::string FileName(int number, std::string_view step);

    [[nodiscard]] const std::filesystem::path& Folder() const { return _folder; }

private:
    struct Pending {
        double at;
        std::string path;
    };

    std::filesystem::path _folder;
    std::shared_ptr<eng::sdk::ISdkCallSink> _next;
    std::function<double()> _clock;
    std::deque<Pending> _pending;
    int _steps = 0;
};

} // namespace app
