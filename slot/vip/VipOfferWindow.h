#pragma once
// The VIP offer window: the features of the running VIP, or those a purchase would grant, with
// the price, the time left and the length in days.

#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"

namespace Engine {
class GameObject;
class TextLabel;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Bonuses {

class PremiumMode;

/// Shows one line per feature: while VIP is on the features of the running VIP, otherwise the
/// features a purchase grants (the collect-all line also needs the hint "hideCollectAll" to be
/// inactive); the visible lines' titles are numbered from 1. While VIP is off it shows the lot's
/// price, while it is on the time left; the length in days either way. The HUD bars are blocked
/// while it is enabled. Every reference is optional. Main thread only.
class VipOfferWindow final : public Core::WindowBaseView {
public:
    VipOfferWindow() = default;
    VipOfferWindow(const VipOfferWindow& other);
    ENGINE_CLONEABLE(VipOfferWindow)

    /// While VIP is on, every bit in the current features; otherwise every bit in the next ones.
    [[nodiscard]] bool CheckFeature(std::int32_t mask) const;
    /// Shows the feature lines, numbers the titles, then `FillData`.
    void ValidateVipState();
    void FillData();
    /// The catalogue changed: the price again.
    void UpdatePrice();
    /// Bound to the buy button: buys the lot when one exists, then closes.
    void BuyClick();

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::GameObject> EnergyNum;
    Engine::Ref<Engine::GameObject> EnergyTime;
    Engine::Ref<Engine::GameObject> ShieldsNum;
    Engine::Ref<Engine::GameObject> ActionAd;
    Engine::Ref<Engine::GameObject> CollectAll;
    std::vector<Engine::Ref<Framework::TextFormatEntity>> titles;
    Engine::Ref<Engine::GameObject> buttonBuy;
    Engine::Ref<Framework::TextFormatEntity> timerTextFormat;
    Engine::Ref<Framework::TextFormatEntity> priceLabel;
    Engine::Ref<Framework::TextFormatEntity> totalTimeLabel;
    Engine::Ref<Engine::TextLabel> energyBase;
    Engine::Ref<Engine::TextLabel> energyWill;
    Engine::Ref<Engine::GameObject> shieldsWill4;
    Engine::Ref<Engine::GameObject> shieldsWill5;
    Engine::Ref<Engine::GameObject> shieldsWas3;
    Engine::Ref<Engine::GameObject> shieldsWas4;
    Engine::Ref<Engine::GameObject> shieldsWas5;
    /// Raised with `IsEnabled` at every fill.
    Engine::Event<bool> vipActive;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The mode subscribed to, so the unsubscription reaches the same one.
    PremiumMode* subscribed = nullptr;
    Engine::Event<>* catalogEvent = nullptr;
    Engine::SubscriptionId changedId = 0;
    Engine::SubscriptionId catalogId = 0;
};

}  // namespace Varko::Bonuses
