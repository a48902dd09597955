#pragma once
// The sound the player hears: one SDL2 audio device, fed on the main thread at the end of each of
// the App's frames with what its sources played in that frame (SDL_QueueAudio; no callback
// thread). The frame's samples span the frame's real time, so the device plays as fast as the
// frames go; the queue is kept a few frames long: topped up with silence when it runs dry (a
// slow frame), and a frame is left out when it has grown too long, so sound neither stutters nor
// lags behind the game.
//
// Only the game's window makes one; tests and headless or scripted runs mix nothing and open no
// device. The device opens at the end of the first frame (a window that never opens opens no
// sound either); a machine without sound plays on silent after one log line.
#include <cstdint>
#include <vector>

#include "engine/core/Signal.h"

namespace eng {

class App;

class AudioOutput {
public:
    static constexpr int PreferredRate = 44100;
    // The queue's length after a top-up, and the length past which a frame is left out.
    static constexpr double LeadSeconds = 0.05;
    static constexpr double MaxQueueSeconds = 0.15;

    // Plays the App's sources from its first frame on: at the end of that frame starts SDL's audio
    // on its own and opens the default device (mono float samples, at the device's rate); without
    // either, one warning line and a silent game.
    explicit AudioOutput(App& app);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    [[nodiscard]] bool IsOpen() const { return _device != 0; }
    [[nodiscard]] int Rate() const { return _rate; }

private:
    void Open();
    void Feed();
    void QueueSilence(size_t samples);

    App& _app;
    bool _opened = false; // tried
    uint32_t _device = 0;
    int _rate = 0;
    double _carry = 0; // the part of a sample the last frames' times left over
    std::vector<float> _frame;
    Connection _endOfFrame;
};

} // namespace eng
