/*
 * Prepares the attack and raid win effects on the slot screen and later switches them to their
 * second animation. The animator's "Combo" flag links the two halves: Init raises it for a chain
 * and AnimationOnNextScreen lowers it. The animator is found in Awake, so Init must come after
 * that for the flag to be set.
 */
#include "slot/effects/BanditActionFx.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "widgets/effects/FlyRules.h"
#include "core/features/BanditWinInfo.h"

namespace Varko::FX::Bandit {

// The animator is left out, as each clone finds its own in Awake.
BanditActionFx::BanditActionFx(const BanditActionFx& other)
    : GameBehaviour(other), IBanditEffect(other), IMinigameWinEffect(other), BanditActionFxAuthored(other) {}

void BanditActionFx::Awake() {
    GameBehaviour::Awake();
    animator = GetComponent<Engine::Animator>();
}

void BanditActionFx::Init(const Varko::Bandit::BanditWinInfo& winInfo, Engine::GameObject* parentOrNull) {
    // Above the slot screen, so that it outlives it.
    FlyRules::SetParentKeepingWorld(GetGameObject(), parentOrNull);
    // Factor 1 or a negative index means no chain: the effect has been moved, but its labels stay
    // untouched.
    if (winInfo.chainFactor < 2 || winInfo.chainIndex < 0) return;
    if (Engine::Animator* anim = animator.Get()) anim->SetBool("Combo", true);
    if (Framework::TextFormatEntity* amount = comboAmount.Get()) {
        amount->SetFormatItem(Framework::TextFormatItem::FromNumber("count", winInfo.chainFactor, 4));
    }
    if (Framework::TextFormatEntity* count = comboCount.Get()) {
        // The shown count is the index plus 2: index 0 gives 2, index 3 gives 5.
        count->SetFormatItem(Framework::TextFormatItem::FromNumber("count", winInfo.chainIndex + 2, 4));
    }
}

void BanditActionFx::AnimationOnNextScreen() {
    Engine::Animator* anim = animator.Get();
    if (anim == nullptr) return;
    anim->Play("AnimationOnNextScreen");
    anim->SetBool("Combo", false);
}

void BanditActionFx::OnCloned(const Engine::CloneMap& map) {
    GameBehaviour::OnCloned(map);
    comboAmount = map.Map(comboAmount);
    comboCount = map.Map(comboCount);
}

void BanditRaidFx::Start() {
    BanditActionFx::Start();
    FlyRules::Sound("BanditWinKey");
    FlyRules::Vibrate("Selection");
}

}  // namespace Varko::FX::Bandit
