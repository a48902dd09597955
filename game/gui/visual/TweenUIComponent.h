#pragma once
// The tween components of visual states and what they share: a strategy component per state name
// on the tween's own object, pointing at a settings asset, and the clock of the timed tweens.
//
// A tween picks its strategy in ApplyState: the first strategy component of its kind whose key is
// the state, else the first with the empty key, else none. A tween without a strategy, or whose
// strategy has no settings, changes nothing and is done at once.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/gui/visual/IUIShowable.h"

namespace game {

// Base of the settings assets of the tweens.
class UiTweenSettings {
public:
    virtual ~UiTweenSettings() = default;
};

class TweenUIComponent : public eng::Component, public IUIShowable {
public:
    void ApplyState(const std::string&) override {}
    // Authoring: adds a strategy component of the tween's kind to its object.
    virtual void AddStrategy() {}
    void AffectImmediately(bool value) override { isImmediately = value; }
    [[nodiscard]] bool IsImmediately() const { return isImmediately; }

    bool isImmediately = false;
};

// One state's meaning for a tween of a kind: the state name it serves ("" = any) and the settings.
template <typename Settings> class BaseTweenStrategy : public eng::Component {
public:
    using SettingsType = Settings;
    [[nodiscard]] const std::string& Key() const { return key; }
    [[nodiscard]] const Settings* GetSettings() const { return _settings.get(); }

    std::string key;
    std::shared_ptr<const Settings> _settings;
};

// A tween whose strategies are Strategy components.
template <typename Strategy> class StrategyTweenUIComponent : public TweenUIComponent {
public:
    using Settings = typename Strategy::SettingsType;

    void AddStrategy() override { gameObject().template AddComponent<Strategy>(); }
    // A strategy was chosen and it has settings.
    [[nodiscard]] bool HasActualStrategy() const { return ActualSettings() != nullptr; }

protected:
    void SelectStrategy(const std::string& state) {
        _strategy = nullptr;
        Strategy* fallback = nullptr;
        for (Strategy* s : gameObject().template GetComponents<Strategy>()) {
            if (s->Key() == state) {
                _strategy = s;
                return;
            }
            if (!fallback && s->Key().empty()) fallback = s;
        }
        _strategy = fallback;
    }
    [[nodiscard]] const Settings* ActualSettings() const {
        return _strategy ? _strategy->GetSettings() : nullptr;
    }

    Strategy* _strategy = nullptr;
};

// The clock of the opacity, offset, scale and transform-target tweens: a delay, then the play.
struct UITweenClock {
    float playTime = 0;
    bool wasTrgiggeredDely = false;

    void Prepare(float fromTime, float delay) {
        playTime = fromTime < 0 ? 0 : fromTime;
        wasTrgiggeredDely = fromTime > delay;
    }
    // Adds time; false while the delay has not passed.
    [[nodiscard]] bool Advance(float time, float delay) {
        playTime += time;
        if (!wasTrgiggeredDely) wasTrgiggeredDely = playTime > delay;
        return wasTrgiggeredDely;
    }
    // Progress through the duration (1 in immediate mode), not clamped.
    [[nodiscard]] float Progress(float delay, float duration, bool immediate) const {
        if (immediate) return 1;
        return duration > 0 ? (playTime - delay) / duration : 1;
    }
};

} // namespace game
