// The HUD's challenge badges, the challenge's play offer and its over pop-up over a scripted module.

#include <gtest/gtest.h>

#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "engine/animation/Animator.h"
#include "challenges/challenge/views/ChallengeBadge.h"
#include "challenges/challenge/views/ChallengeBadgesContainer.h"
#include "challenges/challenge/views/ChallengeBonusView.h"
#include "challenges/challenge/views/ChallengeOver.h"
#include "challenges/challenge/views/ChallengePlayOffer.h"
#include "challenges/challenge/views/ChallengePopUps.h"
#include "challenges/challenge/views/ChallengeRewardScreen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/items/ItemSpriteContainer.h"
#include "tests/challenges/challenge/ChallengeViewsFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemType;
using BrisenKovald::Server::BonusDesc;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;
using Varko::Challenge::ChallengeTemplates;
using Varko::Challenge::View::ChallengeBadge;
using Varko::Challenge::View::ChallengeBadgesContainer;
using Varko::Challenge::View::ChallengeOver;
using Varko::Challenge::View::ChallengePlayOffer;
using Varko::Challenge::View::ChallengePopUps;
using Varko::Challenge::View::ChallengeRewardScreen;
using Varko::Features::ChallengeId;
using Varko::Features::ChallengeRewardRow;

// Fills the item half and leaves the bonus half empty, so a cell made here holds an item and no
// bonus.
ItemOrBonus Items(ItemType type, std::int64_t count) { return {ItemUnit::FromCount(type, std::nullopt, count), std::nullopt}; }

class ChallengeBadgesAndOffersTest : public ChallengeViewsTest {
protected:
    // A badge comes by itself only for a style whose bundle counts as loaded, and this set holds
    // those styles. Without the entry the container would start with no badges.
    ChallengeBadgesAndOffersTest() { challenges.badgeStyles.insert(kStyle); }

    /// Rows whose regular and battle-pass cells hold the given rewards.
    void Table(std::int32_t value, const std::vector<ItemOrBonus>& regular, const std::vector<ItemOrBonus>& extended) {
        // The longer list sets the number of rows, and the shorter one leaves the rest of its
        // column unset. One regular and two battle-pass rewards give rows 0 and 1, with no regular
        // reward in row 1.
        std::vector<ChallengeRewardRow> rows(std::max(regular.size(), extended.size()));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].Index = static_cast<std::int32_t>(i);
            if (i < regular.size()) rows[i].Regular.ItemOrBonus = regular[i];
            if (i < extended.size()) rows[i].Extended.ItemOrBonus = extended[i];
        }
        challenges.tables[value] = rows;
    }
    // Badges for the challenges entered so far exist on return, without a frame, so tests call
    // Enter and adjust the infos first.
    ChallengeBadgesContainer& Container() {
        Engine::GameObject* object = Engine::GameObject::Create("Badges");
        ChallengeTemplates::BuildBadgesContainer(*object);
        return *object->GetComponent<ChallengeBadgesContainer>();
    }
    // Asks the timer for its format items instead of reading drawn text. An empty result means
    // that no item had the id "timer".
    static std::string TimerText(ChallengeBadge& badge) {
        std::vector<Varko::Framework::TextFormatItem> items;
        badge.timer.Get()->GetFormatItems(items);
        for (const auto& item : items) {
            if (item.id == "timer") return item.strval;
        }
        return {};
    }
    template <typename T>
    T& Window(std::string_view asset) {
        // Copies the template of the style under test. The component is dereferenced unchecked, so
        // T has to be the one the named template carries. The reference holds until the window is
        // destroyed.
        Engine::GameObject& object =
            Varko::Core::PopUpFactory::Instantiate(ChallengePopUps::StyleTemplate(factory, challenges, kStyle, asset));
        return *object.GetComponent<T>();
    }
};

TEST_F(ChallengeBadgesAndOffersTest, BadgesFollowTheStatusAndAskForAttentionUntilPlayed) {
    Enter(7);  // active, never played
    Enter(8);
    challenges.infos[8].Disabled = true;  // locked: no badge
    Enter(9);
    challenges.infos[9].Active = false;
    challenges.infos[9].Disabled = true;  // ended
    ChallengeBadgesContainer& container = Container();

    // Disabled alone does not decide: 8 is disabled but still active and gets no badge, while 9 is
    // disabled and no longer active and gets one with the ended text.
    ASSERT_NE(container.GetBadgeByAspectOrNull(ChallengeId(7)), nullptr);
    EXPECT_EQ(container.GetBadgeByAspectOrNull(ChallengeId(8)), nullptr);
    ChallengeBadge* ended = container.GetBadgeByAspectOrNull(ChallengeId(9));
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(TimerText(*ended), ChallengeBadge::ENDED_TEXT_ID);
    auto attention = [](ChallengeBadge& badge) { return badge.GetGameObject().GetComponent<Engine::Animator>()->GetBool("Attention"); };
    EXPECT_TRUE(attention(*ended));
    EXPECT_TRUE(attention(*container.GetBadgeByAspectOrNull(ChallengeId(7))));

    // Played and not idle beyond the threshold: no attention.
    challenges.locationInfos[7].Tokens = 5;
    container.UpdateChallengeBadge(ChallengeId(7));
    EXPECT_FALSE(attention(*container.GetBadgeByAspectOrNull(ChallengeId(7))));

    // The module reports the removal; a badge whose bundle is not loaded comes when it is.
    container.RemoveChallengeBadge(ChallengeId(9));
    EXPECT_EQ(container.GetBadgeByAspectOrNull(ChallengeId(9)), nullptr);
    // Now no bundle counts as loaded. UpdateView passes over challenge 10, but
    // UpdateChallengeBadge, the call for a bundle that has arrived, makes the badge without
    // looking for the style in this set.
    challenges.badgeStyles.clear();
    Enter(10);
    container.UpdateView();
    EXPECT_EQ(container.GetBadgeByAspectOrNull(ChallengeId(10)), nullptr);
    container.UpdateChallengeBadge(ChallengeId(10));
    EXPECT_NE(container.GetBadgeByAspectOrNull(ChallengeId(10)), nullptr);
}

TEST_F(ChallengeBadgesAndOffersTest, ABadgeTapEntersTheLocationOnlyWhileNothingNavigatesOrAnimates) {
    Enter(7);
    ChallengeBadge* badge = Container().GetBadgeByAspectOrNull(ChallengeId(7));
    ASSERT_NE(badge, nullptr);
    // The two counters are raised one at a time, so each is shown to block the tap by itself.
    context.counters.SetValue(Varko::Core::CounterID::NumNavigationTasks, 1);
    badge->OnClick();
    context.counters.SetValue(Varko::Core::CounterID::NumNavigationTasks, 0);
    context.counters.SetValue(Varko::Core::CounterID::NumImportantAnimations, 1);
    badge->OnClick();
    EXPECT_TRUE(challenges.locations.empty());
    context.counters.SetValue(Varko::Core::CounterID::NumImportantAnimations, 0);
    badge->OnClick();
    // Exactly one entry: the two blocked taps were dropped, not kept for later.
    EXPECT_EQ(challenges.locations, std::vector<ChallengeId>{ChallengeId(7)});
}

TEST_F(ChallengeBadgesAndOffersTest, ABadgeWithoutItsTemplateIsLoggedAndTheOthersStillCome) {
    Enter(7);
    Enter(8);
    challenges.infos[8].Style = "unknown";
    // Makes the bundle of the unknown style count as loaded. Otherwise the badge would be skipped
    // before its template is looked up, and no error would be logged.
    challenges.badgeStyles.insert("unknown");
    ChallengeBadgesContainer& container = Container();
    EXPECT_NE(container.GetBadgeByAspectOrNull(ChallengeId(7)), nullptr);
    EXPECT_EQ(container.GetBadgeByAspectOrNull(ChallengeId(8)), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(ChallengeBadgesAndOffersTest, TheOverPopUpMergesTheBattlePassRewardsOfTheLevelsReached) {
    const ItemOrBonus bonus(std::nullopt, BonusDesc(BrisenKovald::Enums::BonusType::ShopFactor, 3600, 2.0F));
    const std::vector<ChallengeRewardRow> rows = [&] {
        // With four levels the coins of rows 0, 1 and 3 add up to 250 and the bonus stays an entry
        // of its own. The fifth row's 999 lies beyond the level.
        Table(7, {}, {Items(ItemType::coins, 100), Items(ItemType::coins, 100), bonus, Items(ItemType::coins, 50), Items(ItemType::coins, 999)});
        return challenges.tables[7];
    }();
    const std::vector<ItemOrBonus> merged = ChallengeOver::MergedBattlePassRewards(rows, 4);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].Item()->Num(), 250);
    EXPECT_TRUE(merged[1].IsBonus());
    // A level past the end takes in the fifth row, whose coins join the existing entry, so there
    // are still two.
    EXPECT_EQ(ChallengeOver::MergedBattlePassRewards(rows, 99).size(), 2u) << "at most the rows there are";

    Enter(7);
    struct Case {
        std::int32_t level;
        bool battlePass;
        std::size_t views;
    };
    // At level 3 the battle-pass block stays hidden, at level 4 it shows the two merged rewards,
    // and with the pass owned it is hidden at the same level.
    for (const Case& c : {Case{3, false, 0}, Case{4, false, 2}, Case{4, true, 0}}) {
        challenges.rewards[7].Level = c.level;
        challenges.rewards[7].BattlePass = c.battlePass;
        auto& over = Window<ChallengeOver>("Popups/ChallengeOver");
        Step();
        EXPECT_EQ(over.RewardViews().size(), c.views) << c.level << " " << c.battlePass;
        EXPECT_EQ(over.GetGameObject().Find("BattlePass")->ActiveSelf(), c.views != 0);
        // The frame after this carries out the destruction, so the next case opens its window with
        // the last one gone.
        Engine::Object::Destroy(&over.GetGameObject());
        Step();
    }
}

TEST_F(ChallengeBadgesAndOffersTest, ClosingTheOverPopUpWithRewardsWaitingOpensTheRewardScreenOnceQuiet) {
    Enter(7);
    Table(7, {Items(ItemType::coins, 100)}, {Items(ItemType::coins, 200)});
    auto& over = Window<ChallengeOver>("Popups/ChallengeOver");
    Step();
    over.OnCloseClicked();
    // One second in ten frames lets the window finish closing. The reward screen would come from a
    // queued action, hence the bump before looking for it.
    Step(0.1, 10);
    queue.Bump();
    EXPECT_EQ(Find<ChallengeRewardScreen>(), nullptr) << "nothing to claim: no reward screen";

    // The only change from the first round. The table held rewards then too, so it is this set and
    // not the table that decides whether the screen opens.
    challenges.claimable.insert(7);
    auto& again = Window<ChallengeOver>("Popups/ChallengeOver");
    Step();
    again.OnCloseClicked();
    Step(0.1, 10);
    queue.Bump();
    EXPECT_NE(Find<ChallengeRewardScreen>(), nullptr);
}

TEST_F(ChallengeBadgesAndOffersTest, ThePlayOfferShowsTheLargestAmountsAndEntersTheLocation) {
    Enter(7);
    // Amounts of one item are compared over both columns and not added up: gold bars show 50, the
    // largest of 5, 10, 20 and 50, rather than 85. Diamonds show 3, and the third view, whose item
    // has no reward in the table, shows 0.
    Table(7, {Items(ItemType::goldbar, 5), Items(ItemType::goldbar, 10), Items(ItemType::goldbar, 20), Items(ItemType::diamonds, 3)},
          {Items(ItemType::goldbar, 50)});
    auto& offer = Window<ChallengePlayOffer>("Popups/ChallengePlayOffer");
    offer.Init(ChallengeId(7));
    Step();
    const auto views = offer.RewardViews();
    ASSERT_EQ(views.size(), 3u);
    const std::vector<std::int64_t> counts{views[0]->ItemOrBonus()->Item()->Num(), views[1]->ItemOrBonus()->Item()->Num(),
                                           views[2]->ItemOrBonus()->Item()->Num()};
    EXPECT_EQ(counts, (std::vector<std::int64_t>{50, 3, 0}));

    offer.OnClick();  // no location record yet
    EXPECT_TRUE(challenges.locations.empty());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    // An empty record is enough, as the offer asks whether there is one and not what it holds.
    challenges.locationInfos[7] = {};
    offer.OnClick();
    EXPECT_EQ(challenges.locations, std::vector<ChallengeId>{ChallengeId(7)});
    EXPECT_TRUE(offer.Hiding());
}

TEST_F(ChallengeBadgesAndOffersTest, ABonusIconTakesTheArtOfTheChallengeThePlayerIsIn) {
    using BrisenKovald::Enums::BonusType;
    auto table = std::make_shared<Varko::Framework::Inventory::BonusSpriteContainer>();
    auto row = std::make_shared<Varko::Framework::Inventory::BonusSprite>();
    row->bonusType = BonusType::ScoresFactor;
    row->sprite = Engine::Sprite::Create("pirates_scores", 4, 4);
    table->items.push_back(row);
    // The table is filled in code and not loaded, so the callback that follows loading has to be
    // called by hand, after the last row is added.
    table->OnAfterDeserialize();
    // Stored under the path of the challenge's style, so the view can reach it only by way of the
    // challenge the player is in.
    bundles.assets[challenges.ChallengeAssetPath(kStyle, Varko::Challenge::View::ChallengeBonusView::BONUSES_ASSET)] = table;
    const Engine::SpritePtr fallback = Engine::Sprite::Create("default", 4, 4);

    struct Case {
        bool inChallenge;
        BonusType type;
        bool styled;
    };
    // One hit and two misses: the table has no row for ShopFactor, and outside a challenge there
    // is no style to take a table from.
    for (const Case& c : {Case{true, BonusType::ScoresFactor, true}, Case{true, BonusType::ShopFactor, false},
                          Case{false, BonusType::ScoresFactor, false}}) {
        challenges.current = c.inChallenge ? ChallengeId(7) : ChallengeId::Zero;
        if (c.inChallenge) Enter(7);
        Engine::GameObject* icon = Engine::GameObject::Create("Icon");
        // Kept inactive while it is wired up. The view picks its art on activation, so the images
        // and the bonus type must be set before SetActive(true).
        icon->SetActive(false);
        auto* view = icon->AddComponent<Varko::Challenge::View::ChallengeBonusView>();
        view->iconImage = icon->AddComponent<Engine::Image>();
        view->iconImage->SetSprite(fallback);
        view->iconSpriteRenderer = icon->AddComponent<Engine::SpriteRenderer>();
        view->bonusType = c.type;
        icon->SetActive(true);
        EXPECT_EQ(view->iconImage->GetSprite(), c.styled ? row->sprite : fallback) << static_cast<int>(c.type) << c.inChallenge;
        // This renderer starts without a sprite and the image with the fallback, so a miss shows
        // as no change in both.
        EXPECT_EQ(view->iconSpriteRenderer->GetSprite(), c.styled ? row->sprite : nullptr) << "only when found";
        Engine::Object::Destroy(icon);
    }
}

}  // namespace
}  // namespace VarkoTest
