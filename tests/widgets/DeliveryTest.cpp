/*
 * Sends rewards on carriers from a delivery to targets in a small HUD scene and checks where they
 * land, when their callbacks run and how carriers return to their pool. A delivery picks a target
 * for the item, takes a carrier by template id and moves it there; the stop callback marks the
 * arrival, the complete callback the end of the whole flight. The popup tests put a
 * self-destroying owner on top, which also holds a block on the bars. Time passes only through
 * Step, so the durations in the tests are tied to a carrier move of 0.6 s.
 */
#include <gtest/gtest.h>

#include <memory>

#include "assets/bundles/TemplateContainer.h"
#include "widgets/delivery/ItemOrBonusCarrier.h"
#include "widgets/delivery/ItemOrBonusDelivery.h"
#include "widgets/delivery/ItemOrBonusDeliveryPopup.h"
#include "widgets/delivery/PlaceOfDelivery.h"
#include "widgets/delivery/TransformSpace.h"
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

constexpr const char* kCarrierPath = "Assets/Carriers/CarrierToHud.prefab";
constexpr const char* kFlightPath = "Assets/Carriers/CarrierWithFlight.prefab";

// The scene has a coins bar with a delivery place inside it, an avatar as the general fallback and
// a layer that holds the flying carriers. Tests hide or add targets to walk through the order in
// which they are chosen.
class DeliveryTest : public VarkoTest::WidgetTest {
protected:
    DeliveryTest() {
        RegisterCarrier(kCarrierPath, false);
        RegisterCarrier(kFlightPath, true);
        auto templates = std::make_shared<Varko::Framework::Bundles::TemplateContainer>();
        // Deliver names a carrier by the row's id, not by its path, so each id used in a test
        // needs a row here and a template registered under the row's path.
        for (const auto& [id, path] : {std::pair{"CarrierToHud", kCarrierPath}, std::pair{"Flying", kFlightPath}}) {
            auto row = std::make_shared<Varko::Framework::Bundles::TemplateData>();
            row->id = id;
            row->templatePath = path;
            templates->items.push_back(row);
        }
        auto* layer = Engine::GameObject::Create("FlyingLayer");
        // The layer is off the origin, so local and world positions of a carrier differ: world
        // (110, 50, 0) is local (105, 45, 0). Mixing the two up would fail the landing check.
        layer->GetTransform().localPosition = {5, 5, 0};
        delivery = Engine::GameObject::Create("Delivery")->AddComponent<ItemOrBonusDelivery>();
        delivery->container = layer;
        delivery->carrierTemplates = templates;

        coinsBar = Hud("CoinsBar", "Varko/UI/CoinsBar", {100, 50, 0});
        marker = Engine::GameObject::Create("Place", coinsBar);
        // Puts the place at world x 100 + 10 = 110, away from the bar's own 100, so a landing spot
        // tells which of the two was the target.
        marker->GetTransform().localPosition = {10, 0, 0};
        marker->AddComponent<PlaceOfDelivery>();
        avatar = Hud("Avatar", ItemOrBonusDelivery::LEVEL_AVATAR_TAG, {-100, 200, 0});
    }

    // Without a flight the carrier has no animator and moves as soon as it is delivered. With one,
    // the clip drives it: its event at 0.1 s starts the move and the one at 1.0 s reports the end
    // of the clip.
    static void RegisterCarrier(const char* path, bool withFlight) {
        Engine::Templates::Register(path, [withFlight](Engine::GameObject& root) {
            auto* carrier = root.AddComponent<ItemOrBonusCarrier>();
            carrier->itemOrBonusView = Engine::GameObject::Create("View", &root)->AddComponent<ItemOrBonusView>();
            carrier->SetPathType(CarrierPathType::Line);
            if (!withFlight) return;
            auto controller = Engine::AnimatorController::Create("Carrier");
            auto& layer = controller->AddLayer("Base");
            layer.AddState("Idle");
            layer.AddState("Fly", Engine::AnimationClip::Create("Flight", 1.0F, false,
                                                                 {{0.1F, "Move"}, {1.0F, "AnimationComplete"}}));
            auto* animator = root.AddComponent<Engine::Animator>();
            animator->SetRuntimeAnimatorController(controller);
            carrier->animator = animator;
        });
    }

    // The tag is what the delivery searches by, and the position is where a carrier should land.
    static Engine::GameObject* Hud(const char* name, std::string_view tag, Engine::Vector3 position) {
        auto* object = Engine::GameObject::Create(name);
        object->SetTag(std::string(tag));
        object->GetTransform().localPosition = position;
        return object;
    }

    static Engine::Vector3 World(const Engine::GameObject& object) { return TransformSpace::WorldPosition(object); }

    ItemOrBonusDelivery* delivery = nullptr;
    Engine::GameObject* coinsBar = nullptr;
    Engine::GameObject* marker = nullptr;
    Engine::GameObject* avatar = nullptr;
};

TEST_F(DeliveryTest, CoinsLandOnAnActivePlaceOfDeliveryAndOnTheAvatarWhenItIsHidden) {
    int stops = 0;
    ItemOrBonusCarrier* carrier = delivery->Deliver(Unit(ItemType::coins, 100), 0.0F, 0.0F, "CarrierToHud", [&] { ++stops; });
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->GetGameObject().Parent(), delivery->container.Get());
    EXPECT_EQ(carrier->ItemOrBonus()->ItemType(), ItemType::coins);
    // The 0.6 s move is still under way at 0.3 s and over at 0.7 s; the stop callback runs on
    // arrival and not before.
    Step(0.3);
    EXPECT_EQ(stops, 0);
    Step(0.4);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(World(carrier->GetGameObject()), (Engine::Vector3{110, 50, 0}));

    // The coins bar itself stays active and tagged, yet with its place hidden the coins go to the
    // avatar, not to the bar.
    marker->SetActive(false);
    EXPECT_EQ(delivery->GetAutoTarget(Unit(ItemType::coins, 5)), avatar);
}

TEST_F(DeliveryTest, TargetFallsBackByTagThenToTheDefaultTarget) {
    // No delivery place is set up for energy or for the premium bonus, so both are found by tag. A
    // bonus without a matching object, and even a null item, end at the avatar.
    auto* energyBar = Hud("Energy", ItemOrBonusDelivery::ENERGY_BAR_TAG, {0, -50, 0});
    EXPECT_EQ(delivery->GetAutoTarget(Unit(ItemType::energy, 5)), energyBar);
    auto* premium = Hud("Premium", "Varko/UI/Premium", {0, 0, 0});
    EXPECT_EQ(delivery->GetAutoTarget(Bonus(BonusType::Premium, 60, 1)), premium);
    EXPECT_EQ(delivery->GetAutoTarget(Bonus(BonusType::BanditAddDiamonds, 60, 1)), avatar);
    EXPECT_EQ(delivery->GetAutoTarget(nullptr), avatar);

    // The default target is the last resort, used once the avatar is hidden. With that gone too,
    // Deliver returns null, so callers must check the carrier before they use it.
    avatar->SetActive(false);
    auto* fallback = Engine::GameObject::Create("Fallback");
    delivery->defaultTarget = fallback;
    EXPECT_EQ(delivery->GetAutoTarget(Bonus(BonusType::BanditAddDiamonds, 60, 1)), fallback);
    delivery->defaultTarget = nullptr;
    EXPECT_EQ(delivery->Deliver(Bonus(BonusType::BanditAddDiamonds, 60, 1), 0.0F, 0.0F, "CarrierToHud"), nullptr);
}

TEST_F(DeliveryTest, ReusedCarrierRunsOnlyTheNewDeliveryCallbacksAndEntersItsPoolOnce) {
    int firstStops = 0, firstCompletes = 0, secondStops = 0, secondCompletes = 0;
    ItemOrBonusCarrier* first = delivery->Deliver(Unit(ItemType::coins, 1), 0.0F, 0.0F, "CarrierToHud", [&] { ++firstStops; });
    ASSERT_NE(first, nullptr);
    // The complete callback can be attached after Deliver because this carrier needs frames to
    // arrive, and none has passed yet.
    first->OnComplete([&] { ++firstCompletes; });
    Step(0.7);
    EXPECT_EQ(firstCompletes, 1);
    EXPECT_EQ(delivery->PooledCount("CarrierToHud"), 1u);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());

    ItemOrBonusCarrier* second = delivery->Deliver(Unit(ItemType::coins, 2), 0.0F, 0.0F, "CarrierToHud", [&] { ++secondStops; });
    // The same pointer shows that the carrier came back from the pool, which is empty while it
    // flies. Had the callbacks of its first trip stayed attached, firstStops would reach 2 below.
    // A carrier that entered the pool twice would leave a count of 2 and could be handed to two
    // deliveries at once.
    ASSERT_EQ(second, first);
    EXPECT_EQ(delivery->PooledCount("CarrierToHud"), 0u);
    second->OnComplete([&] { ++secondCompletes; });
    Step(0.7);
    EXPECT_EQ(firstStops, 1);
    EXPECT_EQ(firstCompletes, 1);
    EXPECT_EQ(secondStops, 1);
    EXPECT_EQ(secondCompletes, 1);
    EXPECT_EQ(delivery->PooledCount("CarrierToHud"), 1u);
}

TEST_F(DeliveryTest, FlightClipCompletesAfterBothTheMoveAndTheClipHaveEnded) {
    int stops = 0, completes = 0;
    ItemOrBonusCarrier* carrier = delivery->Deliver(Unit(ItemType::coins, 1), 0.0F, 0.0F, "Flying", [&] { ++stops; });
    ASSERT_NE(carrier, nullptr);
    carrier->OnComplete([&] { ++completes; });
    // With a flight clip, Deliver starts the animation and leaves the move to the clip's event.
    EXPECT_TRUE(carrier->IsAnimationRunning());
    EXPECT_FALSE(carrier->IsMoving());
    Step(0.05, 4);  // the clip calls Move at 0.1 s
    EXPECT_TRUE(carrier->IsMoving());
    // These frames bring the clock to 0.8 s: the move begun near 0.1 s is over, the clip of 1.0 s
    // is not. So the stop has come and the completion waits for the last three frames, which reach
    // 1.1 s.
    Step(0.1, 6);  // the move of 0.6 s ends before the clip
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(completes, 0);
    Step(0.1, 3);
    EXPECT_EQ(completes, 1);
}

TEST_F(DeliveryTest, CarrierWithoutFlightClipMovesAtOnceAlongItsPathType) {
    ItemOrBonusCarrier* carrier = delivery->AllocateCarrier("CarrierToHud");
    ASSERT_NE(carrier, nullptr);
    carrier->SetPathType(CarrierPathType::ExtensionInMiddle);
    carrier->SetOffsetFactor(0.5F);
    // Both ends are passed in, so neither the tagged targets nor the layer's place decides the
    // path.
    ASSERT_TRUE(carrier->Deliver(Unit(ItemType::coins, 1), {0, 0, 0}, {10, 0, 0}));
    EXPECT_TRUE(carrier->IsMoving());
    // The first path point is the bend, the second the end. On a path from x 0 to 10 the bend sits
    // over the middle, x 5, and a factor of 0.5 lets it stray at most 5 to either side, which is
    // why y is checked as a range.
    const auto control = carrier->MovePath()[0];
    EXPECT_FLOAT_EQ(control.x, 5.0F);
    EXPECT_LE(std::abs(control.y), 5.0F);
    EXPECT_EQ(carrier->MovePath()[1], (Engine::Vector3{10, 0, 0}));
    EXPECT_FALSE(carrier->Deliver(nullptr, {0, 0, 0}, {1, 1, 0}));
}

class DeliveryPopupTest : public DeliveryTest {
protected:
    DeliveryPopupTest() {
        auto* object = Engine::GameObject::Create("DeliveryPopup");
        popup = object->AddComponent<ItemOrBonusDeliveryPopup>();
        popup->itemOrBonusDelivery = delivery;
    }
    ItemOrBonusDeliveryPopup* popup = nullptr;
};

TEST_F(DeliveryPopupTest, HoldsOneBlockAndGoesAfterItsLastCarrier) {
    popup->BlockBars();
    popup->BlockBars();
    // The popup holds at most one block however often it asks, so one release on its way out is
    // enough.
    EXPECT_EQ(effects.BarBlockCounter(), 1);
    ASSERT_NE(popup->Deliver(Unit(ItemType::coins, 1), 0.0F, 0.0F, "CarrierToHud"), nullptr);
    ASSERT_NE(popup->Deliver(Unit(ItemType::shield, 1), 0.0F, 0.0F, "CarrierToHud"), nullptr);
    EXPECT_EQ(popup->CarriersInFlight(), 2u);
    // The popup destroys itself after its last carrier, which leaves the raw pointer dangling; the
    // reference reads as null instead.
    Engine::Ref<ItemOrBonusDeliveryPopup> ref(popup);
    Step(0.7);
    Step();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(effects.BarBlockCounter(), 0);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(DeliveryPopupTest, WithoutAutoDestroyKeepsItsBlockUntilDisabled) {
    popup->SetAutoDestroy(false);
    popup->BlockBars();
    ASSERT_NE(popup->Deliver(Unit(ItemType::coins, 1), 0.0F, 0.0F, "CarrierToHud"), nullptr);
    Step(0.7);
    Step();
    EXPECT_EQ(popup->CarriersInFlight(), 0u);
    EXPECT_TRUE(effects.BarUpdateBlocked());
    // A popup that is kept gives its block back when it is disabled, not when its carriers have
    // landed.
    popup->GetGameObject().SetActive(false);
    EXPECT_FALSE(effects.BarUpdateBlocked());
    // A second round of enabling and disabling must not release again: a release without a block
    // logs an error, which the last check would count.
    popup->GetGameObject().SetActive(true);
    popup->GetGameObject().SetActive(false);
    EXPECT_EQ(effects.BarBlockCounter(), 0);
    EXPECT_EQ(Errors(), 0u);
}

}  // namespace
