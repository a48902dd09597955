#pragma once
// A texture a camera draws into, shown by interface images (RawImage). Only its identity and size
// matter to the game; the front end keeps the pixels.
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

class RenderTexture {
public:
    // Sizes below 1 are raised to 1.
    RenderTexture(int width, int height, std::string name = {});

    [[nodiscard]] static std::shared_ptr<RenderTexture> Create(int width, int height, std::string name = {}) {
        return std::make_shared<RenderTexture>(width, height, std::move(name));
    }

    // Unique in the process; the front end keys its pixel buffers by it.
    [[nodiscard]] uint64_t Id() const { return _id; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    void SetSize(int width, int height);

private:
    uint64_t _id;
    std::string _name;
    int _width;
    int _height;
};

} // namespace eng
