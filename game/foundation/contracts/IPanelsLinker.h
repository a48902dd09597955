#pragma once
// Makes, initialises and registers the location's HUD panels; run once by the location's linking.

namespace game {

class IPanelsLinker {
public:
    virtual ~IPanelsLinker() = default;
    virtual void Link() = 0;
};

} // namespace game
