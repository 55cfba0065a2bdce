// Reward boxes over the scripted link: the controller's counts, events, timers and tables, and
// the box widget, badge, counter and info pop-up over the shop fixture.

#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "core/features/ILocalDeltaCounter.h"
#include "assets/text/TextFormatItem.h"
#include "core/views/framework/Contexts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/config.pb.h"
#include "minigames/varkobox/VarkoBoxController.h"
#include "minigames/varkobox/VarkoBoxCounter.h"
#include "minigames/varkobox/VarkoBoxInfoPopup.h"
#include "minigames/varkobox/VarkoBoxNotification.h"
#include "minigames/varkobox/VarkoBoxRewardInfoWidget.h"
#include "minigames/varkobox/VarkoBoxWidget.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/PopUpTemplates.h"
#include "shop/windows/ShopLotViewBase.h"
#include "tests/minigames/MinigamesFixture.h"
#include "tests/support/client/ItemDescriptors.h"
#include "server/items/ItemUnit.h"

namespace VarkoTest {
namespace {

namespace MsgConfig = com::brisenkovald::game::protocol::MsgConfig;
using BrisenKovald::Enums::ItemClass;
using Varko::VarkoBox::VarkoBoxAspect;
using Varko::VarkoBox::VarkoBoxController;
using Varko::VarkoBox::VarkoBoxWidget;

// The item types as plain 32-bit numbers, the form in which reward tables, lot contents and
// GetRewards take them here.
constexpr std::int32_t kRegular = static_cast<std::int32_t>(ItemType::varkoBoxRegular);
constexpr std::int32_t kSuper = static_cast<std::int32_t>(ItemType::varkoBoxSuper);
// These strings are sent as the "style" resource of the type descriptors below, and the same
// strings are the keys of GetEntry and the value a widget's style must equal to find its box.
constexpr const char* kRegularStyle = "varko_box_regular_earnable";
constexpr const char* kSuperStyle = "varko_box_super_earnable";

/// A decimal comma, as a German or French device has.
struct CommaPunct final : std::numpunct<char> {
    // Only the decimal point changes; digit grouping stays as the base facet has it, so 25 with
    // two decimals would stream as "25,00" under this facet.
    [[nodiscard]] char do_decimal_point() const override { return ','; }
};

// Returns the first item with this id, or null when there is none, so callers check before they
// dereference. The pointer leads to the entity's own item and is no copy: read it before the text
// changes.
const Varko::Framework::TextFormatItem* FindItem(const Varko::Framework::TextFormatEntity& text, const std::string& id) {
    for (const auto& item : text.GetFormatItems()) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

// Joins a box controller to the shop fixture. The controller runs on the base's client and timers,
// and the tests drive it by feeding messages through the script and then running a frame, so its
// events, timers and widgets react as they would to a server.
class VarkoBoxTest : public ShopTest {
protected:
    // The view context is filled and registered before any test creates a widget, because views
    // reach the controller, the shop and the pop-up factory through it. The descriptors arrive
    // last, so later item records of these types already have their style and group.
    VarkoBoxTest() {
        viewContext.counters = &context.counters;
        viewContext.boxes = &boxes;
        viewContext.shop = &shop;
        viewContext.factory = &factory;
        Varko::Framework::GameBehaviour::SetContext(&viewContext);
        Varko::Framework::Contexts::Register<Varko::Minigames::IMinigamesViewContext>(viewContext);
        RegisterShopContext();
        Engine::Templates::Register(
            Varko::Core::PopUpTemplates::ConfigTemplatePath(Varko::VarkoBox::VarkoBoxInfoPopup::CONFIG_FIELD),
            &Varko::VarkoBox::VarkoBoxInfoPopup::BuildTemplate);
        Varko::Core::PopUpTemplates::FillGameConfigField(*config, Varko::VarkoBox::VarkoBoxInfoPopup::CONFIG_FIELD);
        PutShopItem({});
        // Both kinds share the group "boxes", which the lots of the purchase test use too, so the
        // group alone can't tell one kind's lot from another's.
        auto descs = Descriptors({
            TypeDescriptor(ItemType::shop, ItemClass::shop),
            TypeDescriptor(ItemType::varkoBoxRegular, ItemClass::varkoBox).Resource("style", kRegularStyle).Text("group", "boxes"),
            TypeDescriptor(ItemType::varkoBoxSuper, ItemClass::varkoBox).Resource("style", kSuperStyle).Text("group", "boxes"),
        });
        script->Receive(descs, Now());
        Frame();
    }
    // The derived members, among them the controller and the view context, are destroyed before
    // the base class gets its turn. Leaving the player to the base would therefore let views
    // outlive the controller they follow, so it is reset here in the body.
    ~VarkoBoxTest() override {
        // The scene's views go first: they follow the controller and the shop.
        EngineTest::player.reset();
        Varko::Framework::Contexts::Unregister<Varko::Shop::IShopViewContext>();
    }

    /// A box item with `num` boxes whose next regeneration ends `endFromNow` ms from now (0: none).
    void SendBox(std::int32_t id, ItemType type, std::int32_t num, std::int64_t endFromNow = 60'000) {
        // The record carries the whole state of the item, so sending an id again replaces the
        // earlier count and end rather than adding to them: 2 followed by 2 leaves 2.
        auto list = NewList();
        auto& record = Record(*list, id, type);
        record.set_num1(num);
        // The end is sent as an absolute game time, so 60'000 becomes the client's current game
        // time plus one minute. With 0 neither named value is put in the record. The duration is a
        // fixed hour whatever the end is.
        if (endFromNow != 0) {
            NamedLong(record, "timeTo", client.TimeContext().GameTime() + endFromNow);
            NamedLong(record, "duration", 3'600'000);
        }
        script->Receive(list, Now());
        Frame();
    }

    // Plays the server's answer to an opening. Only the notification is sent, so the item's count
    // stays as the last SendBox left it.
    void Opened(std::int32_t id, std::int32_t packedReward) {
        auto list = NewList();
        auto* notify = list->add_notifies();
        notify->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::VarkoBoxOpened));
        notify->set_item(id);
        // The reward travels as one integer: the item type above the low 18 bits and the amount
        // within them, as the diamond test builds it.
        notify->set_arg1(packedReward);
        script->Receive(list, Now());
        Frame();
    }

    // The callback fills the message before it is delivered, and the frame afterwards lets the
    // client handle it, so the tables can be read as soon as this returns.
    void SendShared(const std::function<void(MsgConfig::SharedConfig&)>& fill) {
        auto shared = std::make_shared<MsgConfig::SharedConfig>();
        shared->set_client_config("{}");
        fill(*shared);
        script->Receive(shared, Now());
        Frame();
    }

    // Adds one table whose rewards keep the order of the weights, with amounts 100, 200, 300 and
    // so on. It always appends, so two calls with the same type put two tables for that kind in
    // one message.
    static void AddBox(MsgConfig::SharedConfig& shared, std::int32_t type, const std::vector<double>& weights) {
        auto* box = shared.add_varko_boxes();
        box->set_type_id(type);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            auto* reward = box->add_rewards();
            reward->set_weight(weights[i]);
            reward->mutable_unit()->mutable_item()->set_packed_type(kCoins);
            reward->mutable_unit()->mutable_item()->set_num(static_cast<std::int64_t>(100 * (i + 1)));
        }
    }

    /// A widget of `style` with open and close buttons, a title and an open label, made active.
    VarkoBoxWidget& MakeWidget(const std::string& style) {
        // The object stays inactive until its style and children are set, so the widget's enabling
        // code finds them in place. Activated earlier, it would look for a box with an empty
        // style. No skeleton or diamond counter is set; the tests that need one add it.
        auto* root = Engine::GameObject::Create("Box");
        root->SetActive(false);
        auto* widget = root->AddComponent<VarkoBoxWidget>();
        widget->style = style;
        widget->openButton = Engine::GameObject::Create("Open", root);
        widget->closeButton = Engine::GameObject::Create("Close", root);
        widget->title = Engine::GameObject::Create("Title", root);
        widget->openLabel = Engine::GameObject::Create("OpenLabel", root);
        root->SetActive(true);
        return *widget;
    }

    MinigamesViewContext viewContext;
    VarkoBoxController boxes{client, timers};
};

TEST_F(VarkoBoxTest, CountsSumOverKindsAndTheBadgeHidesDuringTheTutorial) {
    std::vector<std::string> events;
    // The two handlers write into one list, so the test checks the order between the two events as
    // well as their number.
    boxes.EvUpdated.Subscribe([&](VarkoBoxAspect& box) { events.push_back("updated " + box.Style()); });
    boxes.EvNotificationUpdated.Subscribe([&] { events.push_back("badge"); });

    SendBox(1, ItemType::varkoBoxRegular, 2);
    SendBox(2, ItemType::varkoBoxSuper, 3);
    EXPECT_EQ(boxes.AvailableBoxCount(), 5);
    // The totals go 0 to 2 and 2 to 5, so each arrival raises the badge event, and it comes before
    // the update of the box itself.
    EXPECT_EQ(events, (std::vector<std::string>{"badge", "updated varko_box_regular_earnable", "badge",
                                                "updated varko_box_super_earnable"}));

    // A change that keeps the total redraws no badge.
    events.clear();
    // Only the regeneration end moves, from 60 to 30 seconds. The total stays at 5, yet the box
    // still reports its update, since its timer has changed.
    SendBox(1, ItemType::varkoBoxRegular, 2, 30'000);
    EXPECT_EQ(events, (std::vector<std::string>{"updated varko_box_regular_earnable"}));

    EXPECT_EQ(boxes.GetEntry(kSuperStyle)->Num(), 3);
    EXPECT_EQ(boxes.GetEntry("varko_box_super"), nullptr);  // exact names only

    // A new badge is built for each value, with the tutorial flag set before the badge is
    // activated, so what is checked is the state it takes on when it appears.
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial);
        viewContext.tutorialActive = tutorial;
        auto* root = Engine::GameObject::Create("Badge");
        root->SetActive(false);
        auto* badge = root->AddComponent<Varko::VarkoBox::VarkoBoxNotification>();
        badge->animator = root->AddComponent<Engine::Animator>();
        auto controller = Engine::AnimatorController::Create("Badge");
        // The badge shows and hides through this animator parameter and not by deactivating its
        // object, so the controller must declare it before the badge runs.
        controller->AddParameter("Show", Engine::AnimatorControllerParameterType::Bool);
        badge->animator->SetRuntimeAnimatorController(controller);
        badge->count = root->AddComponent<Varko::Framework::TextFormatEntity>();
        badge->count->SetFormat("{num}");
        root->SetActive(true);
        Frame();
        EXPECT_EQ(badge->animator->GetBool("Show"), !tutorial);
        const auto* num = FindItem(*badge->count, "num");
        ASSERT_NE(num, nullptr);
        // The number is checked in both passes: during the tutorial the badge is hidden, but its
        // text still holds the total of 2 + 3.
        EXPECT_EQ(num->numval1, 5);
        Engine::Object::Destroy(root);
        Frame();
    }
}

TEST_F(VarkoBoxTest, TimersFollowTheRegenerationAndTheItem) {
    // The timer's name is "VarkoBox_" followed by the item id, so 7 gives "VarkoBox_7". A count of
    // 0 does not stop it: regeneration is what brings the next box.
    SendBox(7, ItemType::varkoBoxRegular, 0, 60'000);
    EXPECT_TRUE(timers.Contains("VarkoBox_7"));
    // The tolerance of a second covers the time that passes between computing the end and reading
    // the rest.
    EXPECT_NEAR(static_cast<double>(timers.GetTimeRestMs("VarkoBox_7")), 60'000, 1'000);
    SendBox(7, ItemType::varkoBoxRegular, 1, 0);  // no regeneration end: the name goes
    EXPECT_FALSE(timers.Contains("VarkoBox_7"));
    // Puts the timer back first. Without it the name would already be gone and the check after the
    // removal would prove nothing.
    SendBox(7, ItemType::varkoBoxRegular, 1, 10'000);
    RemoveItem(7);
    EXPECT_FALSE(timers.Contains("VarkoBox_7"));
    EXPECT_EQ(boxes.AvailableBoxCount(), 0);
    EXPECT_TRUE(boxes.Entries().empty());
}

TEST_F(VarkoBoxTest, RewardTablesShowTheirChancesWithAPointUnderACommaLocale) {
    // The weights 1, 1, 2 sum to 4, which gives 25, 25 and 50 percent. The second table has only
    // zero weights, so its sum is 0.
    SendShared([](MsgConfig::SharedConfig& shared) {
        AddBox(shared, kRegular, {1, 1, 2});
        AddBox(shared, kSuper, {0, 0});
    });
    SendBox(1, ItemType::varkoBoxRegular, 1);

    // The locale takes ownership of the facet, so nothing deletes it here. The global locale is
    // what newly made C++ streams start with, so a formatter that relied on the default would now
    // write "25,00".
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    auto& popup = Varko::VarkoBox::VarkoBoxInfoPopup::Show(factory, boxes, kRegular, "box_regular_title");
    std::vector<std::string> shown;
    for (int i = 0; i < popup.RowCount(); ++i) {
        const auto* item = FindItem(*popup.Row(i)->probability, "probability");
        // A row without the item yields "?", which makes the comparison below fail with a readable
        // list where a null would have been dereferenced.
        shown.push_back(item != nullptr ? item->strval : "?");
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"25.00", "25.00", "50.00"}));
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowVarkoBoxInfo]"));
    // Weights summing to 0 read 0 each, never a division by zero.
    ASSERT_NE(boxes.GetRewards(kSuper), nullptr);
    for (const auto& info : *boxes.GetRewards(kSuper)) {
        EXPECT_EQ(Varko::VarkoBox::VarkoBoxRewardInfoWidget::FormatProbability(info.probability), "0.00");
    }
    // The value is already a percentage, not a fraction of 1, and is padded to two decimals.
    EXPECT_EQ(Varko::VarkoBox::VarkoBoxRewardInfoWidget::FormatProbability(12.5), "12.50");
    // The global locale belongs to the whole process, so it is put back before other code formats
    // numbers with the comma.
    std::locale::global(previous);

    // A kind repeated in one configuration keeps its later table; a restart forgets the tables.
    SendShared([](MsgConfig::SharedConfig& shared) {
        // The later table has the weights 1 and 3, so its second reward gets 3 / 4, or 75 percent.
        // The size of 2 shows that the tables are not merged, which would give 3 rows.
        AddBox(shared, kRegular, {1});
        AddBox(shared, kRegular, {1, 3});
    });
    ASSERT_NE(boxes.GetRewards(kRegular), nullptr);
    EXPECT_EQ(boxes.GetRewards(kRegular)->size(), 2U);
    EXPECT_DOUBLE_EQ(boxes.GetRewards(kRegular)->at(1).probability, 75.0);
    boxes.Reset();
    EXPECT_EQ(boxes.GetRewards(kRegular), nullptr);
    EXPECT_EQ(boxes.GetEntry(kRegularStyle), nullptr);
}

TEST_F(VarkoBoxTest, OpenWithoutBoxesBuysTheLotAndWithBoxesAsksTheServer) {
    // Both lots are in the group of the box, and the wrong one comes first and costs less. Only
    // the content tells them apart, so buying "box_lot" shows that the lot is chosen by the item
    // type it contains.
    SendCatalog({LotSpec{.id = "other", .group = "boxes", .priceType = kCoins, .priceNum = 10,
                         .content = {{.type = kCoins, .num = 5}}},
                 LotSpec{.id = "box_lot", .group = "boxes", .priceType = kCoins, .priceNum = 50,
                         .content = {{.type = kRegular, .num = 1}}}});
    // An item with a count of 0 still gives the widget a box to bind to; without the item the
    // widget would hide itself.
    SendBox(1, ItemType::varkoBoxRegular, 0);
    VarkoBoxWidget& widget = MakeWidget(kRegularStyle);
    ASSERT_EQ(widget.Box(), boxes.GetEntry(kRegularStyle));
    EXPECT_FALSE(widget.openLabel->ActiveSelf());

    widget.OpenButtonClick();
    Frame();
    const auto actions = SentActions();
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.back().second, "box_lot");  // the shop's purchase of the box's lot
    EXPECT_TRUE(viewContext.interstitials.empty());

    SendBox(1, ItemType::varkoBoxRegular, 1);
    EXPECT_TRUE(widget.openLabel->ActiveSelf());
    // Drops the purchase from the sent list, so the next check counts only what the second press
    // sends.
    script->sent.clear();
    widget.OpenButtonClick();
    Frame();
    const auto open = SentActions();
    ASSERT_EQ(open.size(), 1U);
    EXPECT_EQ(open[0].first, static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Activate));
    // The interstitial is asked for only when a box is really being opened; the purchase above
    // left this list empty.
    EXPECT_EQ(viewContext.interstitials, std::vector<Varko::Ads::InterstitialPlacement>{Varko::Ads::InterstitialPlacement::VarkoBox});
    // The press alone opens nothing: the box waits for the server.
    EXPECT_EQ(widget.CurrentState(), VarkoBoxWidget::State::Idle);
}

TEST_F(VarkoBoxTest, TheWidgetOpensOnlyOnTheNotificationForItsOwnBox) {
    SendBox(1, ItemType::varkoBoxRegular, 1);
    SendBox(2, ItemType::varkoBoxSuper, 1);
    VarkoBoxWidget& widget = MakeWidget(kRegularStyle);
    VarkoBoxWidget& lonely = MakeWidget("varko_box_gold");
    EXPECT_FALSE(lonely.GetGameObject().ActiveSelf());  // no box of its style: hidden
    Frame();
    // Without a skeleton the appear step completes at once.
    EXPECT_EQ(widget.CurrentState(), VarkoBoxWidget::State::Idle);
    EXPECT_TRUE(widget.openButton->ActiveSelf());

    std::vector<VarkoBoxAspect*> opened;
    // The handler gets a pointer because the box can be null, as it is for the unknown id 99.
    boxes.EvOpened.Subscribe([&](VarkoBoxAspect* box, const auto&) { opened.push_back(box); });
    Opened(2, kCoins);  // another kind's box
    EXPECT_EQ(widget.CurrentState(), VarkoBoxWidget::State::Idle);
    Opened(99, kCoins);  // an unknown box: logged, raised with none, ignored by widgets
    EXPECT_TRUE(Logged("[VarkoBoxController][HandleNotification] Handling VarkoBoxOpened. Unknown item id 99"));
    EXPECT_EQ(widget.CurrentState(), VarkoBoxWidget::State::Idle);
    Opened(1, kCoins);
    // The event is raised for each of the three notifications in order, while the widget reacts
    // only to the last, whose box is its own.
    EXPECT_EQ(opened, (std::vector<VarkoBoxAspect*>{boxes.GetEntry(kSuperStyle), nullptr, boxes.GetEntry(kRegularStyle)}));
    EXPECT_EQ(widget.CurrentState(), VarkoBoxWidget::State::Opened);
    EXPECT_FALSE(widget.openButton->ActiveSelf());
    EXPECT_TRUE(widget.closeButton->ActiveSelf());

    widget.CloseButtonClick();  // the close completes at once and the box appears again
    EXPECT_EQ(widget.CurrentState(), VarkoBoxWidget::State::Idle);
    EXPECT_TRUE(widget.openButton->ActiveSelf());
    EXPECT_FALSE(widget.closeButton->ActiveSelf());
}

/// A counter that records what the box widget holds back.
class HeldBack final : public Engine::Component, public Varko::Features::ILocalDeltaCounter {
public:
    ENGINE_CLONEABLE(HeldBack)
    void AddLocalDelta(const BrisenKovald::Server::ItemUnit& item) override { held = item.Num(); }
    void ResetLocalDelta() override {
        held = 0;
        ++resets;
    }
    // The amount is assigned, not summed, so this shows the last reward held back: 7 after each
    // opening.
    std::int64_t held = 0;
    // Counts the calls, so a needless reset shows up even when the held amount is already 0.
    int resets = 0;
};

// An opened box holds an item reward back in its diamond counter (a bonus holds nothing); the
// close gives it back before the close animation, and so does disabling an opened widget.
TEST_F(VarkoBoxTest, AnOpenedBoxHoldsItsRewardBackInTheDiamondCounterUntilItClosesOrGoes) {
    SendBox(1, ItemType::varkoBoxRegular, 3);
    VarkoBoxWidget& widget = MakeWidget(kRegularStyle);
    auto* counter = widget.GetGameObject().AddComponent<HeldBack>();
    widget.diamondCounter = counter;
    Frame();
    // Packs 7 diamonds: the type is shifted above the low 18 bits, which hold the amount and so
    // can carry at most 262143.
    const std::int32_t diamonds = (static_cast<std::int32_t>(ItemType::diamonds) << 18) | 7;
    Opened(1, diamonds);
    ASSERT_EQ(widget.CurrentState(), VarkoBoxWidget::State::Opened);
    EXPECT_EQ(counter->held, 7);
    widget.CloseButtonClick();
    EXPECT_EQ(counter->held, 0);
    EXPECT_EQ(counter->resets, 1);

    Opened(1, diamonds);
    ASSERT_EQ(counter->held, 7);
    widget.GetGameObject().SetActive(false);
    EXPECT_EQ(counter->held, 0) << "the widget went while open";
    EXPECT_EQ(counter->resets, 2);
    // Coming back, the widget is idle and not still open, so the second disabling must leave the
    // count of resets at 2.
    widget.GetGameObject().SetActive(true);
    Frame();
    widget.GetGameObject().SetActive(false);
    EXPECT_EQ(counter->resets, 2) << "an idle widget holds nothing back";
}

// The widget's box item goes while an animation runs (the open, then the appear after a close):
// the widget lets go of the box and hides, and the animation's end, later, reads no box. A box of
// the same style that comes back is taken again when the widget is enabled.
TEST_F(VarkoBoxTest, TheWidgetDropsItsBoxWhenTheItemGoesDuringAnAnimation) {
    auto data = Engine::SkeletonData::Create("box");
    // Each animation lasts one second, so a step of 1.5 seconds carries the widget past the end of
    // the one that is running.
    for (const char* name : {"appear", "idle", "open", "opened", "close"}) data->AddAnimation(name, 1.0F);
    const auto withSkeleton = [&](VarkoBoxWidget& widget) {
        auto* skeleton = widget.GetGameObject().AddComponent<Engine::SkeletonAnimation>();
        skeleton->SetSkeletonDataAsset(data);
        widget.skeleton = skeleton;
    };
    for (const bool duringAppear : {false, true}) {
        SCOPED_TRACE(duringAppear ? "during the appear" : "during the open");
        SendBox(1, ItemType::varkoBoxRegular, 1);
        VarkoBoxWidget& widget = MakeWidget(kRegularStyle);
        withSkeleton(widget);
        // The widget was first enabled without a skeleton and has finished its appear step.
        // Switching it off and on runs the enabling again with the skeleton in place, so this time
        // the appear really plays.
        widget.GetGameObject().SetActive(false);
        widget.GetGameObject().SetActive(true);
        ASSERT_NE(widget.Box(), nullptr);
        Step(1.5);  // the appear ends
        Opened(1, kCoins);
        // The state changes as soon as the notification is handled, while the open animation has
        // only begun. In the first pass the item is therefore removed in the middle of that
        // animation.
        ASSERT_EQ(widget.CurrentState(), VarkoBoxWidget::State::Opened);
        if (duringAppear) {
            Step(1.5);
            widget.CloseButtonClick();
            Step(1.5);  // the close ends, the appear starts
            // The state reads Idle from the start of the appear, so it doesn't tell whether that
            // animation is still running; here it is.
            ASSERT_EQ(widget.CurrentState(), VarkoBoxWidget::State::Idle);
        }
        RemoveItem(1);
        EXPECT_EQ(widget.Box(), nullptr);
        EXPECT_FALSE(widget.GetGameObject().ActiveSelf());
        // Two seconds in all, twice the length of an animation, so a leftover end callback would
        // have had time to run and show a button.
        for (int i = 0; i < 4; ++i) Step(0.5);
        EXPECT_FALSE(widget.closeButton->ActiveSelf()) << "the open's end did not run";
        EXPECT_FALSE(widget.openButton->ActiveSelf()) << "the appear's end did not run";

        SendBox(1, ItemType::varkoBoxRegular, 2);
        // The widget had hidden itself and does not come back when the item does; enabling it is
        // what makes it look for a box again.
        widget.GetGameObject().SetActive(true);
        EXPECT_EQ(widget.Box(), boxes.GetEntry(kRegularStyle));
        // The widget goes before the item, so the next pass starts with neither and its removal
        // meets only the new widget.
        Engine::Object::Destroy(&widget.GetGameObject());
        RemoveItem(1);
    }
    // An end callback that read the removed box could leave its trace only in the log, so the log
    // is checked as well as the buttons.
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U);
}

TEST_F(VarkoBoxTest, TheCounterShowsTheTotalWhileThereAreBoxes) {
    auto* root = Engine::GameObject::Create("Counter");
    root->SetActive(false);
    auto* counter = root->AddComponent<Varko::VarkoBox::VarkoBoxCounter>();
    // The bubble is a child of the counter's object, so it can be hidden at a total of 0 while the
    // counter itself stays active and shows it again when boxes arrive.
    counter->counter = Engine::GameObject::Create("Bubble", root);
    counter->counterText = counter->counter->AddComponent<Engine::TextLabel>();
    root->SetActive(true);
    Frame();
    EXPECT_FALSE(counter->counter->ActiveSelf());
    SendBox(1, ItemType::varkoBoxRegular, 4);
    Frame();
    EXPECT_TRUE(counter->counter->ActiveSelf());
    EXPECT_EQ(counter->counterText->Text(), "4");
}

}  // namespace
}  // namespace VarkoTest
