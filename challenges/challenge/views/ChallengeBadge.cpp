/*
 * Shows one challenge's state on the HUD and turns a tap into navigation. Awake looks up the
 * challenge module and the animator, Init then binds the badge to a challenge and a timer name,
 * and SetStatus picks the text. Init leaves the label alone, so a new timer name shows once
 * SetStatus runs, whether from the container or from Start.
 */
#include "challenges/challenge/views/ChallengeBadge.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/challenge/views/ChallengeModules.h"
#include "core/counters/Counters.h"
#include "core/features/IChallenges.h"
#include "core/views/framework/IViewContext.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace Varko::Challenge::View {

void ChallengeBadge::OnCloned(const Engine::CloneMap& map) {
    timer = map.Map(timer);
    attackIcon = map.Map(attackIcon);
}

void ChallengeBadge::Awake() {
    challenges = ChallengeModules::Installed().challenges;
    animator = GetGameObject().GetComponent<Engine::Animator>();
}

// Relies on Awake having run: with `challenges` still null the attack icon is left as it is. The
// icon is switched on here but not off, so a challenge that is not reversed keeps the template's
// state.
void ChallengeBadge::Init(Features::ChallengeId id, const std::string& style, const std::string& timerName) {
    aspectChallengeId = id;
    challengeStyle = style;
    timerId = timerName;
    Features::ChallengeInfo info;
    if (challenges != nullptr && challenges->ChallengeInfo(id, info) && info.Reversed) {
        if (Engine::GameObject* icon = attackIcon.Get()) icon->SetActive(true);
    }
}

void ChallengeBadge::SetStatus(Features::ChallengeStatus value) {
    // Stored before the label check, so Status() is right without a label and Start can apply it
    // again.
    status = value;
    Framework::TextFormatEntity* label = timer.Get();
    if (label == nullptr) return;
    using Framework::TextFormatItem;
    switch (status) {
        case Features::ChallengeStatus::Locked: label->SetFormatItem(TextFormatItem::FromTextId("timer", LOCKED_TEXT_ID)); break;
        case Features::ChallengeStatus::Ended: label->SetFormatItem(TextFormatItem::FromTextId("timer", ENDED_TEXT_ID)); break;
        default: label->SetFormatItem(TextFormatItem::FromTimer("timer", timerId, Util::TimerFormat::DHMorHMS)); break;
    }
}

void ChallengeBadge::SetAttention(bool on) {
    if (animator != nullptr) animator->SetBool("Attention", on);
}

void ChallengeBadge::OnClick() {
    Core::Counters* counters = ContextOrNull() != nullptr ? ContextOrNull()->CountersOrNull() : nullptr;
    if (challenges == nullptr || counters == nullptr) return;
    // One running task is enough to drop the tap; it is not queued for later.
    if (counters->GetValue(Core::CounterID::NumNavigationTasks) != 0 || counters->GetValue(Core::CounterID::NumImportantAnimations) != 0) {
        return;
    }
    challenges->NavigateToLocation(aspectChallengeId);
}

}  // namespace Varko::Challenge::View
