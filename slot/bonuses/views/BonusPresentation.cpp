/*
 * Binds a widget to the registered bonus of its type and sets its visibility accordingly. Registry
 * events reach UpdateState through OnBonusEvent, which drops them while the bars are blocked; the
 * sync and unblock events of the effect system later make up for the dropped ones. UpdateState
 * reads the registry anew each time, so several missed events need only one refresh. Subscriptions
 * are made in Awake and released in OnDestroy, which keeps the widget following its bonus while
 * disabled.
 */
#include "slot/bonuses/views/BonusPresentation.h"

#include "engine/animation/Animator.h"
#include "popups/factory/PopUpFactory.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/bonuses/views/BonusInfoPopup.h"
#include "slot/bonuses/views/BonusView.h"
#include "slot/bonuses/views/BonusViewContext.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::Bonuses {

BonusPresentation::BonusPresentation(const BonusPresentation& other)
    : Framework::GameBehaviour(other), animator(other.animator), bonusView(other.bonusView) {}

void BonusPresentation::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    bonusView = map.Map(bonusView);
}

void BonusPresentation::Awake() {
    IBonusViewContext* context = BonusContextOrNull();
    holder = context != nullptr ? context->BonusHolderOrNull() : nullptr;
    effects = Framework::Widgets::EffectSystemOrNull();
    if (holder != nullptr) {
        addedId = holder->evAdded.Subscribe([this](BrisenKovald::Enums::BonusType type) { OnBonusEvent(type); });
        changedId = holder->evChanged.Subscribe([this](BrisenKovald::Enums::BonusType type) { OnBonusEvent(type); });
        removedId = holder->evRemoved.Subscribe([this](BrisenKovald::Enums::BonusType type) { OnBonusEvent(type); });
    }
    if (effects != nullptr) {
        // A delivery re-syncs its bonus type when its carrier arrives, blocked or not.
        syncId = effects->evSyncBonus().Subscribe([this](BrisenKovald::Enums::BonusType type) {
            if (IsValidBonus(type)) UpdateState();
        });
        unblockId = effects->evBarUnblock().Subscribe([this] { UpdateState(); });
    }
    // The first refresh ignores the block: there is no earlier state to preserve, and the widget
    // needs a defined visibility.
    UpdateState();
}

// While the bars are blocked the old state is kept on enabling too, otherwise toggling the object
// would reveal the new bonus before its delivery arrives.
void BonusPresentation::OnEnable() {
    if (!BarsBlocked()) UpdateState();
}

void BonusPresentation::OnDestroy() {
    if (holder != nullptr) {
        holder->evAdded.Unsubscribe(addedId);
        holder->evChanged.Unsubscribe(changedId);
        holder->evRemoved.Unsubscribe(removedId);
    }
    if (effects != nullptr) {
        effects->evSyncBonus().Unsubscribe(syncId);
        effects->evBarUnblock().Unsubscribe(unblockId);
    }
    // Cleared after unsubscribing, so later calls find no registry or bonus and take the null
    // branches.
    holder = nullptr;
    effects = nullptr;
    bonusAspect = nullptr;
}

bool BonusPresentation::BarsBlocked() const { return effects != nullptr && effects->BarUpdateBlocked(); }

void BonusPresentation::OnBonusEvent(BrisenKovald::Enums::BonusType type) {
    if (IsValidBonus(type) && !BarsBlocked()) UpdateState();
}

bool BonusPresentation::Visibility() const {
    const Engine::Animator* shown = animator.Get();
    return shown != nullptr && shown->GetBool(VisibilityParameter);
}

void BonusPresentation::SetVisibility(bool visible) {
    if (Engine::Animator* shown = animator.Get()) shown->SetBool(VisibilityParameter, visible);
}

BrisenKovald::Enums::BonusType BonusPresentation::BonusType() const {
    const BonusView* view = bonusView.Get();
    return view != nullptr ? view->BonusType() : BrisenKovald::Enums::BonusType{};
}

BonusAspectBase* BonusPresentation::GetBonusAspect() const {
    BonusAspectBase* bonus = nullptr;
    // The returned flag is ignored; the pointer starts as null, and that stands for no bonus.
    if (holder != nullptr) (void)holder->TryGetOneBonus(BonusType(), bonus);
    return bonus;
}

void BonusPresentation::UpdateState() {
    bonusAspect = GetBonusAspect();
    if (BonusView* view = bonusView.Get()) {
        view->SetBonusAspect(bonusAspect);
        // A change event can concern the same bonus object with new contents, so the widget is
        // invalidated explicitly instead of relying on a different pointer to trigger the repaint.
        view->InvalidateState();
        view->UpdateState();
    }
    SetVisibility(bonusAspect != nullptr);
}

bool BonusPresentation::IsValidBonus(BrisenKovald::Enums::BonusType type) const { return type == BonusType(); }

void BonusPresentation::ShowBonusInfo() {
    // The cached pointer can be out of date, since removals are ignored while the bars are
    // blocked. The registry is asked first, so a bonus that has been removed opens no window.
    if (bonusAspect == nullptr || holder == nullptr || !holder->Holds(bonusAspect)) return;
    IBonusViewContext* context = BonusContextOrNull();
    if (Core::PopUpFactory* factory = context != nullptr ? context->PopUpFactoryOrNull() : nullptr) {
        BonusInfoPopup::ShowBonusInfoPopupEx(*factory, bonusAspect);
    }
}

}  // namespace Varko::Bonuses
