/*
 * Holds the mixers muted through a start-up phase, then hands them to the player's switches.
 * Construct starts a timer and the Run coroutine side by side; they share only _startUpPassed,
 * which the timer sets and Run checks after each frame. Once Run sees it set, Initialize
 * subscribes the mixers, so the switches have no effect here before then.
 */
#include "game/services/audio/SoundCategoryAffectHandler.h"

#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/core/Log.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"

namespace game {
namespace {

void SetVolume(const std::shared_ptr<eng::AudioMixer>& mixer, const char* parameter, float volume) {
    if (mixer) mixer->SetFloat(parameter, volume);
}

float VolumeOf(bool on) {
    return on ? SoundCategoryAffectHandler::OnVolume : SoundCategoryAffectHandler::OffVolume;
}

} // namespace

void SoundCategoryAffectHandler::Construct(std::shared_ptr<ISoundsEnableService> soundsEnableService) {
    _soundsEnableService = std::move(soundsEnableService);
    CheckMixers();
    eng::rx::Timer(StartUpSeconds)
        .Subscribe([this](const int64_t&) { _startUpPassed = true; })
        .AddTo(Disposables());
    eng::async::Forget(Run());
}

eng::async::Task<> SoundCategoryAffectHandler::Run() {
    const eng::async::CancellationToken destroyed = DestroyToken();
    // Muted on every frame until the start-up phase is seen to be over, and at least once.
    do {
        MuteAll();
        auto wait = eng::async::SuppressCancel(eng::async::NextFrame(destroyed));
        // A wait cancelled by the component's destruction yields false; leaving here keeps the
        // loop and Initialize from touching a destroyed object.
        if (!co_await wait) co_return;
    } while (!_startUpPassed);
    Initialize();
}

void SoundCategoryAffectHandler::MuteAll() const {
    SetVolume(sounds, SoundsParameter, OffVolume);
    SetVolume(ui, UiParameter, OffVolume);
    SetVolume(music, MusicParameter, OffVolume);
}

void SoundCategoryAffectHandler::Initialize() {
    // Set even without a service, in which case nothing is subscribed and the mixers stay at the
    // -80 dB of the last MuteAll.
    _following = true;
    if (!_soundsEnableService) return;
    // Subscribing delivers the switch's present value at once, which is what ends the mute when
    // the switch is on.
    _soundsEnableService->IsSoundsEnabled()
        .Subscribe([this](const bool& on) {
            SetVolume(sounds, SoundsParameter, VolumeOf(on));
            SetVolume(ui, UiParameter, VolumeOf(on));
        })
        .AddTo(Disposables());
    _soundsEnableService->IsMusicEnabled()
        .Subscribe([this](const bool& on) { SetVolume(music, MusicParameter, VolumeOf(on)); })
        .AddTo(Disposables());
}

void SoundCategoryAffectHandler::CheckMixers() const {
    const std::pair<const std::shared_ptr<eng::AudioMixer>*, const char*> expected[] = {
        {&sounds, SoundsParameter}, {&ui, UiParameter}, {&music, MusicParameter}};
    for (const auto& [mixer, parameter] : expected) {
        float value = 0;
        // The null test comes first because the next branch calls through the mixer; value only
        // gives GetFloat a place to write and is not read.
        if (!*mixer)
            eng::Log::Error("SoundCategoryAffectHandler on '{0}': no mixer for '{1}'", gameObject().Name(),
                            parameter);
        else if (!(*mixer)->GetFloat(parameter, value))
            eng::Log::Error("SoundCategoryAffectHandler on '{0}': mixer '{1}' does not expose '{2}'",
                            gameObject().Name(), (*mixer)->Name(), parameter);
    }
}

} // namespace game
