#pragma once
// Something that adds bindings to a container: a component on a context's object, an asset listed
// by a context, or a plain object another installer installs from code (installer.InstallBindings
// (container) inside its own InstallBindings).
namespace eng::di {

class Container;

class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

} // namespace eng::di
