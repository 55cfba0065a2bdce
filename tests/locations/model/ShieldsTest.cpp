/*
 * The tests feed the shield list from two sides, item lists sent over the link and tool amounts
 * set on the fake tools, and then check what the badge, the button and the activation window make
 * of it. WorldShield sends or updates the offer, MakeButton builds a button with its label and
 * animator, and OpenWindow finds the window after pending work has settled. Time limits are
 * offsets from the fixture's game time. Steps that rely on frames or on the blocked bars depend on
 * their order.
 */
#include <gtest/gtest.h>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "widgets/items/ItemUnitView.h"
#include "core/timers/TimerId.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "locations/model/EnableShieldWindow.h"
#include "locations/model/LocationShieldButton.h"
#include "locations/model/LocationShieldView.h"
#include "tests/locations/model/LocationsFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemType;
using Varko::Locations::EnableShieldWindow;
using Varko::Locations::LocationShieldButton;
using Varko::Locations::LocationShieldView;

// WorldShield uses this one id for each offer, so a second call updates the same item. The actions
// sent by the window are expected on it.
constexpr std::int32_t kWorldShieldId = 70;

/// An animator with the views' bools.
Engine::Animator* ShieldAnimator(Engine::GameObject& object) {
    auto controller = Engine::AnimatorController::Create("Shield");
    // The bools are declared up front so that the views can set them and the tests can read them
    // back.
    for (const char* name : {"ShieldActive", "Attention", "Enabled"}) {
        controller->AddParameter(name, Engine::AnimatorControllerParameterType::Bool);
    }
    // One idle state is enough, as these tests look at the bools and not at the state the animator
    // is in.
    controller->AddLayer("Base").AddState("Idle");
    auto* animator = object.AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    return animator;
}

std::string HoursOf(const Varko::Framework::TextFormatEntity& caption) {
    for (const auto& item : caption.GetFormatItems()) {
        if (item.id == "hours") return item.strval;
    }
    // A missing placeholder gives a word that no number of hours can equal, so the comparison
    // fails with a readable value.
    return "none";
}

class ShieldsTest : public LocationsTest {
protected:
    /// The world shield offer: running or not, buyable or not, main price and alternative price.
    void WorldShield(StateFlags flags, ItemType priceType, std::int32_t price, ItemType altType = ItemType::none,
                     std::int32_t altPrice = 0, std::int64_t durationMs = 86'400'000) {
        // The price and the alternative price go out as named numbers. With the default arguments
        // the alternative has type `none` and price 0, which means there is none.
        auto list = List();
        LocItems::Item& record = Add(*list, kWorldShieldId, kWorldShieldType, flags);
        Named(record, "priceType", static_cast<std::int32_t>(priceType));
        Named(record, "priceNum", price);
        Named(record, "altPriceType", static_cast<std::int32_t>(altType));
        Named(record, "altPriceNum", altPrice);
        // The duration is written twice, in num3 here and as the named long "duration" below, so a
        // change has to reach both.
        record.set_num3(durationMs);
        // A running shield ends one hour after the lists' game time, at 1'000'000'000 + 3'600'000
        // ms. One that isn't running has no end and sends 0.
        NamedLong(record, "timeTo", flags.active ? kGameTimeMs + 3'600'000 : 0);
        NamedLong(record, "duration", durationMs);
        Send(list);
    }

    LocationShieldButton& MakeButton(bool active = true) {
        Engine::GameObject* object = Engine::GameObject::Create("ShieldButton");
        // The object stays inactive while it is put together, so the button isn't enabled before
        // its animator, label and listener are in place.
        object->SetActive(false);
        ShieldAnimator(*object);
        auto* button = object->AddComponent<LocationShieldButton>();
        Engine::GameObject* label = Engine::GameObject::Create("Count", object);
        label->AddComponent<Engine::TextLabel>();
        button->count = label->AddComponent<Varko::Framework::TextFormatEntity>();
        // The parameter hides MakeButton's own `active`: what gets recorded is the button's
        // report, not how it was created.
        button->WorldShieldTimerActive.AddListener([this](bool active) { timerActive.push_back(active); });
        // Activated last. The button's first refresh then finds its label, and the listener hears
        // it.
        object->SetActive(active);
        return *button;
    }

    static std::int64_t ShownCount(LocationShieldButton& button) {
        for (const auto& item : button.count.Get()->GetFormatItems()) {
            if (item.id == "num") return item.numval1;
        }
        // -1 tells a label without a count from one that shows 0 tools.
        return -1;
    }

    EnableShieldWindow* OpenWindow() {
        // Settling first lets a new window finish opening, or remove itself if it finds no price.
        // In the second case the result is null.
        Settle();
        return Find<EnableShieldWindow>();
    }

    // What the buttons reported about the world shield's timer, oldest first. A test clears it to
    // count from a certain point.
    std::vector<bool> timerActive;
};

TEST_F(ShieldsTest, WithoutAWorldShieldNothingIsPricedAndATapWaitsForTheEnd) {
    EXPECT_FALSE(shields.Available());
    EXPECT_EQ(shields.PriceType(), ItemType::none);
    EXPECT_TRUE(shields.Price().IsEmpty());
    EXPECT_TRUE(shields.AltCost().IsEmpty());
    EXPECT_EQ(shields.DurationSec(), 0);
    // There is no offer item to act on, so the call must leave without sending anything.
    shields.TryEnableShield();
    EXPECT_TRUE(SentActions().empty());

    LocationShieldButton& button = MakeButton();
    button.OnClick();
    EXPECT_EQ(popUps.shown, (std::vector<std::string>{"WaitForEnd"}));
    // The recorder forwards this call, so the tap leads to one real pop-up as well as to the
    // recorded name.
    EXPECT_EQ(OpenPopUps(), 1);

    // The activation window destroys itself without a price.
    popUps.real.ShowActivateLocationShieldsPopUp();
    EXPECT_EQ(OpenWindow(), nullptr);
}

TEST_F(ShieldsTest, ARunningWorldShieldShieldsEveryEnterableLocation) {
    auto list = List();
    // Location 0 can be entered and location 1 is locked; the badges below differ in nothing else.
    Location(*list, 0, {});
    Location(*list, 1, {.disabled = true});
    Send(list);
    std::vector<Engine::Animator*> badges;
    for (const std::int32_t id : {0, 1}) {
        Engine::GameObject* object = Engine::GameObject::Create("Town");
        auto* animator = ShieldAnimator(*object);
        object->AddComponent<LocationShieldView>()->SetLocationId(id);
        badges.push_back(animator);
    }
    EXPECT_FALSE(badges[0]->GetBool("ShieldActive"));

    WorldShield({.active = true}, ItemType::toolLocationShield, 1);
    EXPECT_TRUE(shields.WorldShieldTimerActive());
    EXPECT_TRUE(shields.IsShieldActive(0));
    // No item for location 7 was sent. The running world shield answers for any id, so leaving out
    // locked locations is up to the badge, as the check on the second one shows.
    EXPECT_TRUE(shields.IsShieldActive(7));
    EXPECT_TRUE(badges[0]->GetBool("ShieldActive"));
    EXPECT_FALSE(badges[1]->GetBool("ShieldActive")) << "a locked location shows no shield";
    // The offer ends an hour after the game time, so the timer must have time left.
    EXPECT_GT(timers.GetTimeRestMs(Varko::Core::TimerId::TimerWorldShield), 0);
}

TEST_F(ShieldsTest, ALocationShieldKeepsItsTimerWhileItLives) {
    auto list = List();
    // The shield is item 55, and num1 = 3 names the location it protects.
    LocItems::Item& record = Add(*list, 55, kShieldType, {}, 3);
    NamedLong(record, "timeTo", kGameTimeMs + 3'600'000);
    NamedLong(record, "duration", 3'600'000);
    Send(list);
    EXPECT_TRUE(shields.IsShieldActive(3));
    EXPECT_FALSE(shields.IsShieldActive(2));
    // The duration is sent in milliseconds and logged in seconds: 3'600'000 / 1000 = 3600.
    EXPECT_TRUE(Logged("[LocationShieldList] [OnUpdate] Duration 3600 sec. Lid=3"));
    // The timer is named after the item id, 55, and not after the location id, 3.
    EXPECT_GT(timers.GetTimeRestMs("TimerBonus_55"), 0);
    Remove(55);
    EXPECT_FALSE(shields.IsShieldActive(3));
    // Deleting the item takes its timer away too; a name without a timer reads as 0.
    EXPECT_EQ(timers.GetTimeRestMs("TimerBonus_55"), 0);
}

TEST_F(ShieldsTest, TapOpensTheWindowThatFitsTheOfferAndTheTools) {
    struct Case {
        const char* what;
        StateFlags flags;
        ItemType altType;
        std::int64_t tools;
        const char* window;
        bool buyForSomething;
    };
    // A tool, or failing that an alternative price, leads to the activation window, and
    // `buyForSomething` tells the two apart. The last row has both a tool and a price in diamonds
    // and still ends in waiting, because an offer that can't be bought decides before either is
    // looked at.
    const Case cases[] = {
        {"tool price, no tools, no alternative", {}, ItemType::none, 0, "NoShields", false},
        {"tool price, no tools, a diamond alternative", {}, ItemType::diamonds, 0, "Activate", true},
        {"tool price, a tool", {}, ItemType::none, 1, "Activate", false},
        {"cannot be bought now", {.disabled = true}, ItemType::diamonds, 1, "WaitForEnd", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases run on one fixture, so the record is emptied to hold this case's tap alone.
        popUps.shown.clear();
        tools.Set(ItemType::toolLocationShield, c.tools);
        // The alternative price is 50 when there is an alternative type and 0 otherwise, so type
        // and price never contradict each other.
        WorldShield(c.flags, ItemType::toolLocationShield, 1, c.altType, c.altType == ItemType::none ? 0 : 50);
        LocationShieldButton& button = MakeButton();
        std::vector<bool> heard;
        button.OnClick();
        ASSERT_EQ(popUps.shown.size(), 1u);
        EXPECT_EQ(popUps.shown[0], c.window);
        if (popUps.shown[0] == "Activate") {
            // The window has just been opened and is therefore the last root object. It is fetched
            // before Settle, so that the listener is attached before the window reports.
            Engine::GameObject* window = Engine::SceneManager::RootObjects().back();
            auto* content = window->GetComponent<EnableShieldWindow>();
            ASSERT_NE(content, nullptr);
            content->buyForSomething.AddListener([&](bool value) { heard.push_back(value); });
            Settle();
            // Comparing the whole vector also checks that the window reports exactly once.
            EXPECT_EQ(heard, std::vector<bool>{c.buyForSomething});
            // Window and button are destroyed before the next case, which creates its own.
            Engine::Object::Destroy(window);
        }
        Engine::Object::Destroy(&button.GetGameObject());
        Settle();
    }
    // This line comes from the pop-up factory, which shows that the recorder passed the call on to
    // the real pop-up.
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowNoLocationShieldsPopUp]"));
}

TEST_F(ShieldsTest, ActivationWindowShowsTheAlternativePriceAndTheHours) {
    // 5'400'000 ms are 1.5 hours, a value that would expose rounding to whole hours in the
    // captions.
    WorldShield({}, ItemType::toolLocationShield, 1, ItemType::diamonds, 50, 5'400'000);
    popUps.real.ShowActivateLocationShieldsPopUp();
    EnableShieldWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // The window shows the alternative of 50 diamonds and not the main price of one tool.
    EXPECT_EQ(window->price.Get()->ItemType(), ItemType::diamonds);
    EXPECT_EQ(window->price.Get()->ItemCount(), 50);
    EXPECT_EQ(HoursOf(*window->captionText1.Get()), "1.5");
    EXPECT_EQ(HoursOf(*window->captionText2.Get()), "1.5");
    window->OnGreenButton();
    window->OnAltButton();
    // The green button sends choice 3 and the alternative button choice 2, both on the offer's
    // item and in the order of the clicks.
    EXPECT_EQ(SentActions(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{kWorldShieldId, 3}, {kWorldShieldId, 2}}));

    // 86'400'000 / 3'600'000 = 24, which must appear without a decimal part.
    WorldShield({}, ItemType::toolLocationShield, 1, ItemType::diamonds, 50, 86'400'000);
    Engine::Object::Destroy(&window->GetGameObject());
    popUps.real.ShowActivateLocationShieldsPopUp();
    Settle();
    window = nullptr;
    // Destroy is only a request, so the first window could still be among the roots. The loop
    // skips objects already marked and keeps the window that stays.
    for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
        if (!root->IsDestroyRequested() && root->GetComponent<EnableShieldWindow>() != nullptr) {
            window = root->GetComponent<EnableShieldWindow>();
        }
    }
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(HoursOf(*window->captionText1.Get()), "24");
}

TEST_F(ShieldsTest, ButtonShowsToolsAndWaitsForTheBarsToUnblock) {
    WorldShield({}, ItemType::toolLocationShield, 1);
    tools.Set(ItemType::toolLocationShield, 2);
    LocationShieldButton& button = MakeButton();
    // The count is there straight after activation; the button didn't have to wait for a change of
    // tools.
    EXPECT_EQ(ShownCount(button), 2);
    auto* animator = button.GetGameObject().GetComponent<Engine::Animator>();
    EXPECT_TRUE(animator->GetBool("Attention"));
    EXPECT_TRUE(animator->GetBool("Enabled"));
    // One refresh has run by now, and it reported that no world shield is running.
    EXPECT_EQ(timerActive, std::vector<bool>{false});

    // Enabled while a reward presentation blocks the bars: no refresh until they unblock, then one.
    button.GetGameObject().SetActive(false);
    viewContext.effects.BlockBars();
    // The amount changes while the button is inactive and the bars are blocked, so the label still
    // holds the old 2.
    tools.Set(ItemType::toolLocationShield, 5);
    // Cleared before the button is enabled again, so that the count further down covers just the
    // refreshes from here on.
    timerActive.clear();
    button.GetGameObject().SetActive(true);
    EXPECT_EQ(ShownCount(button), 2);
    tools.Set(ItemType::toolLocationShield, 4);
    EXPECT_EQ(ShownCount(button), 2);
    EXPECT_TRUE(timerActive.empty());
    viewContext.effects.UnblockBars();
    // The refresh reads the amount of this moment: the label goes from 2 to 4, and the 5 in
    // between is never shown.
    EXPECT_EQ(ShownCount(button), 4);
    // Enabling the button and changing the tools while blocked add up to a single refresh.
    EXPECT_EQ(timerActive.size(), 1u);

    // A counter animation of shield tools redraws at once, blocked or not.
    viewContext.effects.BlockBars();
    tools.Set(ItemType::toolLocationShield, 0);
    viewContext.effects.evSetCounter().Invoke(ItemType::toolLocationShield, 0, 1.0F);
    EXPECT_EQ(ShownCount(button), 0);
    EXPECT_FALSE(animator->GetBool("Attention"));
    // Each BlockBars in this test is paired with an UnblockBars, so the hub ends unblocked.
    viewContext.effects.UnblockBars();
}

}  // namespace
}  // namespace VarkoTest
