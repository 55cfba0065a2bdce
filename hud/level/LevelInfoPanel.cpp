/*
 * Keeps the level display in step with the player's level data. Level changes, the end of the
 * bar's count and the bar-sync callback all start the same routine, which first asks whether it
 * may paint and then updates the level text, the range, the count and the pop-up in that order.
 * Subscriptions are made on enable and dropped on disable or destroy through ids kept as members.
 * The VIP sign follows its own events and needs no level data.
 */
#include "hud/level/LevelInfoPanel.h"

#include <string>

#include "core/features/IPremiumMode.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RichTextLabel.h"
#include "hud/HudViewContext.h"
#include "hud/level/LevelInfoBar.h"
#include "progression/level/LevelData.h"
#include "progression/player/PlayerData.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::Hud {

// Copies only the references and the delay. Services, subscription ids and the painted state keep
// their defaults, so a clone does not take over the source's subscriptions. A new reference member
// needs a line here and in OnCloned.
LevelInfoPanel::LevelInfoPanel(const LevelInfoPanel& other)
    : Framework::GameBehaviour(other),
      levelText(other.levelText),
      bar(other.bar),
      bubbler(other.bubbler),
      scoreDeltaAnimator(other.scoreDeltaAnimator),
      vipSign(other.vipSign),
      scoreDeltaText(other.scoreDeltaText),
      scoreBarEffect(other.scoreBarEffect),
      barAnimationDelay(other.barAnimationDelay) {}

void LevelInfoPanel::OnCloned(const Engine::CloneMap& map) {
    levelText = map.Map(levelText);
    bar = map.Map(bar);
    bubbler = map.Map(bubbler);
    scoreDeltaAnimator = map.Map(scoreDeltaAnimator);
    vipSign = map.Map(vipSign);
    scoreDeltaText = map.Map(scoreDeltaText);
    scoreBarEffect = map.Map(scoreBarEffect);
}

void LevelInfoPanel::Awake() {
    // Without a context both pointers stay null; the panel then subscribes to neither, paints no
    // level and hides the sign.
    if (IHudViewContext* context = HudContextOrNull()) {
        playerData = context->PlayerOrNull();
        premium = context->PremiumStateOrNull();
    }
    bars.SetEffects(Framework::Widgets::EffectSystemOrNull());
}

void LevelInfoPanel::OnEnable() {
    if (LevelInfoBar* progress = bar.Get()) {
        // The listener holds a Ref instead of `this`, so a call after the panel is gone does
        // nothing. Its sync gives the level-up pop-up, which waits while the bar animates, another
        // chance.
        animCompleteId = progress->evAnimComplete.AddListener([self = Engine::Ref<LevelInfoPanel>(this)] {
            if (LevelInfoPanel* panel = self.Get()) panel->RunSync(false);
        });
    }
    // The forced sync skips SyncAllowed and sets the count at once, so the panel opens on current
    // values without bubble or flash.
    RunSync(true);
    if (playerData != nullptr) {
        levelId = playerData->LevelInfo().Changed.Subscribe([this](Player::LevelData&) { RunSync(false); });
    }
    bars.Subscribe(
        [this] {
            RunSync(false);
            ShowVipSign();
        },
        {});
    if (Effects::EffectSystem* effects = bars.Effects()) {
        syncBonusId = effects->evSyncBonus().Subscribe([this](BrisenKovald::Enums::BonusType type) {
            if (type == BrisenKovald::Enums::BonusType::Premium) ShowVipSign();
        });
    }
    if (premium != nullptr) {
        premiumId = premium->EvChanged().Subscribe([this] {
            // While the bars are blocked the sign keeps its state, leaving the refresh to the two
            // callbacks above.
            if (!bars.Blocked()) ShowVipSign();
        });
    }
    ShowVipSign();
}

void LevelInfoPanel::OnDisable() {
    if (LevelInfoBar* progress = bar.Get()) progress->evAnimComplete.RemoveListener(animCompleteId);
    animCompleteId = 0;
    Unsubscribe();
    // Ends a sync still waiting out its delay before it can start a count on a disabled panel.
    StopAllRoutines();
    if (Engine::RichTextLabel* delta = scoreDeltaText.Get()) delta->GetGameObject().SetActive(false);
}

void LevelInfoPanel::OnDestroy() { Unsubscribe(); }

// Can run twice, from OnDisable and then OnDestroy: each id is set to 0 once released, so the
// second pass skips it.
void LevelInfoPanel::Unsubscribe() {
    if (playerData != nullptr && levelId != 0) playerData->LevelInfo().Changed.Unsubscribe(levelId);
    levelId = 0;
    bars.Unsubscribe();
    if (Effects::EffectSystem* effects = bars.Effects(); effects != nullptr && syncBonusId != 0) {
        effects->evSyncBonus().Unsubscribe(syncBonusId);
    }
    syncBonusId = 0;
    if (premium != nullptr && premiumId != 0) premium->EvChanged().Unsubscribe(premiumId);
    premiumId = 0;
}

bool LevelInfoPanel::SyncAllowed() const {
    const LevelInfoBar* progress = bar.Get();
    return bars.Allowed(progress != nullptr && progress->IsAnimating());
}

void LevelInfoPanel::RunSync(bool forcing) {
    // A change that arrives while inactive can be dropped, because the next enable paints by
    // force.
    if (!GetGameObject().ActiveInHierarchy()) return;
    StartRoutine(SyncIfAllowedRoutine(forcing));
}

Engine::Routine LevelInfoPanel::SyncIfAllowedRoutine(bool forcing) {
    if (!forcing && !SyncAllowed()) co_return;
    LevelInfoBar* progress = bar.Get();
    if (playerData == nullptr || progress == nullptr) co_return;
    const Player::LevelData& d = playerData->LevelInfo();
    // No level item yet: its values are the marks of values not received.
    if (!d.Active()) co_return;

    if (paintedLevel != d.CommittedLevel()) {
        if (!forcing) {
            if (Engine::Animator* bubble = bubbler.Get()) bubble->SetTrigger("Bubble");
        }
        paintedLevel = d.CommittedLevel();
        if (Engine::RichTextLabel* label = levelText.Get()) label->SetText(std::to_string(paintedLevel));
    }

    const bool levelsEqual = d.CurrentLevel() == d.CommittedLevel();
    if (levelsEqual) {
        if (progress->NextLevelScores() != d.NextLevelScore()) {
            progress->SetProgress(d.StartLevelScore(), d.NextLevelScore());
            progress->SetCount(d.StartLevelScore());
        }
    } else if (progress->NextLevelScores() == 0) {
        // A level-up is pending before any range was set: a start score of 300 gives the range
        // 0..300, and the target of 300 below fills it.
        progress->SetProgress(0, d.StartLevelScore());
    }

    const std::int64_t target = levelsEqual ? d.Score() : progress->NextLevelScores();
    if (forcing) {
        progress->SetCount(target);
    } else if (target != progress->NewCount()) {
        if (Engine::RichTextLabel* delta = scoreDeltaText.Get()) {
            // The delta is taken from the count's last target, not the shown value: from 120 to
            // 150 it reads "+30".
            delta->SetText("+" + std::to_string(target - progress->NewCount()));
            delta->GetGameObject().SetActive(true);
        }
        if (Engine::Animator* flash = scoreDeltaAnimator.Get()) flash->SetTrigger("Flash");
        // The bar may be destroyed during the wait, so it is held by a Ref and resolved again
        // before use.
        const Engine::Ref<LevelInfoBar> watched(progress);
        co_await Engine::WaitForSeconds(barAnimationDelay);
        progress = watched.Get();
        if (progress == nullptr) co_return;
        progress->AnimateCount(target, -1);
        if (Engine::ParticleSystem* effect = scoreBarEffect.Get()) effect->Play();
    }

    // Read afresh, since the levels may have changed during the wait and `levelsEqual` may be out
    // of date.
    const Player::LevelData& now = playerData->LevelInfo();
    if (now.CurrentLevel() != now.CommittedLevel() && (forcing || (!levelUpShown && !progress->IsAnimating()))) {
        IHudViewContext* context = HudContextOrNull();
        Engine::Ref<LevelInfoPanel> self(this);
        const bool queued = context != nullptr && context->TryShowLevelUpPopup([self](bool result) {
            if (LevelInfoPanel* panel = self.Get()) panel->OnLevelUpPopupClosed(result);
        });
        // Set only when the request is accepted, so a refused one can be repeated by a later sync.
        if (queued) levelUpShown = true;
    }
}

void LevelInfoPanel::OnLevelUpPopupClosed(bool /*result*/) { levelUpShown = false; }

void LevelInfoPanel::ShowVipSign() {
    if (Engine::GameObject* sign = vipSign.Get()) sign->SetActive(premium != nullptr && premium->IsEnabled());
}

}  // namespace Varko::Hud
