#pragma once
// Memory for objects that live as long as their context (entities, component objects): taken from
// blocks that grow geometrically, so objects made one after another sit side by side. The owner
// destroys the objects; the arena only frees the blocks.
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace eng::ecs {

class Arena {
public:
    Arena(size_t size, size_t align) : _size(RoundUp(size, align)), _align(align) {}
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    Arena(Arena&&) noexcept = default;
    Arena& operator=(Arena&&) noexcept = default;

    // Room for one object; reserved until the next call.
    [[nodiscard]] void* Allocate() {
        if (_used == _capacity) Grow();
        return _blocks.back().get() + _used * _size;
    }
    // The object reserved by Allocate was built: the next Allocate moves on.
    void Commit() { ++_used; }

private:
    // Blocks stay below the allocator's threshold for mapping fresh pages, so a context made after
    // another one went reuses its memory instead of faulting new pages in.
    static constexpr size_t MaxBlockBytes = 64 * 1024;
    struct Free {
        size_t align;
        void operator()(std::byte* block) const { ::operator delete(block, std::align_val_t(align)); }
    };

    static size_t RoundUp(size_t size, size_t align) { return (size + align - 1) / align * align; }
    void Grow() {
        const size_t most = MaxBlockBytes / _size > 8 ? MaxBlockBytes / _size : 8;
        const size_t objects = _capacity == 0 ? 8 : (_capacity * 2 < most ? _capacity * 2 : most);
        _blocks.emplace_back(
            static_cast<std::byte*>(::operator new(objects* _size, std::align_val_t(_align))), Free{_align});
        _capacity = objects;
        _used = 0;
    }

    size_t _size;
    size_t _align;
    std::vector<std::unique_ptr<std::byte[], Free>> _blocks;
    size_t _capacity = 0;
    size_t _used = 0;
};

} // namespace eng::ecs
