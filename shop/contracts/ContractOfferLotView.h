#pragma once
// One lot of a contract in the contract offer window.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/bundles/TemplateContainer.h"
#include "assets/collections/Dictionary.h"
#include "assets/views/components/StateComponent.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "widgets/KeyedEvent.h"

namespace Engine {
class Button;
class Image;
class TextLabel;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusPackView;
}
namespace Varko::Shop::View {
class LotIconTemplateView;
class ShopLotPriceView;
}

namespace Varko::ContractOffers {
class ContractLot;
}

namespace Varko::ContractOffers::View {

/// A picture of a sprite table, by text id.
class IdSprite final : public Framework::Bundles::TextIdRow {
public:
    Engine::SpritePtr sprite;
};
/// The sprite table of the lot backgrounds, rows "background0", "background1", ….
class BackgroundSprites final : public Framework::Collections::Dictionary<std::string, IdSprite> {};

/// Icon, background (by its position, cycling through the table), duration bar (days against the
/// catalogue's longest duration), both prices, the buy buttons of the price kinds the lot has,
/// the immediate and periodic rewards, and the factor badge (enlarged for the catalogue's
/// largest factor). The buy buttons raise `BuyInAppLotEvent` and `BuyInGameLotEvent`.
class ContractOfferLotView final : public Util::Components::StateComponent {
public:
    static constexpr float MAX_FACTOR_BADGE_SCALE = 1.25F;

    ContractOfferLotView() = default;
    ContractOfferLotView(const ContractOfferLotView& other);
    ENGINE_CLONEABLE(ContractOfferLotView)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] const ContractLot* GetContractLot() const { return contractLot.get(); }
    void SetContractLot(std::shared_ptr<const ContractLot> value);
    [[nodiscard]] std::int32_t MaxDuration() const { return maxDuration; }
    void SetMaxDuration(std::int32_t value);
    [[nodiscard]] std::int32_t MaxFactor() const { return maxFactor; }
    void SetMaxFactor(std::int32_t value);
    [[nodiscard]] std::int32_t Index() const { return index; }
    void SetIndex(std::int32_t value);
    /// The background row looked up last; empty before the first.
    [[nodiscard]] const std::string& BackgroundId() const { return backgroundId; }

    void OnBuyRealLotButtonClick();
    void OnBuyGameLotButtonClick();

    Framework::KeyedEvent<ContractOfferLotView&> BuyInAppLotEvent;
    Framework::KeyedEvent<ContractOfferLotView&> BuyInGameLotEvent;

    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Shop::View::LotIconTemplateView> lotIconView;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> immediateRewardView;
    Engine::Ref<Framework::Inventory::ItemOrBonusPackView> periodicRewardView;
    Engine::Ref<Engine::TextLabel> durationTextMesh;
    Engine::Ref<Engine::Image> durationSectorImage;
    Engine::Ref<Engine::Button> inAppBuyButton;
    Engine::Ref<Engine::Button> inGameBuyButton;
    Engine::Ref<Shop::View::ShopLotPriceView> inAppPriceView;
    Engine::Ref<Shop::View::ShopLotPriceView> inGamePriceView;
    Engine::Ref<Engine::GameObject> badgeTransform;
    /// Composed text with the placeholder "factor".
    Engine::Ref<Framework::TextFormatEntity> badgeTextFormat;
    std::shared_ptr<BackgroundSprites> backgroundSprites;

protected:
    void OnExpose() override;
    void OnDispose() override;
    void OnUpdateState() override;

private:
    std::shared_ptr<const ContractLot> contractLot;
    std::int32_t index = -1;
    std::int32_t maxDuration = 1;
    std::int32_t maxFactor = 1;
    std::string backgroundId;
    Engine::Ref<Engine::Button> subscribedInApp;
    Engine::Ref<Engine::Button> subscribedInGame;
    Engine::SubscriptionId inAppId = 0;
    Engine::SubscriptionId inGameId = 0;
};

}  // namespace Varko::ContractOffers::View
