/*
 * Gives tests a concrete popup whose address is what counts. It remembers its order and sorting
 * layer, while showing and hiding finish at once and its events stay silent, so a test has to send
 * the bus messages itself.
 */
#pragma once
// A popup that only stands for an identity on the popup buses.
#include "engine/rx/Subject.h"
#include "game/foundation/contracts/IPopup.h"

namespace game::test {

class FakePopup : public IPopup {
public:
    int Order() const override { return _order; }
    void SetOrder(int order) override { _order = order; }
    eng::rx::Observable<IPopup*> OnPopupStartShowing() const override { return _never.AsObservable(); }
    eng::rx::Observable<IPopup*> OnPopupShowed() const override { return _never.AsObservable(); }
    eng::rx::Observable<IPopup*> OnPopupStartHiding() const override { return _never.AsObservable(); }
    eng::rx::Observable<IPopup*> OnPopupHidden() const override { return _never.AsObservable(); }
    eng::rx::Observable<IPopup*> OnCloseClicked() const override { return _never.AsObservable(); }
    PopupType GetPopupType() const override { return PopupType::None; }
    // There is no canvas behind this popup, so code under test must not need one.
    eng::Canvas* RootCanvas() override { return nullptr; }
    void SetEnabledCanvases(bool) override {}
    void Initialize() override {}
    void Deinitialize() override {}
    eng::async::Task<> Show(bool) override { return eng::async::Task<>::Completed(); }
    eng::async::Task<> Hide(bool) override { return eng::async::Task<>::Completed(); }
    const std::string& SortingLayerName() const override { return _layer; }
    void SetSortingLayerName(std::string name) override { _layer = std::move(name); }

private:
    int _order = 0;
    std::string _layer;
    // The five event streams share this subject. It is private and nothing in the class sends into
    // it, so their subscribers hear nothing.
    eng::rx::Subject<IPopup*> _never;
};

} // namespace game::test
