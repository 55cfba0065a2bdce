/*
 * Checks the small widgets that tie scene objects to outside state: a price label fed by a
 * catalogue, a button that opens an address, an animator state that switches on a counter
 * condition, and layer numbers found by name. The tests change that state through the fixture's
 * context, a fake catalogue or static engine calls. Where a widget updates by frame, a Step
 * follows before the result is read.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/counters/CounterID.h"
#include "core/views/widgets/ConditionalStateTransition.h"
#include "core/views/widgets/IPriceCatalog.h"
#include "core/views/widgets/ObjectLayer.h"
#include "core/views/widgets/OpenURLButton.h"
#include "core/views/widgets/PriceLabel.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "tests/core/views/ViewTestFixture.h"

namespace {

using namespace Varko::Framework;

class FakeCatalog final : public IPriceCatalog {
public:
    Engine::Event<>& CatalogUpdateEvent() override { return updated; }
    std::optional<std::string> InAppPriceString(std::string_view lotId) const override {
        const auto it = prices.find(std::string(lotId));
        // A lot missing from the map gives no value, which stays distinct from a lot whose price
        // is an empty string.
        return it == prices.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    Engine::Event<> updated;
    std::map<std::string, std::string> prices;
};

class WidgetsTest : public VarkoTest::ViewTest {
protected:
    // The base fixture is built first, so its context is ready. The catalogue member is built only
    // after this base, but before this body runs, so the pointer refers to a finished object.
    WidgetsTest() { context.prices = &catalog; }
    FakeCatalog catalog;
};

TEST_F(WidgetsTest, PriceLabelShowsThePriceOnceTheCatalogueHasTheLot) {
    auto* object = Engine::GameObject::Create("Price");
    auto* text = object->AddComponent<Engine::TextLabel>();
    text->SetText("placeholder");
    auto* price = object->AddComponent<PriceLabel>();
    price->SetShopLotId("coins_1");
    Step();
    // The placeholder is replaced by an empty text while the lot has no price, so the player does
    // not see a made-up one.
    EXPECT_EQ(text->Text(), "");

    catalog.prices["coins_1"] = "$0.99";
    Step();
    EXPECT_EQ(text->Text(), "");  // no update raised yet
    catalog.updated.Invoke();
    Step();
    EXPECT_EQ(text->Text(), "$0.99");

    catalog.prices["coins_2"] = "$4.99";
    // Changing the lot is enough to refresh the label; unlike a new price for the same lot, it
    // needs no catalogue event.
    price->SetShopLotId("coins_2");
    Step();
    EXPECT_EQ(text->Text(), "$4.99");

    Engine::Object::Destroy(object);
    Step();
    // The destroyed label must have left the event, or the next catalogue update would call into
    // it.
    EXPECT_EQ(catalog.updated.Count(), 0u);
}

TEST_F(WidgetsTest, OpenURLButtonOpensItsAddressWhileEnabled) {
    auto* object = Engine::GameObject::Create("Link");
    auto* button = object->AddComponent<Engine::Button>();
    auto* link = object->AddComponent<OpenURLButton>();
    link->url = "https://example.org/terms";
    // Switching off and on again before the click would reveal a handler added twice: the one
    // click would then open two addresses.
    link->SetEnabled(false);
    link->SetEnabled(true);
    button->Click();
    ASSERT_EQ(Engine::Application::OpenedURLs().size(), 1u);
    EXPECT_EQ(Engine::Application::OpenedURLs()[0], "https://example.org/terms");

    link->SetEnabled(false);
    button->Click();
    link->url.clear();
    link->SetEnabled(true);
    button->Click();  // logged, nothing opened
    // Still the one address from before: the first of the two later clicks came while the widget
    // was disabled, the second with an empty address.
    EXPECT_EQ(Engine::Application::OpenedURLs().size(), 1u);
    Engine::Log::DeliverQueued();
    EXPECT_EQ(log.entries.back().message, "[OpenURLButton] [OnClick] Open url $");
}

TEST_F(WidgetsTest, TransitionSwitchesOnceItsConditionHolds) {
    auto controller = Engine::AnimatorController::Create("Chest");
    auto& layer = controller->AddLayer("Base");
    auto& idle = layer.AddState("Idle");
    auto& hook = idle.AddBehaviour<ConditionalStateTransition>();
    hook.targetState = "Open";
    hook.conditions = {{Varko::Core::CounterID::NumActivePopUps, Varko::Core::CounterCompareOp::Less, 1}};
    auto& waiting = layer.AddState("Waiting");
    waiting.AddBehaviour<ConditionalStateTransition>();  // empty target: never switches
    layer.AddState("Open");

    auto* animator = Engine::GameObject::Create("Chest")->AddComponent<Engine::Animator>();
    // The counter is raised before the animator gets its controller, so the condition fails from
    // the first frame (1 is not below 1) and Idle holds. The decrement later makes it 0, and the
    // switch to Open follows.
    context.counters.Increment(Varko::Core::CounterID::NumActivePopUps);
    animator->SetRuntimeAnimatorController(controller);
    Step(0.1, 3);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");

    context.counters.Decrement(Varko::Core::CounterID::NumActivePopUps);
    // Twenty frames give the switch two seconds to complete; the test fixes the state reached, not
    // the frame in which it happens.
    Step(0.1, 20);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Open");

    animator->Play("Waiting", 0);
    Step(0.1, 5);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Waiting");
}

// Layer names are set through static calls and the numbers found are kept, so a test that uses
// these layers earlier in the same process must give them the same numbers, 12 and 13.
TEST_F(WidgetsTest, ObjectLayersAreLookedUpByName) {
    // looked up once, on first use: name the layers before
    Engine::LayerMask::SetLayerName(12, "JackpotRoulette");
    Engine::LayerMask::SetLayerName(13, "BanditDrums");
    EXPECT_EQ(ObjectLayer::JACKPOT_ROULETTE(), 12);
    EXPECT_EQ(ObjectLayer::BANDIT_DRUMS(), 13);
}

}  // namespace
