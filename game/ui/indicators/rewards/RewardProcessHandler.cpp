/*
 * Turns reward items into amounts, an overlay and finally the gift with its analytics event. Bus
 * messages and queue items meet in Process, which hands the work to the static coroutine Run. Run
 * and GiveQueued hold a shared_ptr to the handler so that it outlives their waits, which means the
 * handler itself has to be owned by a shared_ptr. The amounts are worked out once, and the same
 * list is shown and then given. A cancellation thrown by one of the waits skips Give.
 */
#include "game/ui/indicators/rewards/RewardProcessHandler.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/async/FrameWaits.h"
#include "engine/core/Log.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/RewardPopupContracts.h"
#include "game/gui/input/ScopedInputLock.h"
#include "game/gui/popups/IPopupsController.h"
#include "game/ui/indicators/rewards/PopupWaits.h"
#include "game/ui/indicators/rewards/RewardAnalyticsData.h"

namespace game {
namespace {

// True for an empty string too, as all_of holds on an empty range. The cast matters because
// isspace is undefined for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// The amount as an int conversion gives it: cut toward zero, and the lowest int for what no int holds.
float ToWhole(float count) {
    // -2^31 is exact as a float, but the highest int is not, so the upper bound is 2^31 itself,
    // excluded. 7.9 gives 7, -7.9 gives -7, and 3e9 or NaN gives -2147483648.
    constexpr float Lowest = -2147483648.0f;
    if (!std::isfinite(count) || count >= 2147483648.0f || count < Lowest) return Lowest;
    return std::trunc(count);
}

// Equal to 0 within a millionth of the value (or eight of the smallest floats).
bool ApproximatelyZero(float count) {
    // The relative part is always far below the value itself, so only 0 and the very tiniest
    // floats pass: 0.0001 is compared with about 0.0000000001 and is not zero. NaN compares false,
    // so it is not zero either.
    return std::fabs(count) <
           std::max(0.000001f * std::fabs(count), std::numeric_limits<float>::denorm_min() * 8);
}

} // namespace

RewardProcessHandler::RewardProcessHandler(std::shared_ptr<IRewardGiveHandler> rewardGiveHandler,
                                           std::shared_ptr<IAnalyticsAdapter> analyticsAdapter,
                                           std::shared_ptr<IEventBusesProvider> buses,
                                           eng::di::Container* diContainer)
    : _rewardGiveHandler(std::move(rewardGiveHandler)), _analyticsAdapter(std::move(analyticsAdapter)),
      _buses(std::move(buses)), _diContainer(diContainer) {}

void RewardProcessHandler::StartListening(eng::async::CancellationToken ct) {
    // Stored before subscribing, because OnGive hands this token to each flow it starts.
    _listenToken = std::move(ct);
    _giveSubscription = _buses->Get(RewardBusData::BusKey)
                            .OnTriggeredKey<RewardBusData>(RewardBusData::GiveKey)
                            .Subscribe([this](const std::shared_ptr<RewardBusData>& data) { OnGive(data); });
}

// Stops new messages only: a flow already started runs on until it ends or its token is cancelled.
void RewardProcessHandler::Dispose() { _giveSubscription.Dispose(); }

bool RewardProcessHandler::IsProcess(const NotifiedElementQueueItem* element) const {
    return dynamic_cast<const NotifiedRewardElementQueueItem*>(element) != nullptr;
}

void RewardProcessHandler::OnGive(const std::shared_ptr<RewardBusData>& data) {
    if (!data) return;
    auto item = std::make_shared<NotifiedRewardElementQueueItem>();
    for (const RewardElementDTO& dto : data->Value())
        item->rewards.push_back(MakeRewardInfo(dto));
    item->source = data->Source();
    item->delay = GiveDelay;
    const auto queue = _diContainer ? _diContainer->TryResolve<INotifiedElementsQueue>() : nullptr;
    // Without a queue the item is shown and given directly and nothing is saved for a later start.
    if (!queue) {
        eng::async::Forget(Process(std::move(item), _listenToken));
        return;
    }
    auto entry = std::make_shared<QueueElementWrapper>(std::move(item));
    // Marked before Put, so that whoever looks at the entry from then on finds IsGiving true and
    // can leave it to this flow.
    _giving.insert(entry.get());
    queue->Put(entry);
    eng::async::Forget(GiveQueued(shared_from_this(), queue, std::move(entry), _listenToken));
}

eng::async::Task<> RewardProcessHandler::GiveQueued(std::shared_ptr<RewardProcessHandler> self,
                                                    std::shared_ptr<INotifiedElementsQueue> queue,
                                                    INotifiedElementsQueue::Entry entry,
                                                    eng::async::CancellationToken ct) {
    // The outcome is noted here and acted on after the try block, so that the entry leaves _giving
    // on every path.
    std::exception_ptr failure;
    bool cancelled = false;
    try {
        auto process = self->Process(entry->data, ct);
        co_await process;
    } catch (const eng::async::OperationCanceled&) {
        cancelled = true;
    } catch (...) {
        failure = std::current_exception();
    }
    // The set holds bare addresses: one left behind could match a later entry made at the same
    // place.
    self->_giving.erase(entry.get());
    // Cut short by the location's end: the entry stays saved and the queue gives it at the next start.
    if (cancelled) co_return;
    // A failed item is marked handled as well, before its error is passed on.
    queue->MarkHandled(entry);
    if (failure) std::rethrow_exception(failure);
}

eng::async::Task<ProcessOutcome> RewardProcessHandler::Process(std::shared_ptr<NotifiedElementQueueItem> e,
                                                               eng::async::CancellationToken ct) {
    auto item = std::dynamic_pointer_cast<NotifiedRewardElementQueueItem>(std::move(e));
    // Null or an item of another type never reaches Run, so IsProcess should be true for the item
    // first.
    if (!item) return eng::async::Task<ProcessOutcome>();
    return Run(shared_from_this(), std::move(item), std::move(ct));
}

eng::async::Task<ProcessOutcome>
RewardProcessHandler::Run(std::shared_ptr<RewardProcessHandler> self,
                          std::shared_ptr<NotifiedRewardElementQueueItem> item,
                          eng::async::CancellationToken ct) {
    // A delay of 0 or less takes no lock and does not wait; a delay of 25 waits 10.
    if (item->delay > 0) {
        // The lock lives only in this block: input is free again before the overlay opens.
        ScopedInputLock lock(self.get());
        co_await eng::async::Delay(std::min(item->delay, MaxDelay), eng::TimeKind::Scaled, ct);
    }
    std::vector<ReadyRewardInfo> rewards = self->CalculateRewards(item->rewards);
    // With nothing left to show the item is still done: no overlay, no gift, no event.
    if (rewards.empty()) co_return ProcessOutcome::Handled;

    std::string failure;
    try {
        auto show = self->ShowOverlay(rewards, ct);
        co_await show;
    } catch (const eng::async::OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty())
        eng::Log::Error("Reward overlay failed ({0}); {1} rewards from \"{2}\" given without it", failure,
                        rewards.size(), item->source);
    self->Give(rewards, item->source);
    co_return ProcessOutcome::Handled;
}

std::vector<ReadyRewardInfo>
RewardProcessHandler::CalculateRewards(const std::vector<RewardInfo>& rewards) const {
    std::vector<ReadyRewardInfo> kept;
    for (const RewardInfo& reward : rewards) {
        ReadyRewardInfo ready = _rewardGiveHandler->Calculate(reward);
        // The payload tested is the one the give handler returned. Skipping the rest means that
        // even an amount of 0 is kept here.
        if (IsBlank(ready.payload)) {
            kept.push_back(std::move(ready));
            continue;
        }
        // With exceptions off, malformed text yields a discarded value instead of throwing, so one
        // bad payload drops its own reward and not the whole list.
        const nlohmann::json payload = nlohmann::json::parse(ready.payload, nullptr, false);
        if (payload.is_discarded()) continue;
        if (payload.is_object()) {
            const auto whole = payload.find(WholeMember);
            // Only the JSON value true counts: 1 or "true" leaves the amount uncut.
            if (whole != payload.end() && whole->is_boolean() && whole->get<bool>())
                ready.count = ToWhole(ready.count);
        }
        // Tested after the cut: 0.7 with {"whole": true} has become 0 and is dropped, while 0.7
        // with {} is kept.
        if (ApproximatelyZero(ready.count)) continue;
        kept.push_back(std::move(ready));
    }
    return kept;
}

eng::async::Task<bool> RewardProcessHandler::ShowOverlay(std::vector<ReadyRewardInfo> rewards,
                                                         eng::async::CancellationToken ct) {
    const auto popups = _diContainer->TryResolve<IPopupsController>();
    if (!popups) {
        eng::Log::Info("No popups in this scene: {0} rewards given without the overlay", rewards.size());
        co_return false;
    }
    auto get = popups->Get<IRewardFlyPopup>(PopupType::RewardFly, _diContainer, true, ct);
    IRewardFlyPopup* overlay = co_await get;
    // Tested before the null check: otherwise a cancelled load could pass for a game without the
    // overlay, and the rewards would be given.
    if (ct.IsCancellationRequested()) throw eng::async::OperationCanceled();
    // No overlay in the game (the controller has said so): the rewards are given without it.
    if (!overlay) co_return false;
    overlay->Initialize(rewards);
    // Waiting for Hidden, not just for the showing, is what holds the gift back until the overlay
    // has gone.
    auto shown = ShowPopupUntil(dynamic_cast<IPopup*>(overlay), true, PopupEvent::Hidden, ct);
    co_await shown;
    co_return true;
}

void RewardProcessHandler::Give(const std::vector<ReadyRewardInfo>& rewards, const std::string& source) {
    const auto config = _diContainer->TryResolve<const LocationConfig>();
    // Without a location config the events carry an empty location.
    const std::string location = config ? config->LocationId() : std::string();
    for (const ReadyRewardInfo& reward : rewards) {
        _rewardGiveHandler->Process(reward);
        // Reports the worked-out amount: 7.9 cut to 7 is sent as 7.
        _analyticsAdapter->SendEvent(RewardAnalyticsData(location, source, reward.element, reward.count));
    }
}

} // namespace game
