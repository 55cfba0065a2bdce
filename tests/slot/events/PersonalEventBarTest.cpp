/*
 * Runs the personal event's bar, its prize, offer and info windows, and its sign against a fake
 * event whose state the tests set directly. The views read that event through a context the
 * fixture registers; after a change a test raises the update event or calls the bar's own methods,
 * then steps time so that animations, flights and coroutines move on. Windows are created straight
 * from their templates, without a pop-up factory, and the prize and offer windows need the slot
 * screen's bar to exist first. The fixture takes the scene down before the event objects that the
 * views subscribe to.
 */
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/assets/GroupShown.h"

#include "core/features/IPersonalEvents.h"
#include "core/features/IPiggyBankWidget.h"
#include "core/views/framework/Contexts.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "popups/context/GameLinks.h"
#include "popups/factory/PopUpFactory.h"
#include "slot/events/BanditBonusBarPrizeOffer.h"
#include "slot/events/BanditBonusBarPrizePopup.h"
#include "slot/events/BanditSlotView.h"
#include "slot/events/BonusBar.h"
#include "slot/events/PersonalEventInfo.h"
#include "slot/events/PersonalEventInfoShort.h"
#include "slot/events/PersonalEventPopUps.h"
#include "slot/events/PersonalEventSign.h"
#include "slot/events/PersonalEventViewContext.h"
#include "engine/ui/Image.h"
#include "tests/widgets/WidgetTestFixture.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/items/ItemUnitView.h"
#include "engine/ui/TextLabel.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::BanditSlot;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;
using Varko::Bandit::BanditBonusBarPrizeOffer;
using Varko::Bandit::BanditBonusBarPrizePopup;
using Varko::Bandit::BonusBar;
using Varko::Bandit::PersonalEventPopUps;

// Holds the event's state in public fields. Writing to a field tells nobody: views that are
// already open learn of it when a test invokes `updated`.
class FakeEvents final : public Varko::Features::IPersonalEvents {
public:
    [[nodiscard]] bool HasPersonalEvent() const override { return running; }
    [[nodiscard]] bool IsTimed() const override { return timed; }
    [[nodiscard]] BanditSlot CollectedItem() const override { return collected; }
    [[nodiscard]] ItemUnit NextPrize() const override { return nextPrize; }
    [[nodiscard]] std::int64_t NextLevelScores() const override { return total; }
    [[nodiscard]] std::int64_t Scores() const override { return scores; }
    [[nodiscard]] bool CanGetPrize() const override { return false; }
    void Collect() override {}
    // A bonus counts as running only after its offer has been shown, so setting `timeBonus` alone
    // is not enough; tests of a running bonus set `offerShown` too.
    [[nodiscard]] bool HasTimeBonus() const override { return offerShown && !timeBonus.IsEmpty(); }
    [[nodiscard]] ItemOrBonus TimeBonus() const override { return HasTimeBonus() ? timeBonus : ItemOrBonus::EMPTY; }
    [[nodiscard]] bool TimeBonusOfferShown() const override { return offerShown; }
    void SetTimeBonusOfferShown(bool shown) override { offerShown = shown; }
    // The counterpart of HasTimeBonus: with a bonus set exactly one of the two is true, and with
    // an empty one neither is.
    [[nodiscard]] bool CanShowTimeBonusOffer() const override { return !offerShown && !timeBonus.IsEmpty(); }
    void TryShowTimeBonusOffer() override {}
    [[nodiscard]] Engine::Event<>& evPersonalEventUpdate() override { return updated; }
    [[nodiscard]] Engine::Event<const ItemOrBonus&, const ItemOrBonus&>& evPersEventPrizeRecieved() override { return prize; }

    bool running = true;
    bool timed = false;
    BanditSlot collected = BanditSlot::Coin;
    ItemUnit nextPrize = ItemUnit::FromCount(ItemType::energy, std::nullopt, 10);
    std::int64_t total = 50;
    std::int64_t scores = 0;
    ItemOrBonus timeBonus = ItemOrBonus::EMPTY;
    bool offerShown = false;
    Engine::Event<> updated;
    Engine::Event<const ItemOrBonus&, const ItemOrBonus&> prize;
};

/// A piggy bank that records what the prize window asks of it.
class FakePiggyBank final : public Engine::Component, public Varko::Features::IPiggyBankWidget {
public:
    ENGINE_CLONEABLE(FakePiggyBank)
    bool TryCollect() override {
        // Counted before the answer, so a tap the bank turns down is recorded as well.
        ++collects;
        return collectable;
    }
    void Replenish() override { ++replenished; }
    void OnSlotToCarrierTransfer() override { ++transfers; }
    Engine::GameObject* Target() override { return &GetGameObject(); }
    // The answer to the next TryCollect. True means that the bank takes the tap, and the prize
    // window then stays open.
    bool collectable = false;
    int collects = 0;
    int replenished = 0;
    int transfers = 0;
};

// One object serves as all three contexts. It supplies the fake event itself, passes counters,
// channels, localization and effects on to the base fixture's contexts, and answers null for the
// rest, so the views under test have to manage without a focus manager, price catalog or pop-up
// factory.
class EventContext final : public Varko::Framework::IViewContext,
                           public Varko::Framework::IWidgetContext,
                           public Varko::Bandit::IPersonalEventViewContext {
public:
    EventContext(FakeViewContext& views, Varko::Framework::IWidgetContext& widgets) : views(views), widgets(widgets) {}
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return views.CountersOrNull(); }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId id) override { return views.ChannelOrNull(id); }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    Varko::Framework::Localization::LocalizationManager* LocalizationOrNull() override { return widgets.LocalizationOrNull(); }
    Varko::Effects::EffectSystem* EffectSystemOrNull() override { return widgets.EffectSystemOrNull(); }
    Varko::Features::IPersonalEvents* PersonalEventsOrNull() override { return &events; }
    Varko::Core::PopUpFactory* PopUpFactoryOrNull() override { return nullptr; }
    FakeEvents events;

private:
    // Held by reference, so both contexts have to outlive this object.
    FakeViewContext& views;
    Varko::Framework::IWidgetContext& widgets;
};

// The helpers below read `bar` and `barObject`, which stay null until MakeBar is called. Tests
// that need no bar on the slot screen leave it out on purpose.
class PersonalEventBarTest : public WidgetTest {
protected:
    // The contexts are in place before any template is instantiated, since the views look for them
    // as they start. The sound hook does nothing, which lets code that plays a sound run without
    // an audio system.
    PersonalEventBarTest() {
        Varko::Framework::GameBehaviour::SetContext(&eventContext);
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(eventContext);
        Varko::Framework::Contexts::Register<Varko::Bandit::IPersonalEventViewContext>(eventContext);
        Varko::Core::GameLinks::playSfx = [](const std::string&) {};
        PersonalEventPopUps::RegisterTemplates();
        Engine::Templates::Register("EventBarTemplate", &PersonalEventPopUps::BuildEventBar);
    }
    ~PersonalEventBarTest() override {
        // The scene goes before the events its windows follow.
        Engine::TweenManager::Default().KillAll();
        Engine::TweenManager::Default().DetachFromPlayer();
        player.reset();
        Varko::Core::GameLinks::Reset();
        // The base fixture's context goes back in place because `eventContext` is a member and
        // ends right after this body.
        Varko::Framework::GameBehaviour::SetContext(&widgets);
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(widgets);
    }

    BonusBar& MakeBar() {
        barObject = Engine::Templates::Instantiate("EventBarTemplate");
        bar = barObject->GetComponent<BonusBar>();
        return *bar;
    }
    [[nodiscard]] std::string Text() const { return bar->textField.Get()->Text(); }
    // The fill is the width of the bar's rectangle: 300 is a full bar.
    [[nodiscard]] float Fill() const { return bar->bar.Get()->SizeDelta().x; }
    [[nodiscard]] Engine::Animator& BarAnimator() const { return *barObject->GetComponent<Engine::Animator>(); }
    // Instantiates a window directly by its bundle path. Window must be on the template's root,
    // because the component is dereferenced without a check.
    template <typename Window>
    Window& Open(std::string_view relative) {
        Engine::GameObject* object = Engine::Templates::Instantiate(Varko::Core::PopUpFactory::BundleTemplatePath(relative));
        return *object->GetComponent<Window>();
    }
    // Counts only entries of the error type and matches a part of the message, so the same text
    // logged as a warning does not count.
    [[nodiscard]] int ErrorsLike(const std::string& part) const {
        int n = 0;
        for (const auto& entry : log.entries) n += entry.type == Engine::LogType::Error && entry.message.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    // Declared before `events`, which refers into it; members are initialised in the order they
    // are declared.
    EventContext eventContext{context, widgets};
    FakeEvents& events = eventContext.events;
    Engine::GameObject* barObject = nullptr;
    BonusBar* bar = nullptr;
};

TEST_F(PersonalEventBarTest, CountsAboveTheTotalAreClampedWithOneErrorAndAZeroTotalIsEmpty) {
    MakeBar();
    bar->UpdateView(BanditSlot::Coin, events.nextPrize, 50);
    bar->SetCount(20);
    EXPECT_EQ(Text(), "20/50");
    // 20 of 50 is two fifths of the full width: 300 × 0.4 = 120.
    EXPECT_FLOAT_EQ(Fill(), 120.0F);
    bar->SetCount(62);
    EXPECT_EQ(Text(), "50/50");
    EXPECT_FLOAT_EQ(Fill(), 300.0F);
    // A second count above the total, this time through the animation and stepped past its 0.2 s.
    // It is cut to 50 as well but must not log again.
    bar->AnimateCount(70, 0.2F);
    Step(0.3);
    EXPECT_EQ(Text(), "50/50");
    EXPECT_EQ(ErrorsLike("_newCount > totalCount"), 1) << "once per bar";

    // With a total of zero the filled share cannot be worked out by division, so the bar is
    // expected to be empty.
    bar->UpdateView(BanditSlot::Coin, ItemUnit::EMPTY, 0);
    bar->SetCount(0);
    EXPECT_EQ(Text(), "0/0");
    EXPECT_FLOAT_EQ(Fill(), 0.0F);
}

TEST_F(PersonalEventBarTest, AnimatingUpwardsFiresAddSomeAndTheSymbolShowsItsSprite) {
    MakeBar();
    bar->UpdateView(BanditSlot::Diamond, events.nextPrize, 50);
    EXPECT_EQ(bar->CollectingType(), BanditSlot::Diamond);
    EXPECT_EQ(bar->collectImage.Get()->image.Get()->GetSprite()->name, "Diamond");
    // Sets the level from which the next calls count as the same, down or up. The upward call has
    // to come last: the trigger is not reset in between, so once set it would spoil the two checks
    // for its absence.
    bar->SetCount(10);
    bar->AnimateCount(10, 0.2F);
    EXPECT_FALSE(BarAnimator().IsTriggerSet("AddSome")) << "the same target";
    bar->AnimateCount(5, 0.2F);
    EXPECT_FALSE(BarAnimator().IsTriggerSet("AddSome")) << "downwards";
    bar->AnimateCount(30, 0.2F);
    EXPECT_TRUE(BarAnimator().IsTriggerSet("AddSome"));
    // This 10 is the amount of the event's next prize; the bar's own count plays no part in it.
    EXPECT_EQ(bar->nextBonusView.Get()->ItemOrBonus()->ItemCount(), 10);
}

TEST_F(PersonalEventBarTest, ALevelChangeIgnoresCountsUntilThePrizeHasFlownIn) {
    MakeBar();
    bar->UpdateView(BanditSlot::Coin, events.nextPrize, 50);
    bar->SetCount(50);
    const auto next = ItemUnit::FromCount(ItemType::coins, std::nullopt, 2000);
    // The new total of 80 applies at once, while the count of 4 given here appears only when the
    // change is over. A count that arrives in between is dropped, not kept for later: 33 never
    // shows.
    auto routine = bar->StartRoutine(bar->UpdateViewAnimated(BanditSlot::Cards, next, 80, 4));
    EXPECT_TRUE(bar->Animated());
    EXPECT_EQ(bar->TotalCount(), 80);
    bar->SetCount(33);
    EXPECT_EQ(bar->CurrentCount(), 50.0) << "ignored during the change";
    // The "NewBonus" animation brings the prize in at its end; the flight takes 0.4 s.
    Step(0.35);
    EXPECT_TRUE(bar->Animated());
    Step(0.5);
    EXPECT_FALSE(bar->Animated());
    EXPECT_EQ(Text(), "4/80");
    // The bar is done one frame before its routine, which needs another step to run to its end.
    Step();
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(bar->nextBonusView.Get()->ItemOrBonus()->ItemType(), ItemType::coins);
}

TEST_F(PersonalEventBarTest, APrizeWindowTappedEarlyClosesWhenTheScreenAllowsIt) {
    MakeBar();
    bar->UpdateView(BanditSlot::Coin, events.nextPrize, 50);
    auto& popup = Open<BanditBonusBarPrizePopup>(PersonalEventPopUps::PRIZE);
    popup.Init(ItemOrBonus(ItemUnit::FromCount(ItemType::energy, std::nullopt, 10), std::nullopt), ItemOrBonus::EMPTY);
    EXPECT_TRUE(effects.BarUpdateBlocked()) << "bars held while it lives";
    // The tap comes before clicks are allowed. It must be remembered, because SetPrizeRecieved
    // below closes the window with no further tap.
    popup.OnClick();
    Step(0.1);
    Step(0.3);
    EXPECT_FALSE(popup.Hiding()) << "clicks allowed, not yet closable";
    popup.SetPrizeRecieved();
    EXPECT_TRUE(popup.Hiding());
    bool closed = false;
    // The state is read inside the event, since the window is gone shortly afterwards and could
    // not be asked any more.
    popup.onHidedEv.Subscribe([&closed](Varko::Core::WindowBaseView& window) {
        closed = static_cast<BanditBonusBarPrizePopup&>(window).Closed();
    });
    Step(0.1);
    Step(0.3);
    EXPECT_TRUE(closed) << "closed at the end of its hide animation, then gone";
    // The hold on the bars ends with the destruction of the window, one frame after its hide
    // animation, so this extra step is needed before the check.
    Step();
    EXPECT_FALSE(effects.BarUpdateBlocked()) << "released when it goes";
}

TEST_F(PersonalEventBarTest, TwoPrizesSettle104ApartAndOneSettlesCentred) {
    MakeBar();
    bar->UpdateView(BanditSlot::Coin, events.nextPrize, 50);
    auto& two = Open<BanditBonusBarPrizePopup>(PersonalEventPopUps::PRIZE);
    two.Init(ItemOrBonus(ItemUnit::FromCount(ItemType::energy, std::nullopt, 10), std::nullopt),
             ItemOrBonus(ItemUnit::FromCount(ItemType::coins, std::nullopt, 5000), std::nullopt));
    auto& one = Open<BanditBonusBarPrizePopup>(PersonalEventPopUps::PRIZE);
    one.Init(ItemOrBonus(ItemUnit::FromCount(ItemType::energy, std::nullopt, 10), std::nullopt), ItemOrBonus::EMPTY);
    Step(0.05);
    Step(0.6);
    // Taken together, the two checks fix both places: a difference of 104 and a sum of zero mean
    // that the prizes stand at -52 and 52.
    const auto x = [](const auto& ref) { return ref.Get()->GetGameObject().GetTransform().localPosition.x; };
    EXPECT_FLOAT_EQ(x(two.extraBonusView) - x(two.bonusView), 104.0F);
    EXPECT_FLOAT_EQ(x(two.extraBonusView) + x(two.bonusView), 0.0F);
    EXPECT_FLOAT_EQ(x(one.bonusView), 0.0F);
    EXPECT_FALSE(one.extraBonusView.Get()->GetGameObject().ActiveSelf());
}

TEST_F(PersonalEventBarTest, APiggyBankGetsItsFlyerAndACollectionKeepsTheWindowOpen) {
    MakeBar();
    bar->UpdateView(BanditSlot::Coin, events.nextPrize, 50);
    Engine::GameObject* bankObject = Engine::GameObject::Create("PiggyBank");
    auto* bank = bankObject->AddComponent<FakePiggyBank>();
    bank->collectable = true;
    auto& popup = Open<BanditBonusBarPrizePopup>(PersonalEventPopUps::PRIZE);
    // Set before Init, so the window knows from the start that it has a piggy bank to fill.
    popup.piggyBank = bank;
    popup.Init(ItemOrBonus(ItemUnit::FromCount(ItemType::energy, std::nullopt, 10), std::nullopt), ItemOrBonus::EMPTY);
    Step(0.1);
    const Engine::GameObject* call = popup.GetGameObject().Find("ButtonTap/Caption");
    EXPECT_TRUE(GroupHidden(call)) << "no call to tap on before the piggy bank is filled";
    // Lets the flight to the bank finish. The caption is checked before and after it, because the
    // call to tap depends on the bank having been filled.
    Step(0.2);
    Step(0.3);
    EXPECT_EQ(bank->replenished, 1);
    Step(0.05);
    EXPECT_TRUE(GroupShown(call)) << "the filled piggy bank calls the player to tap on";
    // With the prize received a tap could close the window, so what keeps it open after the click
    // is the bank's answer alone. Once `collectable` is false the same click closes it.
    popup.SetPrizeRecieved();
    popup.OnClick();
    EXPECT_EQ(bank->collects, 1);
    EXPECT_FALSE(popup.Hiding()) << "the piggy bank collects";
    bank->collectable = false;
    popup.OnClick();
    EXPECT_TRUE(popup.Hiding());
    Step(0.05);
    Step(0.1);
    EXPECT_EQ(bank->transfers, 1) << "the hide animation hands the prizes over";
}

TEST_F(PersonalEventBarTest, TheOfferTakesTheBarsPrizesAndATimeBonusEndingEarlyClosesItOnceClickable) {
    MakeBar();
    // The bonus is set while `offerShown` is still false, the state in which an offer may be made.
    // The window sets the flag itself on its first frame.
    events.timeBonus = ItemOrBonus(ItemUnit::FromCount(ItemType::coins, std::nullopt, 3000), std::nullopt);
    bar->UpdateView(BanditSlot::Coin, events.nextPrize, 50);
    auto& offer = Open<BanditBonusBarPrizeOffer>(PersonalEventPopUps::OFFER);
    Step();
    EXPECT_TRUE(events.offerShown);
    EXPECT_TRUE(BarAnimator().GetBool("Hide")) << "the bar's prizes move to the window";
    Step();
    EXPECT_TRUE(GroupHidden(barObject->Find("Prizes"))) << "the bar's own prizes are out of sight meanwhile";
    // The bonus is 3000, but the view starts at 0 so that the amount can run up before the
    // player's eyes.
    EXPECT_EQ(offer.extraBonusView.Get()->ItemOrBonus()->ItemCount(), 0) << "counted up from 0";
    EXPECT_TRUE(offer.GetGameObject().GetComponent<Engine::Animator>()->GetBool("hasExtraBonus"));
    const Engine::GameObject& extra = offer.extraBonusView.Get()->GetGameObject();
    Step();
    EXPECT_EQ(Engine::CanvasGroup::EffectiveAlpha(extra), 1.0F) << "the time bonus is offered";

    // The window is told through the event, as setting the field alone would go unnoticed. It then
    // acts as if it had been tapped: the click is remembered and carried out once clicks are
    // allowed.
    events.timeBonus = ItemOrBonus::EMPTY;
    events.updated.Invoke();
    Step();
    EXPECT_EQ(Engine::CanvasGroup::EffectiveAlpha(extra), 0.0F) << "a time bonus that has gone is offered no more";
    EXPECT_FALSE(offer.Hiding()) << "clicks are not allowed yet";
    EXPECT_TRUE(offer.Clicked());
    Step(0.3);
    EXPECT_TRUE(offer.Hiding()) << "closed as soon as clicks are allowed";
    bool closed = false;
    offer.onHidedEv.Subscribe([&closed](Varko::Core::WindowBaseView& window) {
        closed = static_cast<BanditBonusBarPrizeOffer&>(window).Closed();
    });
    Step(0.3);
    EXPECT_TRUE(closed);
    // Gives the window time to go and the bar time to bring its prizes back, which happens only
    // after the close.
    Step(0.5);
    EXPECT_FALSE(BarAnimator().GetBool("Hide")) << "the bar is repainted with its prizes";
    EXPECT_TRUE(GroupShown(barObject->Find("Prizes")));
}

// The bar's extra prize is seen only while a time bonus runs.
TEST_F(PersonalEventBarTest, TheBarsExtraPrizeIsSeenOnlyWhileATimeBonusRuns) {
    MakeBar();
    // The fake reports a time bonus only once the offer has been shown. Without this the extra
    // prize would stay hidden in every round.
    events.offerShown = true;
    // Goes on, off and on again, so a bar that can show the prize but not take it away, or not
    // bring it back, fails.
    for (const bool running : {true, false, true}) {
        events.timeBonus = running ? ItemOrBonus(ItemUnit::FromCount(ItemType::coins, std::nullopt, 3000), std::nullopt) : ItemOrBonus::EMPTY;
        bar->UpdateView(BanditSlot::Coin, events.nextPrize, 50);
        Step();
        EXPECT_EQ(GroupShown(barObject->Find("Prizes/ExtraPrize")), running);
        EXPECT_EQ(GroupHidden(barObject->Find("Prizes/ExtraPrize")), !running);
        EXPECT_TRUE(GroupShown(barObject->Find("Prizes/NextPrize"))) << "the level's prize is seen either way";
    }
}

TEST_F(PersonalEventBarTest, WithoutAnEventBarBothWindowsCloseAtOnce) {
    // MakeBar is left out, so there is no bar to take the prizes from. References are used because
    // both windows are destroyed by the first step and raw pointers could not be checked after it.
    const Engine::Ref<BanditBonusBarPrizeOffer> offer(&Open<BanditBonusBarPrizeOffer>(PersonalEventPopUps::OFFER));
    const Engine::Ref<BanditBonusBarPrizePopup> popup(&Open<BanditBonusBarPrizePopup>(PersonalEventPopUps::PRIZE));
    Step();
    // A window that goes this way must not mark the offer as shown, since nobody has seen it.
    EXPECT_FALSE(events.offerShown);
    EXPECT_EQ(offer.Get(), nullptr) << "gone on its first frame: a waiting screen goes on at once";
    EXPECT_EQ(popup.Get(), nullptr);
    EXPECT_FALSE(effects.BarUpdateBlocked());
}

TEST_F(PersonalEventBarTest, ASymbolWithoutSpriteOrImageLogsAndFallsBackToWhite) {
    Engine::GameObject* object = Engine::GameObject::Create("Symbol");
    auto* view = object->AddComponent<Varko::Bandit::BanditSlotView>();
    // There is no image yet, so the view can only log and return; a crash here would be the
    // failure.
    view->SetImageId(BanditSlot::Coin);
    EXPECT_EQ(ErrorsLike("[BanditSlotView] no image found or setted"), 1);
    view->image = object->AddComponent<Engine::Image>();
    view->SetImageId(BanditSlot::Raid);
    EXPECT_EQ(ErrorsLike("No sprite in dictionary for Raid "), 1);
    // The fallback sprite is known by its width of 4. The missing sprite leaves the image filled
    // rather than empty.
    EXPECT_FLOAT_EQ(view->image.Get()->GetSprite()->width, 4.0F);
    view->SetCount(11);
    EXPECT_EQ(ErrorsLike("[BanditSlotView] no text found or setted"), 1);
}

}  // namespace
}  // namespace VarkoTest

namespace VarkoTest {
namespace {

TEST_F(PersonalEventBarTest, TheInfoWindowShowsTheLevelAndClosesWhenTheLevelChanges) {
    events.collected = BanditSlot::Diamond;
    events.scores = 20;
    auto& window = Open<Varko::Bandit::PersonalEventInfoShort>(PersonalEventPopUps::INFO_SHORT);
    Step(0.1);
    BonusBar& own = *window.bar.Get();
    EXPECT_EQ(own.textField.Get()->Text(), "20/50");
    EXPECT_EQ(own.collectImage.Get()->image.Get()->GetSprite()->name, "Diamond");
    // No slot screen bar exists in this test. If the window's own bar registered itself as the one
    // on screen, effects and windows would take it for their target.
    EXPECT_EQ(BonusBar::OnScreenOrNull(), nullptr) << "the window's bar is not the slot screen's";
    events.scores = 30;
    events.updated.Invoke();
    EXPECT_EQ(own.textField.Get()->Text(), "30/50") << "the bar follows the event";
    EXPECT_FALSE(window.Hiding());
    // A changed total is how the window recognises a new level. The change of score just above
    // leaves it open and merely updates the text.
    events.total = 80;
    events.updated.Invoke();
    EXPECT_TRUE(window.Hiding()) << "a new level closes it";
}

}  // namespace
}  // namespace VarkoTest

namespace VarkoTest {
namespace {

TEST_F(PersonalEventBarTest, TheSignShowsTheSymbolAndLightsForATimedEvent) {
    events.collected = BanditSlot::Diamond;
    events.timed = true;
    Engine::GameObject* object = Engine::GameObject::Create("Sign");
    // Kept inactive while it is put together, so the sign starts only when the image, sprites and
    // animator parameter are all there; SetActive(true) below then makes it read the event.
    object->SetActive(false);
    auto* animator = object->AddComponent<Engine::Animator>();
    auto controller = std::make_shared<Engine::AnimatorController>("Sign");
    // The parameter has to be declared on the controller, because the sign sets it by this name
    // and the test reads it back.
    controller->AddParameter("Enabled", Engine::AnimatorControllerParameterType::Bool);
    controller->AddLayer("Base").AddState("Idle");
    animator->SetRuntimeAnimatorController(controller);
    auto* sign = object->AddComponent<Varko::Bandit::PersonalEventSign>();
    sign->eventImage = object->AddComponent<Engine::Image>();
    sign->itemSprites["Diamond"] = Engine::Sprite::Create("Diamond", 8, 8);
    object->SetActive(true);
    EXPECT_EQ(sign->eventImage.Get()->GetSprite()->name, "Diamond");
    EXPECT_TRUE(animator->GetBool("Enabled"));
    EXPECT_EQ(sign->GetSpriteOrNull(BanditSlot::Coin)->name, "White") << "a symbol without a sprite";
    // The sign is already active, so it has to follow the update event and switch the light off
    // again.
    events.timed = false;
    events.updated.Invoke();
    EXPECT_FALSE(animator->GetBool("Enabled")) << "an untimed event";
}

}  // namespace
}  // namespace VarkoTest

namespace VarkoTest {
namespace {

TEST_F(PersonalEventBarTest, TheLongInfoWindowShowsTheLevelReachedItsPrizeAndTheScoringSymbols) {
    struct Case {
        const char* what;
        bool running;
        std::int64_t scores;
        std::int64_t total;
        const char* text;
        float width;
    };
    // The bar is 300 wide when full, so 20 of 50 gives 120, and 70 is cut to 50 of 50. A total of
    // zero is drawn full here, unlike in the BonusBar, which shows it empty. Without an event the
    // text is blank and the width stays at 300.
    const Case cases[] = {
        {"part of the level", true, 20, 50, "20/50", 120.0f},
        {"more than the level", true, 70, 50, "50/50", 300.0f},
        {"a level of no scores", true, 0, 0, "0/0", 300.0f},
        {"no event", false, 20, 50, "", 300.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.running = c.running;
        events.collected = BanditSlot::Diamond;
        events.scores = c.scores;
        events.total = c.total;
        auto& window = Open<Varko::Bandit::PersonalEventInfo>(PersonalEventPopUps::INFO);
        Step(0.1);
        EXPECT_EQ(window.barText.Get()->Text(), c.text);
        EXPECT_FLOAT_EQ(window.bar.Get()->SizeDelta().x, c.width);
        // With no event there is no symbol or prize to look at. This case comes last, so leaving
        // its window open disturbs no later one.
        if (!c.running) continue;
        EXPECT_EQ(window.collectedSymbols.front().Get()->image.Get()->GetSprite()->name, "Diamond");
        EXPECT_EQ(window.prizeOnBar.Get()->ItemType(), ItemType::energy);
        EXPECT_EQ(window.prizeOnBar.Get()->ItemCount(), 10);
        for (const auto* symbol : {&window.attackSuccess, &window.attackFail, &window.raid, &window.raidPerfect, &window.banditWin}) {
            EXPECT_EQ(symbol->Get()->text.Get()->Text(), "11");
        }
        // Closes the window and lets it go before the next case opens its own with different
        // scores.
        window.HideAndDestroy();
        Step(1.0);
    }
}

}  // namespace
}  // namespace VarkoTest
