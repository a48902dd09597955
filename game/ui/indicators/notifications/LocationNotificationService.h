#pragma once
// Location notifications: short notices over the location (a building built, a colonist arrived,
// a new day, an expedition back, an order completed, a resource running out, the settlement
// warmer). Listeners send them through the sender; the notification interface shows the stream.
// Nothing is kept: a notification sent while nobody listens is lost.
//
// A notification lives until it is disposed; its disposal is reported once on OnDisposed (the
// interface then slides its card out).
#include <memory>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

namespace game {

class ILocationNotification : public eng::rx::IDisposable {
public:
    // Emits the notification itself when it is disposed.
    [[nodiscard]] virtual eng::rx::Observable<ILocationNotification*> OnDisposed() const = 0;
};

class BaseLocalNotificationModel : public ILocationNotification {
public:
    [[nodiscard]] eng::rx::Observable<ILocationNotification*> OnDisposed() const override {
        return _onDisposed.AsObservable();
    }
    // The first call reports the disposal; later calls do nothing.
    void Dispose() override {
        if (_disposed) return;
        _disposed = true;
        _onDisposed.OnNext(this);
    }
    [[nodiscard]] bool IsDisposed() const { return _disposed; }

private:
    bool _disposed = false;
    eng::rx::Subject<ILocationNotification*> _onDisposed;
};

using LocationNotificationPtr = std::shared_ptr<ILocationNotification>;

class ILocationNotificationSender {
public:
    virtual ~ILocationNotificationSender() = default;
    // Delivered at once to every current subscriber.
    virtual void Send(LocationNotificationPtr locationNotification) = 0;
};

class ILocationNotificationService {
public:
    virtual ~ILocationNotificationService() = default;
    [[nodiscard]] virtual eng::rx::Observable<LocationNotificationPtr> OnTriggered() const = 0;
};

class LocationNotificationService final : public ILocationNotificationSender,
                                          public ILocationNotificationService {
public:
    void Send(LocationNotificationPtr locationNotification) override {
        _onTriggered.OnNext(locationNotification);
    }
    [[nodiscard]] eng::rx::Observable<LocationNotificationPtr> OnTriggered() const override {
        return _onTriggered.AsObservable();
    }

private:
    eng::rx::Subject<LocationNotificationPtr> _onTriggered;
};

} // namespace game
