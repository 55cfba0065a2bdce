#pragma once
// Modules: parts of the client that declare the interfaces they provide and find each other by
// interface type through the registry (`IRequire`).

#include <typeindex>
#include <utility>
#include <vector>

namespace Varko::Framework {

class IModule;
class IRequire;

/// One declaration of a module: the interface type it is found under, and the module.
using ModuleDeclaration = std::pair<std::type_index, IModule*>;

/// What a module does.
class IModuleImpl {
public:
    virtual ~IModuleImpl() = default;
    /// The (interface type, module) pairs under which the module is registered.
    [[nodiscard]] virtual std::vector<ModuleDeclaration> ModuleDecl() = 0;
    /// Called once after every module was registered, with the registry to resolve the others.
    virtual void ModuleInit(IRequire& require) = 0;
    /// Ends the module.
    virtual void ModuleExit() = 0;
};

/// The marker of a module. Interfaces that modules provide derive from it virtually, so one
/// module object can provide several of them.
class IModule : public virtual IModuleImpl {};

}  // namespace Varko::Framework
