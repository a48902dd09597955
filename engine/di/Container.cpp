/*
 * Turns requests for a contract into single instances and takes those instances through their
 * lifecycle. A request is matched against this container's bindings, then its ancestors'; the
 * chosen binding makes its instance on demand, and its factory calls back into the container for
 * dependencies, so creation recurses. That recursion sets the creation order, which Dispose walks
 * backwards. Ticks reach only what CreateEagerServices has put in the tick lists, so it has to run
 * first. Exceptions from lifecycle calls are logged here, while those from making an instance
 * reach the caller.
 */
#include "engine/di/Container.h"

#include "engine/core/TypeName.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace eng::di {
namespace detail {

std::string TypeName(const std::type_info& type) { return eng::TypeName(type); }

} // namespace detail

namespace {

const std::type_index InitializableType{typeid(IInitializable)};
const std::type_index TickableType{typeid(ITickable)};
const std::type_index LateTickableType{typeid(ILateTickable)};
const std::type_index DisposableType{typeid(rx::IDisposable)};

const detail::Contract* RoleContract(const detail::Binding& binding, const std::type_index& role) {
    for (const detail::Contract& c : binding.contracts)
        if (c.type == role) return &c;
    return nullptr;
}

bool HasRole(const detail::Binding& binding) {
    return RoleContract(binding, InitializableType) || RoleContract(binding, TickableType) ||
           RoleContract(binding, LateTickableType) || RoleContract(binding, DisposableType);
}

template <typename Role>
std::shared_ptr<Role> AsRole(const detail::Binding& binding, const detail::Contract& contract) {
    // The instance pointer addresses the implementation object; upcast shifts it to the role's
    // subobject. Casting the instance straight to Role would give a wrong address when the role is
    // not the first base.
    return std::static_pointer_cast<Role>(contract.upcast(binding.instance));
}

template <typename F>
void Guarded(const detail::Binding& binding, const char* what, const std::string& container, F&& call) {
    try {
        call();
    } catch (...) {
        Log::Exception(std::current_exception(), Format("{0} of '{1}' in context '{2}'", what,
                                                        detail::TypeName(*binding.impl), container));
    }
}

// Parents come before children. The counts are read again on each pass, so components or children
// appended by an injection method are visited too.
void InjectSubtree(Container& container, GameObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i)
        container.Inject(object.ComponentAt(i));
    for (size_t i = 0; i < object.ChildCount(); ++i)
        InjectSubtree(container, object.Child(i));
}

} // namespace

Container::Container(Container* parent, std::string name) : _name(std::move(name)), _parent(parent) {}

Container::~Container() { Dispose(); }

detail::Binding& Container::AddBinding() {
    // Held by unique_ptr so a binding keeps its address when the vector grows: builders,
    // _creationOrder and running factories keep pointers or references to it.
    _bindings.push_back(std::make_unique<detail::Binding>());
    return *_bindings.back();
}

std::vector<std::pair<detail::Binding*, const detail::Contract*>> Container::Matches(const Request& request,
                                                                                     bool plainOnly) {
    std::vector<std::pair<detail::Binding*, const detail::Contract*>> out;
    for (const auto& binding : _bindings) {
        // The id must agree both ways: a request without an id skips bindings that have one.
        const bool idMatches = request.id ? binding->id && *binding->id == *request.id : !binding->id;
        if (!idMatches) continue;
        if (!binding->injectedInto.empty()) {
            if (plainOnly || !request.target) continue;
            const std::type_index target(*request.target);
            if (std::find(binding->injectedInto.begin(), binding->injectedInto.end(), target) ==
                binding->injectedInto.end())
                continue;
        }
        for (const detail::Contract& c : binding->contracts) {
            if (c.type != request.type || (c.isConst && !request.wantConst)) continue;
            out.emplace_back(binding.get(), &c);
            // One match per binding is enough, so a contract listed twice does not make the
            // binding ambiguous with itself.
            break;
        }
    }
    return out;
}

detail::Erased Container::ResolveErased(const Request& request, bool required) {
    for (Container* c = this; c; c = c->_parent) {
        auto matches = c->Matches(request, false);
        if (matches.empty()) continue;
        if (matches.size() > 1) {
            // Several matches are settled by dropping the unconditional ones. One conditional and
            // two plain leave one, which wins; two plain leave none and two conditional leave two,
            // and both cases throw.
            std::erase_if(matches, [](const auto& m) { return m.first->injectedInto.empty(); });
            if (matches.size() != 1)
                throw ResolveError(Format("Ambiguous binding: '{0}' is bound more than once in context '{1}'",
                                          request.typeName, c->_name));
        }
        // The instance is made by the container that owns the binding, so its dependencies resolve
        // from there upwards and never from the child that asked.
        return matches.front().second->upcast(c->Instance(*matches.front().first));
    }
    if (!required) return nullptr;
    throw ResolveError(MissingMessage(request));
}

std::vector<detail::Erased> Container::ResolveAllErased(const Request& request) {
    std::vector<detail::Erased> out;
    for (Container* c = this; c; c = c->_parent)
        for (const auto& [binding, contract] : c->Matches(request, true))
            out.push_back(contract->upcast(c->Instance(*binding)));
    return out;
}

std::string Container::MissingMessage(const Request& request) const {
    std::string text = Format("Missing binding: '{0}'", request.typeName);
    if (request.id) text += " with id " + request.id->ToString();
    if (request.target) text += Format(", needed by '{0}'", detail::TypeName(*request.target));
    text += Format(", in context '{0}'", _name);
    if (_parent) text += " (and its parents)";
    if (!request.wantConst) {
        // Repeats the search as a const request, only to tell a binding that exists as const from
        // one that does not exist.
        Request asConst = request;
        asConst.wantConst = true;
        for (const Container* c = this; c; c = c->_parent)
            if (!const_cast<Container*>(c)->Matches(asConst, false).empty()) {
                text += Format("; it is bound as const: ask for 'const {0}'", request.typeName);
                break;
            }
    }
    return text;
}

detail::Erased Container::Instance(detail::Binding& binding) {
    if (_disposed)
        throw ResolveError(Format("Cannot resolve '{0}': context '{1}' is disposed",
                                  detail::TypeName(*binding.impl), _name));
    if (!binding.instance) {
        // Still creating means the factory's own dependency chain has come back to this binding.
        if (binding.creating)
            throw ResolveError(
                Format("Circular dependency: '{0}' needs itself through its dependencies in context '{1}'",
                       detail::TypeName(*binding.impl), _name));
        if (!binding.factory)
            throw ResolveError(Format(binding.fromInstance
                                          ? "Cannot resolve '{0}' in context '{1}': its instance is null"
                                          : "Cannot make '{0}' in context '{1}': bind an instance or a "
                                            "class whose constructor takes its Inject list",
                                      detail::TypeName(*binding.impl), _name));
        binding.creating = true;
        try {
            binding.instance = binding.factory(*this);
        } catch (...) {
            // Cleared on failure too, or the next resolve would report a circular dependency
            // instead of trying again.
            binding.creating = false;
            throw;
        }
        binding.creating = false;
    }
    // Recorded only after the factory returns, so dependencies come first: if A needs B, the order
    // is B, A, and Dispose handles A before B. An instance given from outside enters at its first
    // resolve.
    if (!binding.created) {
        binding.created = true;
        _creationOrder.push_back(&binding);
    }
    return binding.instance;
}

void Container::InjectGameObject(GameObject& root) { InjectSubtree(*this, root); }

void Container::CreateEagerServices() {
    // Indices: a constructor may bind more (it then comes last, like any later binding).
    for (size_t i = 0; i < _bindings.size(); ++i) {
        detail::Binding& binding = *_bindings[i];
        if (binding.nonLazy || HasRole(binding)) Instance(binding);
    }
    // Rebuilt from empty, so a second call does not make anything tick twice. This needs the
    // finished loop above: AsRole reads instances that must already exist.
    _tickables.clear();
    _lateTickables.clear();
    for (const auto& binding : _bindings) {
        if (const auto* c = RoleContract(*binding, TickableType))
            _tickables.push_back(AsRole<ITickable>(*binding, *c));
        if (const auto* c = RoleContract(*binding, LateTickableType))
            _lateTickables.push_back(AsRole<ILateTickable>(*binding, *c));
    }
}

void Container::Initialize() {
    for (size_t i = 0; i < _bindings.size(); ++i) {
        detail::Binding& binding = *_bindings[i];
        const detail::Contract* c = RoleContract(binding, InitializableType);
        if (!c) continue;
        // Makes role bindings added since the eager pass. It stands outside the guard, so a
        // failure to make one ends the loop and reaches the caller.
        Instance(binding);
        Guarded(binding, "Initialize", _name, [&] { AsRole<IInitializable>(binding, *c)->Initialize(); });
    }
}

void Container::Tick() {
    // A copy, because a Tick may dispose the container or rebuild the list; it also keeps the
    // objects alive until the pass ends.
    const auto tickables = _tickables;
    for (const auto& t : tickables) {
        try {
            t->Tick();
        } catch (...) {
            Log::Exception(std::current_exception(), Format("Tick in context '{0}'", _name));
        }
    }
}

void Container::LateTick() {
    const auto tickables = _lateTickables;
    for (const auto& t : tickables) {
        try {
            t->LateTick();
        } catch (...) {
            Log::Exception(std::current_exception(), Format("LateTick in context '{0}'", _name));
        }
    }
}

void Container::Dispose() {
    if (_disposed) return;
    // Set before any callback, so a nested Dispose returns at once and a resolve from a Dispose()
    // method throws.
    _disposed = true;
    _tickables.clear();
    _lateTickables.clear();
    const std::vector<detail::Binding*> order(_creationOrder.rbegin(), _creationOrder.rend());
    for (detail::Binding* binding : order)
        if (const auto* c = RoleContract(*binding, DisposableType))
            Guarded(*binding, "Dispose", _name, [&] { AsRole<rx::IDisposable>(*binding, *c)->Dispose(); });
    // A separate pass, so no instance is released by the container until every Dispose() has run.
    for (detail::Binding* binding : order)
        binding->instance.reset();
    _creationOrder.clear();
}

} // namespace eng::di
