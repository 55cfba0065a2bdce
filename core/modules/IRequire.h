#pragma once

#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "core/failures/GameInitializationException.h"
#include "core/modules/IModule.h"
#include "core/modules/TypeName.h"

namespace Varko::Framework {

/// The module registry: finds a module by the interface type it was registered under.
class IRequire {
public:
    virtual ~IRequire() = default;

    /// The registry lookup: true and the module when one is registered under the type.
    virtual bool Require(std::type_index type, IModule*& module) = 0;

    /// The module registered under the interface type, or null. Asking for `IModule` itself
    /// throws std::invalid_argument.
    IModule* RequireOptional(std::type_index type) {
        if (type == std::type_index(typeid(IModule))) {
            throw std::invalid_argument("Module type cannot be IModule itself (Parameter 'imodule')");
        }
        IModule* module = nullptr;
        return Require(type, module) ? module : nullptr;
    }

    /// The same, but a missing module throws GameInitializationException.
    IModule& Require(std::type_index type) {
        IModule* module = RequireOptional(type);
        if (module == nullptr) throw GameInitializationException("Required module " + TypeName(type) + " not found");
        return *module;
    }

    /// The module registered under T, as a T, or null. A module registered under an interface it
    /// does not implement throws std::bad_cast.
    template <typename T>
    T* RequireOptional() {
        IModule* module = RequireOptional(std::type_index(typeid(T)));
        return module ? &Cast<T>(*module) : nullptr;
    }

    /// The module registered under T, as a T; throws GameInitializationException when missing.
    template <typename T>
    T& Require() {
        return Cast<T>(Require(std::type_index(typeid(T))));
    }

private:
    template <typename T>
    static T& Cast(IModule& module) {
        return dynamic_cast<T&>(module);  // throws std::bad_cast for a wrongly declared module
    }
};

}  // namespace Varko::Framework
