/*
 * Runs the bet pop-up through an animator bool and a countdown. Show stores the bet and raises the
 * bool; the countdown advances in Update only once `timerRun` is set, and its end lowers the bool
 * again. The last visibility is also kept in a field, so that it survives the object being
 * disabled.
 */
#include "slot/bets/BetInfoView.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"

namespace Varko::Bandit {

namespace {
constexpr const char* kVisibility = "Visibility";
}

BetInfoView::BetInfoView(const BetInfoView& other)
    : Util::Components::StateComponent(other), animator(other.animator), betTextFormat(other.betTextFormat), lifeTime(other.lifeTime) {}

void BetInfoView::Show(std::int32_t bet) {
    betValue = bet;
    // Only the elapsed time is reset: a countdown already running goes on from zero, so a new
    // click prolongs the pop-up.
    time = 0;
    SetVisibility(true);
    InvalidateState();
}

bool BetInfoView::Visibility() const {
    const Engine::Animator* anim = animator.Get();
    return anim != nullptr && anim->GetBool(kVisibility);
}

void BetInfoView::SetVisibility(bool value) {
    Engine::Animator* anim = animator.Get();
    if (anim == nullptr) return;
    anim->SetBool(kVisibility, value);
    visibility = value;
}

void BetInfoView::Update() {
    if (timerRun) {
        time += Engine::Time::DeltaTime();
        if (time >= lifeTime) {
            SetVisibility(false);
            // Stops the countdown, so the hiding is requested once and not again on each later
            // frame.
            timerRun = false;
        }
    }
    UpdateState();
}

void BetInfoView::OnEnable() {
    Util::Components::StateComponent::OnEnable();
    // The animator forgets its state while disabled: the last visibility is set again a frame later.
    StartRoutine([](BetInfoView* self) -> Engine::Routine {
        co_await Engine::NextFrame();
        self->SetVisibility(self->visibility);
    }(this));
}

void BetInfoView::OnUpdateState() {
    if (Framework::TextFormatEntity* text = betTextFormat.Get()) {
        text->SetFormatItem(Framework::TextFormatItem::FromNumber("count", betValue, 9));
    }
}

void BetInfoView::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    betTextFormat = map.Map(betTextFormat);
}

}  // namespace Varko::Bandit
