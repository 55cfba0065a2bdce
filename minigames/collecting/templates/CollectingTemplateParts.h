#pragma once
// The views of the collect minigame's screen as its code-built template lays them out.

namespace Engine {
class GameObject;
}

namespace Varko::Collecting::View {
class BottomPanelView;
class BoxesGroupView;
class BoxesTipView;
class CoinsPanelView;
class NoRewardView;
class PiggyBankView;
class PiggyFlightView;
class RewardFactorView;
class RewardInCoinsView;
class RewardInResourcesView;
}

namespace Varko::Framework::Inventory {
class ItemUnitView;
}

namespace Varko::Collecting::Templates {

/// Each builder adds one child under `parent` with its view, the view's animator (on the same
/// object, so that its clips' events reach it) and the parts the view points at.
struct CollectingTemplateParts final {
    CollectingTemplateParts() = delete;

    /// World units between the centres of two boxes, and a box's side.
    static constexpr float BoxSpacing = 300;
    static constexpr float BoxSize = 200;
    static constexpr int ResourceSlots = 3;

    /// "Boxes" with the three boxes "Box0".."Box2" (2D collider, mesh renderer, effects), left to
    /// right.
    static View::BoxesGroupView& BuildField(Engine::GameObject& parent);
    static View::BoxesTipView& BuildTip(Engine::GameObject& parent);
    /// With "ButtonOkGreen" and "ButtonOkRed" (their clicks bound by the screen's template).
    static View::BottomPanelView& BuildBottomPanel(Engine::GameObject& parent);
    /// The counter and the bet badge ("Multiplier", inactive, label placeholder "factor").
    static View::CoinsPanelView& BuildCoinsPanel(Engine::GameObject& parent);
    static View::RewardInCoinsView& BuildRewardInCoins(Engine::GameObject& parent);
    /// `ResourceSlots` slots, each counting its item.
    static View::RewardInResourcesView& BuildRewardInResources(Engine::GameObject& parent);
    /// The badge text (placeholder "factor") and six apply effects.
    static View::RewardFactorView& BuildRewardFactor(Engine::GameObject& parent);
    /// The tool counter, the alternative price and the restart buttons "ButtonRestart" and
    /// "ButtonRestartAlt" (bound by the screen's template).
    static View::NoRewardView& BuildNoReward(Engine::GameObject& parent);
    /// With its emitter and the emitter's flying sample (inactive).
    static View::PiggyBankView& BuildPiggyBank(Engine::GameObject& parent);
    static View::PiggyFlightView& BuildPiggyFlight(Engine::GameObject& parent);
    /// "Item": an item's icon and count (prices, found items).
    static Framework::Inventory::ItemUnitView& BuildItemUnit(Engine::GameObject& parent);
};

}  // namespace Varko::Collecting::Templates
