/*
 * Feeds the installed bank's timer id and full state to the countdown label and the animator on
 * each redraw; without a bank the timer id is empty and "Show" is false.
 */
#include "shop/piggybank/view/PiggyBankNotification.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/animation/Animator.h"
#include "shop/piggybank/PiggyBankActor.h"

namespace Varko::PiggyBank {

// The copy constructor takes the source's references as they are, so a new reference field must be
// added both there and here.
void PiggyBankNotification::OnCloned(const Engine::CloneMap& map) {
    animator = map.Map(animator);
    timer = map.Map(timer);
}

void PiggyBankNotification::UpdateView() {
    PiggyBankActor* actor = Actor();
    if (Framework::TextFormatEntity* label = timer.Get()) {
        label->SetFormatItem(Framework::TextFormatItem::FromTimer("timer", actor != nullptr ? actor->TimerId() : "",
                                                                  Util::TimerFormat::HHMMSS));
    }
    if (Engine::Animator* look = animator.Get()) look->SetBool("Show", actor != nullptr && actor->BankIsFull());
}

}  // namespace Varko::PiggyBank
