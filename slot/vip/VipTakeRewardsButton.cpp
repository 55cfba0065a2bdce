/*
 * Keeps the collect-all button's interactable flag and animator in step with three sources: the
 * hints, the locations' rewards and the VIP mode. `OnEnable` subscribes to whichever of them the
 * installed context offers, and `OnDisable` undoes that. The events lead to `ValidateState`, which
 * works the state out anew except for the cached `hasRewardsOnLocations`. A click then either
 * collects at once or queues the VIP offer, depending on the mode at that moment.
 */
#include "slot/vip/VipTakeRewardsButton.h"

#include "core/actions/ActionPriority.h"
#include "core/actions/ActionQueue.h"
#include "core/features/ILocationDefenceRewards.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "popups/factory/PopUpFactory.h"
#include "server/protocol/Enums.h"
#include "slot/vip/PremiumMode.h"
#include "slot/vip/VipPopUps.h"
#include "slot/vip/VipViewContext.h"

namespace Varko::Bonuses {

namespace {

constexpr const char* kHideCollectAll = "hideCollectAll";

}  // namespace

void VipTakeRewardsButton::Awake() {
    button = GetGameObject().GetComponent<Engine::Button>();
    animator = GetGameObject().GetComponent<Engine::Animator>();
    if (Engine::Button* own = button.Get()) clickId = own->OnClick().AddListener([this] { OnClick(); });
}

// The click listener lives from `Awake` to here, unlike the context subscriptions, which follow
// enabling and disabling.
void VipTakeRewardsButton::OnDestroy() {
    if (Engine::Button* own = button.Get()) own->OnClick().RemoveListener(clickId);
}

void VipTakeRewardsButton::OnEnable() {
    IVipViewContext* context = VipContextOrNull();
    if (context != nullptr) {
        // The pointer is kept as well as the id, because `OnDisable` has to tell whether the
        // context still hands out the same object.
        if ((subscribedHints = context->HintChangedOrNull()) != nullptr) {
            hintId = subscribedHints->Subscribe([this](const std::string& key) { OnHintChanged(key); });
        }
        if ((subscribedLocations = context->LocationDefenceRewardsOrNull()) != nullptr) {
            locationId = subscribedLocations->LocationUpdated.Subscribe([this](std::int32_t id) { OnLocationUpdate(id); });
        }
        if ((subscribedMode = context->PremiumModeOrNull()) != nullptr) {
            changedId = subscribedMode->EvChanged.Subscribe([this] { ValidateState(); });
        }
    }
    // Reward events are not heard while disabled, so the cached flag is read afresh before the
    // first validation; without a rewards manager it is false.
    hasRewardsOnLocations = subscribedLocations != nullptr && subscribedLocations->HasAnyDefenceReward();
    ValidateState();
}

void VipTakeRewardsButton::OnDisable() {
    // Only the managers of the context still installed are there to unsubscribe from.
    IVipViewContext* context = VipContextOrNull();
    if (context != nullptr) {
        // The stored pointer is only compared until it proves equal to the context's current one.
        // After a context change it may point to a destroyed object, so it must not be
        // dereferenced before that.
        if (subscribedHints != nullptr && subscribedHints == context->HintChangedOrNull()) subscribedHints->Unsubscribe(hintId);
        if (subscribedLocations != nullptr && subscribedLocations == context->LocationDefenceRewardsOrNull()) {
            subscribedLocations->LocationUpdated.Unsubscribe(locationId);
        }
        if (subscribedMode != nullptr && subscribedMode == context->PremiumModeOrNull()) subscribedMode->EvChanged.Unsubscribe(changedId);
    }
    subscribedHints = nullptr;
    subscribedLocations = nullptr;
    subscribedMode = nullptr;
}

void VipTakeRewardsButton::ValidateState() {
    IVipViewContext* context = VipContextOrNull();
    PremiumMode* mode = context != nullptr ? context->PremiumModeOrNull() : nullptr;
    const bool enabled = mode != nullptr && mode->IsEnabled();
    // The order matters: `CheckNext` is reached only when a mode and a shop lot exist.
    const bool offerable = mode != nullptr && mode->FindShopLot() != nullptr && mode->CheckNext(PremiumFeature::CollectAll);
    // Example: rewards wait, the hint is inactive, VIP is off and a lot grants collect-all: false
    // || true leaves the button interactable, while "VipActive" is set to false. With no context,
    // both `enabled` and `offerable` are false, so the button is disabled.
    const bool interactable =
        hasRewardsOnLocations && !(context != nullptr && context->IsHintActive(kHideCollectAll)) && (enabled || offerable);
    if (Engine::Button* own = button.Get()) own->SetInteractable(interactable);
    if (Engine::Animator* own = animator.Get()) own->SetBool("VipActive", enabled);
}

void VipTakeRewardsButton::OnLocationUpdate(std::int32_t /*locationId*/) {
    IVipViewContext* context = VipContextOrNull();
    Features::ILocationDefenceRewards* locations = context != nullptr ? context->LocationDefenceRewardsOrNull() : nullptr;
    const bool value = locations != nullptr && locations->HasAnyDefenceReward();
    // The id is ignored because the flag covers all locations; an update that leaves it unchanged
    // needs no new validation.
    if (value == hasRewardsOnLocations) return;
    hasRewardsOnLocations = value;
    ValidateState();
}

void VipTakeRewardsButton::OnHintChanged(const std::string& /*key*/) { ValidateState(); }

void VipTakeRewardsButton::OnClick() {
    Engine::Button* own = button.Get();
    if (own == nullptr || !own->Interactable()) {
        Engine::Log::Info("[VipTakeRewardsButton] not interactable");
        return;
    }
    IVipViewContext* context = VipContextOrNull();
    PremiumMode* mode = context != nullptr ? context->PremiumModeOrNull() : nullptr;
    if (mode == nullptr) {
        Engine::Log::Info("[VipTakeRewardsButton] no VIP mode");
        return;
    }
    if (mode->IsEnabled()) {
        Engine::Log::Info("[VipTakeRewardsButton] CollectAll");
        // `context` needs no check here, since a non-null `mode` can only have come from it.
        if (Features::ILocationDefenceRewards* locations = context->LocationDefenceRewardsOrNull()) locations->LocationTakeAllBonuses();
        return;
    }
    Engine::Log::Info("[VipTakeRewardsButton] no VIP: its offer is queued");
    Core::PopUpFactory* factory = &mode->PopUpFactory();
    mode->ActionQueue().Enqueue(Core::ActionPriority::VIP_OFFER, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS,
                                [factory] { VipPopUps::ShowVipOffer(*factory, nullptr); });
}

}  // namespace Varko::Bonuses
