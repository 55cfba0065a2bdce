// The field renderer frame by frame: rebuilds only on level or damage changes, the appearance
// and hide delays, the effects, the decorations, and the queries.

#include <map>

#include "tests/locations/field/FieldFixture.h"

namespace VarkoTest {
namespace {

// The fixture creates the places in the order 3, 1, 2, so ascending coordinates prove that the
// slots follow the position and not the order of creation.
TEST_F(FieldTest, CreationTakesThePlacesInPositionOrderAndTheSafePlaces) {
    FieldController& controller = MakeField();
    ASSERT_EQ(controller.NumFieldItemSlots(), kPlaces);
    const auto coords = controller.FieldItemSlotCoords();
    ASSERT_EQ(coords.size(), 3u);
    // Index 0 is position 1: the field's offset of 100 plus the local 10 gives 110, followed by
    // 120 and 130.
    for (int i = 0; i < kPlaces; ++i) EXPECT_FLOAT_EQ(coords[static_cast<std::size_t>(i)].x, 100.0F + 10.0F * (i + 1));
    EXPECT_EQ(controller.NumSafeSlots(), 4);
    // The fourth safe place has a local y of 40, and the field is moved along x only.
    EXPECT_FLOAT_EQ(controller.GetSafeSlotCoords(3).y, 40.0F);
    EXPECT_NE(controller.Fx(), nullptr);
}

TEST_F(FieldTest, ShowingTheSameDescriptorTwiceBuildsAndPlaysNothing) {
    MakeField();
    field->DisplayFieldItem(Desc(2, 1, 0b01), true);
    Engine::GameObject* first = Shown(2);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(TransformSpace::WorldPosition(*first).x, 120.0F);
    EXPECT_EQ(Effects(kDecorFx), 1) << "the first display switched decoration 0 on";
    Step();
    field->DisplayFieldItem(Desc(2, 1, 0b01), true);
    // Comparing the pointers shows that the object was kept, not replaced by an equal one.
    EXPECT_EQ(Shown(2), first);
    EXPECT_EQ(Pawns(), 1);
    EXPECT_EQ(Effects(kUpgradeFx), 0);
    EXPECT_EQ(Effects(kDecorFx), 1) << "no second decoration effect";
}

TEST_F(FieldTest, LevelUpHidesTheOldViewAndShowsTheNewOneLate) {
    MakeField();
    field->DisplayFieldItem(Desc(1, 1), true);
    // A Ref turns false once its object is destroyed, so the old view can be watched after the
    // slot has moved on to the new one.
    Engine::Ref<Engine::GameObject> old(Shown(1));
    Step();
    field->DisplayFieldItem(Desc(1, 2), true);
    Engine::Ref<Engine::GameObject> fresh(Shown(1));
    ASSERT_TRUE(fresh);
    ASSERT_NE(fresh.Get(), old.Get());
    EXPECT_TRUE(Triggered(*old, FieldItemPawn::TRIGGER_HIDE));
    EXPECT_EQ(Effects(kUpgradeFx), 1) << "the upgrade effect plays at once";
    EXPECT_FLOAT_EQ(fresh->GetTransform().localScale.x, 0.0F);

    // The steps add up to 0.3, 0.4, 0.6 and 0.7 s after the change. They fall on either side of
    // the two limits: 0.35 s for the new view to appear and 0.65 s for the old one to be gone.
    Step(0.3);
    EXPECT_TRUE(old) << "still hiding";
    EXPECT_FLOAT_EQ(fresh->GetTransform().localScale.x, 0.0F) << "invisible for 0.35 s";
    Step(0.1);
    EXPECT_FLOAT_EQ(fresh->GetTransform().localScale.x, 1.0F);
    EXPECT_TRUE(Triggered(*fresh, FieldItemPawn::TRIGGER_APPEAR));
    Step(0.2);
    EXPECT_TRUE(old) << "0.6 s after the change";
    Step(0.1);
    EXPECT_FALSE(old) << "gone 0.65 s after the change";
}

// Unlike a level up, none of these changes lets the old view play its hiding; they differ only in
// how the new view arrives.
TEST_F(FieldTest, RepairDamageAndLevelDownRebuildAsTheyShould) {
    struct Case {
        const char* name;
        FieldItemPawnDesc before;
        FieldItemPawnDesc after;
        // True expects one upgrade effect and a new view that starts at scale 0; false expects no
        // effect and full scale from the start.
        bool delayedWithEffect;
    };
    const Case cases[] = {
        {"repair", Desc(1, 2, 0, true), Desc(1, 2, 0, false), true},
        {"damage", Desc(1, 2, 0, false), Desc(1, 2, 0, true), false},
        {"level down, not damaged", Desc(1, 3), Desc(1, 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeField();
        field->DisplayFieldItem(c.before, true);
        Engine::Ref<Engine::GameObject> old(Shown(1));
        Step();
        field->DisplayFieldItem(c.after, true);
        // Destruction is only requested at this point. The object itself goes during the next
        // Step, which is why the Ref is checked after it.
        EXPECT_TRUE(old->IsDestroyRequested()) << "the old view goes at once";
        Engine::Ref<Engine::GameObject> fresh(Shown(1));
        ASSERT_TRUE(fresh);
        // A first display plays no upgrade effect, so whatever is counted here comes from the
        // change.
        EXPECT_EQ(Effects(kUpgradeFx), c.delayedWithEffect ? 1 : 0);
        EXPECT_FLOAT_EQ(fresh->GetTransform().localScale.x, c.delayedWithEffect ? 0.0F : 1.0F);
        Step();
        EXPECT_FALSE(old);
        Step(0.35);
        EXPECT_FLOAT_EQ(fresh->GetTransform().localScale.x, 1.0F);
        // Each case builds its own field, so this one is removed before the next begins. The Step
        // carries out the deferred destruction, which must take the building too.
        Engine::Object::Destroy(&field->GetGameObject());
        Step();
        EXPECT_FALSE(fresh) << "the field takes its buildings with it";
    }
}

TEST_F(FieldTest, DecorationsPlayTheirEffectOnlyWhenTheMaskSwitchesThemOn) {
    MakeField();
    field->DisplayFieldItem(Desc(1, 1, 0b01), true);
    EXPECT_EQ(Effects(kUpgradeFx), 0) << "a first display plays no upgrade";
    EXPECT_EQ(Effects(kDecorFx), 1);
    Engine::GameObject* pawn = Shown(1);
    EXPECT_TRUE(pawn->Find("Decor0")->ActiveSelf());
    EXPECT_FALSE(pawn->Find("Decor1")->ActiveSelf());

    // From 0b01 to 0b11 only bit 1 is new, so the count rises by one, from 1 to 2; decoration 0
    // was already on and stays silent.
    field->DisplayFieldItem(Desc(1, 1, 0b11), true);
    EXPECT_EQ(Shown(1), pawn) << "a mask change keeps the object";
    EXPECT_EQ(Effects(kDecorFx), 2) << "only the newly shown decoration plays";
    EXPECT_TRUE(pawn->Find("Decor1")->ActiveSelf());

    field->DisplayFieldItem(Desc(1, 1, 0b10), true);
    EXPECT_FALSE(pawn->Find("Decor0")->ActiveSelf());
    EXPECT_TRUE(pawn->Find("Decor1")->ActiveSelf());
    EXPECT_EQ(Effects(kDecorFx), 2) << "a lower mask hides without effects";

    // The first field is still there, but Effects() looks only under the newest one, so counting
    // starts again from zero.
    MakeField();
    field->DisplayFieldItem(Desc(1, 1, 0b11), false);
    EXPECT_EQ(Effects(kDecorFx), 0) << "nothing without autoFx";
}

TEST_F(FieldTest, AMaskChangeAloneIsRecordedSoTheNextDescriptorIsComparedWithWhatIsShown) {
    MakeField();
    field->DisplayFieldItem(Desc(1, 1, 0b01), false);
    field->DisplayFieldItem(Desc(1, 1, 0b11), false);
    // The slot must hold the new mask although the object was not rebuilt. If it still held 0b01,
    // the third descriptor would look unchanged and decoration 1 would stay visible.
    EXPECT_EQ(field->SlotOrNull(FieldItemPosition{1})->Desc.DecorMask.value, 0b11);
    field->DisplayFieldItem(Desc(1, 1, 0b01), false);
    EXPECT_FALSE(Shown(1)->Find("Decor1")->ActiveSelf()) << "mask 1 → 3 → 1 hides decoration 1 again";
}

TEST_F(FieldTest, DestroyingWithEffectsAnObjectWithoutAViewDestroysItAtOnce) {
    // Takes the place of the fixture's template for this path with one that has neither a
    // FieldItemPawn nor an Animator, so nothing in it can play a hide.
    Engine::Templates::Register(PawnPath(1, 1, false), [](Engine::GameObject& root) {
        root.AddComponent<Engine::SpriteRenderer>();
    });
    MakeField();
    field->DisplayFieldItem(Desc(1, 1), false);
    Engine::Ref<Engine::GameObject> plain(Shown(1));
    ASSERT_TRUE(plain);
    field->DestroyFieldItem(FieldItemPosition{1}, true);
    // The slot is free right away, before the object itself is gone.
    EXPECT_EQ(Shown(1), nullptr);
    EXPECT_FALSE(field->SlotOrNull(FieldItemPosition{1})->Used);
    Step();
    EXPECT_FALSE(plain) << "not left drawn under the rebuilt building";

    // Position 2 still uses the fixture's template, so the same call has a view to hide and the
    // object outlives the Step.
    field->DisplayFieldItem(Desc(2, 1), false);
    Engine::Ref<Engine::GameObject> pawn(Shown(2));
    field->DestroyFieldItem(FieldItemPosition{2}, true);
    Step();
    EXPECT_TRUE(pawn) << "a view hides first";
    EXPECT_TRUE(Triggered(*pawn, FieldItemPawn::TRIGGER_HIDE));
}

TEST_F(FieldTest, TheRandomSlotIsAShownBuildingDrawnUniformlyLastOneIncluded) {
    MakeField();
    EXPECT_EQ(field->GetRandomFieldSlotPosition(), FieldItemPosition::Zero) << "nothing shown";
    field->DisplayFieldItem(Desc(1, 1), false);
    field->DisplayFieldItem(Desc(3, 1), false);
    // A fixed seed makes the 400 draws repeatable. Two shown buildings should get about 200 each,
    // so a lower bound of 150 leaves room for chance.
    Engine::Random::InitState(7);
    std::map<int, int> drawn;
    for (int i = 0; i < 400; ++i) ++drawn[field->GetRandomFieldSlotPosition().value];
    // The size has to be checked before the lines below, because indexing a map with [] inserts
    // missing keys and would change the count.
    EXPECT_EQ(drawn.size(), 2u) << "never the empty slot 2";
    EXPECT_GT(drawn[1], 150);
    EXPECT_GT(drawn[3], 150) << "the last slot is drawn too";
}

TEST_F(FieldTest, OutOfRangePositionsChangeNothingAndCoordinatesFallBack) {
    MakeField();
    // Just outside both ends of the valid range 1 to 3. The coordinates then fall back to the
    // field's own x of 100.
    for (const int position : {0, kPlaces + 1}) {
        field->DisplayFieldItem(Desc(position, 1), true);
        field->DestroyFieldItem(FieldItemPosition{position}, true);
        EXPECT_FLOAT_EQ(field->GetFieldItemSlotCoords(FieldItemPosition{position}).x, 100.0F) << position;
    }
    EXPECT_EQ(Pawns(), 0);
    EXPECT_FLOAT_EQ(field->GetSafeSlotCoords(4).x, 100.0F);
    EXPECT_FLOAT_EQ(field->GetSafeSlotCoords(-1).x, 100.0F);

    // Starts at a value no call here would produce, so the 0 below shows that a failed query still
    // writes its result.
    int diff = 7;
    EXPECT_FALSE(field->TryGetLevelDiff(2, FieldItemPosition{1}, diff)) << "empty slot";
    EXPECT_EQ(diff, 0);
    field->DisplayFieldItem(Desc(1, 1), false);
    // The difference is the asked level minus the shown one, 3 - 1 = 2. Asking for level 1 gives
    // no difference, and the query returns false.
    EXPECT_TRUE(field->TryGetLevelDiff(3, FieldItemPosition{1}, diff));
    EXPECT_EQ(diff, 2);
    EXPECT_FALSE(field->TryGetLevelDiff(1, FieldItemPosition{1}, diff));
    EXPECT_FALSE(field->TryGetLevelDiff(1, FieldItemPosition{9}, diff));

    // No level entry: nothing is drawn and the next display tries again.
    field->DisplayFieldItem(Desc(2, kLevels), false);
    // Levels run from 0 to 3, so kLevels itself is one past the last entry.
    EXPECT_EQ(Shown(2), nullptr);
    field->DisplayFieldItem(Desc(2, 0), false);
    EXPECT_NE(Shown(2), nullptr) << "level 0 is an entry too";
}

TEST_F(FieldTest, FadeOutHalvesTheOpacityAndTheClickActionGetsThePosition) {
    MakeField();
    FieldItemPawnDesc desc = Desc(3, 1, 0b11);
    desc.FadeOut = true;
    std::vector<int> clicks;
    // Captures the list by reference, which is fine because the click is delivered within this
    // test.
    desc.ClickAction = [&](FieldItemPosition position) { clicks.push_back(position.value); };
    field->DisplayFieldItem(desc, false);
    Engine::GameObject* pawn = Shown(3);
    EXPECT_FLOAT_EQ(pawn->GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.5F);
    EXPECT_FLOAT_EQ(pawn->Find("Decor1")->GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.5F);
    // The click is only queued here; the Step that follows delivers it.
    Engine::EventTrigger::Queue(*pawn, Engine::EventTriggerType::PointerClick);
    Step();
    EXPECT_EQ(clicks, (std::vector<int>{3}));
}

TEST(Decor, CheckVisible) {
    struct Case {
        DecorGroupIncludeMode mode;
        std::int32_t include;
        std::int32_t exclude;
        std::int32_t groups;
        bool visible;
    };
    // An include mask of 0 admits everything. With include 0b110 and groups 0b010, Any is
    // satisfied by the shared bit, while All also wants 0b100 and hides. An exclude hit wins over
    // a matching include: groups 0b011 match include 0b110 but also exclude 0b001. A mode outside
    // the enum counts as visible.
    const Case cases[] = {
        {DecorGroupIncludeMode::Any, 0, 0, 0, true},
        {DecorGroupIncludeMode::All, 0, 0, 0b1011, true},
        {DecorGroupIncludeMode::All, 0b110, 0, 0b010, false},
        {DecorGroupIncludeMode::All, 0b110, 0, 0b110, true},
        {DecorGroupIncludeMode::All, 0b110, 0, 0b111, true},
        {DecorGroupIncludeMode::Any, 0b110, 0, 0b010, true},
        {DecorGroupIncludeMode::Any, 0b110, 0, 0b001, false},
        {DecorGroupIncludeMode::Any, 0b110, 0b001, 0b011, false},
        {DecorGroupIncludeMode::All, 0b110, 0b100, 0b110, false},
        {DecorGroupIncludeMode::Any, 0, 0b100, 0b011, true},
        {static_cast<DecorGroupIncludeMode>(5), 0b110, 0, 0, true},
    };
    for (const Case& c : cases) {
        Decor decor;
        decor.groupIncludeMode = c.mode;
        decor.groupIncludeMask = c.include;
        decor.groupExcludeMask = c.exclude;
        EXPECT_EQ(decor.CheckVisible(c.groups), c.visible)
            << static_cast<int>(c.mode) << " " << c.include << " " << c.exclude << " " << c.groups;
    }
}

TEST_F(FieldTest, AStoredDecorOfTheOlderFormIsUpgradedWhenTheTemplateIsStored) {
    Engine::GameObject* stored = Engine::Templates::Register("Test/OldDecor.prefab", [](Engine::GameObject& root) {
        auto* group = root.AddComponent<Decor>();
        // Zero marks the older form, which still names a single group; the checks below expect 1
        // after the upgrade.
        group->dataspec = 0;
        group->decorGroup.value = 2;
        Engine::GameObject* child = Engine::GameObject::Create("None", &root);
        auto* none = child->AddComponent<Decor>();
        none->dataspec = 0;
        none->groupIncludeMask = 0b1;
    });
    // The stored template itself is inspected, not an instance, so the upgrade must have happened
    // while storing.
    const Decor* group = stored->GetComponent<Decor>();
    EXPECT_EQ(group->dataspec, 1);
    EXPECT_EQ(group->decorGroup.value, 0);
    // The top bit makes the signed mask negative, so it is compared as unsigned.
    EXPECT_EQ(static_cast<std::uint32_t>(group->GroupIncludeMask()), 0x80000000u);
    const Decor* none = stored->Find("None")->GetComponent<Decor>();
    EXPECT_EQ(none->dataspec, 1);
    EXPECT_EQ(none->GroupIncludeMask(), 0b1) << "no group: the masks stay";

    // Works on a copy to leave the stored template alone. Reset clears the include mask but keeps
    // the mode.
    Decor reset = *group;
    reset.groupIncludeMode = DecorGroupIncludeMode::All;
    reset.Reset();
    EXPECT_EQ(reset.GroupIncludeMask(), 0);
    EXPECT_EQ(reset.GroupIncludeMode(), DecorGroupIncludeMode::All);
}

}  // namespace
}  // namespace VarkoTest
