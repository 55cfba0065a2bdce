/*
 * Runs the raid screen from its entry on the stage to the result window or the collect. Setup
 * subscribes to the controller's events and builds the safes; a tap then passes through
 * OnSafeClick to the controller, comes back in OnRaidMoveAnswer and is played by the Opening
 * routine, which ends in a splash. The finish event only records the loot, and the last opening
 * still running moves the screen to its final state. Delayed callbacks and routines hold an
 * Engine::Ref to the screen and check it before use, since the screen can be gone by then.
 */
#include "locations/raid/LocationRaid.h"

#include <string>

#include "assets/animation/IAnimationComplete.h"
#include "assets/localization/LocalizationManager.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "core/actions/ActionQueue.h"
#include "core/counters/Counters.h"
#include "core/features/IMinigameWinEffect.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "locations/attack/IMinigameResultContext.h"
#include "locations/build/IBuildScreenContext.h"
#include "locations/field/FieldController.h"
#include "locations/field/FieldItemPawnDesc.h"
#include "locations/raid/ActionRaid.h"
#include "locations/raid/RaidHud.h"
#include "locations/raid/RaidInfoSplash.h"
#include "locations/raid/SafeView.h"
#include "popups/context/GameLinks.h"
#include "services/screentime/GameTimeMetric.h"
#include "services/screentime/ScreenTimeManager.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/RewardAndComboView.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::Locations {

using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;
using Core::CounterID;
using Framework::Inventory::TransformSpace;

namespace {
constexpr float kFlightSeconds = 0.8F;
constexpr float kComboFlightDelay = 0.2F;
constexpr float kOpenPause = 0.2F;
constexpr float kOutcomeSeconds = 1.0F;
// The two last waits apply only once the raid is finished, and keep the last splash visible before
// the final state. A last opening with coins or nothing takes 0.2 + 1.0 + 2.0 = 3.2 seconds, one
// with another prize 0.2 + 1.0 + 1.0 = 2.2.
constexpr float kLastCoinsWait = 2.0F;
constexpr float kLastPrizeWait = 1.0F;
constexpr const char* kBonusTextId = "ui.itemtypes.bonus";

/// `object` under `parent`, keeping its world position.
void Reparent(Engine::GameObject& object, Engine::GameObject& parent) {
    // The world position has to be read before the parent changes, because the same local position
    // means another place under the new parent.
    const Engine::Vector3 world = TransformSpace::WorldPosition(object);
    object.SetParent(&parent);
    object.GetTransform().localPosition = TransformSpace::InverseTransformPoint(parent, world);
}

// Returns the first component that implements the interface, or null when none does.
Framework::Animation::IAnimationComplete* AnimationCompleteOf(Engine::GameObject& object) {
    for (Engine::Component* component : object.AllComponents()) {
        if (auto* complete = dynamic_cast<Framework::Animation::IAnimationComplete*>(component)) return complete;
    }
    return nullptr;
}

/// An active copy of a screen template under `parent`.
Engine::GameObject* Copy(const Engine::GameObject& original, Engine::GameObject& parent) {
    Engine::GameObject* copy = Engine::Object::Instantiate(original, &parent);
    copy->SetActive(true);
    return copy;
}
}  // namespace

// Copies only the references set up on the template. Safes, subscription ids, counters and flags
// keep their defaults, so a copy starts as a screen that is not yet set up.
LocationRaid::LocationRaid(const LocationRaid& other)
    : LocationMode(other),
      somePrizeTemplate(other.somePrizeTemplate),
      safeTemplate(other.safeTemplate),
      successAnimTemplate(other.successAnimTemplate),
      failAnimTemplate(other.failAnimTemplate),
      infoSplashTemplate(other.infoSplashTemplate),
      raidHud(other.raidHud),
      rewardMultiplierView(other.rewardMultiplierView) {}

LocationRaid::~LocationRaid() = default;

// The copied references are passed through the clone map so that the copy works with its own
// children. A new template reference has to be added both here and in the copy constructor.
void LocationRaid::OnCloned(const Engine::CloneMap& map) {
    LocationMode::OnCloned(map);
    somePrizeTemplate = map.Map(somePrizeTemplate);
    safeTemplate = map.Map(safeTemplate);
    successAnimTemplate = map.Map(successAnimTemplate);
    failAnimTemplate = map.Map(failAnimTemplate);
    infoSplashTemplate = map.Map(infoSplashTemplate);
    raidHud = map.Map(raidHud);
    rewardMultiplierView = map.Map(rewardMultiplierView);
}

// Null until OnEnable has fetched the result context, and also when that context has no raid
// controller.
ActionRaid* LocationRaid::Raid() const { return results != nullptr ? results->RaidControllerOrNull() : nullptr; }

// Uses find and not operator[], so asking for a safe that has not appeared yet does not add an
// empty entry.
Engine::GameObject* LocationRaid::SafeOrNull(std::int32_t index) const {
    const auto found = safes.find(index);
    return found != safes.end() ? found->second.Get() : nullptr;
}

void LocationRaid::OnEnable() {
    context = InstalledBuildScreenContextOrNull();
    results = InstalledMinigameResultContextOrNull();
    LocationMode::OnEnable();
    if (Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr) {
        counters->Increment(CounterID::NumActiveMinigames, 1);
        // Remembers that this screen raised the counter, so OnDisable lowers it only after a
        // matching increment.
        counted = true;
    }
}

void LocationRaid::OnDisable() {
    if (Core::Counters* counters = context != nullptr ? context->CountersOrNull() : nullptr; counters != nullptr && counted) {
        counters->Decrement(CounterID::NumActiveMinigames, 1);
    }
    counted = false;
    LocationMode::OnDisable();
}

void LocationRaid::OnAddedToStage() {
    // The setup runs once per screen. The flag is not cleared on removal, so another call does not
    // build the safes a second time.
    if (setUp) return;
    setUp = true;
    if (auto* screenTime = context != nullptr ? context->ScreenTimeOrNull() : nullptr) {
        screenTime->EnterMetric(Framework::GameTimeMetric::raid_screen);
    }
    ActionRaid* raid = Raid();
    if (raid == nullptr) {
        Engine::Log::Error("[LocationRaid] [OnAddedToStage] no raid controller");
        return;
    }
    const std::int32_t numKeys = raid->AttemptsNum();
    // Any key already spent means the raid is being resumed: with one safe opened, 2 keys left
    // differs from the maximum of 3. A resumed raid gets its safes at once and its key count
    // without the introduction.
    const bool raidContinue = raid->AttemptsNum() != raid->AttemptsMax();
    currentKeysCount = numKeys;
    moveId = raid->EvOnMoveResult.Subscribe([this](const std::optional<ItemOrBonus>& outcome) { OnRaidMoveAnswer(outcome); });
    finishId = raid->EvOnRaidFinished.Subscribe(
        [this](const ItemUnit& stolen, std::int32_t bet, const std::vector<std::int32_t>& ladder) { OnRaiFinished(stolen, bet, ladder); });
    emptyId = raid->EvOnRaidEmpty.Subscribe([this] {
        // Nothing was stolen: no result window, the final state collects at once.
        finished = true;
        // Both values must be empty here, because SetFinalState opens the result window only when
        // both are set.
        stolenCoins.reset();
        bonuses.reset();
        // While an opening still plays, its end triggers the final state; with none running
        // nothing else would, so it is done here.
        if (activeAnimations == 0 && state != RaidState::Done) SetFinalState();
    });
    subscribed = true;

    if (RaidHud* hud = raidHud.Get()) {
        hud->ShowTopPanel();
        hud->SetUserInfo(raid->TargetOrNull ? raid->TargetId() : 0, raid->Bank());
        // The avatar effect is looked up by tag in the scene, moved under this screen without a
        // visible jump, and destroyed when the HUD's animation completes.
        if (Engine::GameObject* avatar = Engine::GameObject::FindWithTag(AVATAR_EFFECT_TAG)) {
            Reparent(*avatar, GetGameObject());
            const Engine::Ref<Engine::GameObject> avatarRef(avatar);
            if (auto* complete = AnimationCompleteOf(hud->GetGameObject())) {
                complete->OnAnimationCompleteEvent().AddListener([avatarRef] {
                    if (Engine::GameObject* shown = avatarRef.Get()) Engine::Object::Destroy(shown);
                });
            }
        }
    }
    if (FieldController* field = Field.Get()) {
        for (const FieldItemPawnDesc& desc : raid->FieldItems) field->DisplayFieldItem(desc, false);
    }
    BringEffectsDown(raidContinue, numKeys);

    const Engine::Ref<LocationRaid> self(this);
    for (std::int32_t i = 0; i < raid->SafesNum(); ++i) {
        if (raidContinue) {
            MakeSafe(i);
            continue;
        }
        // The four safes appear one after another, at 0.5, 0.65, 0.8 and 0.95 seconds. The lambda
        // takes its values as parameters and captures nothing, because parameters are kept in the
        // coroutine's frame, while captures would die with the temporary lambda before the wait
        // ends.
        StartRoutine([](Engine::Ref<LocationRaid> screen, std::int32_t index, float delay) -> Engine::Routine {
            co_await Engine::WaitForSeconds(delay);
            if (LocationRaid* shown = screen.Get()) shown->MakeSafe(index);
        }(self, i, static_cast<float>(i) * SAFE_INTERVAL + FIRST_SAFE_DELAY));
    }
    state = RaidState::CanClick;
    if (Effects::RewardAndComboView* factors = rewardMultiplierView.Get()) factors->Init(raid->Bet(), raid->ChainFactor());
    if (Core::ActionQueue* queue = context != nullptr ? context->ActionQueueOrNull() : nullptr) {
        // Waits until no navigation task is left, so the score info or the result window does not
        // come up during the transition.
        queue->Enqueue(0, {{CounterID::NumNavigationTasks, Core::CounterCompareOp::LessOrEqual, 0}}, [self] {
            if (LocationRaid* screen = self.Get()) screen->AfterClouds();
        });
    }
}

void LocationRaid::OnRemovedFromStage() {
    // The flag matters when setup stopped early for lack of a controller: the ids were then never
    // filled and there is nothing to unsubscribe.
    if (ActionRaid* raid = Raid(); raid != nullptr && subscribed) {
        raid->EvOnMoveResult.Unsubscribe(moveId);
        raid->EvOnRaidFinished.Unsubscribe(finishId);
        raid->EvOnRaidEmpty.Unsubscribe(emptyId);
    }
    subscribed = false;
    if (RaidHud* hud = raidHud.Get(); hud != nullptr && finalId != 0) hud->evFinalButtonClick.Unsubscribe(finalId);
    finalId = 0;
    if (auto* screenTime = context != nullptr ? context->ScreenTimeOrNull() : nullptr) {
        screenTime->ExitMetric(Framework::GameTimeMetric::raid_screen);
    }
}

// Carries the bandit effect over to this screen and flies it to the first key, showing the keys
// when it lands. Without an effect, a HUD or a live first key there is no flight, and the keys are
// shown immediately.
void LocationRaid::BringEffectsDown(bool raidContinue, std::int32_t numKeys) {
    Engine::GameObject* effect = Engine::GameObject::FindWithTag(RAID_EFFECT_TAG);
    RaidHud* hud = raidHud.Get();
    if (effect == nullptr || hud == nullptr || hud->keys.empty() || hud->keys.front().Get() == nullptr) {
        if (effect != nullptr) {
            Reparent(*effect, GetGameObject());
            if (auto* win = effect->GetComponent<Features::IMinigameWinEffect>()) win->AnimationOnNextScreen();
        }
        ShowKeys(raidContinue, numKeys);
        return;
    }
    Reparent(*effect, GetGameObject());
    if (auto* win = effect->GetComponent<Features::IMinigameWinEffect>()) win->AnimationOnNextScreen();
    const Engine::Ref<Engine::GameObject> moving(effect);
    const Engine::Vector3 target = TransformSpace::WorldPosition(*hud->keys.front().Get());
    const Engine::Ref<LocationRaid> self(this);
    const ActionRaid* raid = Raid();
    // The tween works in world space, since the key and the effect have different parents; the
    // setter converts each step back to local coordinates. If the effect is destroyed on the way,
    // the getter yields a zero vector and the setter does nothing.
    auto tween = Engine::Tween::Move(
        [moving] { return moving ? TransformSpace::WorldPosition(*moving.Get()) : Engine::Vector3{}; },
        [moving](Engine::Vector3 world) {
            Engine::GameObject* shown = moving.Get();
            if (shown == nullptr) return;
            Engine::GameObject* parent = shown->Parent();
            shown->GetTransform().localPosition = parent != nullptr ? TransformSpace::InverseTransformPoint(*parent, world) : world;
        },
        target, kFlightSeconds);
    tween->SetEase(Engine::Ease::InQuad);
    // With a chain factor above 1 the flight starts 0.2 seconds later, so the keys come after 1.0
    // second instead of 0.8.
    if (raid != nullptr && raid->ChainFactor() > 1) tween->SetDelay(kComboFlightDelay);
    // The tween's life is tied to the screen and not to the effect, so losing the effect in flight
    // does not keep the keys from being shown.
    tween->SetTargetAlive([self] { return static_cast<bool>(self); });
    tween->OnComplete([self, raidContinue, numKeys] {
        if (LocationRaid* screen = self.Get()) screen->ShowKeys(raidContinue, numKeys);
    });
}

void LocationRaid::ShowKeys(bool raidContinue, std::int32_t numKeys) {
    RaidHud* hud = raidHud.Get();
    if (hud == nullptr) return;
    if (raidContinue) {
        hud->SetKeysCount(numKeys);
    } else {
        hud->ShowKeys(numKeys);
    }
}

void LocationRaid::MakeSafe(std::int32_t index) {
    const Engine::GameObject* original = safeTemplate.Get();
    if (original == nullptr) return;
    Engine::GameObject* safe = Copy(*original, GetGameObject());
    // Named by its index, so the terminal's "tap Safe2" reaches it.
    safe->SetName("Safe" + std::to_string(index));
    // Registered before the view is looked up, so SafeOrNull finds the object even if it has no
    // SafeView.
    safes[index] = safe;
    auto* view = safe->GetComponent<SafeView>();
    if (view == nullptr) return;
    const Engine::Ref<LocationRaid> self(this);
    view->OpenEvent.Subscribe([self, index](SafeView&) {
        if (LocationRaid* screen = self.Get()) screen->OnSafeClick(index);
    });
    const ActionRaid* raid = Raid();
    // On a resumed raid, positions used earlier come up already open instead of playing their
    // appearance.
    if (raid != nullptr && raid->IsUsedPosition(index)) {
        view->Open(true);
    } else {
        view->Appear();
    }
    view->SetGlowColor(safeGlowColor);
    if (FieldController* field = Field.Get()) field->PlaceSafeObject(index, *safe);
}

// Runs once the navigation has settled. An ordinary raid just gets its score info; a raid whose
// reward is ready to claim goes straight to the final state, with the stored loot and ladder
// filled in first so that the result window is chosen.
void LocationRaid::AfterClouds() {
    ActionRaid* raid = Raid();
    if (raid == nullptr || raid->AspectOrNull() == nullptr || !raid->ReadyToClaim()) {
        if (RaidHud* hud = raidHud.Get()) hud->ShowScoreInfo();
        return;
    }
    // The screen was opened on a raid whose reward waits.
    bonuses = raid->Bonuses;
    stolenCoins = raid->Reward;
    SetFinalState();
}

void LocationRaid::OnSafeClick(std::int32_t index) {
    // One tap is handled at a time. The finished check is needed as well, because the state is
    // back at CanClick while the last opening still plays.
    if (state != RaidState::CanClick || finished) return;
    ActionRaid* raid = Raid();
    if (raid == nullptr || raid->IsUsedPosition(index)) return;
    // The state and the position are set before the request goes out, so even an answer raised
    // within the call would be accepted and matched to the right safe.
    state = RaidState::WaitAnswer;
    clickedPos = index;
    raid->OpenSafe(index);
    // The key is taken off the display at once, without waiting for the answer: the first tap of a
    // new raid shows 2.
    --currentKeysCount;
    if (RaidHud* hud = raidHud.Get()) hud->SetKeysCount(currentKeysCount);
}

void LocationRaid::OnRaidMoveAnswer(const std::optional<ItemOrBonus>& outcome) {
    // Answers that do not belong to a tap of this screen are dropped.
    if (state != RaidState::WaitAnswer) return;
    // Tapping is allowed again as soon as the answer is in, not when the animation ends. Openings
    // can therefore overlap, which is why they are counted in activeAnimations.
    state = RaidState::CanClick;
    // One empty safe is enough, and the flag is never set back to true on this screen.
    if (!outcome) perfectRaid = false;
    // The safe is handed over by reference now, so a later tap that changes clickedPos does not
    // redirect this opening. If no safe was made for the position, the entry is empty and the
    // effects play on the screen itself.
    StartRoutine(Opening(Engine::Ref<LocationRaid>(this), safes[clickedPos], outcome.has_value(), outcome));
}

// Only records the result; Opening reads it when its own animation is over. The bet is not used
// here.
void LocationRaid::OnRaiFinished(const ItemUnit& stolen, std::int32_t, const std::vector<std::int32_t>& ladder) {
    stolenCoins = stolen;
    finished = true;
    bonuses = ladder;
}

// Static, with the screen passed as a Ref by value: a member coroutine would keep a bare this
// pointer across its waits. After each wait the Ref is tested before anything of the screen is
// touched.
Engine::Routine LocationRaid::Opening(Engine::Ref<LocationRaid> self, Engine::Ref<Engine::GameObject> safe, bool success,
                                      std::optional<ItemOrBonus> outcome) {
    if (!self) co_return;
    ++self->activeAnimations;
    SafeView* view = safe ? safe->GetComponent<SafeView>() : nullptr;
    if (view != nullptr) view->Open(false);
    co_await Engine::WaitForSeconds(kOpenPause);
    if (!self) co_return;
    Engine::GameObject* anchor = nullptr;
    // The view is fetched again and not kept from before the pause, because the safe may have been
    // destroyed meanwhile.
    if (SafeView* shown = safe ? safe->GetComponent<SafeView>() : nullptr) anchor = &shown->EffectTransform();
    if (anchor == nullptr) anchor = &self->GetGameObject();
    // Splits the outcomes in two: coins and empty safes share the coin effect branch, while other
    // items and bonuses take the prize branch. Inside the first branch, not being coins therefore
    // means an empty safe.
    const bool coins = success && outcome && outcome->IsItem() && outcome->ItemType() == BrisenKovald::Enums::ItemType::coins;
    if (!success || coins) {
        // The coin effect, as a success or as a failure.
        const Engine::GameObject* original = coins ? self->successAnimTemplate.Get() : self->failAnimTemplate.Get();
        if (original != nullptr) Copy(*original, *anchor);
        Core::GameLinks::PlaySfx(coins ? "RaidRewardCoins" : "RaidRewardEmpty");
        co_await Engine::WaitForSeconds(kOutcomeSeconds);
        if (!self) co_return;
        self->ScoreEffectInfo(outcome);
        // Read only now, since the finish event can arrive during the waits above.
        if (self->finished) co_await Engine::WaitForSeconds(kLastCoinsWait);
    } else {
        Core::GameLinks::PlaySfx("RaidRewardOther");
        Engine::Animator* prizeAnimator = nullptr;
        if (const Framework::Inventory::ItemOrBonusView* original = self->somePrizeTemplate.Get()) {
            Engine::GameObject* prize = Copy(original->GetGameObject(), *anchor);
            if (auto* prizeView = prize->GetComponent<Framework::Inventory::ItemOrBonusView>()) {
                prizeView->SetItemOrBonus(std::make_shared<const ItemOrBonus>(*outcome));
            }
            prizeAnimator = prize->GetComponent<Engine::Animator>();
            if (prizeAnimator != nullptr) prizeAnimator->Play("Show");
        }
        // The prize can disappear during the pause, so its animator is held by Ref; a missing
        // animator simply gives an empty one.
        const Engine::Ref<Engine::Animator> prizeRef(prizeAnimator);
        co_await Engine::WaitForSeconds(kOutcomeSeconds);
        if (!self) co_return;
        if (Engine::Animator* shown = prizeRef.Get()) shown->Play("Effect");
        self->ScoreEffectInfo(outcome);
        if (self->finished) co_await Engine::WaitForSeconds(kLastPrizeWait);
    }
    if (!self) co_return;
    // Balances the increment at the start on each path where the screen still exists.
    --self->activeAnimations;
    // Only the last opening ends the raid. With two overlapping and the raid finished, the first
    // goes from 2 to 1 and leaves, and the second reaches 0 and calls SetFinalState. The Done
    // check keeps the final state from being entered twice.
    if (self->activeAnimations == 0 && self->finished && self->state != RaidState::Done) self->SetFinalState();
}

// Shows one splash per opened safe. Coins use the score panel and add to the HUD's total; another
// prize uses the other panel with its name; an empty safe uses that same panel with the template's
// own text.
void LocationRaid::ScoreEffectInfo(const std::optional<ItemOrBonus>& outcome) {
    const std::int64_t amount = outcome ? outcome->ItemCount() : 0;
    RaidHud* hud = raidHud.Get();
    const RaidInfoSplash* original = infoSplashTemplate.Get();
    if (original == nullptr) return;
    Engine::GameObject* splashObject = Copy(original->GetGameObject(), hud != nullptr ? hud->GetGameObject() : GetGameObject());
    auto* splash = splashObject->GetComponent<RaidInfoSplash>();
    const bool coins = outcome && outcome->IsItem() && outcome->ItemType() == BrisenKovald::Enums::ItemType::coins;
    if (auto* lose = splash->loseInfo.Get()) lose->GetGameObject().SetActive(!coins);
    if (auto* score = splash->scoreInfo.Get()) score->GetGameObject().SetActive(coins);
    // Passes the running number of the splash to its animator, 0 for the first opening on this
    // screen, then 1 and 2.
    if (auto* anim = splashObject->GetComponent<Engine::Animator>()) anim->SetInteger("index", currentOpeningIndex);
    ++currentOpeningIndex;
    if (coins) {
        if (hud != nullptr) hud->DelayedAnim(RaidHud::DEFAULT_DELAY, amount);
        if (auto* score = splash->scoreInfo.Get()) score->SetFormatItem(Framework::TextFormatItem::FromNumber("text", amount, 18));
    } else if (outcome) {
        // The general bonus text is the fallback. It stays for a bonus, and for an item when there
        // is no localization or no name for it.
        Framework::TextFormatItem text = Framework::TextFormatItem::FromTextId("text", kBonusTextId);
        if (outcome->IsItem()) {
            auto* localization = Framework::Widgets::LocalizationOrNull();
            const std::string name = localization != nullptr ? localization->GetItemName(outcome->ItemType()) : std::string{};
            if (!name.empty()) text = Framework::TextFormatItem::FromRawText("text", name);
        }
        if (auto* lose = splash->loseInfo.Get()) lose->SetFormatItem(text);
    }
}

void LocationRaid::SetFinalState() {
    // Set before any call that leaves this class, so an event raised during the popup or the
    // collect finds the state already Done and does not come back in here.
    state = RaidState::Done;
    ActionRaid* raid = Raid();
    // The window needs both the loot and the ladder; if either is missing, the reward is collected
    // directly. When the window is shown, this method sends no collect. Without a result context
    // Raid() is null too, so neither branch runs.
    if (stolenCoins && bonuses && results != nullptr) {
        results->ShowRaidResultPopup(perfectRaid);
    } else if (raid != nullptr) {
        raid->CollectReward();
    }
    if (RaidHud* hud = raidHud.Get()) {
        hud->HideTopPanel();
        hud->HideScoreInfo();
        const Engine::Ref<LocationRaid> self(this);
        // Zero stands for not subscribed, so a repeated call would not make the final button go
        // back twice. OnRemovedFromStage clears the id again.
        if (finalId == 0) {
            finalId = hud->evFinalButtonClick.Subscribe([self] {
                if (LocationRaid* screen = self.Get()) screen->GoBack();
            });
        }
    }
}

void LocationRaid::GoBack() {
    if (context != nullptr) context->NavigateBack();
}

}  // namespace Varko::Locations
