#pragma once
// The reward shown over a tapped parrot.

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}

namespace Varko::Parrot {

/// Shows the reward, then goes after `lifetime` seconds.
class ParrotScoresEffect final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ParrotScoresEffect)
    ParrotScoresEffect() = default;
    ParrotScoresEffect(const ParrotScoresEffect&) = default;
    void OnCloned(const Engine::CloneMap& map) override;

    void Init(const BrisenKovald::Server::ItemOrBonus& value);

    Engine::Ref<Framework::Inventory::ItemOrBonusView> itemOrBonus;
    float lifetime = 1.5F;
};

}  // namespace Varko::Parrot
