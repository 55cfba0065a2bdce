// The mini-tournament's views frame by frame: the HUD icon container following the style and its
// bundle, the icon's place and score burst, the progress track, the standings' rows, the final
// standings, the final reward's place and collect, and the progress reward's chest.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "challenges/minitournament/MiniTournamentTemplates.h"
#include "challenges/minitournament/views/MiniTournamentFinalRewardScreen.h"
#include "challenges/minitournament/views/MiniTournamentIcon.h"
#include "challenges/minitournament/views/MiniTournamentIconContainer.h"
#include "challenges/minitournament/views/MiniTournamentIntroScreen.h"
#include "challenges/minitournament/views/MiniTournamentRulesPopup.h"
#include "challenges/minitournament/views/MiniTournamentPlayerWidget.h"
#include "challenges/minitournament/views/MiniTournamentProgressRewardScreen.h"
#include "challenges/minitournament/views/MiniTournamentProgressRewardWidget.h"
#include "engine/Player.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/minitournament_shared.pb.h"
#include "popups/templates/PopUpTemplates.h"
#include "widgets/delivery/ItemOrBonusDeliveryPopup.h"
#include "widgets/effects/EffectSystem.h"
#include "tests/challenges/minitournament/MiniTournamentFixture.h"
#include "tests/support/assets/GroupShown.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace VarkoTest {
namespace {

namespace Msg = com::brisenkovald::game::protocol::MsgMiniTournamentShared;
using namespace Varko::MiniTournament;
using BrisenKovald::Enums::ItemType;
using Engine::GameObject;

// Builds the views from registered templates or by hand, feeds them through the controller or
// directly through Init, and reads their labels, active flags, animators and skeletons. The
// fixture adds an engine player to the scripted link, and Run steps the two together, because
// routines, tweens and hide animations move on with engine frames. Data has to come before the
// frames that show it: Init or the link's messages first, then Run, then the checks. Windows that
// close themselves are watched through an Engine::Ref, which reads null once the object is
// destroyed.
constexpr std::int32_t kCoins = static_cast<std::int32_t>(ItemType::coins);

// The model tests' fixture with an engine player on top, for views whose behaviour unfolds over
// frames.
class MiniTournamentViewsTest : public MiniTournamentTest {
protected:
    // The tween manager is a shared default instance, so it is attached to this test's own player;
    // the templates must be registered before a test instantiates one.
    MiniTournamentViewsTest() {
        Engine::TweenManager::Default().AttachToPlayer(*enginePlayer);
        MiniTournamentTemplates::RegisterAll();
    }
    // Tweens are ended first, while the player they are attached to still exists; otherwise the
    // shared manager would carry them past this test.
    ~MiniTournamentViewsTest() override {
        Engine::TweenManager::Default().KillAll();
        enginePlayer.reset();
    }

    // Item 9 with the intro already seen (flags 1) and no reward ready, so neither gets in the way
    // of the view under test.
    static void Mini(ItemList& list, std::int32_t score, const std::string& style = "gold") {
        auto& record = Record(list, 9, ItemType::miniTournamentStarter);
        record.set_name(style);
        record.set_num1(score);
        // The tokens needed before the standings show: a score of 3 stays below this, 50 passes
        // it.
        NamedInt(record, "min", 5);
        NamedInt(record, "flags", 1);
        NamedLong(record, "timeTo", 5'000'000);
        NamedLong(record, "duration", 3'600'000);
    }

    // Pushes the table at once. The rows need no order, but kMe has to be among them for the
    // player to have a rank.
    void Table(const std::vector<std::pair<std::int64_t, std::int32_t>>& rows) {
        auto message = std::make_shared<Msg::Contestants>();
        for (const auto& [id, score] : rows) {
            message->add_user_id(id);
            message->add_score(score);
        }
        Push(message);
    }

    /// Engine frames (routines, tweens) with the link's.
    void Run(double seconds, double step = 0.05) {
        // The small tolerance keeps rounding in the repeated additions from adding a frame:
        // Run(0.2) makes 4 steps of 0.05 even if t ends just under 0.2.
        for (double t = 0; t < seconds - 1e-9; t += step) {
            // The link's frame goes first, so what it delivers is there for the engine frame of
            // the same step.
            Frame(step);
            enginePlayer->RunFrame();
        }
    }

    // Gives the value a label was formatted with under this id: the string if there is one, else
    // the number. An empty result means the id has not been set, which differs from a numeric 0,
    // returned as "0".
    static std::string Text(const Engine::Ref<Varko::Framework::TextFormatEntity>& label, const char* id) {
        for (const auto& item : label.Get()->GetFormatItems()) {
            if (item.id == id) return item.strval.empty() ? std::to_string(item.numval1) : item.strval;
        }
        return "";
    }

    // Created before the constructor's body runs, which already attaches the tweens to it.
    std::unique_ptr<Engine::Player> enginePlayer = std::make_unique<Engine::Player>(clock);
};

TEST_F(MiniTournamentViewsTest, TheContainerHoldsTheRunningStylesIconOnceItsBundleIsLoaded) {
    StartMini([](ItemList& list) { Mini(list, 3); });
    GameObject* hud = GameObject::Create("Hud");
    auto* container = hud->AddComponent<MiniTournamentIconContainer>();
    container->iconsContainer = GameObject::Create("Icons", hud);
    // Called by hand, since no frame has run that could make the container look for itself.
    container->ValidateIcon();
    EXPECT_EQ(container->IconOrNull(), nullptr) << "the style's bundle is not loaded yet";

    controller->Assets().LoadBundle("gold", {});
    // The score going from 3 to 4 is the update that makes the container check the style again,
    // now with its bundle loaded.
    Send([](ItemList& list) { Mini(list, 4); });
    ASSERT_NE(container->IconOrNull(), nullptr) << "made at the next update";
    EXPECT_EQ(container->IconOrNull()->Style(), "gold");
    // The icon hangs under iconsContainer, not directly under the object that holds the component.
    EXPECT_EQ(container->IconOrNull()->GetGameObject().Parent(), container->iconsContainer.Get());

    // Another style: the icon goes, and comes back once that style's bundle is there.
    Send([](ItemList& list) { Mini(list, 4, "late"); });
    EXPECT_EQ(container->IconOrNull(), nullptr);
    ShipLateBundle();
    controller->Assets().LoadBundle("late", {});
    // As with "gold", the load is followed by a changed score, 4 to 5, to bring the update that
    // creates the icon.
    Send([](ItemList& list) { Mini(list, 5, "late"); });
    ASSERT_NE(container->IconOrNull(), nullptr);
    EXPECT_EQ(container->IconOrNull()->Style(), "late");

    RemoveItem(9);
    EXPECT_EQ(container->IconOrNull(), nullptr) << "no mini-tournament, no icon";
}

TEST_F(MiniTournamentViewsTest, TheIconShowsThePlaceOnlyWithEnoughTokensAndBurstsTheTokensLater) {
    StartMini([](ItemList& list) { Mini(list, 3); });
    // Puts the player second, rank 1 counted from 0, which the icon shows as place 2.
    Table({{1, 40}, {kMe, 3}});
    controller->Assets().LoadBundle("gold", {});
    MiniTournamentIcon* icon = controller->Assets().CreateIcon("gold");
    ASSERT_NE(icon, nullptr);
    std::vector<bool> shown;
    icon->showPlace.AddListener([&](bool value) { shown.push_back(value); });
    // The same score again: the item is resent so that the icon updates after the listener was
    // added.
    Send([](ItemList& list) { Mini(list, 3); });
    // The label is filled in even while it stays hidden, so it is correct the moment it appears.
    EXPECT_EQ(Text(icon->place, "text"), "2");
    // Stops the test here if nothing was reported, as reading the last element of an empty vector
    // is undefined.
    ASSERT_FALSE(shown.empty());
    EXPECT_FALSE(shown.back()) << "3 tokens of the 5 the standings need";
    // The template binds the place label to `showPlace`: each copy hides its own label.
    MiniTournamentIcon* other = controller->Assets().CreateIcon("gold");
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(icon->place->GetGameObject().ActiveSelf());
    EXPECT_FALSE(other->place->GetGameObject().ActiveSelf());
    // 50 passes both limits at once: the 5 tokens needed to show the place and the leader's 40, so
    // the place becomes 1.
    Send([](ItemList& list) { Mini(list, 50); });
    EXPECT_TRUE(shown.back());
    EXPECT_EQ(Text(icon->place, "text"), "1");
    EXPECT_TRUE(icon->place->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Engine::Templates::Find("Varko/MiniTournament/Icon")->Find("Place")->ActiveSelf()) << "the template's stays";

    Run(0.05);  // the engine's clock catches up with the link's
    const Engine::GameObject* burst = &icon->scoreFxText->GetGameObject();
    EXPECT_TRUE(GroupHidden(burst)) << "no tokens won yet";
    // Raised directly on the controller with 47, the step from 3 to 50.
    controller->EvScoreUpdated.Invoke(47);
    // 0.9 seconds stop short of the one-second wait; the 0.2 that follow cross it at 1.1 in total.
    Run(0.9);
    EXPECT_EQ(Text(icon->scoreFxText, "score"), "") << "the burst waits a second";
    EXPECT_TRUE(GroupHidden(burst));
    Run(0.2);
    EXPECT_EQ(Text(icon->scoreFxText, "score"), "47");
    EXPECT_TRUE(GroupShown(burst)) << "the tokens won show while the burst plays";
    Run(2.0);
    EXPECT_TRUE(GroupHidden(burst)) << "and go with it";
}

/// A track of `chests` chests, each with an animator holding "opened" and "Bubble", a tooltip
/// and a tooltip pack.
MiniTournamentProgressRewardWidget& Track(int chests, int animators) {
    // Built once and shared by the tracks. The animators still keep their own parameter values, so
    // "opened" can differ from chest to chest.
    static const auto controller = [] {
        auto built = std::make_shared<Engine::AnimatorController>("Chest");
        built->AddParameter("opened", Engine::AnimatorControllerParameterType::Bool);
        auto& layer = built->AddLayer("Base");
        layer.AddState("Idle");
        layer.AddState("Bubble");
        return built;
    }();
    GameObject* root = GameObject::Create("Track");
    auto* track = root->AddComponent<MiniTournamentProgressRewardWidget>();
    for (int i = 0; i < chests; ++i) {
        GameObject* chest = GameObject::Create("Chest" + std::to_string(i), root);
        // A height other than 0 lets the test see that the tooltips take over the chest's y while
        // x is set from the threshold.
        chest->GetTransform().localPosition = {0, 30, 0};
        track->chests.emplace_back(chest);
        track->tooltips.emplace_back(GameObject::Create("Tooltip" + std::to_string(i), root));
        track->tooltipRewards.emplace_back(GameObject::Create("Pack" + std::to_string(i), root)->AddComponent<Varko::Framework::Inventory::ItemOrBonusPackView>());
        // Asking for fewer animators than chests sets up the mismatch that SetProgress has to
        // report.
        if (i < animators) {
            auto* animator = chest->AddComponent<Engine::Animator>();
            animator->SetRuntimeAnimatorController(controller);
            track->chestWidgetAnimators.emplace_back(animator);
        }
    }
    return *track;
}

// The coin count equals the threshold, so the pack on a chest tells which reward was put there.
std::vector<ProgressReward> Rewards(std::initializer_list<std::int32_t> thresholds) {
    std::vector<ProgressReward> rewards;
    for (const std::int32_t score : thresholds) {
        rewards.push_back({score, {BrisenKovald::Server::ItemOrBonus(BrisenKovald::Server::ItemUnit::FromCount(ItemType::coins, std::nullopt, score), std::nullopt)}});
    }
    return rewards;
}

TEST_F(MiniTournamentViewsTest, TheTrackPlacesTheRewardsOnItsLastChestsByThreshold) {
    auto& track = Track(3, 3);
    std::string collected;
    float progress = -1;
    track.updateRewardsCollected.AddListener([&](const Varko::Framework::TextFormatItem& item) { collected = item.strval; });
    track.updateProgress.AddListener([&](float value) { progress = value; });
    // Three chests minus two rewards leaves an offset of 1: reward 0 goes to chest 1 and reward 1
    // to chest 2.
    track.SetProgress(10, Rewards({10, 20}));
    EXPECT_FALSE(track.chests[0]->ActiveSelf()) << "three chests, two rewards: the first is hidden";
    EXPECT_TRUE(track.chests[1]->ActiveSelf());
    // The track is centred and 240 wide, so x is 240 * threshold / highest threshold - 120:
    // threshold 10 of 20 gives 0, and 20 gives 120.
    EXPECT_FLOAT_EQ(track.chests[1]->GetTransform().localPosition.x, 0.0F) << "half way along 240";
    EXPECT_FLOAT_EQ(track.chests[2]->GetTransform().localPosition.x, 120.0F);
    EXPECT_FLOAT_EQ(track.tooltips[2]->GetTransform().localPosition.x, 120.0F);
    EXPECT_FLOAT_EQ(track.tooltips[2]->GetTransform().localPosition.y, 30.0F) << "at the chest's height";
    EXPECT_TRUE(track.chestWidgetAnimators[1]->GetBool("opened")) << "a score at the threshold reaches it";
    EXPECT_FALSE(track.chestWidgetAnimators[2]->GetBool("opened"));
    // Score 10 reaches the first of the thresholds 10 and 20, hence one of two; the bar stands at
    // 10 / 20 = 0.5.
    EXPECT_EQ(collected, "1/2");
    EXPECT_FLOAT_EQ(progress, 0.5F);
    // The offset applies to the tooltip packs too: the last one holds the reward for 20.
    EXPECT_EQ(track.tooltipRewards[2]->Pack()->at(0)->ItemCount(), 20);

    // The reward for 10 sits on chest 1, so animator 1 has to play the bubble; its state is read
    // after one engine frame.
    track.AnimateChest(10, Rewards({10, 20}));
    Run(0.05);
    EXPECT_EQ(track.chestWidgetAnimators[1]->GetCurrentAnimatorStateInfo(0).name, "Bubble") << "counted from the first animator";

    // No rewards, or no threshold above 0: the track stands at its start.
    track.SetProgress(10, {});
    EXPECT_FLOAT_EQ(progress, 0.0F);
    // The highest threshold is the divisor, so 0 has to be handled apart. The single reward goes
    // to the last chest, which stands at the left end, x = -120.
    track.SetProgress(10, Rewards({0}));
    EXPECT_FLOAT_EQ(progress, 0.0F);
    EXPECT_FLOAT_EQ(track.chests[2]->GetTransform().localPosition.x, -120.0F);

    // One animator for two rewards. The underscore is there because short is a keyword.
    auto& short_ = Track(3, 1);
    short_.SetProgress(10, Rewards({10, 20}));
    EXPECT_TRUE(Logged("[MiniTournamentProgressRewardWidget][SetProgress] Unexpected animators count. Actual: 1. Expected: 2"));
    // Two rewards on three chests would have hidden the first one, so its staying active shows
    // that the call stopped before changing the chests.
    EXPECT_TRUE(short_.chests[0]->ActiveSelf()) << "left as it was";
}

TEST_F(MiniTournamentViewsTest, TheStandingsListTheContestantsWithTheirPlacesRewardsAndBadges) {
    started = true;
    StartMini([](ItemList& list) { Mini(list, 30); });
    Table({{1, 40}, {kMe, 30}, {3, 10}});
    auto rewards = std::make_shared<Msg::Rewards>();
    // Place rewards are matched by position: 9 belongs to the first place, 5 to the second, where
    // the player stands.
    rewards->add_place()->add_packed_list((kCoins << 18) | 9);
    rewards->add_place()->add_packed_list((kCoins << 18) | 5);
    rewards->add_progress_score(20);
    rewards->add_progress_reward()->add_packed_list((kCoins << 18) | 2);
    Push(rewards);
    GameObject* object = Engine::Templates::Instantiate("Varko/MiniTournament/Screen");
    ASSERT_NE(object, nullptr);
    auto* screen = object->GetComponentInChildren<MiniTournamentScreen>(true);
    // Four frames for the new screen to start and fill its rows before they are read.
    Run(0.2);
    // Rows are numbered by rank from 0, so the player behind user 1 is row 1 and its label says 2.
    MiniTournamentPlayerWidget* mine = screen->RowOrNull(1);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->Model().UserId, kMe);
    // The player's own row uses a rank label of its own, and the one for other players is switched
    // off.
    EXPECT_TRUE(mine->labelMyRank->GetGameObject().ActiveSelf());
    EXPECT_FALSE(mine->labelPlayerRank->GetGameObject().ActiveSelf());
    EXPECT_EQ(Text(mine->labelMyRank, "rank"), "2");
    EXPECT_EQ(Text(mine->labelTournamentPoints, "score"), "30");
    EXPECT_EQ(mine->itemOrBonusPackView->Pack()->at(0)->ItemCount(), 5'000) << "the second place's reward";
    EXPECT_TRUE(Logged("[MiniTournamentProgressRewardWidget][SetProgress] 30 20 ")) << "the track is set at the start";
    // The score 30 is past the single threshold 20, so one reward of one is reached.
    EXPECT_EQ(Text(object->Find("Track/Collected")->GetComponent<Varko::Framework::TextFormatEntity>(), "text"), "1/1")
        << "the copy's own label, bound in the template";

    MiniTournamentPlayerWidget* third = screen->RowOrNull(2);
    ASSERT_NE(third, nullptr);
    // With a single badge sprite, index 0 has one and index 2 lies past the end. The same row is
    // given both indexes, so the icon also has to switch off again.
    third->rankSprites = {Engine::Sprite::Create("gold", 1, 1)};
    third->SetIndex(0);
    EXPECT_TRUE(third->rankIcon->GetGameObject().ActiveSelf());
    third->SetIndex(2);
    EXPECT_FALSE(third->rankIcon->GetGameObject().ActiveSelf()) << "no badge for the third place";

    // Taken before the mini-tournament ends: screen is a plain pointer and must not be read once
    // the hide animation has destroyed the window.
    const Engine::Ref<MiniTournamentScreen> open(screen);
    RemoveItem(9);
    // Hiding is set as soon as the item goes, while the object itself lives on until its hide
    // animation has run.
    EXPECT_TRUE(screen->Hiding()) << "the mini-tournament ended: the standings close by themselves";
    Run(0.5);
    EXPECT_EQ(open.Get(), nullptr);
}

TEST_F(MiniTournamentViewsTest, TheFinalStandingsCentreThePlayersPlace) {
    GameObject* object = Engine::Templates::Instantiate("Varko/MiniTournament/FinalResultsScreen");
    auto* screen = object->GetComponentInChildren<MiniTournamentFinalResultsScreen>(true);
    // The rows come straight from Init, with no running mini-tournament behind them; the 2 is the
    // player's rank from 0, matching the row flagged true.
    screen->Init({{100, 50, false}, {101, 40, false}, {kMe, 30, true}}, 2);
    Run(0.2);
    // The row for the player's place has to exist after the first frames, without scrolling to it.
    ASSERT_NE(screen->RowOrNull(2), nullptr);
    EXPECT_EQ(screen->RowOrNull(2)->Model().UserId, kMe);
    EXPECT_EQ(Text(screen->RowOrNull(2)->labelMyRank, "rank"), "3");
}

TEST_F(MiniTournamentViewsTest, TheFinalRewardShowsABadgeOrThePlaceAndFliesThePrizes) {
    Varko::Effects::EffectSystem effects;
    // Points the shared view context at a local object, so it has to be cleared before the test
    // ends and the effect system is destroyed.
    viewContext.effects = &effects;
    // Collecting opens the delivery pop-up, which needs both its template registered and its path
    // filled into the config.
    Engine::Templates::Register(Varko::Core::PopUpTemplates::ConfigTemplatePath("DeliveryPopup"),
                                &Varko::Framework::Inventory::ItemOrBonusDeliveryPopup::BuildTemplate);
    Varko::Core::PopUpTemplates::FillGameConfigField(*config, "DeliveryPopup");
    const std::vector<BrisenKovald::Server::ItemOrBonus> prize{
        BrisenKovald::Server::ItemOrBonus(BrisenKovald::Server::ItemUnit::FromCount(ItemType::coins, std::nullopt, 3000), std::nullopt)};
    const auto open = [&](std::int32_t rank) -> MiniTournamentFinalRewardScreen& {
        GameObject* object = Engine::Templates::Instantiate("Varko/MiniTournament/FinalRewardScreen");
        auto* screen = object->GetComponentInChildren<MiniTournamentFinalRewardScreen>(true);
        // Set before Init, which chooses between badge and place number by whether a sprite exists
        // for the rank.
        screen->rankSprites = {Engine::Sprite::Create("gold", 1, 1)};
        screen->Init(rank, prize, 3);
        return *screen;
    };
    auto& first = open(0);
    EXPECT_TRUE(first.rankIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(first.labelMyRank->GetGameObject().ActiveSelf());
    auto& second = open(1);
    EXPECT_FALSE(second.rankIcon->GetGameObject().ActiveSelf()) << "no badge for the second place";
    EXPECT_TRUE(second.labelMyRank->GetGameObject().ActiveSelf());
    EXPECT_EQ(Text(second.labelMyRank, "rank"), "2");
    EXPECT_EQ(Text(second.labelTop, "top"), "3");

    // One granted item gives one view, the one the collect below starts from.
    ASSERT_EQ(second.itemOrBonusPackView->ItemOrBonusViews().size(), 1U);
    // Checked at 0 first, so the 1 after the collect can be put down to the delivery pop-up.
    ASSERT_EQ(effects.BarBlockCounter(), 0);
    second.CollectRewards();
    EXPECT_EQ(effects.BarBlockCounter(), 1) << "the prize's delivery pop-up holds the bars";
    viewContext.effects = nullptr;
}

TEST_F(MiniTournamentViewsTest, TheIntroNamesTheTokensTheStandingsNeedAndSlidesItsRulesInAndOut) {
    StartMini([](ItemList& list) { Mini(list, 3); });
    Table({{1, 40}, {kMe, 3}});
    GameObject* object = Engine::Templates::Instantiate("Varko/MiniTournament/IntroScreen");
    auto* intro = object->GetComponentInChildren<MiniTournamentIntroScreen>(true);
    std::string score;
    // Attached before the first frame, so the score the intro sends out at its start is caught.
    intro->updateScore.AddListener([&](const std::string& text) { score = text; });
    Run(0.1);
    // This is the record's "min" of 5, not the player's score of 3, which goes out through
    // updateScore.
    EXPECT_EQ(Text(intro->minTokensToJoinLabel, "text"), "5");
    EXPECT_EQ(score, "3");
    EXPECT_EQ(Text(object->Find("Score")->GetComponent<Varko::Framework::TextFormatEntity>(), "text"), "3") << "the copy's own label";
    auto* rules = object->GetComponentInChildren<MiniTournamentRulesPopup>(true);
    GameObject* panel = &rules->animator->GetGameObject();
    EXPECT_TRUE(GroupHidden(panel)) << "the rules wait for their button";
    rules->Show();
    // The parameter changes within the call, but the panel's visibility follows the animator and
    // needs frames, hence the Run before looking at the group.
    EXPECT_TRUE(rules->animator->GetBool("active"));
    Run(0.1);
    EXPECT_TRUE(GroupShown(panel));
    rules->Hide();
    EXPECT_FALSE(rules->animator->GetBool("active"));
    Run(0.1);
    EXPECT_TRUE(GroupHidden(panel));
    // Goes through the real button, so its wiring in the template is tested together with the
    // MarkRead it leads to.
    ASSERT_TRUE(object->Find("ButtonClose")->GetComponent<Engine::Button>()->Click());
    EXPECT_EQ(SentActions().back(), (SentAction{9, static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::MarkRead), 0}))
        << "closing the intro marks it done";
}

TEST_F(MiniTournamentViewsTest, TheProgressRewardsChestTakesItsRewardsSkinOpensIdlesAndGoesAsTheWindowHides) {
    const std::vector<BrisenKovald::Server::ItemOrBonus> granted{
        BrisenKovald::Server::ItemOrBonus(BrisenKovald::Server::ItemUnit::FromCount(ItemType::coins, std::nullopt, 2000), std::nullopt)};
    // Init has to come before the first frame, in which the chest takes its skin and starts its
    // opening animation.
    const auto open = [&](std::int32_t index, std::int32_t total) -> MiniTournamentProgressRewardScreen& {
        GameObject* object = Engine::Templates::Instantiate("Varko/MiniTournament/ProgressRewardScreen");
        auto* screen = object->GetComponentInChildren<MiniTournamentProgressRewardScreen>(true);
        screen->Init(granted, index, total);
        Run(0.05);
        return *screen;
    };
    // Looks up the entry on track 0 afresh at each call, because the entry is replaced when the
    // next animation starts.
    const auto current = [](const MiniTournamentProgressRewardScreen& screen) -> const Engine::TrackEntry& {
        return *screen.chestSkeleton->GetAnimationState()->GetCurrent(0);
    };
    // With four skins the position is 4 - total + index, held within 0 to 3. Reward 0 of 2 gives
    // 2, so "chest_3"; 0 of 6 gives -2, raised to 0, so "chest_1"; 0 of 0 gives 4, lowered to 3,
    // so "chest_4".
    struct Case {
        std::int32_t index, total;
        const char* skin;
    };
    // The template's chest has four skins: the last skins belong to the last rewards.
    for (const Case c : {Case{0, 2, "chest_3"}, Case{1, 2, "chest_4"}, Case{0, 6, "chest_1"}, Case{5, 6, "chest_4"},
                         Case{0, 0, "chest_4"} /* no reward table yet: not past the skins */}) {
        auto& screen = open(c.index, c.total);
        ASSERT_NE(screen.chestSkeleton->GetSkeleton(), nullptr) << "the copy's own chest";
        EXPECT_EQ(screen.chestSkeleton->GetSkeleton()->Skin(), c.skin) << c.index << " of " << c.total;
        // Closes the window of this case, so the next one does not open beside it.
        Engine::Object::Destroy(&screen.GetGameObject());
    }

    auto& screen = open(1, 3);
    ASSERT_EQ(screen.itemOrBonusPackView->ItemOrBonusViews().size(), 1U) << "the notification's rewards";
    // The opening plays once; after the further 0.6 seconds it has finished and the looping idle
    // has taken over.
    EXPECT_EQ(current(screen).Animation().name, "open");
    EXPECT_FALSE(current(screen).Loop());
    Run(0.6);
    EXPECT_EQ(current(screen).Animation().name, "idle");
    EXPECT_TRUE(current(screen).Loop());

    // The reference in screen dangles once the window is destroyed, so the last check goes through
    // this Ref.
    const Engine::Ref<MiniTournamentProgressRewardScreen> window(&screen);
    ASSERT_TRUE(screen.GetGameObject().Find("ButtonClose")->GetComponent<Engine::Button>()->Click());
    // Long enough for the hide to begin and short enough that the window still exists to be read;
    // the next 0.5 seconds finish it.
    Run(0.1);
    EXPECT_EQ(current(screen).Animation().name, "disappear") << "the hide animation takes the chest away";
    EXPECT_FALSE(current(screen).Loop());
    Run(0.5);
    EXPECT_EQ(window.Get(), nullptr) << "closed by its button";
}

}  // namespace
}  // namespace VarkoTest
