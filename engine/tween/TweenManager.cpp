/*
 * Keeps the playing tweens of each App in a list and advances them once per pump. Add stamps a
 * tween with the first frame it may step in, and Step then walks the list by index. A tween that
 * dies or moves into a sequence is not erased on the spot: a dirty flag is set and Compact sweeps
 * later, when no step is running. The list can therefore hold stale entries, which is why
 * stepping, killing and counting test both IsActive and the tween's _manager pointer.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace eng::tween {
namespace {

// Raw pointers shared by all Apps; the destructor removes its own entry, so Of never compares
// against a dead manager.
std::vector<TweenManager*>& Managers() {
    static std::vector<TweenManager*> managers;
    return managers;
}

} // namespace

TweenManager& TweenManager::Of(App& app) {
    for (TweenManager* manager : Managers())
        if (&manager->_app == &app) return *manager;
    // Held by the App's pump handler only: it lives exactly as long as the App's stages.
    std::shared_ptr<TweenManager> manager(new TweenManager(app));
    manager->_pump = app.AddHandler(PumpStage, [manager] { manager->Step(); });
    Managers().push_back(manager.get());
    return *manager;
}

TweenManager& TweenManager::Current() { return Of(App::Current()); }

TweenManager::~TweenManager() {
    // The App is going away (this runs from its destructor): leave it alone and run no game code.
    std::erase(Managers(), this);
    _pump.Release();
    const auto tweens = std::move(_tweens);
    for (const auto& tween : tweens) {
        if (tween->_manager != this) continue;
        // Cleared before Drop, so the tween no longer points at a manager that is being destroyed.
        tween->_manager = nullptr;
        tween->Drop();
    }
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween) {
        Log::Error("Tween: cannot play a null tween");
        return;
    }
    if (tween->_manager || tween->_parent) {
        Log::Error("Tween: this tween is already playing");
        return;
    }
    if (!tween->IsActive()) {
        Log::Error("Tween: cannot play a tween that has been killed");
        return;
    }
    // Before the Update pump of a frame the tween plays in that frame; from the pump on, in the next.
    const bool beforeUpdate = _app.CurrentStage() < Stage::UpdateComponents;
    // Added in frame 10 before UpdateComponents, a tween gets start frame 10 and steps that frame;
    // added from that stage on, it gets 11 and Step skips it until then.
    tween->_startFrame = _app.Time().frameCount + (beforeUpdate ? 0 : 1);
    tween->_manager = this;
    _tweens.push_back(std::move(tween));
}

void TweenManager::Step() {
    const FrameTime& time = _app.Time();
    // Tweens added by callbacks land past this count and wait for a later pump. Indexes below it
    // stay valid because Compact erases nothing while _stepping is above zero.
    const size_t count = _tweens.size();
    ++_stepping;
    for (size_t i = 0; i < count; ++i) {
        // A copy: callbacks may add tweens (growing the list) or drop the game's last reference.
        const std::shared_ptr<Tween> tween = _tweens[i];
        if (!tween->IsActive() || tween->_manager != this || tween->_startFrame > time.frameCount) continue;
        try {
            tween->Advance(tween->_unscaled ? time.unscaledDeltaTime : time.deltaTime);
        } catch (const std::exception& e) {
            // A std::exception ends only the tween that threw it. The inner catch does the same
            // for a throwing kill callback, so the remaining tweens still advance.
            Log::Exception(e, "Tween");
            try {
                tween->Kill(false);
            } catch (const std::exception& again) {
                Log::Exception(again, "Tween kill callback");
            }
        }
    }
    --_stepping;
    Compact();
}

// Collects first and kills second, because kill callbacks may change _tweens during the walk. The
// second IsActive test skips a tween that an earlier callback already ended: if two match and the
// first one's callback kills the other, the result is 1.
template <typename Match> int TweenManager::KillWhere(Match match, bool complete) {
    std::vector<std::shared_ptr<Tween>> doomed;
    for (const auto& tween : _tweens)
        if (tween->IsActive() && tween->_manager == this && match(*tween)) doomed.push_back(tween);
    int killed = 0;
    for (const auto& tween : doomed) {
        if (!tween->IsActive()) continue;
        tween->Kill(complete);
        ++killed;
    }
    Compact();
    return killed;
}

int TweenManager::Kill(const void* target, bool complete) {
    // Tweens without a target are nobody's: a null target kills nothing.
    if (!target) return 0;
    return KillWhere([target](const Tween& t) { return t.Target() == target; }, complete);
}

int TweenManager::KillById(int id, bool complete) {
    return KillWhere(
        [id](const Tween& t) {
            // get_if gives null when the id holds another type, so the int 5 never matches the
            // string "5".
            const int* own = std::get_if<int>(&t.Id());
            return own && *own == id;
        },
        complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return KillWhere(
        [id](const Tween& t) {
            const std::string* own = std::get_if<std::string>(&t.Id());
            return own && *own == id;
        },
        complete);
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(_tweens.begin(), _tweens.end(), [this](const auto& t) {
        return t->IsActive() && t->_manager == this;
    }));
}

bool TweenManager::IsTweening(const void* target) const {
    if (!target) return false;
    return std::any_of(_tweens.begin(), _tweens.end(), [this, target](const auto& t) {
        return t->IsActive() && t->_manager == this && t->Target() == target;
    });
}

void TweenManager::Detach(Tween& tween) {
    if (tween._manager != this) return;
    tween._manager = nullptr;
    _dirty = true;
    Compact();
}

void TweenManager::Compact() {
    // During a step the flag stays set, and the call at the end of Step does the sweep.
    if (_stepping > 0 || !_dirty) return;
    _dirty = false;
    std::erase_if(_tweens, [this](const auto& t) { return !t->IsActive() || t->_manager != this; });
}

} // namespace eng::tween
