/*
 * Lets reward tests play the popup side by hand. Show and Hide set the flags and fire the subjects
 * before they return, so a subscriber reacts inside the call itself, while the values handed to a
 * popup stay in public fields for the test to read. The controller holds raw pointers to popups
 * the test owns, so these must outlive any lookup.
 */
#pragma once
// A stand-in for the popups the notified-elements queue shows, and a popups controller that hands
// them out by popup type (null for a type it has none of), at once.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/Subject.h"
#include "game/foundation/contracts/RewardPopupContracts.h"
#include "game/gui/popups/IPopupsController.h"

namespace game::test {

// One class carries the reward, star and next-location contracts together, so a cast from IPopup
// to one of them succeeds whatever type the instance was built with.
class FakePopup final : public IPopup,
                        public IRewardFlyPopup,
                        public INewStarNotifierPopup,
                        public INextLocationPopup {
public:
    explicit FakePopup(PopupType type) : _type(type) {}

    [[nodiscard]] eng::rx::Observable<IPopup*> OnPopupStartShowing() const override {
        return _showing.AsObservable();
    }
    [[nodiscard]] eng::rx::Observable<IPopup*> OnPopupShowed() const override {
        return _showed.AsObservable();
    }
    [[nodiscard]] eng::rx::Observable<IPopup*> OnPopupStartHiding() const override {
        return _hiding.AsObservable();
    }
    [[nodiscard]] eng::rx::Observable<IPopup*> OnPopupHidden() const override {
        return _hidden.AsObservable();
    }
    // Shares the hidden subject, so a close click is also reported when code hides the popup, and
    // it comes after the start-hiding event.
    [[nodiscard]] eng::rx::Observable<IPopup*> OnCloseClicked() const override {
        return _hidden.AsObservable();
    }
    [[nodiscard]] PopupType GetPopupType() const override { return _type; }
    [[nodiscard]] eng::Canvas* RootCanvas() override { return nullptr; }
    void SetEnabledCanvases(bool) override {}
    [[nodiscard]] int Order() const override { return 0; }
    void SetOrder(int) override {}
    void Initialize() override {}
    void Deinitialize() override {}
    [[nodiscard]] const std::string& SortingLayerName() const override { return _layer; }
    void SetSortingLayerName(std::string name) override { _layer = std::move(name); }

    [[nodiscard]] eng::async::Task<> Show(bool isImmediately) override {
        // Fails through the returned task, not by a throw from the call, and before a flag or
        // subject is touched: observers see no event.
        if (failShow)
            return eng::async::Task<>::FromException(std::make_exception_ptr(std::runtime_error("broken")));
        shown = true;
        immediately = isImmediately;
        _showing.OnNext(this);
        _showed.OnNext(this);
        return {};
    }
    [[nodiscard]] eng::async::Task<> Hide(bool) override {
        shown = false;
        _hiding.OnNext(this);
        _hidden.OnNext(this);
        return {};
    }
    // The player closes it.
    void Close() { (void)Hide(false); }

    void Initialize(const std::vector<ReadyRewardInfo>& r) override { rewards = r; }
    void Initialize(int starsCount) override { stars = starsCount; }
    void SetNextLocationKey(std::string key) override { nextLocation = std::move(key); }

    bool failShow = false;
    bool shown = false;
    bool immediately = false;
    std::vector<ReadyRewardInfo> rewards;
    // Starts at -1 so that an Initialize with 0 stars can be told from no call.
    int stars = -1;
    std::string nextLocation;

private:
    PopupType _type;
    std::string _layer;
    eng::rx::Subject<IPopup*> _showing, _showed, _hiding, _hidden;
};

class FakePopupsController final : public IPopupsController {
public:
    bool TryCloseLast() override { return false; }
    [[nodiscard]] bool IsAnyPopupActive() const override { return false; }
    [[nodiscard]] eng::async::Task<IPopup*> GetPopup(PopupType type, eng::di::Container*, bool ignoreQueue,
                                                     eng::async::CancellationToken,
                                                     Accepts accepts) override {
        // Recorded before the lookup, so requests that end in null count too.
        requests.push_back(type);
        ignoredQueue = ignoreQueue;
        const auto it = popups.find(type);
        // The predicate runs only for a type that was found and gets the popup by reference, so a
        // map entry must not be null.
        IPopup* popup = it != popups.end() && accepts.test(*it->second) ? it->second : nullptr;
        return eng::async::Task<IPopup*>::FromResult(popup);
    }

    std::map<PopupType, FakePopup*> popups;
    std::vector<PopupType> requests;
    bool ignoredQueue = false;
};

} // namespace game::test
