#pragma once
// One cell of the matching roulette: a face, or none.

#include <cstdint>

#include "assets/utils/SerializableEvent.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Varko::Framework::Users {
class UserWidget;
}

namespace Varko::Shuffle::View::Roulette {

class RouletteUserWidget final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(RouletteUserWidget)
    void OnCloned(const Engine::CloneMap& map) override;

    /// Shows that user; 0 shows none.
    void UpdateUser(std::int64_t id);
    [[nodiscard]] std::int64_t UserId() const { return userId; }

    Engine::Ref<Framework::Users::UserWidget> userWidget;
    Util::SerializableEvent<bool> hasUser{"hasUser"};

private:
    std::int64_t userId = 0;
};

}  // namespace Varko::Shuffle::View::Roulette
