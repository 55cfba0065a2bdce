/*
 * Drives the bonus widgets with scripted server messages: a test sends item records, BonusHolder
 * offers them as bonus aspects looked up by type, and a view, booster, badge or pop-up assembled
 * by hand is read back through its text, visibility or animator. The booster and badge fixtures
 * add one builder to the shared fixture. That shared fixture puts its own context into the global
 * registries before a widget is built, and destroys the scene before handing the widget context
 * back. A bonus has to be sent before it is looked up, because the lookup sees just what the
 * holder has at that moment.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/animation/AnimatorExtensions.h"
#include "assets/text/TextFormatEntity.h"
#include "core/client/ServerClient.h"
#include "core/timers/Timers.h"
#include "core/views/framework/Contexts.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RichTextLabel.h"
#include "server/facade/LocalTime.h"
#include "server/facade/Server.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/bonuses/views/BanditExtraSlotBadge.h"
#include "slot/bonuses/views/BonusInfoPopup.h"
#include "slot/bonuses/views/BonusView.h"
#include "slot/bonuses/views/BonusViewContext.h"
#include "slot/bonuses/views/CoinsBooster.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/support/client/ItemDescriptors.h"
#include "tests/support/client/ScriptedClientFixture.h"
#include "tests/widgets/WidgetTestFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::BanditSlot;
using BrisenKovald::Enums::BonusType;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using ItemList = com::brisenkovald::core::protocol::MsgItems::ItemList;
using Varko::Bonuses::BonusFactorMode;
using Varko::Bonuses::BonusView;
using Varko::Framework::TextFormatEntity;

constexpr auto kBonusItem = static_cast<ItemType>(200);

// Returns the text of the first format item with this id; a repeated id further on is not reached.
// A dash stands for "no such item", so a failed comparison tells an absent item from one with
// empty text.
std::string ItemText(const TextFormatEntity& entity, const std::string& id) {
    const auto& items = entity.GetFormatItems();
    for (int i = 0; i < items.Count(); ++i) {
        if (items.Get(i).id == id) return items.Get(i).ToString();
    }
    return "-";
}

// Forwards the widget side to the base class and answers the bonus side from plain fields, which a
// test may change at will. It owns none of the objects it points to. The pop-up factory and player
// data are null here, so the widgets under test have to manage without them.
class BonusContext final : public ForwardingWidgetContext, public Varko::Bonuses::IBonusViewContext {
public:
    using ForwardingWidgetContext::ForwardingWidgetContext;
    Varko::Bonuses::BonusHolder* BonusHolderOrNull() override { return holder; }
    Varko::Core::PopUpFactory* PopUpFactoryOrNull() override { return nullptr; }
    Varko::Core::Timers* TimersOrNull() override { return timers; }
    Varko::Features::IPlayerData* FeaturePlayerDataOrNull() override { return nullptr; }
    std::vector<BanditSlot> MainBanditSlots() override { return slots; }

    Varko::Bonuses::BonusHolder* holder = nullptr;
    Varko::Core::Timers* timers = nullptr;
    std::vector<BanditSlot> slots;
};

class BonusViewsTest : public ScriptedClientFixture<WidgetTest> {
protected:
    BonusViewsTest() {
        // The holder and timers go in before the context is registered, so a component that asks
        // for the context finds both pointers set. The bonus item type is described to the client
        // last, before a test sends its first record of that type.
        bonuses.holder = &holder;
        bonuses.timers = &timers;
        Varko::Framework::GameBehaviour::SetContext(&bonuses);
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(bonuses);
        Varko::Framework::Contexts::Register<Varko::Bonuses::IBonusViewContext>(bonuses);
        Start({TypeDescriptor(kBonusItem, ItemClass::bonus)});
    }
    ~BonusViewsTest() override {
        // The scene goes first, while the components' context, holder and timers still exist. Then
        // the behaviour and widget contexts point back to the base fixture's object, because the
        // one registered by the constructor dies with this fixture.
        DestroyScene();
        Varko::Framework::GameBehaviour::SetContext(&widgets);
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(widgets);
    }

    void TakeServerMessages() override { Tick(); }
    /// A bonus item with factor num2 / 1000, ending `endMs` from now (0: no end).
    void SendBonus(std::int32_t id, BonusType type, std::int32_t num2 = 1500, std::int64_t endMs = 3'600'000,
                   bool isNew = false, std::int64_t durationMs = 3'600'000) {
        Send([&](ItemList& list) {
            // The record carries the bonus type in num1 and the factor in thousandths in num2, so
            // the default 1500 means 1.5. The bit marks a bonus as new in the session, which the
            // badge test relies on.
            auto& record = Record(list, id, kBonusItem);
            record.set_num1(static_cast<std::int32_t>(type));
            record.set_num2(num2);
            record.set_bit(isNew);
            // The end is an absolute game time: 60'000 gives one minute after the time read here.
            // For 0 the field is left out instead of being sent as zero, and that absence is what
            // makes a bonus endless. The duration is a separate value and is sent either way.
            if (endMs != 0) NamedLong(record, "timeTo", client.TimeContext().GameTime() + endMs);
            NamedLong(record, "duration", durationMs);
        });
    }
    void RemoveBonus(std::int32_t id) {
        Send([id](ItemList& list) { list.add_deleted(id); });
    }
    // The success flag is dropped because the pointer starts as null, so a lookup that leaves it
    // untouched yields null. The aspect belongs to the holder; look it up again after a removal
    // instead of keeping the pointer.
    [[nodiscard]] Varko::Bonuses::BonusAspectBase* Bonus(BonusType type) const {
        Varko::Bonuses::BonusAspectBase* bonus = nullptr;
        (void)holder.TryGetOneBonus(type, bonus);
        return bonus;
    }
    BonusView* MakeWidget(BonusType type, BonusFactorMode mode) {
        auto* root = Engine::GameObject::Create("Widget");
        // The root stays inactive while the parts are put together and is switched on at the end,
        // so the view becomes active with its type, mode, factor label and timer text already set.
        // Set new fields before that last switch.
        root->SetActive(false);
        auto* view = root->AddComponent<BonusView>();
        view->bonusType = type;
        view->factorMode = mode;
        view->factorText = Engine::GameObject::Create("Factor", root)->AddComponent<Engine::RichTextLabel>();
        auto* timer = Engine::GameObject::Create("Timer", root);
        timer->AddComponent<Engine::RichTextLabel>();
        view->timerTextFormat = timer->AddComponent<TextFormatEntity>();
        root->SetActive(true);
        return view;
    }

    Varko::Core::Timers timers;
    // Built from timers, so it must stay declared after them; members are destroyed in reverse,
    // which lets the holder go while its timers are still alive.
    Varko::Bonuses::BonusHolder holder{client, timers};
    BonusContext bonuses{context, widgets};
};

TEST_F(BonusViewsTest, AWidgetForOneTypeKeepsItsBonusAndWritesTheFactorByMode) {
    SendBonus(1, BonusType::BanditCoinsFactor, 1500);
    SendBonus(2, BonusType::ScoresFactor, 1255);
    struct Case {
        BonusFactorMode mode;
        BonusType type;
        const char* text;
    };
    // One factor in three notations: 1500 reads as a multiplication sign and 1.5, as a bare 1.5,
    // or as 150 with the percent sign in front. The 1255 case shows that percent drops the
    // remainder: 1255 / 10 gives 125, not 126.
    for (const Case& c : {Case{BonusFactorMode::Normal, BonusType::BanditCoinsFactor, "\u00d71.5"},
                          Case{BonusFactorMode::Count, BonusType::BanditCoinsFactor, "1.5"},
                          Case{BonusFactorMode::Percent, BonusType::BanditCoinsFactor, "%150"},
                          Case{BonusFactorMode::Percent, BonusType::ScoresFactor, "%125"}}) {
        BonusView* view = MakeWidget(c.type, c.mode);
        view->SetBonusAspect(Bonus(c.type));
        view->UpdateState();
        EXPECT_EQ(view->factorText.Get()->Text(), c.text);
    }
    BonusView* coins = MakeWidget(BonusType::BanditCoinsFactor, BonusFactorMode::Normal);
    // The right bonus is handed over first, so the second call proves that a mismatched type
    // leaves the held bonus in place instead of clearing it. Null is no mismatch: it does clear
    // the view.
    coins->SetBonusAspect(Bonus(BonusType::BanditCoinsFactor));
    coins->SetBonusAspect(Bonus(BonusType::ScoresFactor));
    EXPECT_EQ(coins->BonusAspect(), Bonus(BonusType::BanditCoinsFactor)) << "another type is ignored";
    coins->SetBonusAspect(nullptr);
    EXPECT_EQ(coins->BonusAspect(), nullptr);
}

TEST_F(BonusViewsTest, ABonusWithoutAnEndTimeShowsNoTimer) {
    SendBonus(1, BonusType::BanditCoinsFactor, 2000, 0);
    SendBonus(2, BonusType::ScoresFactor, 2000, 60'000);
    BonusView* endless = MakeWidget(BonusType::BanditCoinsFactor, BonusFactorMode::Normal);
    endless->SetBonusAspect(Bonus(BonusType::BanditCoinsFactor));
    BonusView* timed = MakeWidget(BonusType::ScoresFactor, BonusFactorMode::Normal);
    timed->SetBonusAspect(Bonus(BonusType::ScoresFactor));
    // One frame lets both views settle their timers. The timer object itself is switched off for
    // the endless bonus, and the timed one holds the bonus's timer id in its "timer" item, not a
    // written-out time.
    Step();
    EXPECT_FALSE(endless->timerTextFormat.Get()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(timed->timerTextFormat.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(ItemText(*timed->timerTextFormat.Get(), "timer"), Bonus(BonusType::ScoresFactor)->TimerId());
}

class CoinsBoosterTest : public BonusViewsTest {
protected:
    // Builds the booster on an inactive root and activates it once the animator is in place. The
    // controller declares a bool "Enabled" and a trigger "Effect", the parameters this test
    // controller offers the booster. The pointer is also kept in the fixture for the test bodies.
    Varko::Bonuses::CoinsBooster& MakeBooster() {
        auto* root = Engine::GameObject::Create("CoinsBooster");
        root->SetActive(false);
        booster = root->AddComponent<Varko::Bonuses::CoinsBooster>();
        auto* animator = root->AddComponent<Engine::Animator>();
        auto controller = std::make_shared<Engine::AnimatorController>("Booster");
        controller->AddParameter("Enabled", Engine::AnimatorControllerParameterType::Bool);
        controller->AddParameter("Effect", Engine::AnimatorControllerParameterType::Trigger);
        animator->SetRuntimeAnimatorController(controller);
        booster->animator = animator;
        root->SetActive(true);
        return *booster;
    }
    Varko::Bonuses::CoinsBooster* booster = nullptr;
};

TEST_F(CoinsBoosterTest, ABonusAddedWhileTheBarsAreBlockedShowsOnUnblockOrOnItsSync) {
    MakeBooster();
    EXPECT_FALSE(booster->Visibility());
    // Both rounds add the bonus while the bars are blocked and find the booster hidden. The first
    // shows it by unblocking; the second by the sync alone, with the bars still blocked, where
    // 2500 must read as 2.5. The later unblock must then leave it visible.
    for (const bool bySync : {false, true}) {
        SCOPED_TRACE(bySync ? "sync" : "unblock");
        effects.BlockBars();
        SendBonus(bySync ? 2 : 1, BonusType::BanditCoinsFactor, 2500);
        EXPECT_FALSE(booster->Visibility());
        if (bySync) {
            effects.SyncBonus(BonusType::BanditCoinsFactor);
            EXPECT_TRUE(booster->Visibility());
            EXPECT_FLOAT_EQ(booster->Factor(), 2.5F);
        }
        effects.UnblockBars();
        EXPECT_TRUE(booster->Visibility());
        // Both ids are deleted in both rounds, though one of them is not in the client at that
        // point. Deleting an unknown id must therefore be harmless, and the next round starts with
        // the booster hidden.
        RemoveBonus(1);
        RemoveBonus(2);
        EXPECT_FALSE(booster->Visibility());
    }
}

TEST_F(CoinsBoosterTest, AnimateBoosterLabelsTheFlyEffectWithTheWholeFactor) {
    Engine::Templates::Register("Assets/Test/BoosterFly.prefab", [](Engine::GameObject& root) {
        root.AddComponent<Varko::Framework::Animation::AnimatorExtensions>();
        Engine::GameObject::Create("Label", &root)->AddComponent<Engine::RichTextLabel>();
    });
    MakeBooster();
    booster->animTemplate = "Assets/Test/BoosterFly.prefab";
    booster->flyTime = 0.5F;
    auto* target = Engine::GameObject::Create("CoinsBar");
    target->GetTransform().localPosition = {100, 0, 0};
    booster->AnimateBooster(target, 2.5F);
    // The booster was built without children, so its first child is the effect just made from the
    // registered template. Its label shows the whole part alone: 2.5 becomes 2.
    Engine::GameObject* fly = booster->GetGameObject().Child(0);
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->GetComponentInChildren<Engine::RichTextLabel>()->Text(), "\u00d72");
    // The end of the animation is signalled by hand, as the template has no clip to play. The
    // steps then add up to 0.25 + 0.25 + 0.1 = 0.6, past the flight time of 0.5, so the effect
    // must rest at the target's x of 100.
    fly->GetComponent<Varko::Framework::Animation::AnimatorExtensions>()->OnAnimationComplete();
    Step(0.25);
    Step(0.25);
    Step(0.1);
    EXPECT_NEAR(fly->GetTransform().localPosition.x, 100.0F, 1e-3);
}

TEST_F(BonusViewsTest, ARemovedBonusIsNeverReadAgainByItsWidget) {
    SendBonus(1, BonusType::BanditCoinsFactor, 1500);
    BonusView* view = MakeWidget(BonusType::BanditCoinsFactor, BonusFactorMode::Normal);
    view->SetBonusAspect(Bonus(BonusType::BanditCoinsFactor));
    // A second bonus comes and goes around the watched one. This separates "some bonus went",
    // which must leave the view alone and paused, from "this bonus went", which must make it let
    // go of its pointer on the next frame.
    SendBonus(2, BonusType::ScoresFactor, 1200);
    Step();
    EXPECT_TRUE(view->UpdatesPaused()) << "a filed bonus changes only by going";
    RemoveBonus(2);
    Step();
    EXPECT_NE(view->BonusAspect(), nullptr) << "another bonus went";
    EXPECT_TRUE(view->UpdatesPaused());
    RemoveBonus(1);
    Step();  // the widget's frame: its bonus's item is gone
    EXPECT_EQ(view->BonusAspect(), nullptr);
    EXPECT_EQ(view->factorText.Get()->Text(), "\u00d71.5") << "what was painted stays until the next hand-over";
}

TEST_F(BonusViewsTest, TheInfoPopUpReadsThirtyDaysForAThirtyDayBonus) {
    // Thirty days are 2'592'000'000 ms, above the 32-bit signed limit of 2'147'483'647, so the LL
    // suffix is needed to keep the product from overflowing.
    SendBonus(1, BonusType::BanditCoinsFactor, 1500, 30LL * 86'400'000, false, 30LL * 86'400'000);
    auto* root = Engine::GameObject::Create("Info");
    auto* popup = root->AddComponent<Varko::Bonuses::BonusInfoPopup>();
    auto* title = Engine::GameObject::Create("Title", root);
    title->AddComponent<Engine::RichTextLabel>();
    popup->bonusTitleFormat = title->AddComponent<TextFormatEntity>();
    popup->SetBonusAspect(Bonus(BonusType::BanditCoinsFactor));
    popup->UpdateState();
    const TextFormatEntity& text = *popup->bonusTitleFormat.Get();
    EXPECT_EQ(ItemText(text, "text"), "ui.bonuses.banditcoinsfactor.title");
    EXPECT_EQ(ItemText(text, "percents"), "150");
    // Comparing with the formatter alone would accept whatever it returns, even a wrapped number
    // of days. The search for "30" in the next check pins the actual value.
    EXPECT_EQ(ItemText(text, "duration"), Varko::Framework::Widgets::FormatDDdHHhMMm(30LL * 86'400'000, 1));
    EXPECT_NE(ItemText(text, "duration").find("30"), std::string::npos) << ItemText(text, "duration");
}

// The percent text is taken from the item's integer: the single-precision factor times 100 in
// double falls just below the whole number for values such as these.
TEST_F(BonusViewsTest, ThePercentTextIsTheIntegerThousandthsOverTen) {
    struct Case {
        std::int32_t num2;
        const char* text;
    };
    std::int32_t id = 1;
    // The expected text is num2 / 10 in integers: 1010 gives 101, and 1255 gives 125 with the
    // remainder dropped. 1010, 1130 and 2010 would each come out one lower through the float path;
    // 1500 is exact as a float, and 0 covers a zero factor.
    for (const Case& c : {Case{1010, "101"}, Case{1130, "113"}, Case{2010, "201"}, Case{1255, "125"}, Case{1500, "150"}, Case{0, "0"}}) {
        SendBonus(id, BonusType::ScoresFactor, c.num2);
        BonusView* view = MakeWidget(BonusType::ScoresFactor, BonusFactorMode::Percent);
        view->SetBonusAspect(Bonus(BonusType::ScoresFactor));
        view->UpdateState();
        EXPECT_EQ(view->factorText.Get()->Text(), std::string("%") + c.text) << c.num2;
        auto* root = Engine::GameObject::Create("Info");
        auto* popup = root->AddComponent<Varko::Bonuses::BonusInfoPopup>();
        auto* title = Engine::GameObject::Create("Title", root);
        title->AddComponent<Engine::RichTextLabel>();
        popup->bonusTitleFormat = title->AddComponent<TextFormatEntity>();
        popup->SetBonusAspect(Bonus(BonusType::ScoresFactor));
        popup->UpdateState();
        EXPECT_EQ(ItemText(*popup->bonusTitleFormat.Get(), "percents"), c.text) << c.num2;
        // The bonus just tested is removed before the id moves on, so the next lookup by type can
        // find no other factor than the one of its own case.
        RemoveBonus(id++);
    }
}

class BadgeTest : public BonusViewsTest {
protected:
    Varko::Bonuses::BanditExtraSlotBadge& MakeBadge() {
        auto* root = Engine::GameObject::Create("Badge");
        root->SetActive(false);
        // The animator and its "showed" parameter exist before the badge is added, and the slot
        // table and timer text are filled in before the root is activated. The table maps two
        // symbols to the bonus types that add them.
        auto* animator = root->AddComponent<Engine::Animator>();
        auto controller = std::make_shared<Engine::AnimatorController>("Badge");
        controller->AddParameter("showed", Engine::AnimatorControllerParameterType::Bool);
        animator->SetRuntimeAnimatorController(controller);
        badge = root->AddComponent<Varko::Bonuses::BanditExtraSlotBadge>();
        badge->banditConfig.BonusSlots = {{BanditSlot::Diamond, BonusType::BanditAddDiamonds},
                                          {BanditSlot::Cards, BonusType::BanditAddCards}};
        auto* timer = Engine::GameObject::Create("Timer", root);
        timer->AddComponent<Engine::RichTextLabel>();
        badge->timer = timer->AddComponent<TextFormatEntity>();
        root->SetActive(true);
        // The local variable hides the field of the same name, hence the explicit this; without it
        // the tests would read a null animator.
        this->animator = animator;
        return *badge;
    }
    Varko::Bonuses::BanditExtraSlotBadge* badge = nullptr;
    Engine::Animator* animator = nullptr;
};

TEST_F(BadgeTest, ShowsTheExtraSymbolEndingFirstAndHidesForOneNewInTheSession) {
    // Coin has no row in the badge's table, so it can't yield a bonus. Diamonds are sent second
    // but end in 2 hours against 5 for cards, so end time, not arrival, must decide. No frame is
    // run between a removal and its check: the badge has to react at once.
    bonuses.slots = {BanditSlot::Coin, BanditSlot::Diamond, BanditSlot::Cards};
    SendBonus(1, BonusType::BanditAddCards, 1000, 5 * 3'600'000);
    SendBonus(2, BonusType::BanditAddDiamonds, 1000, 2 * 3'600'000);
    MakeBadge();
    ASSERT_TRUE(badge->Shown().has_value());
    EXPECT_EQ(badge->Shown()->bonusType, BonusType::BanditAddDiamonds);
    EXPECT_TRUE(animator->GetBool("showed"));

    RemoveBonus(2);
    EXPECT_EQ(badge->Shown()->bonusType, BonusType::BanditAddCards);

    // Its replacement arrives new in the session: it does not count.
    RemoveBonus(1);
    EXPECT_FALSE(animator->GetBool("showed"));
    SendBonus(3, BonusType::BanditAddCards, 1000, 3'600'000, true);
    EXPECT_FALSE(animator->GetBool("showed")) << "new in this session";
    EXPECT_EQ(holder.evAdded.Count(), 0u) << "the badge does not listen to additions";
}

}  // namespace
}  // namespace VarkoTest
