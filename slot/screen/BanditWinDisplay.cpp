/*
 * Turns a finished spin into what the player sees: the win effect, the score line's text, the coin
 * counter and the tournament scores. `ShowWin` leads, taking everything from the `Scene` it is
 * given; it looks for an effect for the winning line first and falls back to a coin effect chosen
 * by the combination. The score line is written several times on the way, and the last text
 * written is the one that stays, so the order of the steps matters. `ShowWin` does not wait for
 * anything: it returns the main effect, and the caller can pass that to `WaitForEffect`.
 */
#include "slot/screen/BanditWinDisplay.h"

#include <algorithm>

#include "assets/animation/IAnimationComplete.h"
#include "assets/text/TextFormatEntity.h"
#include "core/features/ITournamentScoresEffect.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/routines/Routine.h"
#include "assets/text/TextFormatItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "slot/bets/CoinsCounter.h"
#include "slot/bonuses/views/CoinsBooster.h"
#include "core/features/IBanditEffect.h"
#include "core/features/BanditWinInfo.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::Bandit {

// Overrides are searched first and the base list only if they have no entry for the slot; within a
// list the first match wins. An override with an empty template still counts as found, and
// `MakeEffect` then makes nothing from it, so the base effect is not used either.
std::optional<std::string> BanditWinDisplay::GetSlotWinAnimation(BanditSlot slot, const std::vector<WinAnimDesc>& base,
                                                                  const std::optional<std::vector<WinAnimDesc>>& overrides) {
    const auto find = [slot](const std::vector<WinAnimDesc>& list) {
        return std::find_if(list.begin(), list.end(), [slot](const WinAnimDesc& desc) { return desc.slot == slot; });
    };
    if (overrides) {
        if (const auto it = find(*overrides); it != overrides->end()) return it->effectTemplate;
    }
    if (const auto it = find(base); it != base.end()) return it->effectTemplate;
    return std::nullopt;
}

// The order of the tests settles mixed lines: Bag, Coin, Coin has one bag but takes the CC
// template, because two coins are tested before a single bag. The result refers into `config`,
// which must outlive its use.
const std::string& BanditWinDisplay::CoinsTemplate(const std::array<BanditSlot, 3>& combination, const BanditConfig& config) {
    const auto bags = std::count(combination.begin(), combination.end(), BanditSlot::Bag);
    const auto coins = std::count(combination.begin(), combination.end(), BanditSlot::Coin);
    if (bags == 2) return config.coinsBBwinAnimTemplate;
    if (coins == 2) return config.coinsCCwinAnimTemplate;
    if (bags == 1) return config.coinsBwinAnimTemplate;
    return config.coinsCwinAnimTemplate;
}

void BanditWinDisplay::SetScoreText(CoinsCounter* scoreInfo, const std::string& raw) {
    Framework::TextFormatEntity* text = scoreInfo != nullptr ? scoreInfo->textField.Get() : nullptr;
    if (text != nullptr) text->SetFormatItem(Framework::TextFormatItem::FromRawText("text", raw));
}

void BanditWinDisplay::SetScoreTextId(CoinsCounter* scoreInfo, const std::string& textId) {
    Framework::TextFormatEntity* text = scoreInfo != nullptr ? scoreInfo->textField.Get() : nullptr;
    if (text != nullptr) text->SetFormatItem(Framework::TextFormatItem::FromTextId("text", textId));
}

// The text id is read after `Init`, so an effect can choose it by the win it was given. An effect
// without `IBanditEffect` is still returned, just not initialised; null means no template or a
// failed instantiation.
Engine::GameObject* BanditWinDisplay::MakeEffect(const std::string& effectTemplate, Engine::GameObject* parent, const BanditWinInfo& winInfo,
                                                 Engine::GameObject* screenParent, CoinsCounter* scoreInfo) {
    if (effectTemplate.empty()) return nullptr;
    Engine::GameObject* effect = Engine::Templates::Instantiate(effectTemplate, parent);
    if (effect == nullptr) return nullptr;
    if (auto* banditEffect = effect->GetComponent<FX::Bandit::IBanditEffect>()) {
        banditEffect->Init(winInfo, screenParent);
        if (!banditEffect->TextIdToWriteInScore().empty()) SetScoreTextId(scoreInfo, banditEffect->TextIdToWriteInScore());
    }
    return effect;
}

void BanditWinDisplay::TryAnimateCoinsBonus(const BanditWinInfo& winInfo, CoinsCounter* scoreInfo) {
    // Only a boosted win goes on, one where more was added than the base: 100 against 150 does,
    // 100 against 100 does not.
    if (winInfo.baseNum.Num() >= winInfo.addedNum.Num()) return;
    Engine::GameObject* bonus = Engine::GameObject::FindWithTag("Varko/UI/CoinsBonus");
    Engine::GameObject* bar = Engine::GameObject::FindWithTag("Varko/UI/CoinsBar");
    auto* booster = bonus != nullptr ? bonus->GetComponent<Bonuses::CoinsBooster>() : nullptr;
    if (booster == nullptr || bar == nullptr) return;
    // Replaces the total written before with the base and its factor: a base of 100 and a factor
    // of 2 read as 100×2, the factor in its own colour.
    SetScoreText(scoreInfo, Framework::Widgets::FormatNumber(winInfo.baseNum.Num(), 0) + "<color=#FFF242>\u00d7" +
                                Framework::Widgets::FormatNumber(booster->Factor()) + "</color>");
    booster->AnimateBooster(bar, booster->Factor());
}

Engine::GameObject* BanditWinDisplay::ShowWin(const Scene& scene) {
    const std::string tag = scene.logTag;
    Engine::Log::Info(tag + "[ShowWinAnimation]");
    // Clears the last win's text first, as a win without coins or a text id writes nothing new.
    SetScoreText(scene.score, "");
    Engine::GameObject* parent = scene.screen.Parent();
    Engine::GameObject* effect = nullptr;
    if (scene.winSlotType != static_cast<BanditSlot>(0)) {
        if (const auto line = GetSlotWinAnimation(scene.winSlotType, scene.config.winAnimations, scene.overrides)) {
            effect = MakeEffect(*line, scene.container, scene.winInfo, parent, scene.score);
        }
    }
    const auto& added = scene.winInfo.addedNum;
    if (added.ItemType() == BrisenKovald::Enums::ItemType::coins && added.Num() > 0) {
        Engine::Log::InfoF(tag + "[ShowWinAnimation] with coins = {0}", added.ToString());
        SetScoreText(scene.score, Framework::Widgets::FormatNumber(added.Num(), 0));
        TryAnimateCoinsBonus(scene.winInfo, scene.score);
        // The coin effect is only a fallback, so a line with its own effect does not get a second
        // one. It is made after the amount is written, and a text id it brings would therefore
        // replace the amount.
        if (effect == nullptr) {
            effect = MakeEffect(CoinsTemplate(scene.winInfo.combination, scene.config), scene.container, scene.winInfo, parent, scene.score);
        }
        if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->AnimateCounter(added.ItemType(), added.Num(), -1);
    }
    // The line is brought in only now, when its text is settled.
    if (scene.score != nullptr) scene.score->ShowInfo();
    if (scene.winInfo.scores > 0 && !scene.tournamentScoresEffectTemplate.empty()) {
        if (Engine::GameObject* scores = Engine::Templates::Instantiate(scene.tournamentScoresEffectTemplate, &scene.screen)) {
            Engine::Vector3& at = scores->GetTransform().localPosition;
            // `at` refers to the transform's own position, so the assignment moves the object. The
            // small random shift keeps successive score effects from landing on exactly the same
            // spot.
            at = at + Engine::Vector3{static_cast<float>(Engine::Random::Range(-5, 5)),
                                                                    static_cast<float>(Engine::Random::Range(-5, 5)), 0};
            if (auto* scoresEffect = scores->GetComponent<Features::ITournamentScoresEffect>()) {
                Engine::Log::InfoF(tag + "[ShowWinAnimation] tournament scores = {0}", scene.winInfo.scores);
                scoresEffect->Init(scene.winInfo.scores, {});
            }
        }
    }
    // The tournament effect is not returned, so a caller that waits for the result does not wait
    // for it.
    return effect;
}

Engine::Routine BanditWinDisplay::WaitForEffect(Engine::GameObject* effect) {
    if (effect == nullptr) co_return;
    auto* complete = effect->GetComponent<Framework::Animation::IAnimationComplete>();
    if (complete == nullptr) co_return;
    Engine::Ref<Engine::GameObject> watched(effect);
    // `complete` belongs to the effect and dies with it, so the weak reference has to be tested
    // first. A destroyed effect counts as finished; one without a completion component is not
    // waited for at all.
    auto done = [watched, complete] { return watched.Get() == nullptr || complete->Completed(); };
    auto wait = Engine::WaitUntil(done);
    co_await std::move(wait);
}

}  // namespace Varko::Bandit
