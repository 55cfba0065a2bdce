/*
 * Runs a star delivery through the pop-up factory and counts its landings, once with a carrier
 * that has no art and once with one that has. The fixture registers the carrier and pop-up
 * templates, fills the config field, creates the tagged avatar and attaches the tween manager, so
 * the test body needs only `popUps` and `Step`. Landings come back through the `count` callback,
 * and the function returned by `ShowDeliveryPopup` adds further units to a flight that has
 * started.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/bundles/TemplateContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "locations/build/BuildPopUps.h"
#include "popups/templates/PopUpTemplates.h"
#include "tests/popups/FactoryFixture.h"
#include "widgets/ads/OfferwallRewardPopup.h"
#include "widgets/delivery/ItemOrBonusDelivery.h"
#include "widgets/delivery/ItemOrBonusDeliveryPopup.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemType;
using Varko::Framework::Inventory::ItemOrBonusDelivery;
using Varko::Framework::Inventory::ItemOrBonusDeliveryPopup;

constexpr const char* kFlying = "CarrierToPlayer0";

/// The factory's delivery pop-up whose only carrier art is `kFlying` (to the level avatar).
class BuildPopUpsTest : public FactoryTest {
protected:
    BuildPopUpsTest() {
        // The path registered here is the one the carrier row below stores in `templatePath`, so
        // an id lookup of `kFlying` ends at this template and other ids find no row.
        Engine::Templates::Register(Varko::Ads::OfferwallRewardPopup::CARRIER_TEMPLATE_PATH,
                                    &Varko::Ads::OfferwallRewardPopup::BuildCarrierTemplate);
        Engine::Templates::Register(Varko::Core::PopUpTemplates::ConfigTemplatePath(ItemOrBonusDeliveryPopup::CONFIG_FIELD),
                                    [](Engine::GameObject& root) {
                                        ItemOrBonusDeliveryPopup::BuildTemplate(root);
                                        auto carriers = std::make_shared<Varko::Framework::Bundles::TemplateContainer>();
                                        auto row = std::make_shared<Varko::Framework::Bundles::TemplateData>();
                                        row->id = kFlying;
                                        row->templatePath = Varko::Ads::OfferwallRewardPopup::CARRIER_TEMPLATE_PATH;
                                        carriers->items.push_back(row);
                                        root.GetComponent<ItemOrBonusDelivery>()->carrierTemplates = carriers;
                                    });
        Varko::Core::PopUpTemplates::FillGameConfigField(*config, ItemOrBonusDeliveryPopup::CONFIG_FIELD);
        Engine::GameObject::Create("Avatar")->SetTag(std::string(ItemOrBonusDelivery::LEVEL_AVATAR_TAG));
        Engine::TweenManager::Default().AttachToPlayer(*EngineTest::player);  // the carriers fly by tweens
    }
    ~BuildPopUpsTest() override {
        // The tween manager was attached to this player, so it is detached while the player still
        // exists; the reset comes second.
        Engine::TweenManager::Default().DetachFromPlayer();
        EngineTest::player.reset();
    }

    Varko::Locations::BuildPopUps popUps{factory};
};

// A star flight whose carriers cannot fly must not leave its caller waiting for landings that never
// come (the caller blocks the HUD's bars until the last one).
TEST_F(BuildPopUpsTest, AFirstUnitThatCannotFlyIsNoFlightAndLaterOnesLandAtOnce) {
    int landed = 0;
    const auto count = [&] { ++landed; };
    // With no flight, the returned function is empty and converts to false. `count` must not run
    // either: `landed` is still 0 after the step.
    EXPECT_FALSE(popUps.ShowDeliveryPopup(ItemType::stars, {}, "NoSuchCarrier", count)) << "no flight";
    Step(0.1);
    EXPECT_EQ(Find<ItemOrBonusDeliveryPopup>(), nullptr) << "the pop-up of no flight is gone";
    EXPECT_EQ(landed, 0);

    const auto more = popUps.ShowDeliveryPopup(ItemType::stars, {}, kFlying, count);
    ASSERT_TRUE(more);
    // No step is taken between this call and the check, so the landing has to be reported inside
    // the call itself. The unit launched above is still in the air, which makes the total 1 and
    // not 2.
    more("NoSuchCarrier", count);
    EXPECT_EQ(landed, 1) << "the unit that cannot fly lands at once";
    Step(0.1, 40);
    EXPECT_EQ(landed, 2) << "the flying unit lands when its carrier stops";
}

}  // namespace
}  // namespace VarkoTest
