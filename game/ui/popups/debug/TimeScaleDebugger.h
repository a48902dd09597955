#pragma once
// The debug console's control of the game's time scale while the component is enabled: "TimeScale"
// / TimeScale (the scale, written clamped to 0..100), Reset (1), Stop (0), X2, X5 and X05 (0.5).
#include <memory>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace eng {
class App;
}

namespace game {

class TimeScaleDebugger final : public eng::Component {
public:
    static constexpr const char* Category = "TimeScale";
    static constexpr float MaxScale = 100;

    // The container the console shows, over the App whose time it scales.
    class Handler {
    public:
        explicit Handler(eng::App& app) : _app(app) {}
        [[nodiscard]] float TimeScale() const;
        void SetTimeScale(float scale);
        [[nodiscard]] eng::Connection Register();

    private:
        eng::App& _app;
    };

    // Made when the component is enabled, dropped when it is disabled.
    std::unique_ptr<Handler> handler;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Connection _registration;
};

} // namespace game
