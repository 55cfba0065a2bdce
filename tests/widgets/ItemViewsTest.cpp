/*
 * Gives rewards to item and bonus views and checks which sub-view appears, what its labels and
 * icon show and when it repaints. The combined view picks a sub-view by the kind of reward and
 * keeps earlier ones parked for reuse; the unit and bonus views then turn count, factor and
 * duration into text. The smaller fixtures build those views directly, set their values and call
 * UpdateState to paint without waiting for a frame.
 */
#include <gtest/gtest.h>

#include "widgets/items/BonusValueTicker.h"
#include "widgets/items/BonusView.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/items/ItemSpriteContainer.h"
#include "widgets/items/ItemUnitView.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "tests/widgets/ItemTestSupport.h"
#include "tests/widgets/WidgetTestFixture.h"

namespace {

using namespace Varko::Framework::Inventory;
using BrisenKovald::Enums::BonusType;
using BrisenKovald::Enums::ItemType;
using VarkoTest::Bonus;
using VarkoTest::Unit;

// Counts the view's state updates, so a test can tell a repaint from a call that changed nothing.
// The templates are in place before the first reward is set.
class ItemOrBonusViewTest : public VarkoTest::WidgetTest {
protected:
    ItemOrBonusViewTest() {
        view = Engine::GameObject::Create("Reward")->AddComponent<ItemOrBonusView>();
        VarkoTest::FillTemplates(*view);
        view->stateUpdated().Subscribe([this](const ItemOrBonusPtr&) { ++repaints; });
    }
    // Valid only while an item with a template is shown; for a bonus there is no unit view to read
    // from.
    std::string CountText() const { return view->ItemUnitViewOrNull()->countText->Text(); }

    ItemOrBonusView* view = nullptr;
    int repaints = 0;
};

TEST_F(ItemOrBonusViewTest, SameObjectDoesNotRepaintAnEqualCopyDoes) {
    // Held in a variable so that both calls pass the very same object. The view compares pointers,
    // not contents: an equal reward built anew repaints.
    auto coins = Unit(ItemType::coins, 100);
    view->SetItemOrBonus(coins);
    view->SetItemOrBonus(coins);
    EXPECT_EQ(repaints, 1);
    view->SetItemOrBonus(Unit(ItemType::coins, 100));
    EXPECT_EQ(repaints, 2);
    EXPECT_EQ(CountText(), "100");
}

TEST_F(ItemOrBonusViewTest, CoinsSwitchedToEnergyParkTheSubViewAndReuseItOnReturn) {
    // With the sign off, the labels can be compared as plain digits.
    view->showSign = false;
    view->SetItemOrBonus(Unit(ItemType::coins, 100));
    ItemUnitView* coinsView = view->ItemUnitViewOrNull();
    ASSERT_NE(coinsView, nullptr);
    EXPECT_EQ(coinsView->GetGameObject().Name(), "coins");

    view->SetItemOrBonus(Unit(ItemType::energy, 5));
    ItemUnitView* energyView = view->ItemUnitViewOrNull();
    ASSERT_NE(energyView, nullptr);
    EXPECT_NE(energyView, coinsView);
    // The coins sub-view is switched off but stays a child of the view, ready for the next coins.
    EXPECT_FALSE(coinsView->GetGameObject().ActiveSelf());
    EXPECT_EQ(coinsView->GetGameObject().Parent(), &view->GetGameObject());
    EXPECT_EQ(CountText(), "5");

    view->SetItemOrBonus(Unit(ItemType::coins, 300));
    EXPECT_EQ(view->ItemUnitViewOrNull(), coinsView);
    EXPECT_TRUE(coinsView->GetGameObject().ActiveSelf());
    EXPECT_FALSE(energyView->GetGameObject().ActiveSelf());
    EXPECT_EQ(CountText(), "300");
    // Coins, energy and coins again leave two children; a third would mean that a new sub-view was
    // made instead of reusing the parked one.
    EXPECT_EQ(view->GetGameObject().ChildCount(), 2u);
}

TEST_F(ItemOrBonusViewTest, BonusSwitchesToTheBonusSubViewAndBackWithoutLeftovers) {
    view->SetItemOrBonus(Unit(ItemType::coins, 100));
    view->SetItemOrBonus(Bonus(BonusType::Premium, 3600, 2));
    EXPECT_EQ(view->ItemUnitViewOrNull(), nullptr);
    ASSERT_NE(view->BonusViewOrNull(), nullptr);
    // For a bonus, Count gives the duration in seconds, 3600 here, and not the factor.
    EXPECT_EQ(view->Count(), 3600);
    // The literal is split because a hex escape takes in all hex digits that follow, so the 2
    // would become part of it. The two bytes are the multiplication sign in UTF-8.
    EXPECT_EQ(view->BonusViewOrNull()->factorText->Text(), "\xC3\x97" "2");
    EXPECT_NE(view->IconTransformOrNull(), nullptr);
}

TEST_F(ItemOrBonusViewTest, MissingTemplateIsLoggedAndShowsNothing) {
    // The shared templates have no row for cards. The view logs one error and stays empty, so
    // callers must expect null sub-views and icons.
    view->SetItemOrBonus(Unit(ItemType::cards, 3));
    EXPECT_EQ(view->ItemUnitViewOrNull(), nullptr);
    EXPECT_EQ(view->IconTransformOrNull(), nullptr);
    EXPECT_EQ(Errors(), 1u);
}

TEST_F(ItemOrBonusViewTest, FixedSubViewWithoutTemplatesShowsEveryItemAndZeroForABonus) {
    auto* fixed = Engine::GameObject::Create("Fixed");
    auto* unitView = Engine::GameObject::Create("Unit", fixed)->AddComponent<ItemUnitView>();
    auto* fixedView = fixed->AddComponent<ItemOrBonusView>();
    // A sub-view set by hand, with no template lists, serves all item types: coins and energy
    // repaint the same object.
    fixedView->itemUnitView = unitView;
    fixedView->SetItemOrBonus(Unit(ItemType::coins, 10));
    EXPECT_EQ(unitView->ItemType(), ItemType::coins);
    fixedView->SetItemOrBonus(Unit(ItemType::energy, 3));
    EXPECT_EQ(fixedView->ItemUnitViewOrNull(), unitView);
    EXPECT_EQ(unitView->ItemType(), ItemType::energy);
    EXPECT_EQ(unitView->ItemCount(), 3);
    // The fixed sub-view cannot show a bonus, so it is reset to type 0 and count 0 instead of
    // keeping the three energy from before.
    fixedView->SetItemOrBonus(Bonus(BonusType::Premium, 60, 1));
    EXPECT_EQ(unitView->ItemPackedType(), 0);
    EXPECT_EQ(unitView->ItemCount(), 0);
    EXPECT_EQ(fixedView->Count(), 0);
}

class ItemUnitViewTest : public VarkoTest::WidgetTest {
protected:
    ItemUnitViewTest() {
        auto* object = Engine::GameObject::Create("Unit");
        // The object stays inactive until its icon, sprite and label are in place, so the view
        // first becomes active on a finished hierarchy.
        object->SetActive(false);
        auto* icon = Engine::GameObject::Create("Icon", object);
        image = icon->AddComponent<Engine::Image>();
        image->SetSprite(defaultSprite);
        label = Engine::GameObject::Create("Count", object)->AddComponent<Engine::RichTextLabel>();
        view = object->AddComponent<ItemUnitView>();
        view->countText = label;
        object->SetActive(true);
    }
    // Initialized before the constructor's body runs, which puts it on the icon as the sprite to
    // fall back to.
    Engine::SpritePtr defaultSprite = Engine::Sprite::Create("default", 10, 10);
    Engine::Image* image = nullptr;
    Engine::RichTextLabel* label = nullptr;
    ItemUnitView* view = nullptr;
};

TEST_F(ItemUnitViewTest, CountLabelFollowsTheQuantityRules) {
    struct Case {
        std::int64_t count;
        bool hideForOne;
        bool always;
        bool sign;
        const char* text;
        bool shown;
    };
    // A single unit is hidden if asked, unless the quantity must always show; a zero is hidden
    // even with all flags off; the sign option puts a plus in front. The text is written even when
    // the label is hidden.
    const Case cases[] = {
        {1, true, false, false, "1", false}, {1, true, true, false, "1", true}, {0, false, false, false, "0", false},
        {5, false, false, true, "+5", true}, {1, false, false, true, "+1", true},
    };
    for (const auto& c : cases) {
        view->hideQuantityForOne = c.hideForOne;
        view->alwaysShowQuantity = c.always;
        view->SetShowSign(c.sign);
        view->SetItemCount(c.count);
        // The first two flags are plain fields, so the view gets no notice of a change. The first
        // two cases both have the count 1, and without this call the second could keep the first
        // one's paint.
        view->InvalidateState();
        view->UpdateState();
        EXPECT_EQ(label->Text(), c.text) << c.count;
        EXPECT_EQ(label->Enabled(), c.shown) << c.count << c.hideForOne << c.always;
    }
}

TEST_F(ItemUnitViewTest, SubIndexedTypeWithoutItsOwnRowShowsTheDefaultSprite) {
    auto sprites = std::make_shared<ItemSpriteContainer>();
    auto plain = std::make_shared<PackedTypeSprite>();
    plain->SetId(Varko::Core::PackedType::Pack(ItemType::coins));
    plain->sprite = Engine::Sprite::Create("coins", 10, 10);
    sprites->items.push_back(plain);
    view->itemSprites = sprites;
    view->SetItemPackedType(Varko::Core::PackedType::Pack(ItemType::coins));
    view->UpdateState();
    EXPECT_EQ(image->GetSprite(), plain->sprite);
    // Sub-index 2 makes a different packed id, and the lookup does not fall back to the row for
    // plain coins: the icon returns to the sprite it started with.
    view->SetItemPackedType(Varko::Core::PackedType::Pack(ItemType::coins, 2));
    view->UpdateState();
    EXPECT_EQ(image->GetSprite(), defaultSprite);
    EXPECT_EQ(view->IconTransformOrNull(), &image->GetGameObject());
}

class BonusViewTest : public VarkoTest::WidgetTest {
protected:
    BonusViewTest() {
        auto* object = Engine::GameObject::Create("Bonus");
        factor = Engine::GameObject::Create("Factor", object)->AddComponent<Engine::RichTextLabel>();
        duration = Engine::GameObject::Create("Duration", object)->AddComponent<Engine::RichTextLabel>();
        // A marker text: it survives only if the view never writes to the factor label.
        factor->SetText("unchanged");
        view = object->AddComponent<BonusView>();
        view->factorText = factor;
        view->durationText = duration;
        view->showFactor = true;
        view->showDuration = true;
    }
    Engine::RichTextLabel* factor = nullptr;
    Engine::RichTextLabel* duration = nullptr;
    BonusView* view = nullptr;
};

TEST_F(BonusViewTest, FactorModesWriteTheirForms) {
    struct Case {
        BonusFactorMode mode;
        float value;
        const char* text;
    };
    // The None case must come first, because the marker text is gone once another mode has
    // written. Percent multiplies by 100 and puts the sign in front, so 0.25 reads %25, while
    // Count writes 1.5 as it is.
    const Case cases[] = {
        {BonusFactorMode::None, 3.0F, "unchanged"},
        {BonusFactorMode::Percent, 0.25F, "%25"},
        {BonusFactorMode::Normal, 2.0F, "\xC3\x97" "2"},
        {BonusFactorMode::Count, 1.5F, "1.5"},
    };
    for (const auto& c : cases) {
        view->factorMode = c.mode;
        view->SetFactor(c.value);
        view->SetDuration(3600);
        view->UpdateState();
        EXPECT_EQ(factor->Text(), c.text) << static_cast<int>(c.mode);
        // The wording of the duration is left open; it must only not be empty.
        EXPECT_FALSE(duration->Text().empty());
    }
}

TEST_F(BonusViewTest, ViewNeverGivenValuesShowsEmptyTexts) {
    for (const auto mode : {BonusFactorMode::Normal, BonusFactorMode::Count, BonusFactorMode::Percent}) {
        view->factorMode = mode;
        Step();
        // Switching off and on gives the view another chance to paint. Values never set must still
        // read as empty, not as zero, and the marker text must be gone.
        view->GetGameObject().SetActive(false);
        view->GetGameObject().SetActive(true);
        Step();
        EXPECT_EQ(factor->Text(), "") << static_cast<int>(mode);
        EXPECT_EQ(duration->Text(), "");
    }
}

TEST_F(ItemOrBonusViewTest, BonusValueTickerCountsTheShownDuration) {
    view->SetItemOrBonus(Bonus(BonusType::Premium, 100, 2));
    // The ticker is given no reference to the view, so it has to find it on the object they share.
    auto* ticker = view->GetGameObject().AddComponent<Varko::Util::UI::BonusValueTicker>();
    ticker->SetCount(100);
    ticker->AnimateCount(200, 1.0F);
    // Half of the one-second run from 100 to 200 gives 150; the next step ends at 1.1 s, past the
    // end, and the count stays at 200.
    Step(0.5);
    EXPECT_EQ(view->Count(), 150);
    Step(0.6);
    EXPECT_EQ(view->Count(), 200);
}

}  // namespace
