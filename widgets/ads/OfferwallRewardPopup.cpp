/*
 * Builds the template of the reward window and drives an opened window from the first reveal to
 * the closing. Show instantiates the configured template and hands the rewards to Init, which
 * fills the pack view. From then on events lead: the shown window turns on the parrot and the
 * collect button, the chest's open event starts Fill, and the click leads to Collect. Collect runs
 * the completion before anything flies, then either closes the window or leaves that to
 * CollectRoutine.
 */
#include "widgets/ads/OfferwallRewardPopup.h"

#include <memory>
#include <utility>

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "assets/config/GameConfig.h"
#include "assets/views/sorting/DynamicSortingOrder.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/templates/TemplateParts.h"
#include "popups/windows/WindowBaseView.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/ItemOrBonusCarrier.h"
#include "widgets/delivery/ItemOrBonusDelivery.h"
#include "widgets/delivery/RewardPackFlight.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusPackView.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "server/items/ItemOrBonus.h"
#include "widgets/ads/IParrotView.h"

namespace Varko::Ads {

void OfferwallRewardPopup::Show(Core::PopUpFactory& factory, const std::vector<BrisenKovald::Server::ItemOrBonus>& reward,
                                Callback OnComplete) {
    Core::PopUpFactory::LogShow("ShowOfferwallRewardsPopup");
    Engine::GameObject& object =
        Core::PopUpFactory::Instantiate(Core::PopUpFactory::GetConfigTemplate(factory.GetGameConfig()->OfferwallRewardsPopup));
    // The completion moves into the window, while the rewards are copied by Init, so the caller's
    // vector need not outlive this call.
    Core::PopUpFactory::Require<OfferwallRewardPopup>(object).Init(reward, std::move(OnComplete));
    Core::PopUpFactory::SendOfferShowed("OfferwallReward");
}

void OfferwallRewardPopup::BuildTemplate(Engine::GameObject& root) {
    using Engine::GameObject;
    auto* window = &Core::TemplateParts::Window<Core::WindowBaseView>(root, "Offerwall");
    auto* popup = root.AddComponent<OfferwallRewardPopup>();
    popup->windowBase = window;
    popup->animator = root.GetComponent<Engine::Animator>();
    // The window's animator also knows "Collecting", which takes the collect button away while
    // the rewards fly home; a reward's knows "Visibility".
    static const auto windowController = [] {
        // The window controller is copied before it is extended, so the object that
        // WindowController() hands out keeps its own parameters and layers.
        auto controller = std::make_shared<Engine::AnimatorController>(*Core::PopUpTemplates::WindowController());
        controller->AddParameter("Collecting", Engine::AnimatorControllerParameterType::Bool);
        // "ButtonCollect" is the name of the child created further down and "Collecting" is the
        // flag CollectRoutine sets; each pair of strings has to change together.
        Framework::Animation::AddShowLayer(*controller, "Collecting", "ButtonCollect", false);
        Framework::Animation::AddFlagLayers(*controller);
        return controller;
    }();
    // A reward is seen from its turn in the fill (the chest opened) until it takes off to the HUD.
    static const auto rewardController = [] {
        auto controller = Engine::AnimatorController::Create("OfferwallReward");
        controller->AddParameter("Visibility", Engine::AnimatorControllerParameterType::Bool);
        Framework::Animation::AddShowLayer(*controller, "Visibility");
        return controller;
    }();
    // Both controllers are function statics: the first call builds them and later templates share
    // the same objects.
    popup->animator->SetRuntimeAnimatorController(windowController);
    GameObject* rewards = GameObject::Create("Rewards", &root);
    rewards->AddComponent<Engine::RectTransform>();
    auto* pack = rewards->AddComponent<Framework::Inventory::ItemOrBonusPackView>();
    GameObject* sample = GameObject::Create("RewardSample", rewards);
    sample->AddComponent<Engine::RectTransform>();
    sample->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(rewardController);
    // The group starts hidden, so a reward made from this sample is not seen before its
    // "Visibility" is raised.
    Framework::Animation::ShowGroupOnEnter::Apply(*sample->AddComponent<Engine::CanvasGroup>(), false);
    // The sample is only the pattern for the pack's items, so it is kept inactive and does not
    // appear as a reward itself.
    sample->SetActive(false);
    pack->itemSample = sample->AddComponent<Framework::Inventory::ItemOrBonusView>();
    popup->rewardPackView = pack;
    popup->delivery = &AddFlights(root);
    popup->dynamicSortingOrder = root.AddComponent<Util::DynamicSortingOrder>();
    GameObject* collect = GameObject::Create("ButtonCollect", &root);
    collect->AddComponent<Engine::RectTransform>();
    collect->AddComponent<Engine::CanvasGroup>();
    auto* button = collect->AddComponent<Engine::Button>();
    // OnWindowShown switches this on; until then a click cannot reach Collect while the window is
    // still opening.
    button->SetInteractable(false);
    popup->collectButton = button;
    Core::PopUpTemplates::Label(*collect, "Caption", "Collect");
}

Framework::Inventory::ItemOrBonusDelivery& OfferwallRewardPopup::AddFlights(Engine::GameObject& root) {
    // The flying layer above the rewards; carriers draw above the window's canvas.
    Engine::GameObject* flights = Engine::GameObject::Create("Flights", &root);
    flights->AddComponent<Engine::RectTransform>();
    auto* delivery = flights->AddComponent<Framework::Inventory::ItemOrBonusDelivery>();
    delivery->container = flights;
    // The type name comes from RewardPackFlight, so the flight and this delivery agree on it. The
    // path has to be the one under which the result of BuildCarrierTemplate is registered.
    delivery->UseCarrierTemplate(CARRIER_TYPE, CARRIER_TEMPLATE_PATH);
    return *delivery;
}

// The references copied here still point at the source's objects until OnCloned maps them.
// openedParrot and openId keep their defaults, because a copied id would let the copy end a
// subscription that belongs to the source.
OfferwallRewardPopup::OfferwallRewardPopup(const OfferwallRewardPopup& other)
    : RewardWindow(other), windowBase(other.windowBase), rewardPackView(other.rewardPackView), parrotView(other.parrotView) {}

// Redirects the references to the objects of the copy. A new reference field needs a line here and
// one in the copy constructor, or the copy would lose it or go on using the source's object.
void OfferwallRewardPopup::OnCloned(const Engine::CloneMap& map) {
    RewardWindow::OnCloned(map);
    windowBase = map.Map(windowBase);
    rewardPackView = map.Map(rewardPackView);
    parrotView = map.Map(parrotView);
}

// The cast gives null both for an unset reference and for a component that does not implement
// IParrotView, so one check covers the two cases.
IParrotView* OfferwallRewardPopup::ParrotViewOrNull() const { return dynamic_cast<IParrotView*>(parrotView.Get()); }

void OfferwallRewardPopup::Init(const std::vector<BrisenKovald::Server::ItemOrBonus>& rewards, Callback completion) {
    // Stored before the check of the pack view, so a window without one can still run its
    // completion on collect.
    actionOnCollectOrNull = std::move(completion);
    Framework::Inventory::ItemOrBonusPackView* packView = rewardPackView.Get();
    if (packView == nullptr) return;
    auto pack = std::make_shared<std::vector<Framework::Inventory::ItemOrBonusPtr>>();
    pack->reserve(rewards.size());
    // Each reward gets its own shared, constant copy in the given order: three rewards make a pack
    // of three entries, and an empty list makes an empty pack.
    for (const auto& reward : rewards) pack->push_back(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(reward));
    packView->SetPack(std::move(pack));
    packView->UpdateState();
}

void OfferwallRewardPopup::OnExpose() {
    StateComponent::OnExpose();
    if (IParrotView* parrot = ParrotViewOrNull()) {
        // Remembers the component that was subscribed to, so OnDispose unsubscribes from that one
        // even if parrotView has been set to another since.
        openedParrot = parrotView;
        openId = parrot->OpenEvent().Subscribe([this] { Fill(); });
    }
    Listen(windowBase.Get(), [this] { OnWindowShown(); });
}

// Ends what OnExpose began, with the base class last as it was first there. If no parrot was
// found, openedParrot is null, the cast fails and no unsubscribing happens.
void OfferwallRewardPopup::OnDispose() {
    if (auto* parrot = dynamic_cast<IParrotView*>(openedParrot.Get())) parrot->OpenEvent().Unsubscribe(openId);
    openedParrot = nullptr;
    StopListening();
    StateComponent::OnDispose();
}

void OfferwallRewardPopup::OnWindowShown() {
    if (IParrotView* parrot = ParrotViewOrNull()) parrot->SetVisibility(true);
    if (Engine::Button* button = collectButton.Get()) button->SetInteractable(true);
}

void OfferwallRewardPopup::Fill() {
    if (delivery.Get() == nullptr) return;
    StartRoutine(Framework::Inventory::RewardPackFlight::Reveal(rewardPackView));
}

void OfferwallRewardPopup::Collect() {
    // Switched off first, so a second click cannot start another Collect while the completion or
    // the flight is running.
    if (Engine::Button* button = collectButton.Get()) button->SetInteractable(false);
    // Without a completion there is nothing to claim, and the window closes without a flight.
    if (!actionOnCollectOrNull) {
        RewardWindow::Close(windowBase.Get());
        return;
    }
    // Taken out of the field before the call, so a Collect that arrives during the completion
    // finds none and cannot claim twice. A moved-from std::function has no specified content,
    // hence the explicit null on the next line.
    Callback completion = std::move(actionOnCollectOrNull);
    actionOnCollectOrNull = nullptr;
    completion();
    // Checked only after the completion has run: a missing delivery costs the player the
    // animation, not the claim.
    if (delivery.Get() == nullptr) {
        // Nothing can fly: the window goes at once.
        RewardWindow::Close(windowBase.Get());
        return;
    }
    StartRoutine(CollectRoutine());
}

// The reward's view sits on a child of the carrier, so it moves along with the carrier's root.
void OfferwallRewardPopup::BuildCarrierTemplate(Engine::GameObject& root) {
    root.AddComponent<Engine::RectTransform>();
    auto* carrier = root.AddComponent<Framework::Inventory::ItemOrBonusCarrier>();
    Engine::GameObject* view = Engine::GameObject::Create("View", &root);
    view->AddComponent<Engine::RectTransform>();
    carrier->itemOrBonusView = view->AddComponent<Framework::Inventory::ItemOrBonusView>();
}

Engine::Routine OfferwallRewardPopup::CollectRoutine() {
    if (Engine::Animator* windowAnimator = animator.Get()) windowAnimator->SetBool("Collecting", true);
    // The routine waits here until the flight is over. The flying layer is a child of the window,
    // so closing earlier would take it away under the carriers.
    co_await flight.Fly(rewardPackView, delivery, dynamicSortingOrder);
    RewardWindow::Close(windowBase.Get());
}

}  // namespace Varko::Ads
