/*
 * Hands lists of items and bonuses to the widgets that display them, steps the engine, then reads
 * back which entries are visible, reused or counting. PackViewTest builds a pack view whose
 * entries follow a sample object; views the pack no longer shows go to a pool and can be taken
 * back. When a list change is animated, the counter on a kept entry runs through a row of steps
 * from the old amount to the new one. ItemOrBonusCounterViewTest drives that counter alone, and
 * the last two tests cover lists whose views are fixed in advance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "widgets/items/ItemUnitView.h"
#include "widgets/packs/DeltaFX.h"
#include "widgets/packs/ItemOrBonusCounterPackView.h"
#include "widgets/packs/ItemOrBonusCounterView.h"
#include "widgets/packs/ItemOrBonusFixedListView.h"
#include "widgets/packs/ItemPackView.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "tests/widgets/ItemTestSupport.h"
#include "tests/widgets/WidgetTestFixture.h"

namespace {

using namespace Varko::Framework::Inventory;
using BrisenKovald::Enums::BonusType;
using BrisenKovald::Enums::ItemType;
using VarkoTest::Bonus;
using VarkoTest::Unit;

// Every call builds a new list object, so a test that needs the very same list twice has to keep
// the returned pointer. Null entries go in as they are.
ItemOrBonusPack Pack(std::vector<ItemOrBonusPtr> entries) {
    return std::make_shared<const std::vector<ItemOrBonusPtr>>(std::move(entries));
}

class PackViewTest : public VarkoTest::WidgetTest {
protected:
    PackViewTest() {
        auto* root = Engine::GameObject::Create("Pack");
        auto* sampleObject = Engine::GameObject::Create("Sample", root);
        // The sample is a pattern for entries, not an entry itself, so it stays inactive under the
        // pack's root.
        sampleObject->SetActive(false);
        auto* sample = sampleObject->AddComponent<ItemOrBonusView>();
        VarkoTest::FillTemplates(*sample);
        // View, counter and animator share one object because the tests reach the counter and the
        // animator through GetComponent on an entry.
        auto* counter = sampleObject->AddComponent<ItemOrBonusCounterView>();
        counter->itemOrBonusView = sample;
        auto controller = Engine::AnimatorController::Create("Entry");
        auto& layer = controller->AddLayer("Base");
        layer.AddState("Idle");
        // Both clips are long beside the 0.22 s that the animated test steps, so State still finds
        // "Effect" or "Appear" when it looks.
        for (const char* state : {"Appear", "Effect"}) layer.AddState(state, Engine::AnimationClip::Create(state, 10.0F));
        sampleObject->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);

        auto* deltaTemplate = Engine::Templates::Register("Assets/Fx/Delta.prefab", [](Engine::GameObject& object) {
            auto* text = object.AddComponent<Varko::Framework::TextFormatEntity>();
            // The animated test finds a DeltaFX below the kept entry and reads the written amount
            // through this link to the text.
            object.AddComponent<DeltaFX>()->text = text;
        });
        view = root->AddComponent<ItemOrBonusCounterPackView>();
        view->itemSample = sample;
        view->deltaFX = deltaTemplate->GetComponent<DeltaFX>();
    }

    static std::string State(ItemOrBonusView* entry) {
        return entry->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).name;
    }

    ItemOrBonusCounterPackView* view = nullptr;
};

TEST_F(PackViewTest, MissingEntriesAreSkippedAndTheSameListDoesNothing) {
    auto pack = Pack({Unit(ItemType::coins, 1), nullptr, Unit(ItemType::energy, 2)});
    view->SetPack(pack);
    Step();
    // A copy, so it still holds the first two views when later calls change the pack's own list.
    auto views = view->ItemOrBonusViews();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]->ItemType(), ItemType::coins);
    EXPECT_EQ(views[1]->ItemType(), ItemType::energy);
    // The list order must also reach the scene hierarchy: coins comes before energy among the
    // siblings, with no gap needed for the null between them.
    EXPECT_LT(views[0]->GetGameObject().SiblingIndex(), views[1]->GetGameObject().SiblingIndex());

    view->SetPack(pack);
    Step();
    EXPECT_EQ(view->ItemOrBonusViews(), views);
    // An empty pool shows that the second SetPack parked nothing, which a rebuild would have done.
    EXPECT_EQ(view->PooledCount(), 0u);
    // A plain rebuild parks every view and reuses the oldest parked one first.
    view->SetPack(Pack({Unit(ItemType::shield, 3)}));
    Step();
    ASSERT_EQ(view->ItemOrBonusViews().size(), 1u);
    EXPECT_EQ(view->ItemOrBonusViews()[0], views[0]);
    // Two views were parked and one was taken back for the shield, so 2 - 1 = 1 stays in the pool.
    EXPECT_EQ(view->PooledCount(), 1u);
}

TEST_F(PackViewTest, AnimatedChangeCountsTheKeptTypeAddsTheNewOneAndParksTheVanishedOne) {
    auto before = Pack({Unit(ItemType::coins, 100), Unit(ItemType::energy, 5)});
    view->SetPack(before);
    Step();
    const auto old = view->ItemOrBonusViews();
    ASSERT_EQ(old.size(), 2u);

    // Entries are matched by type: coins is in both lists and keeps its view, energy vanishes,
    // shield is new.
    view->Animate(Pack({Unit(ItemType::coins, 150), Unit(ItemType::shield, 1)}));
    // The step is kept short so that the checks below catch the counter in the middle of its run.
    Step(0.02);
    const auto now = view->ItemOrBonusViews();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[0], old[0]);
    // The shield does not take over the view that showed energy; that one is switched off and ends
    // up as the single pooled view.
    EXPECT_NE(now[1], old[1]);
    EXPECT_EQ(now[1]->ItemType(), ItemType::shield);
    EXPECT_FALSE(old[1]->GetGameObject().ActiveSelf());
    EXPECT_EQ(view->PooledCount(), 1u);

    auto* counter = now[0]->GetComponent<ItemOrBonusCounterView>();
    ASSERT_EQ(counter->Steps().size(), 10u);
    EXPECT_EQ(counter->Steps().front()->ItemCount(), 100);
    // Ten steps include both ends, which leaves nine gaps for the difference of 50, about 5.56
    // each. The second step is therefore 105.56 with its fraction dropped.
    EXPECT_EQ(counter->Steps()[1]->ItemCount(), 105);
    EXPECT_EQ(counter->Steps().back()->ItemCount(), 150);
    EXPECT_TRUE(counter->IsPlaying());
    EXPECT_LT(now[0]->ItemOrBonus()->ItemCount(), 150);

    auto* delta = now[0]->Container()->GetComponentInChildren<DeltaFX>();
    ASSERT_NE(delta, nullptr);
    const auto& items = delta->text->GetFormatItems();
    bool sawDelta = false;
    // The delta is the difference between the lists, 150 - 100 = 50, and may stand anywhere among
    // the format items.
    for (const auto& item : items) sawDelta |= item.id == "delta" && item.numval1 == 50;
    EXPECT_TRUE(sawDelta);

    // Now 0.22 s have passed since Animate and the count is over: the kept entry shows the full
    // 150 and is in "Effect", while the added one is in "Appear".
    Step(0.2);
    EXPECT_FALSE(counter->IsPlaying());
    EXPECT_EQ(now[0]->ItemOrBonus()->ItemCount(), 150);
    EXPECT_EQ(State(now[0]), "Effect");
    EXPECT_EQ(State(now[1]), "Appear");
}

TEST_F(PackViewTest, AnimateWithTheSameListRebuildsAndAnEmptyListParksEverything) {
    auto pack = Pack({Unit(ItemType::coins, 100)});
    view->SetPack(pack);
    Step();
    view->Animate(pack);
    Step();
    ASSERT_EQ(view->ItemOrBonusViews().size(), 1u);
    // The amount stays at 100, so the running counter is the sign that Animate acted on a list
    // which SetPack would have ignored.
    EXPECT_TRUE(view->ItemOrBonusViews()[0]->GetComponent<ItemOrBonusCounterView>()->IsPlaying());
    view->Animate(Pack({}));
    Step();
    EXPECT_TRUE(view->ItemOrBonusViews().empty());
    // One pooled view in total means the rebuild in between reused the first view and made no
    // second one.
    EXPECT_EQ(view->PooledCount(), 1u);
}

// Tests the counter with just a view beside it: no pack, pool or animator is involved.
class ItemOrBonusCounterViewTest : public VarkoTest::WidgetTest {
protected:
    ItemOrBonusCounterViewTest() {
        auto* object = Engine::GameObject::Create("Entry");
        shown = object->AddComponent<ItemOrBonusView>();
        counter = object->AddComponent<ItemOrBonusCounterView>();
        counter->itemOrBonusView = shown;
    }
    ItemOrBonusView* shown = nullptr;
    ItemOrBonusCounterView* counter = nullptr;
};

TEST_F(ItemOrBonusCounterViewTest, TargetOfAnotherTypeOrABonusIsRefused) {
    shown->SetItemOrBonus(Unit(ItemType::coins, 10));
    EXPECT_FALSE(counter->SetTarget(Unit(ItemType::energy, 20)));
    EXPECT_FALSE(counter->SetTarget(Bonus(BonusType::Premium, 60, 1)));
    // Same ItemType, but the third argument already makes it a different item, so counting from 10
    // to 20 would mix two kinds.
    EXPECT_FALSE(counter->SetTarget(Unit(ItemType::coins, 20, 1)));
    EXPECT_FALSE(counter->IsPlaying());
    // The rule holds the other way round as well: a shown bonus accepts no item as its target.
    shown->SetItemOrBonus(Bonus(BonusType::Premium, 60, 1));
    EXPECT_FALSE(counter->SetTarget(Unit(ItemType::coins, 20)));
}

TEST_F(ItemOrBonusCounterViewTest, ShortSequenceShowsTheTargetWithoutDividingByZero) {
    // Length 2 is the shortest run with both ends, 10 and 40. Lengths 1 and 0 have no gap to
    // divide by, so the first and last step are both the target, 40.
    for (const int length : {1, 0, 2}) {
        // Each pass ends at 40, so the start amount has to be put back to 10 first.
        shown->SetItemOrBonus(Unit(ItemType::coins, 10));
        counter->sequenceLength = length;
        ASSERT_TRUE(counter->SetTarget(Unit(ItemType::coins, 40)));
        EXPECT_EQ(counter->Steps().back()->ItemCount(), 40) << length;
        EXPECT_EQ(counter->Steps().front()->ItemCount(), length >= 2 ? 10 : 40) << length;
        int stops = 0;
        counter->SubscribeStop(this, [&](ItemOrBonusCounterView&) { ++stops; });
        Step(0.25);
        // Even a run with a single step reports its end, and does so once.
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(shown->ItemOrBonus()->ItemCount(), 40) << length;
    }
}

TEST_F(PackViewTest, FixedListShowsOneEntryPerViewAndHidesTheRest) {
    auto* row = Engine::GameObject::Create("Row");
    auto* list = row->AddComponent<ItemOrBonusFixedListView>();
    for (int i = 0; i < 4; ++i) {
        auto* slot = Engine::GameObject::Create("Slot", row)->AddComponent<ItemOrBonusView>();
        VarkoTest::FillTemplates(*slot);
        list->itemOrBonusViews.emplace_back(slot);
    }
    // Two entries for four slots: slots 0 and 1 are filled in list order, slots 2 and 3 are
    // switched off.
    list->SetPack(Pack({Unit(ItemType::coins, 1), Bonus(BonusType::Premium, 60, 2)}));
    const auto& slots = list->ItemOrBonusViews();
    EXPECT_TRUE(slots[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(slots[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(slots[2]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(slots[3]->GetGameObject().ActiveSelf());
    EXPECT_EQ(slots[1]->BonusType(), BonusType::Premium);
}

TEST_F(PackViewTest, ItemPackViewKeepsEachViewsSubIndex) {
    auto* row = Engine::GameObject::Create("Items");
    auto* pack = row->AddComponent<Varko::Util::UI::ItemPackView>();
    auto* first = Engine::GameObject::Create("A", row)->AddComponent<ItemUnitView>();
    auto* second = Engine::GameObject::Create("B", row)->AddComponent<ItemUnitView>();
    // The 3 is the part that must survive. The pack below brings energy without a sub index, so
    // the view ends as energy with 3, not as cards with 3 or as plain energy.
    first->SetItemPackedType(Varko::Core::PackedType::Pack(ItemType::cards, 3));
    pack->itemUnitViews = {first, second};
    pack->SetItemPack(std::make_shared<const std::vector<BrisenKovald::Server::ItemUnit>>(
        std::vector{BrisenKovald::Server::ItemUnit::FromCount(ItemType::energy, std::nullopt, 7)}));
    EXPECT_EQ(first->ItemPackedType(), Varko::Core::PackedType::Pack(ItemType::energy, 3));
    EXPECT_EQ(first->ItemCount(), 7);
    // The pack has one unit for two views, so the second is hidden.
    EXPECT_FALSE(second->GetGameObject().ActiveSelf());
}

}  // namespace
