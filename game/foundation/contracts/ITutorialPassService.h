#pragma once
// Which tutorials the player has passed, by identifier, kept on the device under
// "_Passed_Tutorials_" (a JSON array of the identifiers in the order they were stored).
//
// Two sets: the stored one (what is saved and what IsTutorialPassed reads) and the published one
// (what PassedTutorials shows and the tutorial chain watches). A plain mark goes into both at once;
// a delayed mark is stored and saved at once but published only when its handle is disposed, so the
// next tutorial of the chain starts when the finishing one lets go. Every published identifier is
// also stored.
#include <memory>
#include <string>

#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveCollection.h"
#include "game/foundation/contracts/TutorialConstants.h"

namespace game {

class ITutorialPassService {
public:
    virtual ~ITutorialPassService() = default;
    // The published identifiers in the order published: one add event per identifier, a reset when
    // the progress is cleared. Observers run inside the mark (or the handle's release).
    [[nodiscard]] virtual const eng::rx::ReactiveCollection<std::string>& PassedTutorials() const = 0;
    // True once the identifier is stored (a pending delayed mark counts); false for "".
    [[nodiscard]] virtual bool IsTutorialPassed(const std::string& key) const = 0;
    // Stores, publishes and saves the identifier; a stored one (or "") is ignored.
    virtual void MarkTutorialPassed(const std::string& key) = 0;
    // Stores and saves the identifier now; the first Dispose of the handle publishes it, later ones
    // do nothing. For an identifier stored already the handle does nothing.
    [[nodiscard]] virtual std::shared_ptr<eng::rx::IDisposable>
    MarkTutorialPassedDelayed(const std::string& key) = 0;
    // Empties both sets (observers see a reset) and saves the empty set.
    virtual void ClearTutorialProgress() = 0;
};

} // namespace game
