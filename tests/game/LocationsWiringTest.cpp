// The location model in the composed client: the log-in's locations, buildings, shields and the
// player's shield tools reach the managers the game context built, and the views and the player
// data reach them through the context.

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "locations/attack/MinigameResultPopup.h"
#include "locations/attack/MinigameResultTemplates.h"
#include "tests/support/assets/GroupShown.h"
#include "locations/model/FieldGiftManager.h"
#include "locations/model/FieldItemManager.h"
#include "locations/model/ILocationsViewContext.h"
#include "locations/model/IShieldTools.h"
#include "locations/model/LocationManager.h"
#include "locations/model/LocationShieldList.h"
#include "peers/items/StateFlags.h"
#include "progression/player/PlayerData.h"
#include "services/ads/AdvRewardActors.h"
#include "widgets/ads/AdsViewContext.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Peers::StateFlags;

// Builds the log-in data for tests that follow items from the peer into the location managers, the
// ads inputs, the shield list and the raid window. A type whose records carry a state has its
// flags described here; a type that sends a plain number, such as the shield tool, needs only the
// bare descriptor. Descriptors and items are set before StartGame, and the managers are read once
// the client has started. The restart test goes through this log-in twice and also looks at the
// managers between the two sessions.
TypeDescriptor WithStateFlags(ItemType type, ItemClass clazz) {
    TypeDescriptor descriptor(type, clazz);
    StateFlags::Describe(descriptor.desc);
    return descriptor;
}

TEST_F(GameTest, LocationsBuildingsAndShieldsOfTheLogInReachTheLocationModel) {
    descriptors = Descriptors({WithStateFlags(ItemType::fieldLocation, ItemClass::fieldLocation),
                               WithStateFlags(ItemType::fieldItem, ItemClass::fieldItem),
                               WithStateFlags(ItemType::worldShield, ItemClass::worldShield),
                               {ItemType::toolLocationShield, ItemClass::toolLocationShield}});
    initialItems = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
        // No num1 is set, so this is location 0. The record below sets num1 to 1 and is location
        // 1, which makes 1 the last location expected after the start.
        auto& built = Record(list, 1, ItemType::fieldLocation);
        built.set_state(StateFlags{.active = true}.State());
        built.set_bit(true);
        auto& damaged = Record(list, 2, ItemType::fieldLocation);
        damaged.set_num1(1);
        // The mark flag is what sets this location apart from the first: both have their bit set,
        // but only this one is expected to allow a fast repair.
        damaged.set_state(StateFlags{.mark = true}.State());
        damaged.set_bit(true);
        auto& building = Record(list, 3, ItemType::fieldItem);
        // For a building, num1 is the location it stands in, so it is looked up under location 1
        // and not under its own item id, 3.
        building.set_num1(1);
        building.set_name("3100;21");
        auto& world = Record(list, 4, ItemType::worldShield);
        world.set_state(StateFlags{.active = true}.State());
        Record(list, 5, ItemType::toolLocationShield).set_num1(2);
    };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();

    auto& locations = Context().LocationManager();
    EXPECT_EQ(locations.LastLocation(), 1);
    EXPECT_EQ(Context().FieldItemManager().GetAllItems(1).size(), 1u);
    EXPECT_EQ(Context().Player().GetConsumableItemCount(ItemType::cards), 5) << "the player's cards are the buildings'";

    // The advert-coins button reads the active location through the context.
    Varko::Ads::AdvCoinsButtonInputs inputs;
    // The inputs describe whichever location is active, so the activation has to come before the
    // fill.
    locations.ActivateLocation(1);
    Varko::Ads::AdsContextOrNull()->FillLocationInputs(inputs);
    EXPECT_TRUE(inputs.canFastRepair);
    EXPECT_FALSE(inputs.activeLocationBuilt);
    locations.ActivateLocation(0);
    // The same inputs object is filled again. Both flags must flip, which shows that the fill
    // writes false as well as true and leaves nothing over from location 1.
    Varko::Ads::AdsContextOrNull()->FillLocationInputs(inputs);
    EXPECT_FALSE(inputs.canFastRepair);
    EXPECT_TRUE(inputs.activeLocationBuilt);

    // The shield views find the list, and through it the player's tools.
    Varko::Locations::LocationShieldList* shields = Varko::Locations::InstalledShieldListOrNull();
    // Comparing with the address of the context's own list also rules out null before the pointer
    // is used below.
    ASSERT_EQ(shields, &Context().LocationShieldList());
    // No record gives location 1 a shield of its own. It counts as shielded because the world
    // shield, item 4, is active.
    EXPECT_TRUE(shields->IsShieldActive(1));
    EXPECT_EQ(shields->Player().ToolAmount(ItemType::toolLocationShield), 2);
    EXPECT_FALSE(Logged("Unexpected ItemClass")) << Dump();
}

// The restart resets the registry (active and last location, the upgrades seen) and the gift
// choices; the next session's items set them again.
TEST_F(GameTest, TheRestartResetsTheLocationRegistryAndTheGiftChoices) {
    descriptors = Descriptors({WithStateFlags(ItemType::fieldLocation, ItemClass::fieldLocation),
                               WithStateFlags(ItemType::fieldItem, ItemClass::fieldItem)});
    initialItems = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
        Record(list, 1, ItemType::fieldLocation).set_state(StateFlags{.active = true}.State());
        auto& gift = Record(list, 2, ItemType::fieldItem);
        // The claim flag makes this field item a gift. Without num1 it belongs to location 0,
        // where the lookup below finds it.
        gift.set_state(StateFlags{.claim = true}.State());
        gift.set_name("1");
    };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();
    auto& locations = Context().LocationManager();
    // Activating the location gives the restart something to undo: the active location is 0 before
    // it and must be -1 after it.
    locations.ActivateLocation(0);
    EXPECT_EQ(locations.LastLocation(), 0);
    EXPECT_NE(Context().FieldGiftManager().AspectWithGiftOrNill(0), nullptr);

    // The bundle manager's reset comes after both resets in the teardown.
    std::int32_t lastDuringTeardown = 99;
    // Both start values differ from the expected ones, -1 and false, so the checks can't pass
    // unless the probe has run. The 99 also tells the wait below that nothing has been recorded
    // yet.
    bool giftDuringTeardown = true;
    const Engine::SubscriptionId probe = Engine::Log::MessageReceived().Subscribe(
        [&](const std::string& message, const std::string&, Engine::LogType) {
            // A search backwards from position 0 matches only at the start of the message, so this
            // lets through just the bundle manager's reset lines. At that moment the managers are
            // read in the middle of the teardown, before the next log-in can fill them again.
            if (message.rfind("[BundleManager] Reset/", 0) != 0) return;
            lastDuringTeardown = Context().LocationManager().LastLocation();
            giftDuringTeardown = Context().FieldGiftManager().AspectWithGiftOrNill(0) != nullptr;
        });
    Varko::Game::Restart(Varko::GameRestartReason::Cheat);
    ASSERT_TRUE(RunUntil([&] { return lastDuringTeardown != 99; })) << Dump();
    // The probe writes to local variables, so it is removed as soon as it has recorded the
    // teardown.
    Engine::Log::MessageReceived().Unsubscribe(probe);
    EXPECT_EQ(lastDuringTeardown, -1);
    EXPECT_FALSE(giftDuringTeardown);
    EXPECT_EQ(locations.ActiveLocation(), -1);
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();
    // The reference taken before the restart is still the one read here: the manager is reset in
    // place, not replaced.
    EXPECT_EQ(locations.LastLocation(), 0) << "the next session's items";
    // The new items bring back the last location but activate nothing, so the active one stays at
    // -1 until something calls ActivateLocation.
    EXPECT_EQ(locations.ActiveLocation(), -1);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The raid's result window in the composed client: it reads the context's raid controller and,
// hidden, collects on the raid item and goes back.
TEST_F(GameTest, TheRaidResultWindowCollectsOnTheContextsRaidItemAndGoesBack) {
    descriptors = Descriptors({WithStateFlags(ItemType::actionRaid, ItemClass::actionRaid)});
    // The record has nothing but its id and type. That is enough for the window to report that it
    // has an item, and 7 is the id its collect must name.
    initialItems = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list) { Record(list, 7, ItemType::actionRaid); };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Logged("Gameplay loop started"); })) << Dump();
    Varko::Locations::MinigameResultTemplates::ShowRaidResultPopup(Context().PopUpFactory(), false);
    Varko::Locations::RaidResultPopup* window = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            if (auto* found = root->GetComponentInChildren<Varko::Locations::RaidResultPopup>(true)) window = found;
        }
        // A window that exists may still be appearing or have its close button blocked, and the
        // close click below needs it past both. The null check comes first because the early
        // passes find no window.
        return window != nullptr && window->IsShowed() && !window->CloseButtonBlocked();
    })) << Dump();
    EXPECT_TRUE(window->Values().hasItem);
    ASSERT_TRUE(RunUntil([&] { return GroupShown(window->GetGameObject().Find("ButtonClose")); })) << "the collect shows once free";
    EXPECT_TRUE(GroupHidden(window->GetGameObject().Find("Bet"))) << "a bet of one shows no factor";
    window->OnCloseClick();
    const auto collected = [&] {
        for (const auto& message : peer->received) {
            const auto* action = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get());
            // The peer also receives other messages, so the cast, the item id and the choice all
            // have to fit before this counts as the raid's collect.
            if (action != nullptr && action->item() == 7 && action->choice() == 2) return true;
        }
        return false;
    };
    ASSERT_TRUE(RunUntil(collected)) << Dump();
    EXPECT_TRUE(Logged("[NavigationManager] [NavigateBack]"));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

}  // namespace
}  // namespace VarkoTest
