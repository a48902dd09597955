/*
 * Feeds an SDL audio device from the main thread, once a frame. Feed opens the device on its first
 * run, turns the frame's real time into a number of samples, has the sources mixed into them and
 * queues the result. The length of SDL's queue then decides whether silence goes in first or the
 * frame is dropped.
 */
#include "engine/audio/AudioOutput.h"

#include <SDL.h>

#include <cmath>

#include "engine/audio/AudioMixing.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace eng {

AudioOutput::AudioOutput(App& app) : _app(app) {
    _endOfFrame = _app.AddHandler(Stage::EndOfFrame, [this] { Feed(); });
}

void AudioOutput::Open() {
    // Set before the attempt, so a failure is logged once and not retried every frame.
    _opened = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No sound: SDL cannot start its audio ({0}); the game plays on silent", SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = PreferredRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    wanted.callback = nullptr; // fed with SDL_QueueAudio
    SDL_AudioSpec got{};
    // Only the frequency may differ from what was asked, so the samples stay mono float and just
    // the rate has to be read back.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        Log::Warning("No sound: no audio device opens ({0}); the game plays on silent", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    _device = device;
    _rate = got.freq;
    // The device starts paused, so this lead is in the queue before playback begins: 2205 samples
    // at 44100 Hz.
    QueueSilence(static_cast<size_t>(LeadSeconds * _rate));
    SDL_PauseAudioDevice(_device, 0);
}

AudioOutput::~AudioOutput() {
    // Disconnected first, so no Feed can reach a device that is being closed.
    _endOfFrame.Disconnect();
    if (_device == 0) return;
    // The window's SDL_Quit may have closed SDL's audio already.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::QueueSilence(size_t samples) {
    const std::vector<float> silence(samples, 0.0f);
    if (!silence.empty())
        SDL_QueueAudio(_device, silence.data(), static_cast<Uint32>(silence.size() * sizeof(float)));
}

void AudioOutput::Feed() {
    if (!_opened) Open();
    if (_device == 0) return;
    // The fraction is kept so that sound does not drift from real time: at 44100 Hz, frames of
    // 1/144 s are 306.25 samples each, so three frames give 306 and the fourth 307.
    _carry += _app.Time().unscaledDeltaTime * _rate;
    const double whole = std::floor(_carry);
    _carry -= whole;
    // MixInto adds to what is there, so the reused buffer must start at zero.
    _frame.assign(static_cast<size_t>(whole), 0.0f);
    // The sources' spans are taken every frame, heard or not, so none is played late.
    const std::vector<MixVoice> voices = TakeVoices();
    if (_frame.empty()) return;
    MixInto(_frame, voices);
    const size_t queued = SDL_GetQueuedAudioSize(_device) / sizeof(float);
    const auto lead = static_cast<size_t>(LeadSeconds * _rate);
    if (queued > static_cast<size_t>(MaxQueueSeconds * _rate)) return;
    // The silence goes in ahead of the frame and brings the queue back to the full lead: at 44100
    // Hz, 500 queued samples get 1705 more. Waiting for half the lead avoids a gap at every small
    // dip.
    if (queued < lead / 2) QueueSilence(lead - queued);
    SDL_QueueAudio(_device, _frame.data(), static_cast<Uint32>(_frame.size() * sizeof(float)));
}

} // namespace eng
