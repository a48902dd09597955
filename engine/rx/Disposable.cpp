#include "engine/rx/Disposable.h"

#include "engine/rx/CompositeDisposable.h"

namespace eng::rx {
namespace {

class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : _action(std::move(action)) {}
    void Dispose() override {
        if (auto action = std::exchange(_action, nullptr)) action();
    }

private:
    std::function<void()> _action;
};

} // namespace

Subscription Disposable::Create(std::function<void()> action) {
    return Subscription(std::make_shared<ActionDisposable>(std::move(action)));
}

void Subscription::AddTo(CompositeDisposable& group) && { group.Add(std::move(*this)); }

void AddTo(std::shared_ptr<IDisposable> disposable, CompositeDisposable& group) {
    group.Add(std::move(disposable));
}

} // namespace eng::rx
