// The rx templates of the common value types (engine/rx/CommonTypes.h), compiled once for the
// whole game.
#include "engine/rx/CommonTypes.h"

#include "engine/rx/Observable.h"
#include "engine/rx/ObserverList.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

namespace eng::rx {
#define THAW_RX_INSTANTIATE(T)                                                                               \
    template class IObservable<T>;                                                                           \
    template class Observable<T>;                                                                            \
    template class detail::ObserverList<T>;                                                                  \
    template class Subject<T>;                                                                               \
    template class IReadOnlyReactiveProperty<T>;                                                             \
    template struct detail::PropertyState<T>;                                                                \
    template class detail::ReadOnlyPropertyView<T>;                                                          \
    template class ReactiveProperty<T>;
THAW_RX_COMMON_TYPES(THAW_RX_INSTANTIATE)
#undef THAW_RX_INSTANTIATE

template class ReactiveCollection<int>;
template class ReactiveCollection<int64_t>;
template class ReactiveCollection<std::string>;
} // namespace eng::rx
