#pragma once
// Disposes every present element of a list (in order) or of a set (in its order), then empties it:
//
//   DisposeExtensions::DisposeAndClear(_subscriptions);
//
// Elements are disposable handles held by value (Subscription) or by pointer (a null one is
// skipped). A disposal that throws stops the pass: the failure goes to the caller and the
// collection keeps its elements.
namespace game::DisposeExtensions {

template <typename Collection> void DisposeAndClear(Collection& collection) {
    for (auto& element : collection) {
        if constexpr (requires { element->Dispose(); }) {
            if (element) element->Dispose();
        } else {
            element.Dispose();
        }
    }
    collection.clear();
}

} // namespace game::DisposeExtensions
