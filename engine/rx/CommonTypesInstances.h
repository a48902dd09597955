#pragma once
// The explicit instantiations of one common type (engine/rx/CommonTypes.h), for the few files that
// compile them, a few types to a file so that none is long to compile. Expanded inside namespace
// eng::rx.
#include "engine/rx/CommonTypes.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ObserverList.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

#define THAW_RX_INSTANTIATE_COMMON(T)                                                                        \
    template class IObservable<T>;                                                                           \
    template class Observable<T>;                                                                            \
    template class detail::ObserverList<T>;                                                                  \
    template class Subject<T>;                                                                               \
    template class IReadOnlyReactiveProperty<T>;                                                             \
    template struct detail::PropertyState<T>;                                                                \
    template class detail::ReadOnlyPropertyView<T>;                                                          \
    template class ReactiveProperty<T>;
