/*
 * Turns volumes in decibels into linear gains and keeps a mixer's parameters and groups. Gain is
 * worked out afresh from the parameters at each call, so a value set by name counts from the next
 * mix on. Groups hold only a weak reference to their mixer, so they do not keep it alive.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace eng {

float DecibelsToGain(float decibels) {
    if (!(decibels > SilentDecibels)) return 0; // NaN is silence too
    // For example, -20 dB gives 0.1 and 0 dB gives 1.
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::Gain() const {
    // Starts at 1, so a mixer without parameters changes nothing, while a single one at -80
    // silences it all.
    float gain = 1;
    for (const auto& [name, decibels] : _parameters)
        gain *= DecibelsToGain(decibels);
    return gain;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name,
                                               std::initializer_list<std::pair<std::string, float>> exposed) {
    auto mixer = std::make_shared<AudioMixer>(std::move(name));
    // Added first because MasterGroup() returns the front of the list. The mixer must already be
    // held by a shared_ptr here, or weak_from_this() would give the group an empty reference.
    mixer->AddGroup("Master");
    for (const auto& [param, value] : exposed)
        mixer->ExposeParameter(param, value);
    return mixer;
}

// Exposing a name again overwrites its value.
void AudioMixer::ExposeParameter(std::string name, float value) { _parameters[std::move(name)] = value; }

bool AudioMixer::SetFloat(std::string_view name, float value) {
    const auto it = _parameters.find(name);
    if (it == _parameters.end()) return false;
    it->second = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const auto it = _parameters.find(name);
    if (it == _parameters.end()) return false;
    value = it->second;
    return true;
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : _parameters)
        names.push_back(name);
    return names;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name) {
    _groups.push_back(std::make_shared<AudioMixerGroup>(std::move(name), weak_from_this()));
    return _groups.back();
}

std::vector<std::shared_ptr<AudioMixerGroup>>
AudioMixer::FindMatchingGroups(std::string_view fragment) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> found;
    for (const auto& g : _groups)
        if (g->Name().find(fragment) != std::string::npos) found.push_back(g);
    return found;
}

} // namespace eng
