/*
 * Opens, builds and drives the window that hands out a level prize. Show refuses without a waiting
 * prize; otherwise it instantiates the configured template and passes it the player data, which
 * marks the state stale so that the next Update paints the level and rewards. Tapping a reward
 * flies it to the HUD, while the collect button asks LevelData for the prize and closes the
 * window. Destruction runs the hide action and may trigger the level-up offer.
 */
#include "progression/level/LevelUpPopup.h"

#include <string>

#include "assets/config/GameConfig.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/counters/Counters.h"
#include "core/features/IOfferTrigger.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/templates/TemplateParts.h"
#include "popups/windows/WindowBaseView.h"
#include "progression/level/LevelData.h"
#include "progression/player/PlayerData.h"
#include "progression/tutorial/TutorialViewContext.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/ItemOrBonusDeliveryPopup.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/items/RewardViewTemplate.h"
#include "widgets/packs/ItemOrBonusFixedListView.h"

namespace Varko::Player {

namespace Inventory = Framework::Inventory;
using Core::CounterID;

namespace {

// How many reward views the template holds, and so how many tap indices, 0 to 2, it wires up.
constexpr int kRewardViews = 3;

}  // namespace

bool LevelUpPopup::Show(Core::PopUpFactory& factory, PlayerData* playerData, std::function<void()> hideAction) {
    Core::PopUpFactory::LogShow("ShowLevelUpPopup");
    // The caller learns from false that no window was opened; hideAction is then not run.
    if (playerData == nullptr || !playerData->LevelInfo().CanGetPrize()) {
        Engine::Log::Info("[PopUpFactory] [ShowLevelUpPopup] There is no level up event");
        return false;
    }
    Engine::GameObject& object =
        Core::PopUpFactory::Instantiate(Core::PopUpFactory::GetConfigTemplate(factory.GetGameConfig()->LevelUpPopup));
    auto& popup = Core::PopUpFactory::Require<LevelUpPopup>(object);
    popup.SetPlayerData(playerData);
    // Runs from OnDestroy, so when the window is destroyed, not when it is merely disabled.
    if (hideAction) popup.DeactivateEvent.Subscribe(std::move(hideAction));
    return true;
}

void LevelUpPopup::BuildTemplate(Engine::GameObject& root) {
    using Engine::GameObject;
    auto* window = &Core::TemplateParts::Window<Core::WindowBaseView>(root, "Level up!");
    auto* popup = root.AddComponent<LevelUpPopup>();
    // The references set here point into the template; OnCloned redirects them to the clone's own
    // parts.
    popup->windowView = window;
    GameObject& level = Core::PopUpTemplates::Label(root, "Level", "").GetGameObject();
    popup->levelTextFormat = level.AddComponent<Framework::TextFormatEntity>();
    popup->levelTextFormat->SetFormat("Level {level}");
    GameObject* rewards = GameObject::Create("Rewards", &root);
    rewards->AddComponent<Engine::RectTransform>();
    auto* row = rewards->AddComponent<Inventory::ItemOrBonusFixedListView>();
    for (int i = 0; i < kRewardViews; ++i) {
        GameObject* view = GameObject::Create("Reward" + std::to_string(i), rewards);
        view->AddComponent<Engine::RectTransform>();
        // A tap on a prize flies it from its icon to the HUD.
        Inventory::ItemOrBonusView& reward = Inventory::RewardViewTemplate::Build(*view);
        // Sub-views made from template lists go beside the fixed one, which they park.
        reward.container = nullptr;
        row->itemOrBonusViews.emplace_back(&reward);
        view->AddComponent<Engine::Button>();
        // The handler captures the index alone and finds the pop-up from the clicked object, so a
        // tap in a clone reaches the clone and not the template.
        view->AddComponent<Core::ClickBinding>([i](GameObject& self) {
            if (auto* owner = self.GetComponentInParent<LevelUpPopup>()) owner->CollectReward(i);
        });
    }
    popup->rewardView = row;
    popup->noRewardLabel = &Core::PopUpTemplates::Label(root, "NoReward", "No prize this time").GetGameObject();
    GameObject* collect = GameObject::Create("ButtonCollect", &root);
    collect->AddComponent<Engine::RectTransform>();
    collect->AddComponent<Engine::Button>();
    collect->AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* owner = self.GetComponentInParent<LevelUpPopup>()) owner->Collect();
    });
    Core::PopUpTemplates::Label(*collect, "Caption", "Collect");
}

// The delivery pop-up, the bar block and the event's subscribers are not carried over to a copy.
LevelUpPopup::LevelUpPopup(const LevelUpPopup& other)
    : GameBehaviour(other),
      windowView(other.windowView),
      levelTextFormat(other.levelTextFormat),
      rewardView(other.rewardView),
      noRewardLabel(other.noRewardLabel),
      playerData(other.playerData) {}

void LevelUpPopup::OnCloned(const Engine::CloneMap& map) {
    windowView = map.Map(windowView);
    levelTextFormat = map.Map(levelTextFormat);
    rewardView = map.Map(rewardView);
    noRewardLabel = map.Map(noRewardLabel);
}

// Only marks the state stale; painting waits for the next Update. Setting the same pointer again
// does not repaint, even if its values have changed.
void LevelUpPopup::SetPlayerData(PlayerData* value) {
    if (playerData == value) return;
    playerData = value;
    invalidateState = true;
}

void LevelUpPopup::OnEnable() {
    // The bars do not count up behind the pop-up.
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
        effects->BlockBars();
        // Remembered so that OnDisable releases a block only if this pop-up took one; without an
        // effect system at enable time there is nothing to release.
        barsBlocked = true;
    }
}

void LevelUpPopup::OnDisable() {
    if (!barsBlocked) return;
    // Cleared first, so one block is released at most once.
    barsBlocked = false;
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
}

void LevelUpPopup::Update() { UpdateState(false); }

void LevelUpPopup::UpdateState(bool forcing) {
    if (!forcing && !invalidateState) return;
    invalidateState = false;
    const LevelData* level = playerData != nullptr ? &playerData->LevelInfo() : nullptr;
    if (auto* text = levelTextFormat.Get()) {
        // Names the level whose prize is waiting, not the level reached: with 4 committed and 6
        // reached it shows 5. Widened to 64 bits before adding 1, so the largest 32-bit level does
        // not overflow.
        const std::int64_t named = level != nullptr ? static_cast<std::int64_t>(level->CommittedLevel()) + 1 : 0;
        text->SetFormatItem(Framework::TextFormatItem::FromRawText("level", std::to_string(named)));
    }
    auto pack = std::make_shared<std::vector<Inventory::ItemOrBonusPtr>>();
    if (level != nullptr) {
        for (const auto& reward : level->NextRewardForCollect()) {
            // Each reward is copied, because LevelData clears and refills its list on every update
            // while the views may still hold the pack.
            pack->push_back(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(reward));
        }
    }
    if (auto* row = rewardView.Get()) row->SetPack(pack);
    // An empty pack, also the result of having no player data, shows the label instead of rewards.
    if (auto* label = noRewardLabel.Get()) label->SetActive(pack->empty());
}

// Plays the flight of one reward to the HUD. It does not take the prize from the level item;
// Collect does that.
void LevelUpPopup::CollectReward(std::int32_t viewIndex) {
    auto* row = rewardView.Get();
    // The index is checked against the views the row has now, so an index past the end is ignored.
    if (viewIndex < 0 || row == nullptr || static_cast<std::size_t>(viewIndex) >= row->ItemOrBonusViews().size()) return;
    Inventory::ItemOrBonusView* view = row->ItemOrBonusViews()[static_cast<std::size_t>(viewIndex)].Get();
    if (view == nullptr) return;
    Engine::GameObject* icon = view->IconTransformOrNull();
    const Inventory::ItemOrBonusPtr reward = view->ItemOrBonus();
    // A view without an icon or a reward has nothing to fly, and leaving here avoids opening a
    // delivery pop-up for it.
    if (icon == nullptr || !reward) return;
    // The first tap opens the delivery pop-up and later taps reuse it while it exists, so its
    // BlockBars call is made once per pop-up.
    if (deliveryPopup.Get() == nullptr) {
        auto* context = Tutorial::ProgressionContextOrNull();
        Core::PopUpFactory* factory = context != nullptr ? context->PopUpFactoryOrNull() : nullptr;
        if (factory == nullptr) return;
        deliveryPopup = Inventory::ItemOrBonusDeliveryPopup::Show(*factory);
        if (auto* popup = deliveryPopup.Get()) popup->BlockBars();
    }
    Inventory::ItemOrBonusDeliveryPopup* popup = deliveryPopup.Get();
    if (popup == nullptr) return;
    popup->DeliverToHud(reward, *icon);
}

void LevelUpPopup::Collect() {
    // The prize is requested before the window goes away, and the window closes without waiting
    // for an answer.
    if (playerData != nullptr) playerData->LevelInfo().CollectLevelPrize();
    if (auto* window = windowView.Get()) {
        window->HideAndDestroy();
    } else {
        // Without a window view to close it, the pop-up destroys its own object.
        Engine::Object::Destroy(&GetGameObject());
    }
}

void LevelUpPopup::OnDestroy() {
    // Comes before the early returns below, so the hide action runs even when no offer is
    // triggered.
    DeactivateEvent.Invoke();
    Core::Counters* counters = GameBehaviour::ContextOrNull() != nullptr ? GameBehaviour::ContextOrNull()->CountersOrNull() : nullptr;
    if (counters == nullptr) return;
    // The offer is held back while a minigame is active or pending; it is not queued for later
    // here.
    if (counters->GetValue(CounterID::NumActiveMinigames) != 0 || counters->GetValue(CounterID::NumPendingMinigames) != 0) return;
    auto* context = Tutorial::ProgressionContextOrNull();
    if (Features::IOfferTrigger* offers = context != nullptr ? context->OffersOrNull() : nullptr) {
        offers->Trigger(Features::OfferTrigger::LevelUp);
    }
}

}  // namespace Varko::Player
