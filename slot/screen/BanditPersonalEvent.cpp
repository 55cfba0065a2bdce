// The slot screen's personal-event bar: the symbols a spin collected fly to it, a level reached
// asks the server for its prize and shows it, and the bar follows the event between spins.

#include "slot/screen/Bandit.h"

#include <memory>

#include "core/features/IPersonalEvents.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "services/userreports/UserReporter.h"
#include "slot/effects/PersonalEventFX.h"
#include "slot/effects/PersonalEventFX2.h"
#include "slot/events/BanditBonusBarPrizeOffer.h"
#include "slot/events/BanditBonusBarPrizePopup.h"
#include "slot/events/BonusBar.h"
#include "slot/events/PersonalEventPopUps.h"
#include "slot/machine/BanditViewContext.h"
#include "core/features/BanditWinInfo.h"
#include "slot/screen/BanditWinDisplay.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"

namespace Varko::Bandit {

using BrisenKovald::Enums::BanditSlot;

// Runs one level of the event: refresh the bar, show a time bonus offer, fly the new scores, then
// collect a prize if one is ready. `animated` matters only after a minigame win, and `rec` marks
// the repeat that `TakeEventPrize` starts for a further prize.
Engine::Routine Bandit::UpdatePersonalEventLevel(bool animated, bool rec) {
    Features::IPersonalEvents* events = context != nullptr ? context->PersonalEventsOrNull() : nullptr;
    Engine::GameObject* barObject = bonusBar.Get();
    if (events == nullptr || !events->HasPersonalEvent()) {
        SetActiveIfDiffers(barObject, false);
        co_return;
    }
    BonusBar* bar = barObject != nullptr ? barObject->GetComponent<BonusBar>() : nullptr;
    if (bar == nullptr) co_return;
    SetActiveIfDiffers(barObject, true);
    personalEventUpdatingProcess = true;
    // Cleared on every way out, the screen's destruction included.
    struct Done {
        Engine::Ref<Bandit> screen;
        ~Done() {
            if (Bandit* alive = screen.Get()) alive->personalEventUpdatingProcess = false;
        }
    } done{Engine::Ref<Bandit>(this)};
    // The bar can be destroyed during any of the waits below, so it is held weakly and checked
    // again after them; the raw pointer is good only up to the next wait.
    Engine::Ref<BonusBar> barRef(bar);
    bar->UpdateView(events->CollectedItem(), events->NextPrize(), events->NextLevelScores());
    Core::PopUpFactory* factory = context->PopUpFactoryOrNull();
    if (events->CanShowTimeBonusOffer() && factory != nullptr) {
        co_await ShowTimeBonusOffer(*factory);
        if (barRef.Get() == nullptr) co_return;
    }
    // Both values are read before the flight and the hint pop-up. `extraPainted` is compared with
    // the server's answer much later, and `prizeReady` decides both whether the flight is awaited
    // in full and whether a prize is collected, so the two steps agree.
    const bool extraPainted = bar->ExtraBonusPainted();
    const bool prizeReady = events->CanGetPrize();
    co_await FlyEventScores(events, barRef, animated, rec, prizeReady);
    if (!prizeReady || barRef.Get() == nullptr) co_return;
    co_await CoShowLocalEventHintPopup();
    co_await TakeEventPrize(events, factory, barRef, extraPainted);
}

// The wait ends when the pop-up reports itself closed or is destroyed. The weak reference is
// tested first, so `Closed` is not called on a destroyed pop-up.
Engine::Routine Bandit::ShowTimeBonusOffer(Core::PopUpFactory& factory) {
    if (BanditBonusBarPrizeOffer* offer = PersonalEventPopUps::ShowBanditBonusBarOfferPopup(factory)) {
        Engine::Ref<BanditBonusBarPrizeOffer> watched(offer);
        auto closed = [watched] { return watched.Get() == nullptr || watched.Get()->Closed(); };
        auto wait = Engine::WaitUntil(closed);
        co_await std::move(wait);
    }
}

// Brings the bar from its `NewCount` to the event's score; what flies is the difference. With the
// bar at 40 and a score of 55, the effect is given 15. When the two are equal there is nothing to
// fly and the routine ends.
Engine::Routine Bandit::FlyEventScores(Features::IPersonalEvents* events, Engine::Ref<BonusBar> barRef, bool animated, bool rec,
                                       bool prizeReady) {
    BonusBar* bar = barRef.Get();
    if (bar == nullptr) co_return;
    const std::int64_t scores = events->Scores();
    const std::int64_t target = bar->NewCount();
    if (target == scores) co_return;
    if (animated && IsMimiGame(winSlotType)) {
        // Back from a minigame: the symbols fly from its line.
        Engine::GameObject* effect = Engine::Templates::Instantiate(banditConfig.eventWinAnimTemplate, centerEffectContainer.Get());
        if (auto* fx = effect != nullptr ? effect->GetComponent<FX::PersonalEventFX>() : nullptr) fx->Init(scores - target, bar->CollectingType());
        co_await BanditWinDisplay::WaitForEffect(effect);
        co_return;
    }
    if (rec) {
        // The next prize in a row: the bar counts on from the last one.
        if (prizeReady) {
            // With a prize ready the count is awaited, so that the prize does not come up before
            // the bar has finished. Otherwise the count is only started and runs on after this
            // routine has returned.
            co_await bar->AnimateCountAsync(scores);
        } else {
            bar->AnimateCount(scores, -1);
        }
    } else {
        // The symbols fly from the reels.
        Engine::GameObject* effect = Engine::Templates::Instantiate(banditConfig.eventWinAnimTemplate2, centerEffectContainer.Get());
        if (auto* fx = effect != nullptr ? effect->GetComponent<FX::PersonalEventFX2>() : nullptr) {
            fx->Init(GetDrumsPositions(), std::vector<BanditSlot>(winInfo->combination.begin(), winInfo->combination.end()),
                     bar->CollectingType(), scores - target, scores);
        }
        // The same rule for the reels: a prize waits for the whole effect, while a plain gain
        // holds the caller for only 0.15 seconds. `WaitForEffect` returns at once if the effect
        // could not be made.
        if (prizeReady) {
            co_await BanditWinDisplay::WaitForEffect(effect);
        } else {
            co_await Engine::WaitForSeconds(0.15F);
        }
    }
    if (prizeReady) Engine::Log::Info("[Bandit][UpdatePersonalEventLevel] have something to take/ effect showed");
}

Engine::Routine Bandit::TakeEventPrize(Features::IPersonalEvents* events, Core::PopUpFactory* factory, Engine::Ref<BonusBar> barRef,
                                       bool extraPainted) {
    // The prize: the server's notification answers the collect action.
    personalPrizeRecieved.reset();
    BlockBars();
    // The old answer is cleared before this call; a prize left from the previous level would
    // otherwise end the wait below at once and be shown a second time.
    events->Collect();
    // The flag is shared because the subscription and the wait's condition each keep a copy of the
    // pointer, and neither then depends on this routine's locals.
    auto linkLost = std::make_shared<bool>(false);
    // Held by the routine: a screen that dies during the wait destroys the routine and with it the
    // subscription, the context's event outliving the screen.
    Engine::Subscriptions linkWatch;
    if (Engine::Event<>* lost = context->ConnectionLostOrNull()) linkWatch.Add(*lost, [linkLost] { *linkLost = true; });
    // Three things end the wait: the prize arrives, the link drops, or the event is over. Without
    // the last two the bars would stay blocked for as long as no answer came.
    auto answered = [this, events, linkLost] { return personalPrizeRecieved.has_value() || *linkLost || !events->HasPersonalEvent(); };
    // Named first: GCC 12 destroys a temporary inside co_await twice (this one holds a shared flag).
    auto wait = Engine::WaitUntil(answered);
    co_await std::move(wait);
    linkWatch.Clear();
    if (!personalPrizeRecieved) {
        // The answer will not come: give back what the wait held.
        Engine::Log::Error("[Bandit][UpdatePersonalEventLevel] the prize did not come: the link dropped or the event ended");
        UnblockBars();
        BlockTouches(false);
        // After a dropped link the event may still be running, so the bar is hidden only if the
        // event is really gone.
        if (!events->HasPersonalEvent()) SetActiveIfDiffers(bonusBar.Get(), false);
        co_return;
    }
    // The pair is copied out of the member, so the names stay valid when the repeat for a further
    // prize resets it.
    const auto [prize, extra] = *personalPrizeRecieved;
    Engine::Log::InfoF("[Bandit][UpdatePersonalEventLevel] prize recieved {0} and {1}", prize.ToString(), extra.ToString());
    // Equal values mean a mismatch: a bonus was painted but the extra prize is empty (true, true),
    // or none was painted but one came (false, false). It is only logged and reported; the prize
    // is still shown.
    if (extraPainted == extra.IsEmpty()) {
        Engine::Log::InfoF("[Bandit][UpdatePersonalEventLevel] Problem with bonus painted {0} and IsEmpty {1}", extraPainted ? "True" : "False",
                           extra.IsEmpty() ? "True" : "False");
        Util::UserReporter::SendSilentReport(Util::UserReportType::Bug, "personal event 2 bonuses but painted one", "", "");
    }
    BanditBonusBarPrizePopup* popup = factory != nullptr ? PersonalEventPopUps::ShowBanditBonusBarPrizePopup(*factory, prize, extra) : nullptr;
    // The bars stay blocked until the pop-up has been asked for. This call pairs with `BlockBars`
    // above, as does the one on the failure path; a new way out between them needs its own.
    UnblockBars();
    if (popup != nullptr) {
        popup->SetPrizeRecieved();
        Engine::Ref<BanditBonusBarPrizePopup> watched(popup);
        auto closed = [watched] { return watched.Get() == nullptr || watched.Get()->Closed(); };
        auto wait = Engine::WaitUntil(closed);
        co_await std::move(wait);
    }
    BonusBar* bar = barRef.Get();
    if (bar == nullptr) co_return;
    // Asked after the collect has been answered, so it tells whether the remaining score already
    // reaches another prize.
    const bool again = events->CanGetPrize();
    if (!events->HasPersonalEvent()) {
        SetActiveIfDiffers(bonusBar.Get(), false);
        co_return;
    }
    co_await bar->UpdateViewAnimated(events->CollectedItem(), events->NextPrize(), events->NextLevelScores(), events->Scores());
    bar = barRef.Get();
    if (bar == nullptr) co_return;
    // The new level counts up from zero: with 12 points left, the bar runs from 0 to 12, here or
    // in the repeated run.
    bar->SetCount(0);
    if (again) {
        // The repeat passes `rec`, so the bar counts on by itself and no symbols fly from the
        // reels again. The chain ends when `CanGetPrize` answers false after a collect.
        co_await UpdatePersonalEventLevel(false, true);
    } else {
        bar->AnimateCount(events->Scores(), -1);
    }
}

// Sets the bar straight to the event's present state without a count, so it must not run over an
// animation; `TryResetPersonalEventState` checks for that first.
void Bandit::SyncBonusBar() {
    Features::IPersonalEvents* events = context != nullptr ? context->PersonalEventsOrNull() : nullptr;
    BonusBar* bar = bonusBar.Get() != nullptr ? bonusBar.Get()->GetComponent<BonusBar>() : nullptr;
    if (events == nullptr || bar == nullptr) return;
    bar->UpdateView(events->CollectedItem(), events->NextPrize(), events->NextLevelScores());
    bar->SetCount(events->Scores());
}

void Bandit::TryResetPersonalEventState() {
    Features::IPersonalEvents* events = context != nullptr ? context->PersonalEventsOrNull() : nullptr;
    Engine::GameObject* barObject = bonusBar.Get();
    if (events == nullptr || barObject == nullptr) return;
    if (!barObject->ActiveSelf() && events->HasPersonalEvent()) barObject->SetActive(true);
    const Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull();
    const BonusBar* bar = barObject->GetComponent<BonusBar>();
    // While an effect, a count or a level update is under way, the bar is left as it is. An event
    // that ends in that time keeps its bar until a later call gets past this line.
    if ((effects != nullptr && effects->BarUpdateBlocked()) || (bar != nullptr && bar->IsAnimating()) || personalEventUpdatingProcess) return;
    if (!events->HasPersonalEvent()) {
        barObject->SetActive(false);
        return;
    }
    SyncBonusBar();
    events->TryShowTimeBonusOffer();
}


}  // namespace Varko::Bandit
