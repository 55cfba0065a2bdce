// What the slot screen shows of a result once its reels have stopped: the win effect with the
// raid target's avatar, then the mini-tournament tokens won since the last token effect.

#include "slot/screen/Bandit.h"

#include <string>

#include "core/features/IActionTargets.h"
#include "core/features/IMiniTournament.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "server/items/ItemUnit.h"
#include "slot/bets/CoinsCounter.h"
#include "slot/bets/RaidTargetView.h"
#include "slot/effects/BanditRaidAvatarFx.h"
#include "core/features/IBanditEffect.h"
#include "slot/machine/BanditViewContext.h"
#include "core/features/BanditWinInfo.h"
#include "slot/screen/BanditWinDisplay.h"

namespace Varko::Bandit {

using BrisenKovald::Enums::BanditSlot;

// Plays the result's win effect through the shared display and ends when that effect does. The
// raid avatar made on the way is not waited for, so it may still be playing when this routine
// ends.
Engine::Routine Bandit::ShowWinAnimation() {
    Engine::GameObject* effect = BanditWinDisplay::ShowWin({*winInfo, winSlotType, banditConfig, winAnimationsOverride,
                                                            centerEffectContainer.Get(), GetGameObject(), scoreInfo.Get(),
                                                            tournamentScoresEffectTemplate, "[Bandit]"});
    if (winSlotType == BanditSlot::Raid && !banditConfig.raidAvatarAnimTemplate.empty()) {
        // The still avatar is hidden before its animated counterpart is made, so the two are not
        // seen together.
        if (RaidTargetView* raid = raidTargetView.Get()) raid->AvatarSetActive(false);
        Engine::GameObject* avatar = Engine::Templates::Instantiate(banditConfig.raidAvatarAnimTemplate, GetGameObject().Parent());
        Features::IActionRaid* target = context != nullptr ? context->ActionRaidOrNull() : nullptr;
        auto* avatarFx = avatar != nullptr ? avatar->GetComponent<FX::Bandit::BanditRaidAvatarFx>() : nullptr;
        // The avatar object is made even without a raid target; only its filling with the target's
        // id and bank and the spin's bet and chain factor needs both the component and a target.
        if (avatarFx != nullptr && target != nullptr && target->HasTarget()) {
            avatarFx->Init(target->TargetId(), target->Bank(), winInfo->bet, winInfo->chainFactor);
        }
    }
    co_await BanditWinDisplay::WaitForEffect(effect);
}

// Shows newly won tokens in the centre container, then reports them to the mini-tournament. With
// no context, no mini-tournament, a difference of zero or less, or no animation for the style, it
// ends before anything is reset or reported.
Engine::Routine Bandit::UpdateMiniTournament() {
    Features::IMiniTournament* mini = context != nullptr ? context->BanditMiniTournamentOrNull() : nullptr;
    if (mini == nullptr || mini->LastScoreDiff() <= 0) co_return;
    const std::string style = mini->Style();
    Engine::GameObject* original = mini->GetSlotWinAnimation(style);
    if (original == nullptr) {
        Engine::Log::Error("[Bandit][UpdateMiniTournament] Win animation not found " + style);
        co_return;
    }
    Engine::GameObject* effect = Engine::Object::Instantiate(*original, centerEffectContainer.Get());
    // Copied before the reset below, because the same number is needed again after the wait: with
    // a difference of 5 the effect shows 5 tokens and ScoreUpdated later gets 5 as well.
    const std::int32_t diff = mini->LastScoreDiff();
    BanditWinInfo tokens;
    tokens.addedNum = BrisenKovald::Server::ItemUnit::FromCount(BrisenKovald::Enums::ItemType::miniTournament, 0, diff);
    mini->ResetScoreEffectDiff();
    if (auto* banditEffect = effect->GetComponent<FX::Bandit::IBanditEffect>()) {
        banditEffect->Init(tokens, GetGameObject().Parent());
        // An empty text id leaves the score line as it is, neither rewritten nor shown.
        if (!banditEffect->TextIdToWriteInScore().empty()) {
            BanditWinDisplay::SetScoreTextId(scoreInfo.Get(), banditEffect->TextIdToWriteInScore());
            if (CoinsCounter* score = scoreInfo.Get()) score->ShowInfo();
        }
    }
    co_await BanditWinDisplay::WaitForEffect(effect);
    // The wait may have outlived a restart: ask the context again.
    mini = context != nullptr ? context->BanditMiniTournamentOrNull() : nullptr;
    if (mini == nullptr) co_return;
    mini->ScoreUpdated().Invoke(diff);
    mini->CollectProgressReward();
    // Ends a frame after the reward was collected, so whoever awaits this routine does not go on
    // in the same frame.
    co_await Engine::NextFrame();
}


}  // namespace Varko::Bandit
