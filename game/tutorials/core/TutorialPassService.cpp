/*
 * Keeps two sets of identifiers: passed, which answers queries and is what gets saved, and out,
 * which observers see. An immediate mark enters both. A delayed mark enters passed and is saved at
 * once, but reaches out only when its handle is disposed.
 */
#include "game/tutorials/core/TutorialPassService.h"

namespace game {

TutorialPassService::TutorialPassService(std::shared_ptr<ITutorialProgress> tutorialProgress)
    : _tutorialProgress(std::move(tutorialProgress)) {
    if (!_tutorialProgress) return;
    for (const std::string& id : _tutorialProgress->PassedTutorials()) {
        _sets->passed.Add(id);
        _sets->out.Add(id);
    }
}

const eng::rx::ReactiveCollection<std::string>& TutorialPassService::PassedTutorials() const {
    return _sets->out;
}

bool TutorialPassService::IsTutorialPassed(const std::string& key) const {
    return !key.empty() && _sets->passed.Contains(key);
}

void TutorialPassService::MarkTutorialPassed(const std::string& key) {
    // A key whose delayed mark is still pending also returns here, so its publication stays with
    // that handle.
    if (key.empty() || IsTutorialPassed(key)) return;
    // Keep the set alive: an observer of the publication may end what owns this service.
    const auto sets = _sets;
    sets->passed.Add(key);
    sets->out.Add(key);
    Save();
}

std::shared_ptr<eng::rx::IDisposable> TutorialPassService::MarkTutorialPassedDelayed(const std::string& key) {
    auto handle = std::make_shared<DelayedTutorialCompleteHandler>();
    // The caller still gets a handle; with no action set, its Dispose does nothing.
    if (key.empty() || _sets->passed.Contains(key)) return handle;
    _sets->passed.Add(key);
    Save();
    handle->SetAction([weak = std::weak_ptr<Sets>(_sets), key] {
        // The check of out covers a clear followed by a direct mark, which has already published
        // the key.
        const auto sets = weak.lock();
        // Cleared meanwhile: the mark went with the progress and is not published.
        if (sets && sets->passed.Contains(key) && !sets->out.Contains(key)) sets->out.Add(key);
    });
    return handle;
}

void TutorialPassService::ClearTutorialProgress() {
    const auto sets = _sets;
    sets->passed.Clear();
    sets->out.Clear();
    Save();
}

void TutorialPassService::Save() {
    if (_tutorialProgress) _tutorialProgress->PassedTutorials(_sets->passed.Items());
}

} // namespace game
