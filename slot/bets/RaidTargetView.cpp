/*
 * Shows the next raid target with its bank, and the current bet beside it. UpdateState redraws
 * everything from the raid item and the stored bet; it runs on creation, at each update event of
 * the raid and after SetBet. Whether the bet is visible is a separate animator bool, mirrored in a
 * field so that it can be set again after the object was disabled.
 */
#include "slot/bets/RaidTargetView.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/features/IActionTargets.h"
#include "core/features/IUserView.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "slot/machine/BanditViewContext.h"

namespace Varko::Bandit {

namespace {
constexpr const char* kBetVisibility = "BetVisibility";
constexpr const char* kBetForcing = "BetForcing";
}  // namespace

// The raid pointer, subscription id and bet are left at their defaults: a copy must not end a
// subscription that belongs to the original.
RaidTargetView::RaidTargetView(const RaidTargetView& other)
    : GameBehaviour(other),
      IRaidTargetBet(other),
      animator(other.animator),
      userWidget(other.userWidget),
      labelBank(other.labelBank),
      betTextFormat(other.betTextFormat) {}

void RaidTargetView::Awake() {
    GameBehaviour::Awake();
    IBanditViewContext* context = BanditContextOrNull();
    raid = context != nullptr ? context->ActionRaidOrNull() : nullptr;
    // Drawn once before subscribing, so the view is filled without waiting for the first event.
    UpdateState();
    if (raid != nullptr) updatedId = raid->UpdatedEvent().Subscribe([this] { UpdateState(); });
}

void RaidTargetView::OnDestroy() {
    // The raid controller outlives the screens of its own context only.
    IBanditViewContext* context = BanditContextOrNull();
    // The stored pointer is compared with the context's current raid before it is used. If they
    // differ, the old raid may be gone, and calling it would touch a destroyed object.
    if (raid != nullptr && context != nullptr && context->ActionRaidOrNull() == raid) raid->UpdatedEvent().Unsubscribe(updatedId);
    raid = nullptr;
    GameBehaviour::OnDestroy();
}

void RaidTargetView::OnEnable() {
    GameBehaviour::OnEnable();
    // The animator forgets its state while disabled: the bet's visibility is set again a frame later.
    StartRoutine([](RaidTargetView* self) -> Engine::Routine {
        co_await Engine::NextFrame();
        self->SetBetVisibility(self->betVisibility);
        self->AvatarSetActive(true);
    }(this));
}

// Without a target the user widget is switched off and its texts are left alone; the bet text is
// written either way.
void RaidTargetView::UpdateState() {
    const bool hasTarget = raid != nullptr && raid->HasTarget();
    if (Engine::GameObject* widget = userWidget.Get()) {
        widget->SetActive(hasTarget);
        if (hasTarget) {
            if (auto* user = widget->GetComponent<Features::IUserView>()) user->ShowUser(raid->TargetId());
            if (Framework::TextFormatEntity* text = labelBank.Get()) {
                text->SetFormatItem(Framework::TextFormatItem::FromNumber("text", raid->Bank(), 9));
            }
        }
    }
    if (Framework::TextFormatEntity* text = betTextFormat.Get()) text->SetFormatItem(Framework::TextFormatItem::FromNumber("count", bet, 9));
}

void RaidTargetView::SetBet(std::int32_t value, bool forcing) {
    bet = value;
    // A bet of 1 hides the display even when forced; a forced bet of 3 sets both animator bools,
    // and UpdateState then writes the 3.
    SetBetVisibility(value > 1);
    if (value > 1 && forcing) SetBetForcing(true);
    UpdateState();
}

// The stored bet stays, so Bet() still returns it while it is hidden.
void RaidTargetView::HideBet() { SetBetVisibility(false); }

void RaidTargetView::AvatarSetActive(bool value) {
    Engine::GameObject* widget = userWidget.Get();
    if (widget == nullptr) return;
    if (auto* user = widget->GetComponent<Features::IUserView>()) user->AvatarSetActive(value);
}

bool RaidTargetView::BetVisibility() const {
    const Engine::Animator* anim = animator.Get();
    return anim != nullptr && anim->GetBool(kBetVisibility);
}

void RaidTargetView::SetBetVisibility(bool value) {
    // Remembered before the animator is looked up, so OnEnable has the right value to set again
    // even if there was no animator at this moment.
    betVisibility = value;
    if (Engine::Animator* anim = animator.Get()) anim->SetBool(kBetVisibility, value);
}

bool RaidTargetView::BetForcing() const {
    const Engine::Animator* anim = animator.Get();
    return anim != nullptr && anim->GetBool(kBetForcing);
}

void RaidTargetView::SetBetForcing(bool value) {
    if (Engine::Animator* anim = animator.Get()) anim->SetBool(kBetForcing, value);
}

void RaidTargetView::OnCloned(const Engine::CloneMap& map) {
    GameBehaviour::OnCloned(map);
    animator = map.Map(animator);
    userWidget = map.Map(userWidget);
    labelBank = map.Map(labelBank);
    betTextFormat = map.Map(betTextFormat);
}

}  // namespace Varko::Bandit
