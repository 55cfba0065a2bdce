// The prize wheel's screen frame by frame over its code-built template: the busy gate, rolls and
// wins, the strip, the advert roll, the end of the chain, the rules window and the rim lights.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "minigames/varkowheel/templates/WheelTemplateParts.h"
#include "minigames/varkowheel/view/RoulettePointView.h"
#include "minigames/varkowheel/view/RouletteRulesToggle.h"
#include "minigames/varkowheel/view/RouletteSectorView.h"
#include "minigames/varkowheel/view/RouletteSelectorView.h"
#include "minigames/varkowheel/view/RouletteView.h"
#include "minigames/varkowheel/view/VarkoWheelMinigame.h"
#include "minigames/varkowheel/view/VarkoWheelRewardItemView.h"
#include "minigames/varkowheel/view/VarkoWheelRewardTitle.h"
#include "minigames/varkowheel/view/VarkoWheelRewardView.h"
#include "minigames/varkowheel/view/VarkoWheelRulesWindow.h"
#include "minigames/varkowheel/view/VarkoWheelTimer.h"
#include "assets/text/TextFormatEntity.h"
#include "tests/minigames/WheelScreenFixture.h"
#include "tests/widgets/ItemTestSupport.h"
#include "widgets/items/ItemOrBonusView.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::NotificationType;
using Varko::VarkoWheel::VarkoWheelMinigame;
namespace View = Varko::VarkoWheel::View;

constexpr std::int32_t kWheelId = 9;
constexpr std::int32_t kArmed = 5602;  // "active": a free roll is open
// Matches neither flag's state, so the wheel is neither active nor disabled.
constexpr std::int32_t kIdle = 0;

// Each test sends the wheel's state first and then opens the screen, which reads that state as it
// starts. Time moves only through Frame, Frames and Wait, so a test decides how far a spin has
// come when it looks.
class VarkoWheelScreenTest : public WheelScreenTest {
protected:
    VarkoWheelScreenTest() {
        Start({TypeDescriptor(ItemType::varkoWheel, ItemClass::varkoWheel).Flag("active", true, kArmed).Flag("active", false)
                   .Flag("disabled", true, 5600).Flag("disabled", false)});
        // Roulette 0: 100 and 50 energy, two coin bonuses, coins, then small wins; the others alike.
        SendShared([](com::brisenkovald::game::protocol::MsgConfig::SharedConfig& shared) {
            // Four roulettes of eight sectors: indices 0 to 3 are playable and 4 is past the end
            // of the chain.
            for (int roulette = 0; roulette < 4; ++roulette) {
                auto* chain = shared.add_varko_wheel();
                for (int sector = 0; sector < 8; ++sector) {
                    auto* unit = chain->add_sector();
                    // A bonus sector carries only its bonus string and no item. Both bonuses are
                    // the same string, so a test can see that equal bonuses are still kept apart.
                    if (sector == 2 || sector == 3) {
                        unit->set_bonus("BanditCoinsFactor@1h:2");
                        continue;
                    }
                    unit->mutable_item()->set_packed_type(static_cast<std::int32_t>(sector == 4 ? ItemType::coins : ItemType::energy));
                    // Sectors 4 to 7 hold 10 plus the roulette's index: 10 in roulette 0, 13 in
                    // roulette 3.
                    unit->mutable_item()->set_num(sector == 0 ? 100 : sector == 1 ? 50 : 10 + roulette);
                }
            }
        });
    }

    void SendWheel(std::int32_t index, std::int32_t state, std::int32_t advNeed = 0, std::int64_t nextRollMs = 0) {
        Send([&](ItemList& list) {
            auto& record = Record(list, kWheelId, ItemType::varkoWheel);
            record.set_num1(index);
            // Zero leaves the third number unset, which means no countdown for the free roll.
            if (nextRollMs != 0) record.set_num3(nextRollMs);
            record.set_state(state);
            auto* adverts = record.add_num();
            adverts->set_id("advNeed");
            adverts->set_value(advNeed);
        });
    }
    // Whatever "more" adds goes into the same message as the win, so a test can let the wheel move
    // along the chain at the moment the win arrives.
    void Win(std::int32_t sector, const std::function<void(ItemList&)>& more = {}) {
        Send([&](ItemList& list) {
            auto* n = list.add_notifies();
            n->set_notification_type(static_cast<std::int32_t>(NotificationType::VarkoWheel));
            n->set_arg1(sector);
            n->set_item(kWheelId);
            if (more) more(list);
        });
    }

    VarkoWheelMinigame& Open() {
        Engine::GameObject* object = wheel.ShowVarkoWheelRaw();
        Frames(2);
        return *object->GetComponent<VarkoWheelMinigame>();
    }
    static bool Interactable(const Engine::Ref<Engine::Button>& button) { return button->Interactable(); }
    // Finds the button by its object name in the template, so renaming that object there breaks
    // the tests that press it.
    static void Press(VarkoWheelMinigame& screen, const char* name) {
        screen.GetGameObject().Find(name)->GetComponent<Engine::Button>()->Click();
    }
    /// A roll pressed and answered with `sector`; then the spin, the win and the strip play out.
    void Roll(VarkoWheelMinigame& screen, std::int32_t sector) {
        Press(screen, "ButtonSpin");
        Frame();
        Win(sector);
        // The tests read the strip straight after this call, so the wait, 1.9 s plus
        // SlowdownSeconds, has to cover everything up to the win's arrival there.
        Wait(0.4 + 0.3 + Varko::VarkoWheel::Templates::WheelTemplateParts::SlowdownSeconds + 0.6 + 0.3 + 0.3);
    }
    // Counts the actions that match item 9, this choice and a last value of 0 exactly. The count
    // runs from the start of the test, not from the previous call.
    std::size_t Sent(std::int32_t choice) {
        const auto actions = SentActions();
        return static_cast<std::size_t>(std::count(actions.begin(), actions.end(), SentAction{kWheelId, choice, 0}));
    }
};

/// Seen on the screen: active, and no canvas group above it hides it.
bool Seen(const Engine::GameObject& part) { return part.ActiveInHierarchy() && Engine::CanvasGroup::EffectiveAlpha(part) > 0; }

// "Your prizes" comes with the first win in the strip, and the free roll's countdown only while
// the server counts one down: a win alone, even while the wheel moves on along the chain, gives
// it no time to show.
TEST_F(VarkoWheelScreenTest, TheTitleComesWithTheFirstWinAndTheCountdownOnlyWithItsTimer) {
    SendWheel(0, kArmed);
    VarkoWheelMinigame& screen = Open();
    const Engine::GameObject& title = screen.rewardTitle->GetGameObject();
    const Engine::GameObject& countdown = screen.timer->GetGameObject();
    EXPECT_TRUE(Seen(screen.GetGameObject())) << "the screen has shown itself";
    EXPECT_FALSE(Seen(title)) << "no prize yet";
    EXPECT_FALSE(Seen(countdown)) << "no timer";
    Roll(screen, 0);
    EXPECT_TRUE(Seen(title));
    SendWheel(1, kArmed);
    // Checked in each of the 60 frames and not once at the end, so that a countdown flashing up
    // for a single frame also fails.
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        ASSERT_FALSE(Seen(countdown)) << "frame " << frame << " of the move to the next roulette";
    }
    EXPECT_FALSE(screen.IsBusy());
    EXPECT_TRUE(Seen(title));
    // The object goes away in the frames that follow, so two are run before a second screen is
    // opened.
    Engine::Object::Destroy(&screen.GetGameObject());
    Frames(2);

    // A wheel whose free roll comes in an hour shows its countdown, with the time.
    SendWheel(1, kIdle, 0, 1'700'000'000'000 + 3'600'000);
    VarkoWheelMinigame& later = Open();
    Frames(2);
    ASSERT_TRUE(Seen(later.timer->GetGameObject()));
    // Stops the test here, because the next lines go through this reference.
    ASSERT_NE(later.timer->timerTextFormat.Get(), nullptr);
    EXPECT_TRUE(Seen(later.timer->timerTextFormat->GetGameObject())) << "its time";
    EXPECT_NE(later.timer->timerTextFormat->GetGameObject().GetComponent<Engine::TextLabel>(), nullptr) << "the countdown's text is drawn";
    // The earlier win belonged to the closed screen's strip; a newly opened screen starts without
    // prizes and so without the title.
    EXPECT_FALSE(Seen(later.rewardTitle->GetGameObject()));
}

// A sector wears its colours while it can be won, and is plain while the wheel says it cannot.
TEST_F(VarkoWheelScreenTest, TheSectorsWearTheirColoursOnlyWhileEnabled) {
    SendWheel(0, kArmed);
    VarkoWheelMinigame& screen = Open();
    // Looks at each sector's own coloured part. ASSERT_NE leaves only this lambda, which therefore
    // has to return void.
    const auto colours = [&](bool seen) {
        for (const auto& sector : screen.rouletteView->sectors) {
            const Engine::GameObject* part = sector->GetGameObject().Find(Varko::VarkoWheel::Templates::WheelTemplateParts::Colours);
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(Seen(*part), seen) << sector->GetGameObject().Name();
        }
    };
    // Set on the view directly, so the result depends on the view alone and not on the wheel's
    // state.
    screen.rouletteView->SetEnabled(true);
    Frames(2);
    colours(true);
    screen.rouletteView->SetEnabled(false);
    Frames(2);
    colours(false);
}

TEST_F(VarkoWheelScreenTest, ARollHoldsEveryButtonUntilItsWinIsInTheStrip) {
    SendWheel(0, kArmed);
    VarkoWheelMinigame& screen = Open();
    EXPECT_TRUE(Interactable(screen.freeSpinButton));
    EXPECT_TRUE(Interactable(screen.closeButton));
    EXPECT_FALSE(Interactable(screen.watchAdButton)) << "no advert wanted";
    // Opening the screen kills the wheel's hint, once.
    EXPECT_EQ(hints.killed, std::vector<std::string>{"varkoWheel"});

    Press(screen, "ButtonSpin");
    EXPECT_EQ(Sent(static_cast<std::int32_t>(ActionChoice::Activate)), 1U);
    EXPECT_TRUE(screen.IsBusy());
    // Covers both payment buttons as well as the spin, advert and close buttons: a busy screen
    // must not take a second order of any kind.
    for (const auto* button : {&screen.freeSpinButton, &screen.watchAdButton, &screen.inAppPaymentButton,
                               &screen.iGamePaymentButton, &screen.closeButton}) {
        EXPECT_FALSE(Interactable(*button));
    }
    // This reference turns null when the screen is destroyed, so the test can ask whether it still
    // exists without touching a dead object.
    Engine::Ref<VarkoWheelMinigame> alive(&screen);
    screen.OnButtonClose();
    Wait(1.0);
    ASSERT_NE(alive.Get(), nullptr) << "close is ignored while the wheel turns";
    EXPECT_TRUE(screen.rouletteView->selectorView->IsRotation()) << "no answer yet: it keeps turning";

    Win(0);
    // Shorter than the wait in Roll, because the selector has already been turning for a second
    // when the win arrives.
    Wait(Varko::VarkoWheel::Templates::WheelTemplateParts::SlowdownSeconds + 0.6 + 0.3 + 0.3);
    EXPECT_FALSE(screen.IsBusy());
    ASSERT_EQ(screen.rewardView->Reward().size(), 1U);
    // Sector 0 of roulette 0 holds 100 energy.
    EXPECT_EQ(screen.rewardView->Reward()[0].ItemCount(), 100);
    EXPECT_TRUE(screen.rewardTitle->Visibility());
    EXPECT_TRUE(Interactable(screen.closeButton));
    EXPECT_TRUE(Interactable(screen.freeSpinButton));
}

TEST_F(VarkoWheelScreenTest, WinsOfOneTypeAddUpAndBonusesTakePlacesEvenWithoutAResetBetween) {
    SendWheel(0, kArmed);
    VarkoWheelMinigame& screen = Open();
    Roll(screen, 0);
    // No chain advance in between: the selector still stands at the last win and is reset first.
    Roll(screen, 1);
    ASSERT_EQ(screen.rewardView->Reward().size(), 1U) << "100 and 50 energy in one place";
    EXPECT_EQ(screen.rewardView->Reward()[0].ItemCount(), 150);
    EXPECT_EQ(screen.rewardView->Views()[0]->ItemOrBonus().ItemCount(), 150) << "the place shows the sum";
    Roll(screen, 2);
    Roll(screen, 3);
    // One place for the summed energy and one for each bonus makes 3. The two bonuses are equal
    // and still do not merge, unlike items of one type.
    ASSERT_EQ(screen.rewardView->Reward().size(), 3U) << "each bonus its own place";
    EXPECT_TRUE(screen.rewardView->Reward()[1].IsBonus());
    EXPECT_TRUE(screen.rewardView->Reward()[2].IsBonus());
}

// The answer timeout belongs to its spin: the first spin's timer, still running when a slow second
// spin turns, never stops the second one.
TEST_F(VarkoWheelScreenTest, AnEarlierSpinsAnswerTimeoutNeverStopsALaterSlowSpin) {
    SendWheel(0, kArmed);
    VarkoWheelMinigame& screen = Open();
    Roll(screen, 0);
    // The time the first spin has used up, 2.0 s plus SlowdownSeconds. That is slightly more than
    // Roll takes, since 0.1 s stands in for its single frame of 1/30 s.
    const double spun = 0.1 + 0.4 + 0.3 + Varko::VarkoWheel::Templates::WheelTemplateParts::SlowdownSeconds + 0.6 + 0.3 + 0.3;
    Press(screen, "ButtonSpin");
    // Since the first press about rollAnswerTimeout + 0.9 s have now passed, so a leftover first
    // timer would have fired. The second spin has turned for rollAnswerTimeout - 1.0 -
    // SlowdownSeconds, still inside its own limit.
    Wait(screen.rollAnswerTimeout - spun + 1.0);  // past the first spin's timeout, before the second's
    EXPECT_TRUE(screen.rouletteView->selectorView->IsRotation()) << "the second spin still waits for its answer";
    EXPECT_FALSE(Logged("no answer from the server"));
    Win(1);
    Wait(Varko::VarkoWheel::Templates::WheelTemplateParts::SlowdownSeconds + 0.6 + 0.3 + 0.3);
    ASSERT_EQ(screen.rewardView->Reward().size(), 1U);
    EXPECT_EQ(screen.rewardView->Reward()[0].ItemCount(), 150) << "the slow spin's win is in the strip";
}

TEST_F(VarkoWheelScreenTest, AWinTheWheelCannotPlaceEndsTheSpinWithoutAWin) {
    SendWheel(0, kArmed);
    VarkoWheelMinigame& screen = Open();
    // The roulettes have eight sectors, so 99 matches none of them. The screen must still leave
    // its busy state, or its buttons would stay locked.
    Roll(screen, 99);
    EXPECT_FALSE(screen.IsBusy()) << "the selector halts instead of turning for ever";
    EXPECT_FALSE(screen.rouletteView->selectorView->IsRotation());
    EXPECT_TRUE(screen.rewardView->Reward().empty());
    Roll(screen, 0);
    EXPECT_EQ(screen.rewardView->Reward().size(), 1U) << "the next roll turns again";
}

TEST_F(VarkoWheelScreenTest, AWinThatEndsTheChainFliesTheStripHomeAndCloses) {
    SendWheel(0, kArmed);
    VarkoWheelMinigame& screen = Open();
    // The strip's places show icons, which the wins fly from.
    const auto& places = screen.rewardView->Views();
    FillTemplates(*places[0]->itemOrBonusView.Get());
    for (const auto& place : places) {
        // Only the first place was filled with templates; the others share its sets, so that each
        // place has an icon to show.
        place->itemOrBonusView->itemTemplates = places[0]->itemOrBonusView->itemTemplates;
        place->itemOrBonusView->bonusTemplates = places[0]->itemOrBonusView->bonusTemplates;
    }
    Roll(screen, 0);
    // This spin is answered by hand because Roll would wait out the whole ending, and the frames
    // of that ending are what the loop below measures.
    Press(screen, "ButtonSpin");
    Frame();
    // The answer moves the wheel past the chain's end: no roll is left.
    Win(4, [](ItemList& list) { Record(list, kWheelId, ItemType::varkoWheel).set_num1(4); });
    Engine::Ref<VarkoWheelMinigame> alive(&screen);
    // -1 means the place has not been seen hidden yet.
    std::vector<double> hidden(2, -1);
    double t = 0;
    // At most 240 frames of 1/30 s, which is 8 s; the loop ends early once the screen has
    // destroyed itself.
    for (int frame = 0; frame < 240 && alive.Get() != nullptr; ++frame) {
        Frame();
        t += 1.0 / 30.0;
        // Asked again here because the Frame above may have destroyed the screen, and its strip
        // with it.
        for (std::size_t i = 0; i < 2 && alive.Get() != nullptr; ++i) {
            auto* place = screen.rewardView->Views()[i].Get();
            // Hiding counts only once both wins are in the strip. Before that the second place is
            // hidden because it is still empty, and that would be taken for its departure. Only
            // the first hidden frame is kept.
            if (hidden[i] < 0 && !place->animator->GetBool("Visibility") && screen.rewardView->Reward().size() == 2) hidden[i] = t;
        }
    }
    EXPECT_EQ(alive.Get(), nullptr) << "the end routine ran without a press";
    ASSERT_GT(hidden[0], 0);
    ASSERT_GT(hidden[1], 0);
    // 0.1 s is three frames; the tolerance of 0.04 s allows for one frame of rounding.
    EXPECT_NEAR(hidden[1] - hidden[0], 0.1, 0.04) << "the wins leave 0.1 s apart";
}

TEST_F(VarkoWheelScreenTest, AWatchedAdvertAsksForTheRollAndRollsWhenTheServerOpensIt) {
    // Not armed, but one advert is wanted: the advert button opens and the free spin stays shut.
    SendWheel(0, kIdle, 1);
    VarkoWheelMinigame& screen = Open();
    EXPECT_TRUE(Interactable(screen.watchAdButton));
    EXPECT_FALSE(Interactable(screen.freeSpinButton));
    // Reports the advert as watched without playing one. The screen asks the server with Default
    // and stays busy until the wheel is armed.
    screen.AdWatched();
    EXPECT_EQ(Sent(static_cast<std::int32_t>(ActionChoice::Default)), 1U);
    EXPECT_TRUE(screen.IsBusy());
    // Well inside the 10 s for which the screen waits for the server.
    Wait(2.0);
    SendWheel(0, kArmed);
    EXPECT_EQ(Sent(static_cast<std::int32_t>(ActionChoice::Activate)), 1U) << "the roll starts by itself";

    // Without an opening within 10 s the screen goes back to idle.
    Win(0);
    Wait(4.0);
    // Back to idle with an advert wanted, so that the second request starts from the same state as
    // the first.
    SendWheel(0, kIdle, 1);
    screen.AdWatched();
    Wait(10.5);
    EXPECT_FALSE(screen.IsBusy());
    // Still the one Activate from the first advert: a request that timed out does not roll.
    EXPECT_EQ(Sent(static_cast<std::int32_t>(ActionChoice::Activate)), 1U);
}

TEST_F(VarkoWheelScreenTest, TheRulesOpenAtTheRouletteBeingPlayed) {
    SendWheel(2, kArmed);
    Engine::GameObject* object = wheel.ShowVarkoWheelRulesPopup();
    ASSERT_NE(object, nullptr);
    auto* rules = object->GetComponent<View::VarkoWheelRulesWindow>();
    // Three different sprites, so that each toggle's state can be read from the image it shows.
    // They are set before the first frames run, when the toggles choose among them.
    const auto inactive = Engine::Sprite::Create("inactive", 1, 1);
    const auto current = Engine::Sprite::Create("current", 1, 1);
    const auto active = Engine::Sprite::Create("active", 1, 1);
    for (const auto& toggle : rules->toggles) {
        toggle->inactive = inactive;
        toggle->current = current;
        toggle->active = active;
    }
    Frames(2);
    ASSERT_EQ(rules->toggles.size(), 4U);
    // Pages before the current one show "inactive" and pages after it show "active". With index 2
    // of four that gives inactive, inactive, current, active.
    EXPECT_EQ(rules->toggles[0]->image->GetSprite(), inactive);
    EXPECT_EQ(rules->toggles[1]->image->GetSprite(), inactive);
    EXPECT_EQ(rules->toggles[2]->image->GetSprite(), current);
    EXPECT_EQ(rules->toggles[3]->image->GetSprite(), active);
    EXPECT_EQ(rules->CurrentIndex(), 2);
    // The first click moves from page 2 to page 3, the last; the second must change nothing.
    rules->scrollRightButton->Click();
    rules->scrollRightButton->Click();
    EXPECT_EQ(rules->CurrentIndex(), 3) << "the last page stops the arrow";
    EXPECT_FALSE(rules->scrollRightButton->Interactable());
    EXPECT_TRUE(rules->scrollLeftButton->Interactable());
}

TEST_F(VarkoWheelScreenTest, TwoOverlappingCollidersLightASectorOnce) {
    // Built by hand and fed trigger calls directly, so the enter and exit order is exact and no
    // physics step is involved.
    auto* object = Engine::GameObject::Create("Point");
    auto* point = object->AddComponent<View::RoulettePointView>();
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Varko::VarkoWheel::Templates::WheelTemplateParts::PointController());
    point->animator = animator;
    auto* first = Engine::GameObject::Create("A")->AddComponent<Engine::BoxCollider2D>();
    auto* second = Engine::GameObject::Create("B")->AddComponent<Engine::BoxCollider2D>();
    point->OnTriggerEnter2D(*first);
    EXPECT_FALSE(point->Highlight()) << "the reaction is off";
    // Pairs with the enter above, so no collider is left over the point when the reaction is
    // switched on.
    point->OnTriggerExit2D(*first);
    point->SetReaction(true);
    point->OnTriggerEnter2D(*first);
    point->OnTriggerEnter2D(*second);
    EXPECT_TRUE(point->Highlight());
    point->OnTriggerExit2D(*first);
    EXPECT_TRUE(point->Highlight()) << "one collider is still over it";
    // Switching the reaction off does not stop exits from being followed; otherwise the point
    // would stay lit after the selector had gone.
    point->SetReaction(false);
    point->OnTriggerExit2D(*second);
    EXPECT_FALSE(point->Highlight()) << "the last one leaving darkens it, reaction or not";
}

TEST_F(VarkoWheelScreenTest, TheTurningSelectorLightsTheSectorsItPasses) {
    SendWheel(0, kArmed);
    VarkoWheelMinigame& screen = Open();
    Press(screen, "ButtonSpin");
    int lit = 0;
    // No answer is sent, so the selector keeps turning for these 30 frames. The sum counts lit
    // sectors over all frames, since any one frame might fall between two sectors.
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        for (const auto& sector : screen.rouletteView->sectors) lit += sector->Highlight() ? 1 : 0;
    }
    EXPECT_GT(lit, 0) << "the engine's triggers report the selector over the sectors";
}

}  // namespace
}  // namespace VarkoTest
