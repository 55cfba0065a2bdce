// The competition's windows and top screen over the manager: the offer's text, the result's claim,
// the top rows and the screen that leaves when the race stops.

#include <gtest/gtest.h>

#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/competition/view/CompetitionPlayerWidget.h"
#include "challenges/competition/view/CompetitionTemplates.h"
#include "challenges/competition/view/CompetitionTopScreen.h"
#include "challenges/competition/view/CompetitionWindows.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "engine/ui/Image.h"
#include "widgets/packs/ItemOrBonusPackView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/challenges/competition/CompetitionFixture.h"

namespace VarkoTest {
namespace {

using Varko::Competition::View::CompetitionOffer;
using Varko::Competition::View::CompetitionPlayerWidget;
using Varko::Competition::View::CompetitionResult;
using Varko::Competition::View::CompetitionTemplates;
using Varko::Competition::View::CompetitionTopScreen;

class CompetitionViewsTest : public CompetitionTest {
protected:
    template <typename T>
    T& Make(const char* path) {
        Engine::GameObject* object = Engine::Object::Instantiate(*Engine::Templates::Find(path));
        return *object->GetComponent<T>();
    }

    static Varko::Framework::TextFormatItem Item(Varko::Framework::TextFormatEntity& label, const char* id) {
        std::vector<Varko::Framework::TextFormatItem> items;
        label.GetFormatItems(items);
        for (const auto& item : items) {
            if (item.id == id) return item;
        }
        return {};
    }
};

TEST_F(CompetitionViewsTest, EarlyInTheRaceTheOfferShowsTheStartTextWhateverTheTeam) {
    StartCompetition(R"({"competition": {"offerStartMaxScore": 100}})");
    SendCompetition({30, 40}, 0, 0);
    auto& offer = Make<CompetitionOffer>(CompetitionTemplates::OfferPopUp);
    offer.Show();
    EXPECT_EQ(Item(*offer.text.Get(), "text").strval, offer.startTextId);

    SendCompetition({80, 40}, 0, 0);
    offer.Show();
    EXPECT_EQ(Item(*offer.text.Get(), "text").strval, offer.winingTextId);
    SendCompetition({80, 40}, 0, 1);
    offer.Show();
    EXPECT_EQ(Item(*offer.text.Get(), "text").strval, offer.losingTextId);
}

TEST_F(CompetitionViewsTest, AResultWithoutRewardsShowsSoAndStillClaims) {
    StartCompetition();
    SendCup({10, 30}, 0);
    auto& result = Make<CompetitionResult>(CompetitionTemplates::LosePopUp);
    result.Show();
    EXPECT_TRUE(result.noReward.Get()->ActiveSelf());
    EXPECT_FALSE(result.itemOrBonusPackView.Get()->GetGameObject().ActiveSelf());
    result.OnClick();
    EXPECT_EQ(SentActions().back(), (SentAction{kCup, static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::Collect), 0}));
}

TEST_F(CompetitionViewsTest, TopRowsShowThePlaceFromOneAndTheOwnRowInItsLabel) {
    StartCompetition();
    auto& screen = Make<CompetitionTopScreen>(CompetitionTemplates::TopScreen);
    auto* row = screen.scroll.Get()->item.Get()->GetComponent<CompetitionPlayerWidget>();
    ASSERT_NE(row, nullptr);
    row->rankSprites = {Engine::Sprite::Create("gold", 1, 1), Engine::Sprite::Create("silver", 1, 1), Engine::Sprite::Create("bronze", 1, 1)};

    row->Set({myId, 5, 250});
    EXPECT_TRUE(row->labelMyRank.Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row->labelPlayerRank.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Item(*row->labelMyRank.Get(), "rank").numval1, 251);
    EXPECT_EQ(row->rankIcon.Get()->GetColor().a, 0.0F) << "no sprite for place 251";

    row->Set({77, 90, 2});
    EXPECT_TRUE(row->labelPlayerRank.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(row->rankIcon.Get()->GetSprite()->name, "bronze");
    EXPECT_EQ(row->rankIcon.Get()->GetColor().a, 1.0F);
    row->Set({78, 80, 3});
    EXPECT_EQ(row->rankIcon.Get()->GetSprite()->name, "bronze") << "row 4 keeps the sprite, transparent";
    EXPECT_EQ(row->rankIcon.Get()->GetColor().a, 0.0F);
}

TEST_F(CompetitionViewsTest, TheTopScreenGoesBackWhenTheCompetitionStops) {
    StartCompetition();
    ActivateChallenge();
    SendHistory({});
    SendCompetition({10, 20});
    ASSERT_TRUE(competition->IsActive());
    Engine::GameObject* screen = competition->ShowTop();
    ASSERT_NE(screen, nullptr);
    auto* view = screen->GetComponent<CompetitionTopScreen>();
    ASSERT_NE(view, nullptr);
    view->OnStateChanged();
    EXPECT_EQ(viewContext.navigatedBack, 0) << "still active";
    RemoveItem(kCompetition);
    view->OnStateChanged();
    EXPECT_EQ(viewContext.navigatedBack, 1);
    EXPECT_EQ(CompetitionTopScreen::GetVisibleUserIds(std::vector<Varko::Features::CompetitionPlayerInfo>(12)).size(), 10u);
}

}  // namespace
}  // namespace VarkoTest
