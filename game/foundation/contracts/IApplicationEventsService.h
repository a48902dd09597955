#pragma once
// Starts the application analytics once the player has accepted the privacy policy.
namespace game {

class IApplicationEventsService {
public:
    virtual ~IApplicationEventsService() = default;
    // Fire and forget: the launch, session and play-time handlers start at once; the analytics
    // service starts at the end of the next frame and then sends what they reported.
    virtual void StartService() = 0;
};

} // namespace game
