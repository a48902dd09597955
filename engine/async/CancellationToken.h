#pragma once
// Cooperative cancellation, one thread.
//
// A CancellationTokenSource is a shared handle: copies refer to the same source, and its tokens
// observe it. Cancel() marks the source cancelled and runs the registered callbacks at once, inside
// the Cancel call, in registration order (waits resume their coroutines from there, so a flow
// waiting on a cancelled token continues inside Cancel). A callback registered on a token that is
// already cancelled runs at once inside Register. Callbacks should not throw; one that does is
// logged and the others still run.
//
// Dispose() cancels the source if it is not cancelled yet and ends it; a disposed source stays
// cancelled. AddTo(group) ties the source to a CompositeDisposable: disposing or clearing the group
// disposes (and so cancels) the source.
//
// A default CancellationToken is CancellationToken::None(): it is never cancelled.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng::rx {
class CompositeDisposable;
}

namespace eng::async {

namespace detail {
// The callbacks in registration order, so by rising id: one leaving is found by a binary search
// and emptied in place (many flows wait on one token, each taking its callback out again soon), and
// the emptied ones are closed up once they are most of the list.
struct CancellationState {
    struct Callback {
        uint64_t id;
        std::function<void()> fn; // empty once taken out
    };
    bool canceled = false;
    bool disposed = false;
    uint64_t nextId = 1;
    size_t emptied = 0;
    std::vector<Callback> callbacks;
};
} // namespace detail

// Removes its callback from the token when disposed or destroyed (a callback that already ran is
// gone anyway).
class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, uint64_t id)
        : _state(std::move(state)), _id(id) {}
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    ~CancellationRegistration() { Dispose(); }

    void Dispose() noexcept {
        if (_id != 0) Unregister();
    }

private:
    void Unregister() noexcept;

    std::weak_ptr<detail::CancellationState> _state;
    uint64_t _id = 0;
};

class CancellationToken {
public:
    CancellationToken() = default;
    [[nodiscard]] static CancellationToken None() { return {}; }

    [[nodiscard]] bool IsCancellationRequested() const { return _state && _state->canceled; }
    // False for None(): such a token never cancels, so waits skip registering with it.
    [[nodiscard]] bool CanBeCanceled() const { return _state != nullptr; }
    // Runs callback when the source is cancelled (at once if it already is).
    CancellationRegistration Register(std::function<void()> callback) const;
    // The same for an awaiter that keeps this token while it waits: returns the callback's id for
    // Unregister (0 when there is nothing to remove: it ran at once, or the token never cancels).
    [[nodiscard]] uint64_t RegisterById(std::function<void()> callback) const;
    void Unregister(uint64_t id) const noexcept;
    // Throws OperationCanceled when cancelled.
    void ThrowIfCancellationRequested() const;

    [[nodiscard]] bool operator==(const CancellationToken& other) const { return _state == other._state; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();

    [[nodiscard]] CancellationToken Token() const { return CancellationToken(_state); }
    [[nodiscard]] bool IsCancellationRequested() const { return _state->canceled; }
    [[nodiscard]] bool IsDisposed() const { return _state->disposed; }

    // Cancels once; later calls do nothing.
    void Cancel();
    // Cancels (if not yet) and ends the source.
    void Dispose();
    // Disposing or clearing the group disposes this source. Returns *this.
    CancellationTokenSource& AddTo(rx::CompositeDisposable& group);

    [[nodiscard]] bool operator==(const CancellationTokenSource& other) const {
        return _state == other._state;
    }

private:
    explicit CancellationTokenSource(std::shared_ptr<detail::CancellationState> state)
        : _state(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> _state;
};

} // namespace eng::async
