#pragma once
// One flying content of the collect minigame's piggy bank: an item's or bonus's icon along one
// of three flight paths.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/collecting/view/FlyingResourceType.h"
#include "widgets/KeyedEvent.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}
namespace BrisenKovald::Server {
class ItemOrBonus;
}
namespace Varko::Framework::Inventory {
class BonusSpriteContainer;
class ItemSpriteContainer;
}

namespace Varko::Collecting::View {

/// The clip of the flight's type ends with the animation event `OnAnimationStop`, which raises
/// `FlyStopEvent` (a handler is held once per key).
class FlyingResource final : public Engine::Component {
public:
    ENGINE_CLONEABLE(FlyingResource)
    /// Registers the animation event.
    FlyingResource();
    FlyingResource(const FlyingResource& other);
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] FlyingResourceType Type() const { return type; }
    [[nodiscard]] bool Flying() const { return flying; }
    /// Plays the clip of the type with the entry's icon (the default one without an entry);
    /// false, changing nothing, without an enabled animator or such a clip.
    bool Fly(const BrisenKovald::Server::ItemOrBonus* itemOrBonus, FlyingResourceType flyingResourceType);
    void OnAnimationStop();

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::SpriteRenderer> icon;
    std::shared_ptr<Framework::Inventory::ItemSpriteContainer> itemSprites;
    std::shared_ptr<Framework::Inventory::BonusSpriteContainer> bonusSprites;
    Engine::SpritePtr defaultSprite;
    Framework::KeyedEvent<FlyingResource&> FlyStopEvent;

private:
    FlyingResourceType type = FlyingResourceType::Left;
    bool flying = false;
};

}  // namespace Varko::Collecting::View
