// The piggy bank's actor over the scripted link (when the bank is refreshed, its notifications)
// and its code-built widget and notice.

#include <gtest/gtest.h>

#include <vector>

#include "core/timers/Timers.h"
#include "peers/items/StateFlags.h"
#include "engine/ui/Canvas.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "popups/templates/PopUpTemplates.h"
#include "shop/piggybank/PiggyBankActor.h"
#include "shop/piggybank/view/PiggyBankNotification.h"
#include "shop/piggybank/view/PiggyBankTemplates.h"
#include "shop/piggybank/view/PiggyBankWidget.h"
#include "widgets/delivery/ItemOrBonusDeliveryPopup.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusCounterPackView.h"
#include "tests/shop/ShopViewsFixture.h"
#include "tests/support/assets/GroupShown.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::NotificationType;
using Varko::PiggyBank::PiggyBankActor;

// The timer name "PiggyBank_39" checked below is built on this id, so the two have to change
// together.
constexpr std::int32_t kBankId = 39;

// Puts the type above bit 18 and the count in the low 18 bits, so a count has to stay within 0 to
// 262143 or it would alter the type. With a type of value 3 and a count of 5 the result is 786432
// + 5 = 786437.
std::int32_t Packed(ItemType type, std::int32_t count) { return (static_cast<std::int32_t>(type) << 18) | count; }

class PiggyBankActorTest : public ShopViewsTest {
protected:
    // The type is described before any record of it arrives. Its "claim" flag is tied to state
    // 1601, the state the tests use for a full bank, while PutBank defaults to 1600.
    PiggyBankActorTest() {
        script->Receive(Descriptors({TypeDescriptor(ItemType::piggyBank, ItemClass::piggyBank).Flag("claim", true, 1601)}), Now());
        Frame();
        piggy.EvUpdated.Subscribe([this] { ++updates; });
        // Keeps the size of each reward list, so a collect without rewards leaves a 0 in the
        // vector instead of no trace.
        piggy.EvCollected.Subscribe([this](const auto& rewards) { collected.push_back(rewards.size()); });
    }
    // Every call reuses the same id, so a second put changes the existing bank instead of adding
    // another. The rewards passed are the complete new contents, each in the form Packed gives.
    void PutBank(std::initializer_list<std::int32_t> rewards, bool canCollect, std::int32_t state = 1600) {
        auto list = NewList();
        auto* record = list->add_changed();
        record->set_id(kBankId);
        record->set_type(static_cast<std::int32_t>(ItemType::piggyBank));
        record->set_bit(canCollect);
        record->set_state(state);
        for (const std::int32_t reward : rewards) record->add_nums(reward);
        auto* to = record->add_long_();
        to->set_id("timeTo");
        to->set_value(60'000);
        script->Receive(list, Now());
        Frame();
    }
    // Sends a notification without any item record, which lets a test choose whether the news of a
    // reward or the changed bank arrives first. An add carries its packed reward in the item; a
    // collect carries its rewards in the args.
    void Notify(NotificationType type, std::int32_t item, bool flag, std::initializer_list<std::int32_t> args = {}) {
        auto list = NewList();
        auto* notify = list->add_notifies();
        notify->set_notification_type(static_cast<std::int32_t>(type));
        notify->set_item(item);
        notify->set_flag1(flag);
        for (const std::int32_t arg : args) notify->add_args(arg);
        script->Receive(list, Now());
        Frame();
    }

    // Its three arguments come from the base fixture, so they are constructed before the actor and
    // outlive it.
    PiggyBankActor piggy{client, timers, shop};
    int updates = 0;
    std::vector<std::size_t> collected;
};

TEST_F(PiggyBankActorTest, TheBankIsRefreshedOnlyWhenAViewOrACollectAsks) {
    PutBank({Packed(ItemType::coins, 5)}, false);
    ASSERT_EQ(piggy.Bank().size(), 1U);
    EXPECT_TRUE(timers.Contains("PiggyBank_39"));
    EXPECT_FALSE(piggy.CanCollect());
    // The add is announced before the record changes, so a reward is already pending when the
    // fuller bank comes in.
    Notify(NotificationType::PiggyBankAdd, Packed(ItemType::energy, 2), true);
    ASSERT_TRUE(piggy.LastReward().has_value());
    EXPECT_TRUE(piggy.LastReward()->Success);
    // The subscription has been counting since the constructor, so the check compares against this
    // value and does not depend on how many updates one put raises.
    const int before = updates;
    PutBank({Packed(ItemType::coins, 5), Packed(ItemType::energy, 2)}, true, 1601);
    EXPECT_GT(updates, before);
    EXPECT_EQ(piggy.Bank().size(), 1U);  // the old amounts until the view's add animation
    // The record is already in state 1601, yet fullness is held back together with the amounts.
    EXPECT_FALSE(piggy.BankIsFull());
    // Taking the reward does two things: it empties LastReward and brings the bank up to the
    // latest record, from one amount to two and from not full to full.
    const auto taken = piggy.DequeueLastReward();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->Reward.ItemType(), ItemType::energy);
    EXPECT_FALSE(piggy.LastReward().has_value());
    EXPECT_EQ(piggy.Bank().size(), 2U);
    EXPECT_TRUE(piggy.BankIsFull());
    EXPECT_TRUE(piggy.CanCollect());
}

TEST_F(PiggyBankActorTest, ACollectRaisesItsRewardsEvenWhenThereAreNone) {
    PutBank({Packed(ItemType::coins, 5)}, true);
    piggy.Collect();
    const auto actions = SentActions();
    ASSERT_FALSE(actions.empty());
    // Looks at the last action, since others may have been sent before the collect.
    EXPECT_EQ(actions.back().first, static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Collect));
    // An answer with no args still has to raise EvCollected, otherwise a listener waiting for the
    // end of the collect would get no call. The two answers here therefore leave 0 and then 2 in
    // the vector.
    Notify(NotificationType::PiggyBankCollect, 0, false, {});
    EXPECT_TRUE(Logged("PiggyBankActor Collected 0 rewards"));
    Notify(NotificationType::PiggyBankCollect, 0, false, {Packed(ItemType::coins, 5), Packed(ItemType::diamonds, 1)});
    EXPECT_EQ(collected, (std::vector<std::size_t>{0, 2}));
    // Losing the item has to clear both the collect state and the timer that was running under its
    // id.
    RemoveItem(kBankId);
    EXPECT_FALSE(piggy.CanCollect());
    EXPECT_FALSE(timers.Contains("PiggyBank_39"));
}

class PiggyBankWidgetTest : public PiggyBankActorTest {
protected:
    PiggyBankWidgetTest() {
        using Varko::Framework::Inventory::ItemOrBonusDeliveryPopup;
        // The delivery pop-up is found through a path in the game config, so its builder is
        // registered under that path and the config field filled before a test collects.
        Engine::Templates::Register(Varko::Core::PopUpTemplates::ConfigTemplatePath(ItemOrBonusDeliveryPopup::CONFIG_FIELD),
                                    &ItemOrBonusDeliveryPopup::BuildTemplate);
        Varko::Core::PopUpTemplates::FillGameConfigField(*config, ItemOrBonusDeliveryPopup::CONFIG_FIELD);
        views.piggyBank = &piggy;
        views.factory = &factory;
    }
    // This body runs before the base fixture destroys the actor, so widgets torn down here can
    // still reach it.
    ~PiggyBankWidgetTest() override {
        // The widgets go first: they follow the actor's events.
        EngineTest::player.reset();
        views.piggyBank = nullptr;
    }

    // Builds the widget under an inactive holder, so showEmptyDesc and the listener are set before
    // it first becomes active. The scene owns the result: destroying the holder ends the
    // reference.
    Varko::PiggyBank::PiggyBankWidget& MakeWidget(bool showEmptyDesc = false) {
        Engine::GameObject* holder = Engine::GameObject::Create("Holder");
        holder->SetActive(false);
        auto& widget = Varko::PiggyBank::PiggyBankTemplates::BuildWidget(*holder);
        widget.showEmptyDesc = showEmptyDesc;
        widget.collected.AddListener([this] { ++collectedCalls; });
        holder->SetActive(true);
        Frame();
        return widget;
    }

    [[nodiscard]] static std::vector<Varko::Framework::Inventory::ItemOrBonusView*> Views(Varko::PiggyBank::PiggyBankWidget& widget) {
        return widget.bank->ItemOrBonusViews();
    }
    // Counts views whose own object is switched on, so one hidden when its reward flies off drops
    // out of the count even if the bank still lists it.
    [[nodiscard]] static std::size_t ActiveViews(Varko::PiggyBank::PiggyBankWidget& widget) {
        std::size_t count = 0;
        for (auto* view : Views(widget)) count += view->GetGameObject().ActiveSelf() ? 1 : 0;
        return count;
    }
    /// Which of the empty description, buy and collect buttons show.
    [[nodiscard]] static std::vector<bool> Controls(const Varko::PiggyBank::PiggyBankWidget& widget) {
        return {widget.empty->ActiveSelf(), widget.buyButton->ActiveSelf(), widget.collectButton->ActiveSelf()};
    }

    // Counts the widget's own event, apart from the actor's event that fills the collected vector.
    int collectedCalls = 0;
};

// The widget keeps the old amounts until its add animation counts them up; a bank that turns full
// shows its "Full" badge and flashes its rewards.
TEST_F(PiggyBankWidgetTest, TheWidgetKeepsTheOldAmountsUntilItsAddAnimationCountsThemUp) {
    PutBank({Packed(ItemType::coins, 5)}, false);
    auto& widget = MakeWidget();
    EXPECT_EQ(Views(widget).size(), 1U);
    EXPECT_EQ(Controls(widget), (std::vector<bool>{false, true, false}));
    Engine::GameObject* full = widget.GetGameObject().Find("Full");
    EXPECT_TRUE(GroupHidden(full)) << "not full yet";
    Notify(NotificationType::PiggyBankAdd, Packed(ItemType::energy, 2), true);
    PutBank({Packed(ItemType::coins, 5), Packed(ItemType::energy, 2)}, true, 1601);
    Frame();
    EXPECT_EQ(Views(widget).size(), 1U);
    // The buttons follow the new record at once, with collect replacing buy, while the amounts
    // still wait for the animation.
    EXPECT_EQ(Controls(widget), (std::vector<bool>{false, false, true}));
    widget.Replenish();
    Step(0.1, 5);  // the "Add" animation calls AnimateCounters
    EXPECT_EQ(Views(widget).size(), 2U);
    // Counting up has consumed the pending reward, so a later refresh has nothing left to animate.
    EXPECT_FALSE(piggy.LastReward().has_value());
    EXPECT_TRUE(widget.animator->GetBool("IsFull"));
    EXPECT_TRUE(GroupShown(full));
    Step(0.1, 5);  // the full look's animation flashes the rewards
    EXPECT_TRUE(Views(widget)[0]->GetGameObject().GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("FullEffect"));
}

TEST_F(PiggyBankWidgetTest, AnEmptyBankWithTheEmptyDescriptionShowsOnlyTheDescription) {
    struct Case {
        bool showEmptyDesc;
        bool canCollect;
        std::vector<bool> controls;
    };
    // The description wins over both buttons whatever canCollect says. Without it canCollect
    // decides: true shows collect, false shows buy.
    for (const Case& each : {Case{true, true, {true, false, false}}, Case{true, false, {true, false, false}},
                             Case{false, true, {false, false, true}}, Case{false, false, {false, true, false}}}) {
        PutBank({}, each.canCollect);
        auto& widget = MakeWidget(each.showEmptyDesc);
        EXPECT_EQ(Controls(widget), each.controls) << each.showEmptyDesc << each.canCollect;
        // Each round removes its holder and runs a frame, so the next widget starts in a scene
        // without the previous one.
        Engine::Object::Destroy(widget.GetGameObject().Parent());
        Frame();
    }
}

TEST_F(PiggyBankWidgetTest, ACollectFliesEachRewardOnceAndNothingBefore) {
    PutBank({Packed(ItemType::coins, 5), Packed(ItemType::diamonds, 1)}, true);
    auto& widget = MakeWidget();
    // A transfer with no collect behind it must leave both views in place.
    widget.OnSlotToCarrierTransfer();
    EXPECT_EQ(ActiveViews(widget), 2U);  // nothing collected yet
    // TryCollect just starts the collect; the widget reports Collected once the notification has
    // arrived.
    EXPECT_TRUE(widget.TryCollect());
    Notify(NotificationType::PiggyBankCollect, 0, false, {Packed(ItemType::coins, 5), Packed(ItemType::diamonds, 1)});
    EXPECT_TRUE(widget.Collected());
    EXPECT_EQ(collectedCalls, 1);
    // Each reward's view leaves as its flight starts (no carrier art here: the delivery pop-up
    // goes again at once rather than hold the bars).
    widget.OnSlotToCarrierTransfer();
    EXPECT_EQ(ActiveViews(widget), 0U);
    EXPECT_EQ(Find<Varko::Framework::Inventory::ItemOrBonusDeliveryPopup>(), nullptr);
}

TEST_F(PiggyBankWidgetTest, TheNoticeShowsWhileTheBankIsFull) {
    PutBank({Packed(ItemType::coins, 5)}, false);
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    auto& notice = Varko::PiggyBank::PiggyBankTemplates::BuildNotification(*holder);
    EXPECT_FALSE(notice.animator->GetBool("Show"));
    Frame();
    EXPECT_EQ(Engine::CanvasGroup::EffectiveAlpha(notice.GetGameObject()), 0.0F) << "out of sight while the bank fills";
    PutBank({Packed(ItemType::coins, 5)}, false, 1601);
    // No widget exists here to ask for a refresh, so the test asks the actor itself; the notice
    // then follows the full state.
    piggy.UpdatePiggyBank();
    EXPECT_TRUE(notice.animator->GetBool("Show"));
    Frame();
    EXPECT_EQ(Engine::CanvasGroup::EffectiveAlpha(notice.GetGameObject()), 1.0F) << "a full bank shows it";
}

}  // namespace
}  // namespace VarkoTest
