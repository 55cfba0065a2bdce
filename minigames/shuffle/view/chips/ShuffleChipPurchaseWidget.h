#pragma once
// The lobby's chip purchase panel: for coins when the player has them, else for diamonds.

#include <array>
#include <cstdint>
#include <string>

#include "assets/utils/SerializableEvent.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}
namespace Varko::Framework {
class TextFormatItem;
}
namespace Varko::Util::Components {
class TweenCounter;
}

namespace Varko::Shuffle::View {

class ShuffleChipPurchaseCounter;

/// Shown while the duel has a purchase price; the diamonds' sufficiency is left to the server.
class ShuffleChipPurchaseWidget final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(ShuffleChipPurchaseWidget)
    /// One coins nominal: the price in coins counts in thousands.
    static constexpr std::int64_t COINS_NOMINAL = 1000;

    ShuffleChipPurchaseWidget() = default;
    ShuffleChipPurchaseWidget(const ShuffleChipPurchaseWidget& other);
    void OnCloned(const Engine::CloneMap& map) override;

    /// Bound to the two buttons.
    void DoPurchaseForCoins();
    void DoPurchaseForDiamonds();
    [[nodiscard]] ShuffleChipPurchaseCounter* GetChipsCounter(int index) const;
    void UpdateVisibility();
    void UpdateContent();

    [[nodiscard]] bool ForCoins() const { return forCoins; }
    [[nodiscard]] bool ForDiamonds() const { return forDiamonds; }
    [[nodiscard]] const std::string& CurrentAnimation() const { return currentAnimation; }

    Engine::Ref<Util::Components::TweenCounter> coinsCounter;
    Engine::Ref<Engine::Animator> animator;
    Util::SerializableEvent<bool> purchaseForCoinsAvailable{"purchaseForCoinsAvailable"};
    Util::SerializableEvent<bool> purchaseForDiamondsAvailable{"purchaseForDiamondsAvailable"};
    Util::SerializableEvent<const Framework::TextFormatItem&> updatePriceInCoins{"updatePriceInCoins"};
    Util::SerializableEvent<const Framework::TextFormatItem&> updatePriceInDiamonds{"updatePriceInDiamonds"};
    std::array<Engine::Ref<ShuffleChipPurchaseCounter>, 3> chipsCounter;
    std::string animationIdle = "Idle";
    std::string animationAppear = "Appear";
    std::string animationDisappear = "Disappear";
    std::string animationHidden = "Hidden";

protected:
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }
    void Start() override;

private:
    void Play(const std::string& animation);

    std::string currentAnimation;
    bool started = false;
    bool forCoins = false;
    bool forDiamonds = false;
    Engine::Subscriptions subscriptions;
};

}  // namespace Varko::Shuffle::View
