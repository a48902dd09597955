#pragma once
// The show and hide sequences of popups and screens: the start notification, the two steps
// (virtual members, awaited in turn), the end notification. A step that fails ends the sequence
// with its error and the end notification is not sent.
#include "engine/async/Task.h"
#include "engine/rx/Subject.h"

namespace game::GuiSequence {

template <typename TSelf, typename TItem>
eng::async::Task<> Run(TSelf* self, eng::rx::Subject<TItem*>* start, eng::rx::Subject<TItem*>* end,
                       eng::async::Task<> (TSelf::*first)(bool), eng::async::Task<> (TSelf::*second)(bool),
                       bool isImmediately) {
    start->OnNext(self);
    auto before = (self->*first)(isImmediately);
    co_await before;
    auto after = (self->*second)(isImmediately);
    co_await after;
    end->OnNext(self);
}

} // namespace game::GuiSequence
