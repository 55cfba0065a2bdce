#include "widgets/ads/OfferwallRewardPopup.h"

#include <memory>
#include <utility>

#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/packs/ItemOrBonusPackView.h"
#include "assets/config/GameConfig.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/windows/WindowBaseView.h"
#include "widgets/items/ItemOrBonusView.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "server/items/ItemOrBonus.h"

namespace Varko::Ads {

void OfferwallRewardPopup::Show(Core::PopUpFactory& factory, const std::vector<BrisenKovald::Server::ItemOrBonus>& reward,
                                Callback OnComplete) {
    Core::PopUpFactory::LogShow("ShowOfferwallRewardsPopup");
    Engine::GameObject& object =
        Core::PopUpFactory::Instantiate(Core::PopUpFactory::GetConfigTemplate(factory.GetGameConfig()->OfferwallRewardsPopup));
    Core::PopUpFactory::Require<OfferwallRewardPopup>(object).Init(reward, std::move(OnComplete));
    Core::PopUpFactory::SendOfferShowed("OfferwallReward");
}

void OfferwallRewardPopup::BuildTemplate(Engine::GameObject& root) {
    using Engine::GameObject;
    Core::PopUpTemplates::Root(root);
    auto* window = root.AddComponent<Core::WindowBaseView>();
    window->showAudioId = "PopupShow";
    window->hideAudioId = "PopupHide";
    Core::PopUpTemplates::Label(root, "Title", "Offerwall");
    auto* popup = root.AddComponent<OfferwallRewardPopup>();
    popup->windowBase = window;
    popup->animator = root.GetComponent<Engine::Animator>();
    GameObject* rewards = GameObject::Create("Rewards", &root);
    rewards->AddComponent<Engine::RectTransform>();
    auto* pack = rewards->AddComponent<Framework::Inventory::ItemOrBonusPackView>();
    GameObject* sample = GameObject::Create("RewardSample", rewards);
    sample->AddComponent<Engine::RectTransform>();
    sample->AddComponent<Engine::Animator>();
    sample->SetActive(false);
    pack->itemSample = sample->AddComponent<Framework::Inventory::ItemOrBonusView>();
    popup->rewardPackView = pack;
    GameObject* collect = GameObject::Create("ButtonCollect", &root);
    collect->AddComponent<Engine::RectTransform>();
    auto* button = collect->AddComponent<Engine::Button>();
    button->SetInteractable(false);
    popup->collectButton = button;
    Core::PopUpTemplates::Label(*collect, "Caption", "Collect");
}

OfferwallRewardPopup::OfferwallRewardPopup(const OfferwallRewardPopup& other)
    : StateComponent(other),
      windowBase(other.windowBase),
      animator(other.animator),
      rewardPackView(other.rewardPackView),
      collectButton(other.collectButton) {}

void OfferwallRewardPopup::OnCloned(const Engine::CloneMap& map) {
    windowBase = map.Map(windowBase);
    animator = map.Map(animator);
    rewardPackView = map.Map(rewardPackView);
    collectButton = map.Map(collectButton);
}

void OfferwallRewardPopup::Init(const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards, Callback completion) {
    actionOnCollectOrNull = std::move(completion);
    Framework::Inventory::ItemOrBonusPackView* packView = rewardPackView.Get();
    if (packView == nullptr) return;
    auto pack = std::make_shared<std::vector<Framework::Inventory::ItemOrBonusPtr>>();
    pack->reserve(rewards.size());
    for (const auto& reward : rewards) pack->push_back(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(reward));
    packView->SetPack(std::move(pack));
    packView->UpdateState();
}

void OfferwallRewardPopup::OnExpose() {
    StateComponent::OnExpose();
    if (Core::WindowBaseView* window = windowBase.Get()) {
        shownWindow = window;
        shownId = window->onShowedEv.Subscribe([this](Core::WindowBaseView&) { OnWindowShown(); });
    }
    if (Engine::Button* button = collectButton.Get()) {
        clickedButton = button;
        clickId = button->OnClick().AddListener([this] { Collect(); });
    }
}

void OfferwallRewardPopup::OnDispose() {
    if (Core::WindowBaseView* window = shownWindow.Get()) window->onShowedEv.Unsubscribe(shownId);
    shownWindow = nullptr;
    if (Engine::Button* button = clickedButton.Get()) button->OnClick().RemoveListener(clickId);
    clickedButton = nullptr;
    StateComponent::OnDispose();
}

void OfferwallRewardPopup::OnEnable() {
    StateComponent::OnEnable();
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
        Engine::Log::Info("[OfferwallRewardPopup] [OnEnable] BlockBars");
        effects->BlockBars();
    }
}

void OfferwallRewardPopup::OnDisable() {
    StateComponent::OnDisable();
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
        Engine::Log::Info("[OfferwallRewardPopup] [OnDisable] UnblockBars");
        effects->UnblockBars();
    }
}

void OfferwallRewardPopup::OnWindowShown() {
    if (Engine::Button* button = collectButton.Get()) button->SetInteractable(true);
}

void OfferwallRewardPopup::Collect() {
    if (Engine::Button* button = collectButton.Get()) button->SetInteractable(false);
    if (actionOnCollectOrNull) {
        Callback completion = std::move(actionOnCollectOrNull);
        actionOnCollectOrNull = nullptr;
        completion();
    }
    Core::WindowBaseView* window = windowBase.Get();
    if (window != nullptr && !window->Hiding()) window->HideAndDestroy();
}

}  // namespace Varko::Ads
