#pragma once
// The base of every start handler: something that listens for the moment its tutorial should start
// and starts it once. Both operations are empty here.
namespace game {

class StartTutorialHandler {
public:
    virtual ~StartTutorialHandler() = default;
    // Begins listening; any earlier subscriptions of the handler are dropped first.
    virtual void StartListen() {}
    // Drops every start subscription.
    virtual void StopListen() {}
};

} // namespace game
