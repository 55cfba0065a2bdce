#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "core/modules/IActors.h"

namespace Varko::Framework {

/// The game context's observer register: a list of observers per interface type, in registration
/// order. A pair registered twice, or removed while not registered, is a programming error
/// (std::logic_error).
class ActorRegister final : public IActors {
public:
    /// Asking for `IActor` itself throws std::invalid_argument.
    [[nodiscard]] std::vector<IActor*> Actors(std::type_index type) override;
    using IActors::Actors;
    void RegisterActors(IActorImpl& observer) override;
    void UnregisterActors(IActorImpl& observer) override;
    void ModuleInit(IRequire&) override {}
    void ModuleExit() override {}

private:
    std::map<std::type_index, std::vector<IActor*>> actors;
};

}  // namespace Varko::Framework
