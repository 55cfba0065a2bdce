/*
 * Checks when an icon's tooltip appears, what it says and when it closes. The fixture registers a
 * tooltip template with one description row for an item and one for a bonus, and each icon pairs a
 * view with a tooltip component that uses this template. A test sets a value on the view and reads
 * the result from the tooltip; taps then open and close it, with at most one open at a time.
 */
#include <gtest/gtest.h>

#include "assets/text/TextFormatEntity.h"
#include "widgets/WidgetContext.h"
#include "widgets/tooltips/ItemOrBonusToolTip.h"
#include "widgets/tooltips/ItemOrBonusToolTipView.h"
#include "core/types/PackedType.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "tests/widgets/ItemTestSupport.h"
#include "tests/widgets/WidgetTestFixture.h"

namespace {

using namespace Varko::Framework::Inventory;
using BrisenKovald::Enums::BonusType;
using BrisenKovald::Enums::ItemType;
using VarkoTest::Bonus;
using VarkoTest::Unit;

class ItemOrBonusToolTipTest : public VarkoTest::WidgetTest {
protected:
    ItemOrBonusToolTipTest() {
        auto* tip = Engine::Templates::Register("Assets/Tips/Tip.prefab", [](Engine::GameObject& root) {
            auto* text = root.AddComponent<Varko::Framework::TextFormatEntity>();
            auto controller = Engine::AnimatorController::Create("Tip");
            // Open reads this flag, so the controller has to declare it.
            controller->AddParameter("Enable", Engine::AnimatorControllerParameterType::Bool);
            controller->AddLayer("Base").AddState("Idle");
            root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
            root.AddComponent<Engine::Button>();
            auto* view = root.AddComponent<ItemOrBonusToolTipView>();
            view->text = text;
            // The key is packed from the type alone, which is why coins with a third argument of 2
            // finds no row further down.
            view->itemDesc = {{Varko::Core::PackedType::Pack(ItemType::coins), "coins.tip"}};
            view->bonusDesc = {{BonusType::Premium, "premium.tip"}};
        });
        tipTemplate = tip->GetComponent<ItemOrBonusToolTipView>();
    }

    std::pair<ItemOrBonusView*, ItemOrBonusToolTip*> MakeIcon() {
        auto* object = Engine::GameObject::Create("Icon");
        auto* view = object->AddComponent<ItemOrBonusView>();
        auto* tooltip = object->AddComponent<ItemOrBonusToolTip>();
        tooltip->tooltipTemplate = tipTemplate;
        return {view, tooltip};
    }

    static std::string Item(const ItemOrBonusToolTipView& tip, const char* id) {
        for (const auto& item : tip.text->GetFormatItems()) {
            if (item.id == id) return item.strval;
        }
        return "<none>";
    }
    // Both signs have to agree: the view's own state and the flag that drives its animator.
    static bool Open(ItemOrBonusToolTipView* tip) {
        return tip->IsOpen() && tip->GetComponent<Engine::Animator>()->GetBool("Enable");
    }

    ItemOrBonusToolTipView* tipTemplate = nullptr;
};

TEST_F(ItemOrBonusToolTipTest, RewardsWithoutTheirOwnRowShowNoTooltip) {
    auto [view, tooltip] = MakeIcon();
    view->SetItemOrBonus(Unit(ItemType::coins, 100));
    ItemOrBonusToolTipView* tip = tooltip->ViewOrNull();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->GetGameObject().ActiveSelf());
    EXPECT_EQ(Item(*tip, "text"), "coins.tip");
    // An item's tooltip carries a description but no factor; that belongs to bonuses.
    EXPECT_EQ(Item(*tip, "factor"), "<none>");

    // Three ways to have no row: coins with another sub value, an item type that is not listed,
    // and a bonus type that is not listed.
    for (const auto& value : {Unit(ItemType::coins, 100, 2), Unit(ItemType::energy, 1), Bonus(BonusType::ShopCost, 60, 1)}) {
        view->SetItemOrBonus(value);
        EXPECT_FALSE(tip->GetGameObject().ActiveSelf()) << value->ToString();
    }
    view->SetItemOrBonus(Unit(ItemType::coins, 5));
    // The tooltip was hidden, not dropped: the same view comes back as soon as the value has a row
    // again.
    EXPECT_EQ(tooltip->ViewOrNull(), tip);
    EXPECT_TRUE(tip->GetGameObject().ActiveSelf());
    // An empty value hides the tooltip just like one without a row.
    view->SetItemOrBonus(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(BrisenKovald::Server::ItemOrBonus::EMPTY));
    EXPECT_FALSE(tip->GetGameObject().ActiveSelf());
}

TEST_F(ItemOrBonusToolTipTest, BonusFillsFactorPercentsAndDuration) {
    auto [view, tooltip] = MakeIcon();
    view->SetItemOrBonus(Bonus(BonusType::Premium, 3600, 1.5F));
    ItemOrBonusToolTipView* tip = tooltip->ViewOrNull();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(Item(*tip, "factor"), localization.FormatNumber(1.5F));
    // The factor is also given as a percentage: 1.5 * 100 = 150.
    EXPECT_EQ(Item(*tip, "percents"), "150");
    // The bonus lasts 3600 seconds while the formatter is given milliseconds, hence 3'600'000.
    EXPECT_EQ(Item(*tip, "duration"), Varko::Framework::Widgets::FormatDDdHHhMMm(3'600'000, 1));
    // Without this check the comparison above would also pass if both sides were empty.
    EXPECT_FALSE(Item(*tip, "duration").empty());
}

TEST_F(ItemOrBonusToolTipTest, OnlyOneTooltipIsOpenAndATapOnAnOpenOneClosesIt) {
    auto [viewA, tooltipA] = MakeIcon();
    auto [viewB, tooltipB] = MakeIcon();
    viewA->SetItemOrBonus(Unit(ItemType::coins, 1));
    viewB->SetItemOrBonus(Unit(ItemType::coins, 2));
    ItemOrBonusToolTipView* a = tooltipA->ViewOrNull();
    ItemOrBonusToolTipView* b = tooltipB->ViewOrNull();
    Step();
    // One tap goes through the button and the later ones call OnClick directly; both have to lead
    // to the same result.
    a->GetComponent<Engine::Button>()->Click();
    EXPECT_TRUE(Open(a));
    // Opening the second tooltip closes the first without a tap on it.
    b->OnClick();
    EXPECT_FALSE(Open(a));
    EXPECT_TRUE(Open(b));
    b->OnClick();
    EXPECT_FALSE(Open(b));
    a->OnClick();
    // Nobody taps from here on. The tooltip is still open after 1.0 s and has closed by itself by
    // 2.6 s, so its display time must lie between the two.
    Step(1.0);
    EXPECT_TRUE(Open(a));
    Step(1.6);
    EXPECT_FALSE(Open(a));
}

}  // namespace
