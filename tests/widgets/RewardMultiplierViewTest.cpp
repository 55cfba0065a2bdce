// The multiplier badge: its look through the animator's "Visibility", its factor shown above 1.

#include <gtest/gtest.h>

#include "assets/text/TextFormatEntity.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "tests/widgets/WidgetTestFixture.h"
#include "widgets/effects/RewardMultiplierView.h"

namespace {

using Varko::Effects::RewardMultiplierView;

class RewardMultiplierViewTest : public VarkoTest::WidgetTest {
protected:
    RewardMultiplierView& Make() {
        Engine::GameObject* badge = Engine::GameObject::Create("Multiplier");
        auto controller = Engine::AnimatorController::Create("Badge");
        controller->AddParameter("Visibility", Engine::AnimatorControllerParameterType::Bool);
        animator = badge->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        auto* view = badge->AddComponent<RewardMultiplierView>();
        view->animator = animator;
        bet = Engine::GameObject::Create("Bet", badge);
        view->betObject = bet;
        text = bet->AddComponent<Varko::Framework::TextFormatEntity>();
        view->betTextFormat = text;
        return *view;
    }
    [[nodiscard]] std::string Count() const {
        for (const auto& item : text->GetFormatItems()) {
            if (item.id == "count") return item.ToString();
        }
        return {};
    }

    Engine::Animator* animator = nullptr;
    Engine::GameObject* bet = nullptr;
    Varko::Framework::TextFormatEntity* text = nullptr;
};

// A factor of 1 or less shows the badge without its factor; above 1 the factor follows at the
// next update, and hiding keeps the factor for the next show.
TEST_F(RewardMultiplierViewTest, ShowsTheBadgeAndItsFactorOnlyAboveOne) {
    struct Case {
        std::int32_t factor;
        bool betShown;
    };
    for (const Case c : {Case{1, false}, Case{0, false}, Case{5, true}}) {
        SCOPED_TRACE(c.factor);
        RewardMultiplierView& view = Make();
        view.Show(c.factor);
        EXPECT_TRUE(view.Visibility());
        EXPECT_TRUE(animator->GetBool("Visibility"));
        Step();
        EXPECT_EQ(bet->ActiveSelf(), c.betShown);
        EXPECT_EQ(Count(), std::to_string(c.factor));
        view.Hide();
        EXPECT_FALSE(animator->GetBool("Visibility"));
        EXPECT_EQ(view.Multiplier(), c.factor);
    }
}

// Re-enabled, the badge puts its stored visibility back on an animator that was reset meanwhile.
TEST_F(RewardMultiplierViewTest, AnEnableAppliesTheStoredVisibilityAgain) {
    RewardMultiplierView& view = Make();
    view.Show(3);
    view.GetGameObject().SetActive(false);
    animator->SetBool("Visibility", false);
    view.GetGameObject().SetActive(true);
    EXPECT_TRUE(animator->GetBool("Visibility"));
    EXPECT_TRUE(bet->ActiveSelf());
}

}  // namespace
