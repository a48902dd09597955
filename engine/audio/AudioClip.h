#pragma once
// A sound asset: a name and a length in seconds. There is no sample data; sources only keep time.
#include <memory>
#include <string>

namespace eng {

class AudioClip {
public:
    AudioClip(std::string name, float length) : _name(std::move(name)), _length(length < 0 ? 0 : length) {}

    [[nodiscard]] static std::shared_ptr<AudioClip> Create(std::string name, float length) {
        return std::make_shared<AudioClip>(std::move(name), length);
    }

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] float Length() const { return _length; }

private:
    std::string _name;
    float _length;
};

} // namespace eng
