#pragma once
// A mixer: named groups that sources play through, and exposed float parameters (volumes in dB)
// that the game sets by name. Only parameters the mixer exposes can be set or read. Every exposed
// parameter is a volume: what plays through any group of the mixer is heard at the product of
// their gains (0 dB as it is, -80 dB and below silent).
//
//   auto music = eng::AudioMixer::Create("Music", {{"MasterVolume", 0}});
//   music->SetFloat("MasterVolume", -80);   // muted
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// The mixers' silence: a volume at or below it is no sound at all.
inline constexpr float SilentDecibels = -80;

// The gain of a volume in decibels: 10^(dB/20), 0 at SilentDecibels and below.
[[nodiscard]] float DecibelsToGain(float decibels);

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::weak_ptr<AudioMixer> mixer)
        : _name(std::move(name)), _mixer(std::move(mixer)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    // Null once the mixer is gone.
    [[nodiscard]] std::shared_ptr<AudioMixer> Mixer() const { return _mixer.lock(); }

private:
    std::string _name;
    std::weak_ptr<AudioMixer> _mixer;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    // A mixer with a "Master" group and the given exposed parameters (name, value).
    [[nodiscard]] static std::shared_ptr<AudioMixer>
    Create(std::string name, std::initializer_list<std::pair<std::string, float>> exposed = {});

    [[nodiscard]] const std::string& Name() const { return _name; }

    void ExposeParameter(std::string name, float value);
    // False (and no change) for a parameter the mixer does not expose.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    [[nodiscard]] std::vector<std::string> ExposedParameters() const;
    // The gain of what plays through the mixer: the product of its parameters' gains.
    [[nodiscard]] float Gain() const;

    // A new group under this mixer (names are not checked for uniqueness).
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name);
    [[nodiscard]] const std::shared_ptr<AudioMixerGroup>& MasterGroup() const { return _groups.front(); }
    [[nodiscard]] const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return _groups; }
    // The groups whose name contains the fragment, in creation order.
    [[nodiscard]] std::vector<std::shared_ptr<AudioMixerGroup>>
    FindMatchingGroups(std::string_view fragment) const;

    explicit AudioMixer(std::string name) : _name(std::move(name)) {}

private:
    std::string _name;
    std::map<std::string, float, std::less<>> _parameters;
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
};

} // namespace eng
