/*
 * Fills one jackpot's card in the information window and, when there is something new since the
 * last look, replays the gold from zero to its present count. `Init` reads the jackpot and its
 * chain, then either draws the final state or starts `AnimateState`, which moves `currentCount`
 * along a curve and calls `Render` each frame. `Render` derives the whole picture from
 * `currentCount`: bar width, the two stage marks, their rewards and the timer text. The card keeps
 * the jackpot's item id and looks the jackpot up again at each later use.
 */
#include "slot/jackpot/views/JackpotInfoItem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "assets/config/ConfigManager.h"
#include "assets/text/StringUtil.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "assets/text/TimerFormat.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "slot/jackpot/JackpotAspect.h"
#include "slot/jackpot/JackpotRoulette.h"
#include "slot/jackpot/JackpotTypes.h"
#include "slot/jackpot/PersonalJackpot.h"
#include "slot/jackpot/views/JackpotViewContext.h"
#include "widgets/WidgetContext.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Jackpot {

namespace {

using Framework::TextFormatItem;

void Show(const Engine::Ref<Framework::Inventory::ItemOrBonusView>& view, const BrisenKovald::Server::ItemOrBonus& reward) {
    // Hands the view its own shared copy, so the view does not depend on the reward passed in.
    if (auto* shown = view.Get()) shown->SetItemOrBonus(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(reward));
}

void SetAlpha(const Engine::Ref<Engine::CanvasGroup>& group, float alpha) {
    if (auto* g = group.Get()) g->SetAlpha(alpha);
}

void PlaceX(const Engine::Ref<Engine::CanvasGroup>& group, float x) {
    if (auto* g = group.Get()) g->GetGameObject().GetTransform().localPosition.x = x;
}

}  // namespace

JackpotInfoItem::JackpotInfoItem(const JackpotInfoItem& other)
    : Framework::GameBehaviour(other),
      TimeKoef(other.TimeKoef),
      TimeMin(other.TimeMin),
      barFlashAnim(other.barFlashAnim),
      barRectTransform(other.barRectTransform),
      timerText(other.timerText),
      nameText(other.nameText),
      goldAmount(other.goldAmount),
      maxPrize(other.maxPrize),
      point0(other.point0),
      point1(other.point1),
      rewardView0(other.rewardView0),
      rewardView1(other.rewardView1),
      animationCurve(other.animationCurve),
      barParticles(other.barParticles) {}

void JackpotInfoItem::OnCloned(const Engine::CloneMap& map) {
    barFlashAnim = map.Map(barFlashAnim);
    barRectTransform = map.Map(barRectTransform);
    timerText = map.Map(timerText);
    nameText = map.Map(nameText);
    goldAmount = map.Map(goldAmount);
    maxPrize = map.Map(maxPrize);
    point0 = map.Map(point0);
    point1 = map.Map(point1);
    rewardView0 = map.Map(rewardView0);
    rewardView1 = map.Map(rewardView1);
}

void JackpotInfoItem::Awake() {
    // Measured before `Render` changes the fill's width; this is the width of a full bar.
    if (auto* fill = barRectTransform.Get()) barWidth = fill->SizeDelta().x;
    animatorOrNull = GetGameObject().GetComponent<Engine::Animator>();
}

void JackpotInfoItem::OnEnable() {
    if (PersonalJackpot* controller = JackpotControllerOrNull()) {
        updateId = controller->evUpdate.Subscribe([this](JackpotAspect& jp) { OnServerUpdate(jp); });
    }
}

void JackpotInfoItem::OnDisable() {
    if (PersonalJackpot* controller = JackpotControllerOrNull(); controller != nullptr && updateId != 0) {
        controller->evUpdate.Unsubscribe(updateId);
    }
    updateId = 0;
}

void JackpotInfoItem::Deactivate(const char* error) {
    Engine::Log::Error(error);
    GetGameObject().SetActive(false);
}

// Call it once per card: the stages are appended to `pointValues`. Without a jackpot, a controller
// or a stage, the card logs the reason and hides itself.
void JackpotInfoItem::Init(JackpotAspect* jackpot) {
    PersonalJackpot* controller = JackpotControllerOrNull();
    if (jackpot == nullptr || controller == nullptr) {
        Deactivate("[JackpotInfoItem] no aspect ");
        return;
    }
    // The item may be removed while the window is open, so the id is kept instead of the pointer.
    jackpotId = PersonalJackpot::ItemIdOf(jackpot);
    const std::int32_t type = jackpot->JackpotType();
    const std::int32_t stage = jackpot->RouletteIndex();
    roulette = controller->GetJackpotRoulette(type, stage);
    if (roulette == nullptr) {
        Deactivate("[JackpotInfoItem] no JackpotRoulette ");
        return;
    }
    realCount = static_cast<float>(jackpot->GoldBars());
    // Both comparisons need the last seen values, so they must come before `MarkSeen`.
    firstTimeCheckpointWatch = stage != jackpot->LastSeenRouletteIndex();
    showAnimation = jackpot->GoldBars() != jackpot->LastSeenNum();
    jackpot->MarkSeen();
    timer = controller->GetTimerFor(*jackpot);

    const std::shared_ptr<JackpotTypes> styles = JackpotStylesOrNull();
    const JackpotStyleDesc* style = styles ? styles->FindStyleOrNull(jackpot->VisualStyle()) : nullptr;
    // A missing style costs only the name and the style's trigger; the rest of the card is still
    // filled.
    if (style == nullptr) Engine::Log::Error("[JackpotInfoItem] no style in jackpotTypes for  " + jackpot->VisualStyle());

    Show(maxPrize, roulette->GetMaxReward(jackpot->RollsMaxBase()));
    if (style != nullptr) {
        if (auto* name = nameText.Get()) name->SetFormatItem(TextFormatItem::FromTextId("text", style->nameId));
        if (auto* animator = animatorOrNull.Get(); animator != nullptr && !style->animatorId.empty()) animator->SetTrigger(style->animatorId);
    }
    if (auto* animator = animatorOrNull.Get()) {
        animator->SetBool("active", jackpot->Active());
        animator->SetBool("IsSoon", !jackpot->Active() && controller->IsSoon(jackpot));
    }
    if (const PersonalJackpot::Chain* chain = controller->GetJackpotRoulettesOrNull(type)) {
        for (const JackpotRoulette& each : *chain) pointValues.emplace_back(each.Limit, each.GetMaxReward(jackpot->RollsMaxBase()));
    }
    const auto count = static_cast<std::int32_t>(pointValues.size());
    // With limits 0, 100 and 300, stage 1 aims at 300, and so does stage 2, since the index stops
    // at the last stage.
    const std::int32_t nextLimit = count > 0 ? pointValues[static_cast<std::size_t>(std::min(count - 1, stage + 1))].first : 0;
    if (auto* gold = goldAmount.Get()) {
        gold->SetFormatItem(TextFormatItem::FromNumber("text", std::max<std::int64_t>(0, nextLimit - static_cast<std::int64_t>(realCount)), 0));
    }
    // A tenth of headroom keeps the next mark off the bar's end: a limit of 300 gives a total of
    // 330, so its mark sits at about 0.91 of the width.
    totalCount = static_cast<std::int32_t>(static_cast<float>(nextLimit) * 1.1F);

    // The replay needs at least three stages, some gold, and a change in gold or stage since the
    // last look.
    if (count >= 3 && realCount > 0 && (showAnimation || firstTimeCheckpointWatch)) {
        // On a newly reached stage the card opens with the previous stage's prize, and `Render`
        // counts it up when the replay crosses the limit.
        if (stage >= 1 && firstTimeCheckpointWatch) {
            if (const JackpotRoulette* previous = controller->GetJackpotRoulette(type, stage - 1)) {
                Show(maxPrize, previous->GetMaxReward(jackpot->RollsMaxBase()));
            }
        }
        StartRoutine(AnimateState());
        return;
    }
    currentCount = realCount;
    // The order matters: `Render` writes its own alpha for `point1` and a fixed text into the
    // timer line, and the next two calls replace both.
    Render(false);
    SetAlpha(point1, 1);
    ShowLiveTimer();
}

// Null before `Init` has stored an id and once the item has gone, so callers check the result.
JackpotAspect* JackpotInfoItem::Jackpot() const {
    PersonalJackpot* controller = JackpotControllerOrNull();
    return jackpotId && controller != nullptr ? controller->FindJackpotOrNull(*jackpotId) : nullptr;
}

void JackpotInfoItem::ShowLiveTimer() {
    if (auto* line = timerText.Get(); line != nullptr) {
        const JackpotAspect* jackpotAspect = Jackpot();
        if (jackpotAspect == nullptr) return;
        line->SetFormatItem(TextFormatItem::FromTimer("text", jackpotAspect->TimerId(), Util::TimerFormat::DDHHMMSS));
    }
}

Engine::Routine JackpotInfoItem::AnimateState() {
    animating = true;
    currentCount = 0;
    Render(false);
    co_await Engine::WaitForSeconds(0.5F);
    const float length = animationCurve.LastKey().time;
    float t = -Engine::Time::DeltaTime();
    const JackpotAspect* shown = Jackpot();
    // Higher stages replay more slowly. At stage 0 the product is 0, so `TimeMin` must be positive
    // to keep the division below valid.
    const float factor = std::max(TimeMin, TimeKoef * static_cast<float>(shown != nullptr ? shown->RouletteIndex() : 0));
    while (t < length) {
        // Capped at the curve's end, so the last frame draws exactly the final key.
        t = std::min(length, t + Engine::Time::DeltaTime() / factor);
        // The curve gives the share of the real count, so 0.5 on it with 200 gold draws 100.
        currentCount = animationCurve.Evaluate(t) * realCount;
        Render(true);
        co_await Engine::NextFrame();
    }
    animating = false;
    // The last `Render` left a fixed text in the line; this puts the running timer back.
    ShowLiveTimer();
    StartRoutine(AlphaPoint1());
}

Engine::Routine JackpotInfoItem::AlphaPoint1() {
    Engine::CanvasGroup* group = point1.Get();
    if (group == nullptr) co_return;
    float t = -Engine::Time::DeltaTime();
    const float base = group->Alpha();
    // Looked up again on each pass, as the group may disappear between frames.
    while (point1.Get() != nullptr && point1.Get()->Alpha() < 1.0F) {
        t += Engine::Time::DeltaTime();
        // Fades from the starting alpha to 1 in 0.2 seconds: from 0.5, after 0.1 seconds it is at
        // 0.75.
        point1.Get()->SetAlpha(t > 0.2F ? 1.0F : base + t * (1.0F - base) / 0.2F);
        co_await Engine::NextFrame();
    }
}

void JackpotInfoItem::Render(bool animated) {
    const auto T = static_cast<float>(totalCount);
    const float c = currentCount;
    const auto n = static_cast<std::int32_t>(pointValues.size());
    const JackpotAspect* jackpotAspect = Jackpot();
    const std::int32_t s = jackpotAspect != nullptr ? jackpotAspect->RouletteIndex() : 0;
    if (n == 0) return;
    const float p = T > 0 ? std::clamp(c / T, 0.0F, 1.0F) : 0.0F;
    if (auto* fill = barRectTransform.Get()) fill->SetSizeDelta({p * barWidth, fill->SizeDelta().y});
    const auto limitAt = [&](std::int32_t i) { return static_cast<float>(pointValues[static_cast<std::size_t>(std::clamp(i, 0, n - 1))].first); };
    if (auto* gold = goldAmount.Get()) {
        gold->SetFormatItem(TextFormatItem::FromNumber("text", std::max<std::int64_t>(0, static_cast<std::int64_t>(limitAt(s + 1) - std::round(c))), 0));
    }
    // Finds the last stage whose limit has been reached. With limits 0, 100 and 300, a count of
    // 120 gives 1 and a count of 400 gives 2; a count below the first limit gives -1, which the
    // clamp turns into 0.
    std::int32_t k = n - 1;
    for (std::int32_t i = 0; i < n; ++i) {
        if (limitAt(i) > c) {
            k = i - 1;
            break;
        }
    }
    k = std::clamp(k, 0, n - 1);
    const float a = limitAt(k);
    const float b = limitAt(std::min(k + 1, n - 1));
    float x1 = T > 0 ? std::clamp(b / T, 0.0F, 0.999F) : 0.0F;
    const float x0 = T > 0 ? std::clamp(a / T, 0.0F, 0.999F) : 0.0F;
    // At the last stage both marks coincide; the nudge keeps the divisions below from dividing by
    // zero.
    if (x1 == x0) x1 += 0.0001F;
    // As the fill goes from `x0` to `x1`, the next mark slides from the bar's right end to its own
    // place at `x1`, while the reached mark slides from `x0` to the left end. When a stage is
    // crossed, the new `point0` therefore appears where `point1` had arrived.
    PlaceX(point1, ((p - x0) * (x1 - 1) / (x1 - x0) + 1) * barWidth);
    PlaceX(point0, (x0 + x0 * (x0 - p) / (x1 - x0)) * barWidth);
    // The share of the stage still to go: at 150 between 100 and 300 it is 0.75. With equal limits
    // it is nearly 0, which shows `point1` in full.
    const float r = a == b ? 1e-8F : (b - c) / (b - a);
    if (k == 0) {
        SetAlpha(point0, 0);
        SetAlpha(point1, 1);
    } else {
        // A stage already left behind fades out over its first half: at 0.75 to go the alpha is
        // 0.5, at 0.5 it is 0. The jackpot's own stage stays visible.
        SetAlpha(point0, k < s ? std::clamp(1.0F - (1.0F - r) * 2.0F, 0.0F, 1.0F) : 1.0F);
        // The next mark fades in over the first twentieth of the stage, being full at 0.95 to go.
        SetAlpha(point1, std::clamp((r - 1.0F) / (0.95F - 1.0F), 0.0F, 1.0F));
    }
    // Rewards and effects change only when the stage under the count changes, not on every frame.
    if (k != prevc) {
        Show(rewardView0, pointValues[static_cast<std::size_t>(k)].second);
        if (k + 1 < n) Show(rewardView1, pointValues[static_cast<std::size_t>(k + 1)].second);
        prevc = k;
        if (k > 0 && animated) {
            if (Engine::Animator* flash = barFlashAnim.Get()) {
                flash->SetTrigger("Anim");
                if (!barParticles.empty()) {
                    if (Engine::GameObject* particles = Engine::Templates::Instantiate(barParticles, flash->GetGameObject().Parent())) {
                        // `point0` was placed above at the limit just crossed, so the particles
                        // start there.
                        if (auto* mark = point0.Get()) particles->GetTransform().localPosition = mark->GetGameObject().GetTransform().localPosition;
                        particles->SetActive(true);
                    }
                }
            }
            // The replay has reached the jackpot's own new stage, so the main prize counts up from
            // the amount shown to this stage's reward.
            if (k == s && firstTimeCheckpointWatch && maxPrize.Get() != nullptr && roulette != nullptr && jackpotAspect != nullptr) {
                Framework::Inventory::ItemOrBonusView* prize = maxPrize.Get();
                if (auto* animator = prize->GetGameObject().GetComponent<Engine::Animator>(); animator != nullptr && animator->HasState(0, "Anim")) {
                    animator->Play("Anim");
                }
                const auto from = static_cast<float>(prize->ItemOrBonus() ? prize->ItemOrBonus()->ItemCount() : 0);
                const auto to = static_cast<float>(roulette->GetMaxReward(jackpotAspect->RollsMaxBase()).ItemCount());
                // The tween may still run after the card has closed, hence the weak reference.
                const Engine::Ref<Framework::Inventory::ItemOrBonusView> ref(prize);
                Engine::Tween::Float(from, to, 0.5F, [ref](float value) {
                    if (auto* view = ref.Get()) view->SetCount(static_cast<std::int64_t>(value));
                });
            }
        }
    }
    if (timer && realCount > 0) {
        const auto rest = static_cast<double>(timer->TimeRestMs());
        const auto duration = static_cast<double>(timer->Duration());
        // Runs the clock down along with the gold: with a duration of 100 seconds and 40 left, it
        // shows 100 at no gold, 70 at half and 40 at the full count. The check on `realCount`
        // above also guards this division.
        const auto ms = static_cast<std::int64_t>((1.0 - c / realCount) * (duration - rest) + rest);
        if (auto* line = timerText.Get(); line != nullptr) {
            if (auto* localization = Framework::Widgets::LocalizationOrNull()) {
                line->SetFormatItem(TextFormatItem::FromRawText("text", Util::StringUtil::FormatDDdHHhMMmSs(*localization, ms)));
            }
        }
    }
}

void JackpotInfoItem::OnSpinClick() {
    if (JackpotAspect* jackpot = Jackpot()) OnSpinClickEv.Invoke(*jackpot);
}

void JackpotInfoItem::OnServerUpdate(JackpotAspect& jackpot) {
    // Matches by item id, and nothing matches before `Init` has stored one. Only the active flag
    // is written here; the bar is not redrawn.
    if (!jackpotId || PersonalJackpot::ItemIdOf(&jackpot) != jackpotId) return;
    if (auto* animator = animatorOrNull.Get()) animator->SetBool("active", jackpot.Active());
}

// Not clamped, so a count above the total gives more than 1: 165 of 330 is 0.5, 363 is 1.1.
double JackpotInfoItem::BarProgressFunc(double cnt) const { return totalCount == 0 ? 0.0 : cnt / totalCount; }

}  // namespace Varko::Jackpot
