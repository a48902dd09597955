// The merge hint of the board view: every 2 s (scaled time) while the board is idle, two equal
// mergeable elements, at least one of them movable, play their hint animation.
//
// Ticks do not wait for one another: a hint that plays longer than the period is switched off by
// its own end while the next one may already show.
#include <algorithm>
#include <map>

#include "engine/async/TaskCombinators.h"
#include "engine/rx/Sources.h"
#include "game/board/model/IElementsChainProvider.h"
#include "game/board/view/BoardBehaviour.h"
#include "game/foundation/random/IRandomService.h"

namespace game {
namespace {

std::shared_ptr<const ElementAnimationParameters> HintOn() {
    auto aparms = std::make_shared<ElementAnimationParameters>();
    aparms->Triggers.push_back(ElementAnimationConstants::Triggers::hint);
    aparms->BoolParameters[ElementAnimationConstants::BoolValue::isHint] = true;
    return aparms;
}

std::shared_ptr<const ElementAnimationParameters> HintOff() {
    auto aparms = std::make_shared<ElementAnimationParameters>();
    aparms->BoolParameters[ElementAnimationConstants::BoolValue::isHint] = false;
    return aparms;
}

} // namespace

void BoardBehaviour::ResetHint() {
    _hintSubscription =
        eng::rx::Interval(HintPeriod, eng::TimeKind::Scaled).Subscribe([this](const int64_t&) {
            eng::async::Forget(ShowHint());
        });
}

void BoardBehaviour::StopHintAnimations() {
    CancelHintAnimations();
    _hintSubscription.Dispose();
}

void BoardBehaviour::ProvideHintElements(std::optional<std::vector<std::string>> elementIds) {
    _hintIds = std::move(elementIds);
    ResetHint();
}

std::vector<ElementBehaviour*> BoardBehaviour::HintElements() const {
    std::vector<ElementBehaviour*> out;
    if (!_hintElements || _isHintCancelled) return out;
    for (const ElementRef& ref : *_hintElements)
        if (ElementBehaviour* view = ref.Get()) out.push_back(view);
    return out;
}

std::optional<BoardBehaviour::HintPair> BoardBehaviour::ChoosePair() const {
    if (!_elementsChainProvider) return std::nullopt;
    const int dragged = _dragSession ? _dragSession->SourceCellId : -1;

    // Groups of equal ids, in the order the board's views are enumerated.
    std::vector<std::string> order;
    std::map<std::string, std::vector<ElementBehaviour*>> groups;
    for (const auto& [cellId, ref] : _board) {
        ElementBehaviour* view = ref.Get();
        if (!view || cellId == dragged || !view->IsMergeable(*_elementsChainProvider)) continue;
        if (_hintIds && std::find(_hintIds->begin(), _hintIds->end(), view->ElementId()) == _hintIds->end())
            continue;
        auto& group = groups[view->ElementId()];
        if (group.empty()) order.push_back(view->ElementId());
        group.push_back(view);
    }
    std::vector<const std::vector<ElementBehaviour*>*> eligible;
    for (const std::string& id : order) {
        const auto& group = groups[id];
        const bool anyMovable = std::any_of(group.begin(), group.end(),
                                            [](const ElementBehaviour* view) { return view->IsMovable(); });
        if (group.size() >= 2 && anyMovable) eligible.push_back(&group);
    }
    if (eligible.empty() || !_random) return std::nullopt;

    IRandomService& random = *_random;
    const auto& group = *eligible[static_cast<size_t>(random.Random(0, static_cast<int>(eligible.size())))];
    std::vector<ElementBehaviour*> movable;
    std::copy_if(group.begin(), group.end(), std::back_inserter(movable),
                 [](const ElementBehaviour* view) { return view->IsMovable(); });
    ElementBehaviour* first =
        movable[static_cast<size_t>(random.Random(0, static_cast<int>(movable.size())))];
    // A uniform draw among the members that can merge with the first (what drawing again until one
    // fits gives).
    std::vector<ElementBehaviour*> partners;
    for (ElementBehaviour* view : group)
        if (view != first && view->Config() && first->CanBeMerged(*_elementsChainProvider, *view->Config()))
            partners.push_back(view);
    if (partners.empty()) return std::nullopt;
    ElementBehaviour* second =
        partners[static_cast<size_t>(random.Random(0, static_cast<int>(partners.size())))];
    return HintPair{first, second};
}

eng::async::Task<> BoardBehaviour::ShowHint() {
    const std::optional<HintPair> pair = ChoosePair();
    if (!pair) co_return;
    const eng::ObjectRef<BoardBehaviour> self(this);
    _hintElements = std::vector<ElementRef>{pair->first, pair->second};
    _isHintCancelled = false;
    const auto aparms = HintOn();
    auto first = pair->first->PlayAnimation(aparms);
    auto second = pair->second->PlayAnimation(aparms);
    auto both = eng::async::WhenAll(first, second);
    co_await both;
    if (self == nullptr) co_return;
    CancelHintAnimations();
}

void BoardBehaviour::CancelHintAnimations() {
    if (!_hintElements || _hintElements->empty() || _isHintCancelled) return;
    const auto aparms = HintOff();
    for (const ElementRef& ref : *_hintElements)
        if (ElementBehaviour* view = ref.Get()) eng::async::Forget(view->PlayAnimation(aparms));
    _isHintCancelled = true;
    _hintElements->clear();
}

} // namespace game
