// The field in the composed client: the navigation to a location's build screen loads the
// location's bundle, the screen base builds the field through the context's configuration
// manager before the screen's first frame, and the player's buildings show on their slots.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "assets/bundles/BundleManager.h"
#include "assets/config/ConfigManager.h"
#include "assets/config/FieldItemSetAsset.h"
#include "core/views/stage/StageBehaviour.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "hud/navigation/NavigationManager.h"
#include "core/counters/Counters.h"
#include "locations/attack/AttackHud.h"
#include "locations/attack/AttackTarget.h"
#include "locations/attack/IAttackScreenContext.h"
#include "locations/attack/LocationAttack.h"
#include "locations/attack/MinigameResultPopup.h"
#include "locations/attack/templates/AttackTemplates.h"
#include "locations/build/BuildCard.h"
#include "locations/build/BuildGiftBar.h"
#include "locations/build/BuildPanel.h"
#include "locations/build/BuildPanelDrag.h"
#include "locations/build/FastRepairWidget.h"
#include "locations/build/IBuildPopUps.h"
#include "locations/build/IBuildScreenContext.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/scene/EventTrigger.h"
#include "hud/menu/MainMenuController.h"
#include "engine/ui/Button.h"
#include "locations/build/LocationBuildNew.h"
#include "engine/animation/Animator.h"
#include "hud/effects/AdvCoinsFx.h"
#include "widgets/ads/AdvCoinsButton.h"
#include "hud/effects/AtackMode_ShakeShield.h"
#include "hud/effects/FxOnComplete.h"
#include "hud/effects/LevelBarStarAdd_BuildMode_FX.h"
#include "hud/effects/UniversalAppearance_FX_Controller.h"
#include "widgets/delivery/ItemOrBonusCarrier.h"
#include "widgets/effects/EffectSystem.h"
#include "locations/build/templates/BuildTemplates.h"
#include "locations/field/FieldController.h"
#include "challenges/tournament/TournamentScoresEffect.h"
#include "locations/field/LocationMode.h"
#include "locations/field/templates/FieldTemplates.h"
#include "locations/model/FieldItemAspect.h"
#include "locations/model/FieldItemManager.h"
#include "locations/model/LocationManager.h"
#include "locations/raid/LocationRaid.h"
#include "tests/support/assets/GroupShown.h"
#include "locations/raid/RaidHud.h"
#include "locations/raid/RaidUserWidget.h"
#include "locations/raid/templates/RaidTemplates.h"
#include "peers/items/StateFlags.h"
#include "slot/effects/WinEffectTemplates.h"
#include "widgets/users/UserWidget.h"
#include "game/action_shared.pb.h"
#include "game/config.pb.h"
#include "tests/game/FieldBundle.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Peers::StateFlags;
using Varko::Locations::FieldTemplates;
using Varko::Locations::LocationMode;

constexpr const char* kBuildScreen = "Test/LocationBuild.prefab";

/// Whether the field existed when the screen saw its first frame.
class FirstFrameProbe final : public Varko::Framework::StageBehaviour {
public:
    ENGINE_CLONEABLE(FirstFrameProbe)
    bool sawField = false;
    bool added = false;

protected:
    void OnAddedToStage() override {
        added = true;
        const auto* mode = GetComponent<LocationMode>();
        sawField = mode != nullptr && mode->Field;
    }
};

class FieldWiringTest : public GameTest {
protected:
    FieldWiringTest() {
        Engine::Templates::Register(kBuildScreen, [](Engine::GameObject& root) {
            root.SetName("LocationBuild");
            auto* mode = root.AddComponent<LocationMode>();
            Engine::GameObject* container = Engine::GameObject::Create("FieldContainer", &root);
            container->GetTransform().localPosition = {0, 40, 0};
            mode->FieldContainer = container;
            root.AddComponent<FirstFrameProbe>();
        });
        externalBundles = {{"Harbour", LocationBundle(kBuildScreen)}};
        WriteBundles();
    }

    /// The location's configuration over the program's field, and the build screen's reference.
    static std::string LocationBundle(const char* buildScreen, const char* raidScreen = nullptr, const char* attackScreen = nullptr) {
        BundlePacker packer;
        AddFieldConfig(packer, "Harbour");
        packer.AddTemplate(Varko::Navigation::NavigationManager::LOCATION_BUILD_TEMPLATE, buildScreen);
        if (raidScreen != nullptr) packer.AddTemplate(Varko::Navigation::NavigationManager::LOCATION_RAID_TEMPLATE, raidScreen);
        if (attackScreen != nullptr) packer.AddTemplate(Varko::Navigation::NavigationManager::LOCATION_ATTACK_TEMPLATE, attackScreen);
        return packer.Pack();
    }

    static com::brisenkovald::core::protocol::MsgItems::Item& Building(com::brisenkovald::core::protocol::MsgItems::ItemList& list,
                                                                      std::int32_t id, std::int32_t index, std::int32_t level,
                                                                      StateFlags flags) {
        auto& building = Record(list, id, ItemType::fieldItem);
        building.set_num2(level);
        building.set_state(flags.State());
        building.set_name("3100;2000;52");
        auto* position = building.add_num();
        position->set_id("position");
        position->set_value(index);
        return building;
    }

    /// Starts the client with one location of two buildings and its name, on the map; `more`
    /// adds a descriptor with the state flags and `moreItems` its items.
    void StartWithLocation(std::optional<std::pair<ItemType, ItemClass>> more = std::nullopt,
                           std::function<void(com::brisenkovald::core::protocol::MsgItems::ItemList&)> moreItems = {}) {
        TypeDescriptor location(ItemType::fieldLocation, ItemClass::fieldLocation);
        StateFlags::Describe(location.desc);
        TypeDescriptor building(ItemType::fieldItem, ItemClass::fieldItem);
        StateFlags::Describe(building.desc);
        descriptors = Descriptors({location, building});
        if (more) {
            TypeDescriptor extra(more->first, more->second);
            StateFlags::Describe(extra.desc);
            *descriptors->add_descs() = extra.desc;
        }
        initialItems = [moreItems](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
            Record(list, 1, ItemType::fieldLocation).set_state(StateFlags{.active = true}.State());
            Building(list, 3, 0, 3, {.active = true});
            Building(list, 4, 1, 1, {.mark = true});
            if (moreItems) moreItems(list);
        };
        StartGame();
        ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
        com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
        shared.add_locations("Harbour");
        peer->Send(shared);
        ASSERT_TRUE(RunUntil([&] { return Context().LocationManager().GetLocationName(0) == "Harbour"; })) << Dump();
        auto& navigation = Context().NavigationManager();
        ASSERT_TRUE(RunUntil([&] { return !navigation.NavigationGuard() && navigation.ContentStack().size() == 1; })) << Dump();
    }

    /// Goes to location 0's build screen: the content on top, or null.
    Engine::GameObject* EnterBuildScreen() {
        auto& navigation = Context().NavigationManager();
        Context().LocationManager().ActivateLocation(0);
        EXPECT_TRUE(navigation.NavigateToField().IsRunning());
        Frame();
        EXPECT_TRUE(RunUntil([&] { return !navigation.NavigationGuard(); })) << Dump();
        return navigation.ContentStack().back().contentObject.Get();
    }
};

TEST_F(FieldWiringTest, TheBuildScreenGetsItsFieldBeforeItsFirstFrameAndShowsThePlayersBuildings) {
    StartWithLocation();
    auto& navigation = Context().NavigationManager();
    Engine::GameObject* screen = EnterBuildScreen();
    ASSERT_EQ(navigation.ContentStack().size(), 2u);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Context().BundleManager().IsBundleLoaded("Harbour"));
    auto* probe = screen->GetComponent<FirstFrameProbe>();
    ASSERT_TRUE(probe->added);
    EXPECT_TRUE(probe->sawField) << "the field exists before the screen's first frame";

    auto* mode = screen->GetComponent<LocationMode>();
    ASSERT_TRUE(mode->Field);
    EXPECT_EQ(mode->FieldObject->Parent(), mode->FieldContainer.Get());
    EXPECT_EQ(mode->safeGlowColor, (Engine::Color{0.5F, 1, 1, 1}));
    Varko::Locations::FieldController& field = *mode->Field.Get();
    EXPECT_EQ(field.NumFieldItemSlots(), FieldTemplates::PLACES);

    const auto buildings = Context().FieldItemManager().GetAllItems(0);
    ASSERT_EQ(buildings.size(), 2u);
    for (const auto* aspect : buildings) {
        Varko::Locations::FieldItemPawnDesc desc;
        desc.Position = aspect->Position();
        desc.Level = aspect->Level();
        desc.Damaged = aspect->NeedFix();
        field.DisplayFieldItem(desc, false);
        const auto* slot = field.SlotOrNull(desc.Position);
        ASSERT_TRUE(slot != nullptr && slot->Used) << desc.Position.value;
        EXPECT_EQ(slot->object->Name(), Engine::Templates::Find(FieldTemplates::PawnPath(desc.Position.value, desc.Level.value,
                                                                                          desc.Damaged))
                                                ->Name() +
                                            "(Clone)");
    }
    EXPECT_TRUE(field.SlotOrNull(Varko::Locations::FieldItemPosition{2})->Desc.Damaged);

    // Back home: the screen and its field go, and the bundle is unloaded.
    Engine::Ref<Engine::GameObject> fieldObject(mode->FieldObject.Get());
    ASSERT_TRUE(navigation.NavigateBack().IsRunning());
    ASSERT_TRUE(RunUntil([&] { return !navigation.NavigationGuard(); })) << Dump();
    Frame();
    EXPECT_FALSE(fieldObject);
    EXPECT_FALSE(Context().BundleManager().IsBundleLoaded("Harbour"));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// A build's tournament gift flies its gifts, then its score effect shows the points and ends the
// flight for whoever waits on it (the build screen holds an important animation for it).
TEST_F(FieldWiringTest, TheFieldsTournamentGiftEndsInItsScoreEffect) {
    StartWithLocation();
    Engine::GameObject* screen = EnterBuildScreen();
    ASSERT_NE(screen, nullptr);
    auto* mode = screen->GetComponent<LocationMode>();
    ASSERT_TRUE(mode->Field);
    bool ended = false;
    mode->Field.Get()->InstantiateTournamentGiftFx(30, [&] { ended = true; });
    EXPECT_NE(mode->FieldObject->GetComponentInChildren<Varko::Tournament::TournamentScoresEffect>(true), nullptr) << Dump();
    EXPECT_FALSE(Logged("no TournamentScoresEffect on the effect")) << Dump();
    ASSERT_TRUE(RunUntil([&] { return ended; })) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

/// The program's build screen in the composed client.
class BuildScreenWiringTest : public FieldWiringTest {
protected:
    BuildScreenWiringTest() {
        externalBundles = {{"Harbour", LocationBundle(Varko::Locations::BuildTemplates::SCREEN)}};
        WriteBundles();
    }
};

TEST_F(BuildScreenWiringTest, ATapOnARepairCardSendsTheBuildAndTheAnswerRedrawsTheBuilding) {
    StartWithLocation();
    Engine::GameObject* screen = EnterBuildScreen();
    auto* build = screen != nullptr ? screen->GetComponent<Varko::Locations::LocationBuildNew>() : nullptr;
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::LocationBuild), 1);
    Frame();
    Varko::Locations::BuildCard* card = build->buildPanel->GetCard(Varko::Locations::FieldItemPosition{2});
    ASSERT_NE(card, nullptr) << Dump();
    // The cards won elsewhere fly in first; the card takes taps again once they have landed.
    ASSERT_TRUE(RunUntil([&] { return !card->IsAnimated(); })) << Dump();
    card->OnClick();
    const auto sent = [&] {
        for (const auto& message : peer->received) {
            const auto* action = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get());
            if (action != nullptr && action->item() == 4 && action->choice() == 3) return true;
        }
        return false;
    };
    ASSERT_TRUE(RunUntil(sent)) << Dump();
    com::brisenkovald::core::protocol::MsgItems::ItemList answer;
    Building(answer, 4, 1, 1, {});
    peer->Send(answer);
    ASSERT_TRUE(RunUntil([&] {
        const auto* slot = build->Field->SlotOrNull(Varko::Locations::FieldItemPosition{2});
        return slot != nullptr && !slot->Desc.Damaged;
    })) << Dump();
    EXPECT_FALSE(card->BuildingInProcess());
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// A build's stars fly in the build screen's five carrier animations: the composed delivery pop-up's
// carrier table holds each, so every star leaves for the HUD and lands.
TEST_F(BuildScreenWiringTest, EachOfTheBuildsStarCarriersFliesFromTheDeliveryPopup) {
    StartWithLocation();
    ASSERT_NE(EnterBuildScreen(), nullptr);
    Varko::Locations::IBuildScreenContext* context = Varko::Locations::InstalledBuildScreenContextOrNull();
    Varko::Locations::IBuildPopUps* popUps = context != nullptr ? context->BuildPopUpsOrNull() : nullptr;
    ASSERT_NE(popUps, nullptr);
    const auto type = [](int i) { return Varko::Locations::IBuildPopUps::STAR_CARRIER_TYPE + std::to_string(i); };
    int landed = 0;
    const auto more = popUps->ShowDeliveryPopup(ItemType::stars, {0, 0, 0}, type(0), [&] { ++landed; });
    ASSERT_TRUE(more) << "the first star flies\n" << Dump();
    for (int i = 1; i < Varko::Locations::IBuildPopUps::STAR_CARRIERS; ++i) more(type(i), [&] { ++landed; });
    std::set<std::string> flying;
    for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
        for (auto* carrier : root->GetComponentsInChildren<Varko::Framework::Inventory::ItemOrBonusCarrier>()) {
            flying.insert(carrier->GetGameObject().Name());
        }
    }
    for (int i = 0; i < Varko::Locations::IBuildPopUps::STAR_CARRIERS; ++i) EXPECT_EQ(flying.count(type(i)), 1U) << type(i);
    ASSERT_TRUE(RunUntil([&] { return landed == Varko::Locations::IBuildPopUps::STAR_CARRIERS; })) << Dump();
    EXPECT_FALSE(Logged("No carrier template")) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The screen's own parts in the composed client: a card shows its price, the gift bar and the
// build plan's columns are there, a swipe on the drag surface moves the panel and the menu header of
// the screen's own HUD follows it, and on a damaged location completed before the fast repair shows
// the player's tools and repairs the location with one tap.
TEST_F(BuildScreenWiringTest, TheCardsShowPricesTheHeaderFollowsThePanelAndTheFastRepairRepairs) {
    StartWithLocation(std::pair{ItemType::toolRepair, ItemClass::toolRepair},
                      [](com::brisenkovald::core::protocol::MsgItems::ItemList& list) { Record(list, 9, ItemType::toolRepair).set_num1(2); });
    // The location was completed once and is damaged now.
    com::brisenkovald::core::protocol::MsgItems::ItemList damaged;
    auto& location = Record(damaged, 1, ItemType::fieldLocation);
    location.set_state(StateFlags{.mark = true}.State());
    location.set_bit(true);
    peer->Send(damaged);
    ASSERT_TRUE(RunUntil([&] { return Context().LocationManager().CanFastRepair(0); })) << Dump();
    Engine::GameObject* screen = EnterBuildScreen();
    auto* build = screen != nullptr ? screen->GetComponent<Varko::Locations::LocationBuildNew>() : nullptr;
    ASSERT_NE(build, nullptr);
    Frame();
    Varko::Locations::BuildCard* card = build->buildPanel->GetCard(Varko::Locations::FieldItemPosition{2});
    ASSERT_NE(card, nullptr) << Dump();
    ASSERT_NE(card->price.Get(), nullptr);
    bool priced = false;
    for (const auto& item : card->price->GetFormatItems()) priced = priced || item.id == "text";
    EXPECT_TRUE(priced) << "the card shows its price";
    EXPECT_NE(screen->GetComponentInChildren<Varko::Locations::BuildGiftBar>(true), nullptr);
    EXPECT_NE(build->buildPanel->infoColumnTemplate.Get(), nullptr);
    EXPECT_NE(build->saluteFx.Get(), nullptr);

    // The screen's HUD header shows with the card row; a swipe down lowers the panel and hides it.
    auto* menu = screen->GetComponentInChildren<Varko::Hud::MainMenuController>(true);
    ASSERT_NE(menu, nullptr);
    auto* drag = screen->GetComponentInChildren<Varko::Locations::BuildPanelDrag>(true);
    ASSERT_NE(drag, nullptr);
    ASSERT_EQ(build->buildPanel->State(), Varko::Locations::BuildPanelState::Panel);
    Engine::EventTrigger::Queue(drag->GetGameObject(), Engine::EventTriggerType::EndDrag,
                                Engine::PointerEventData{0, {100, 100}, {100, 300}});
    Frame();
    EXPECT_EQ(build->buildPanel->State(), Varko::Locations::BuildPanelState::Hided);
    EXPECT_TRUE(Logged("[BuildPanel] [OnDragDown]"));
    EXPECT_FALSE(menu->HeaderShowed());
    ASSERT_TRUE(RunUntil([&] { return GroupHidden(build->buildPanel->container.Get()); })) << "the lowered row takes no press";
    Engine::GameObject* menuButton = menu->GetGameObject().Find("ButtonMenu");
    ASSERT_NE(menuButton, nullptr);
    EXPECT_TRUE(GroupHidden(menuButton)) << "the header goes with the row";
    EXPECT_TRUE(GroupHidden(menu->GetGameObject().Find("CoinsBar")));
    Engine::EventTrigger::Queue(drag->GetGameObject(), Engine::EventTriggerType::EndDrag,
                                Engine::PointerEventData{0, {100, 300}, {100, 100}});
    Frame();
    EXPECT_EQ(build->buildPanel->State(), Varko::Locations::BuildPanelState::Panel);
    EXPECT_TRUE(menu->HeaderShowed());
    ASSERT_TRUE(RunUntil([&] { return GroupShown(build->buildPanel->container.Get()); }));
    EXPECT_TRUE(GroupShown(menuButton)) << "the header is back with the row";
    // The plan's button opens the build plan: the panel's window state.
    Engine::GameObject* plan = screen->Find("BuildPanel/ButtonBuildPlan");
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(plan->GetComponent<Engine::Button>()->Click());
    EXPECT_EQ(build->buildPanel->State(), Varko::Locations::BuildPanelState::Window);
    Engine::EventTrigger::Queue(drag->GetGameObject(), Engine::EventTriggerType::EndDrag,
                                Engine::PointerEventData{0, {100, 100}, {100, 300}});
    Frame();
    EXPECT_EQ(build->buildPanel->State(), Varko::Locations::BuildPanelState::Panel);

    // The fast repair: two tools shown, a tap repairs the location on its item.
    auto* repair = screen->GetComponentInChildren<Varko::Locations::FastRepairWidget>(true);
    ASSERT_NE(repair, nullptr);
    ASSERT_TRUE(RunUntil([&] { return repair->root->ActiveSelf(); })) << Dump();
    bool two = false;
    for (const auto& item : repair->label->GetFormatItems()) two = two || (item.id == "num" && item.strval == "2");
    EXPECT_TRUE(two);
    ASSERT_TRUE(repair->button->Click());
    const auto repaired = [&] {
        for (const auto* action : Actions()) {
            if (action->item() == 1) return true;
        }
        return false;
    };
    ASSERT_TRUE(RunUntil(repaired)) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// A completed, built town's build screen starts with its panel lowered and hides its menu header
// while it is being built, before it is on the navigation's stack: its own header, never the
// map's, so the map's menu button opens the menu once the player is back.
TEST_F(BuildScreenWiringTest, ACompletedTownsBuildScreenHidesItsOwnHeaderAndTheMapsMenuStillOpens) {
    StartWithLocation();
    com::brisenkovald::core::protocol::MsgItems::ItemList completed;
    auto& location = Record(completed, 1, ItemType::fieldLocation);
    location.set_state(StateFlags{.active = true}.State());
    location.set_bit(true);
    peer->Send(completed);
    auto& locations = Context().LocationManager();
    ASSERT_TRUE(RunUntil([&] { return locations.WasCompleted(0) && locations.IsBuiltLocation(0); })) << Dump();
    auto& navigation = Context().NavigationManager();
    Engine::GameObject* map = navigation.ContentStack().front().contentObject.Get();
    ASSERT_NE(map, nullptr);
    auto* mapMenu = map->GetComponentInChildren<Varko::Hud::MainMenuController>(true);
    ASSERT_NE(mapMenu, nullptr);

    Engine::GameObject* screen = EnterBuildScreen();
    auto* build = screen != nullptr ? screen->GetComponent<Varko::Locations::LocationBuildNew>() : nullptr;
    ASSERT_NE(build, nullptr);
    Frame();
    // The new cards' flight raised the panel to its card row since: the screen's own header follows.
    auto* ownMenu = screen->GetComponentInChildren<Varko::Hud::MainMenuController>(true);
    ASSERT_NE(ownMenu, nullptr);
    EXPECT_EQ(ownMenu->HeaderShowed(), build->buildPanel->State() == Varko::Locations::BuildPanelState::Panel);
    EXPECT_TRUE(mapMenu->HeaderShowed()) << "the map's header is never the build screen's to hide";

    ASSERT_TRUE(navigation.NavigateBack().IsRunning());
    ASSERT_TRUE(RunUntil([&] { return !navigation.NavigationGuard() && navigation.ContentStack().size() == 1; })) << Dump();
    Engine::GameObject* menuButton = map->Find("HUD/ButtonMenu");
    ASSERT_NE(menuButton, nullptr);
    ASSERT_TRUE(menuButton->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([&] { return mapMenu->State() == Varko::Hud::MainMenuState::Shown; })) << Dump();
    EXPECT_FALSE(Logged("[MainMenuController] Target state change discarded")) << Dump();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

TEST_F(BuildScreenWiringTest, ACoinsAdvertWithoutABuildScreenReleasesItsWaitingCountAtOnce) {
    StartWithLocation();
    auto& counters = Context().GetCounters();
    counters.Increment(Varko::Core::CounterID::NumWaitingAdRewards, 1);
    com::brisenkovald::core::protocol::MsgItems::ItemList list;
    auto* notify = list.add_notifies();
    notify->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::AdvReward));
    notify->set_item((static_cast<std::int32_t>(ItemType::coins) << 18) | 5);
    peer->Send(list);
    ASSERT_TRUE(RunUntil([&] { return counters.GetValue(Varko::Core::CounterID::NumWaitingAdRewards) == 0; })) << Dump();
}

// A watched advert's coins on the build screen: the screen's effect (the HUD's advert-coins
// template) gets the prize's count, holds the bars, flies into the screen's coins bar while the
// bar counts, and lets the bars and the waiting count go once it has destroyed itself.
TEST_F(BuildScreenWiringTest, TheAdvertCoinsFlyIntoTheBuildScreensCoinsBarAndCount) {
    StartWithLocation();
    Engine::GameObject* screen = EnterBuildScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->Find("CoinsBar"), nullptr) << "the screen's own coins bar";
    ASSERT_NE(screen->Find("AdvCoins"), nullptr);
    EXPECT_NE(screen->Find("AdvCoins")->GetComponent<Varko::Ads::AdvCoinsButton>(), nullptr) << "the advert offer's button";
    EXPECT_FALSE(screen->Find("AdvCoins/ButtonAdvCoins")->ActiveSelf()) << "no advert offer from this server";
    auto& counters = Context().GetCounters();
    counters.Increment(Varko::Core::CounterID::NumWaitingAdRewards, 1);
    std::vector<std::int64_t> counted;
    Context().EffectSystem().evSetCounter().Subscribe([&](ItemType type, std::int64_t delta, float) {
        if (type == ItemType::coins) counted.push_back(delta);
    });
    com::brisenkovald::core::protocol::MsgItems::ItemList list;
    auto* notify = list.add_notifies();
    notify->set_notification_type(static_cast<std::int32_t>(BrisenKovald::Enums::NotificationType::AdvReward));
    notify->set_item((static_cast<std::int32_t>(ItemType::coins) << 18) | 5000);
    peer->Send(list);
    ASSERT_TRUE(RunUntil([&] { return Logged("[LocationBuildNew] [OnAdvCoins] 5000"); })) << Dump();
    EXPECT_TRUE(Logged("[AdvCoinsFx] blocks the bars"));
    EXPECT_TRUE(Context().EffectSystem().BarUpdateBlocked());
    bool splashed = false;
    ASSERT_TRUE(RunUntil([&] {
        splashed = splashed || FindLive<Assets::Scripts::Utils::Fx::FxOnComplete>() != nullptr;
        return counters.GetValue(Varko::Core::CounterID::NumWaitingAdRewards) == 0;
    }, 0.05)) << Dump();
    EXPECT_TRUE(splashed) << "each coin's arrival splashes";
    // The coins item counts thousands: the bar counts the prize in coins.
    EXPECT_EQ(counted, (std::vector<std::int64_t>{5'000'000})) << "the coins bar counted the prize while blocked";
    EXPECT_EQ(CountLogged("[AdvCoinsFx] unblocks the bars"), 1u);
    Frame();
    EXPECT_EQ(FindLive<Varko::FX::AdvCoinsFx>(), nullptr) << "the effect destroyed itself";
    EXPECT_FALSE(Context().EffectSystem().BarUpdateBlocked());
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The build mode's decorations: the new building comes in over its shadow, which then goes out,
// and the star flies to the screen's level bar, plays it and is gone.
TEST_F(BuildScreenWiringTest, TheBuildModeShowsTheBuildingsAppearanceAndTheLevelBarStar) {
    StartWithLocation();
    Engine::GameObject* screen = EnterBuildScreen();
    ASSERT_NE(screen, nullptr);
    auto* appearance = screen->GetComponentInChildren<Varko::FX::Dev::UniversalAppearance_FX_Controller>();
    ASSERT_NE(appearance, nullptr) << Dump();
    ASSERT_TRUE(appearance->shadow->ActiveSelf()) << "the shadow comes in with the screen";
    Engine::GameObject* bar = screen->Find("BuildEffects/level_bar");
    ASSERT_NE(bar, nullptr);
    const auto state = [](Engine::GameObject* object) { return object->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).name; };
    ASSERT_TRUE(RunUntil([&] { return state(appearance->unit.Get()) == "Unit_in_UniversalAppearanceFX_Out"; })) << Dump();
    EXPECT_EQ(state(appearance->shadow.Get()), "Shadow_Out");
    EXPECT_EQ(FindLive<Varko::FX::LevelBarStarAdd_BuildMode_FX>(), nullptr) << "the star arrived and destroyed itself";
    EXPECT_EQ(state(bar), "Level_bar");
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

/// The program's raid screen in the composed client, over a raid under way.
class RaidScreenWiringTest : public FieldWiringTest {
protected:
    RaidScreenWiringTest() {
        externalBundles = {{"Harbour", LocationBundle(Varko::Locations::BuildTemplates::SCREEN, Varko::Locations::RaidTemplates::SCREEN)}};
        WriteBundles();
    }
};

TEST_F(RaidScreenWiringTest, ARaidUnderWayOpensItsScreenAndItsLastSafeOpensTheResultWindow) {
    StartWithLocation(std::pair{ItemType::actionRaid, ItemClass::actionRaid});
    // The raid item once the location's name is known (the shared configuration came first).
    com::brisenkovald::core::protocol::MsgItems::ItemList items;
    auto& raid = Record(items, 7, ItemType::actionRaid);
    raid.set_state(StateFlags{.active = true}.State());
    raid.set_num2(2);  // two of the three keys used, on safes 0 and 1
    raid.set_num3(55);
    auto* used = raid.add_num();
    used->set_id("used");
    used->set_value(0b011);
    peer->Send(items);
    auto& navigation = Context().NavigationManager();
    Varko::Locations::LocationRaid* screen = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        Engine::GameObject* top = navigation.ContentStack().back().contentObject.Get();
        screen = top != nullptr ? top->GetComponent<Varko::Locations::LocationRaid>() : nullptr;
        return screen != nullptr && !navigation.NavigationGuard() && screen->SafeOrNull(3) != nullptr;
    })) << Dump();
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::NumActiveMinigames), 1);
    const auto& target = screen->raidHud->userWidget->Format();
    EXPECT_TRUE(target && target->UserId == 55) << "the HUD shows the raid's target";
    EXPECT_TRUE(GroupShown(screen->raidHud->GetGameObject().Find("TopPanel"))) << "the target's panel shows";
    EXPECT_TRUE(GroupHidden(&screen->raidHud->header->GetGameObject())) << "the screen plays no congratulation";
    ASSERT_TRUE(RunUntil([&] { return GroupShown(screen->raidHud->keys[0]->Find("Lit")); })) << "the keys light";
    // So does the screen's target player, with its bank.
    auto* player = screen->GetGameObject().GetComponentInChildren<Varko::Locations::RaidUserWidget>();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->userWidget->GetGameObject().ActiveSelf());
    const auto& shown = player->userWidget->Format();
    EXPECT_TRUE(shown && shown->UserId == 55);
    screen->OnSafeClick(2);
    const auto chosen = [&] {
        for (const auto& message : peer->received) {
            const auto* action = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get());
            if (action != nullptr && action->item() == 7 && action->choice() == 4 && action->arg1() == 2) return true;
        }
        return false;
    };
    ASSERT_TRUE(RunUntil(chosen)) << Dump();
    com::brisenkovald::core::protocol::MsgItems::ItemList answer;
    for (const auto type : {BrisenKovald::Enums::NotificationType::ActionRaidResult, BrisenKovald::Enums::NotificationType::ActionRaidFinish}) {
        auto* notify = answer.add_notifies();
        notify->set_notification_type(static_cast<std::int32_t>(type));
        notify->set_item(static_cast<std::int32_t>(ItemType::coins));
        notify->set_arg1(30);
    }
    peer->Send(answer);
    ASSERT_TRUE(RunUntil([&] { return Logged("[PopUpFactory] [ShowRaidResultPopup]"); })) << Dump();
    EXPECT_TRUE(screen->PerfectRaid());
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

// The raid's win effects cross the curtain into the raid screen above the screens: its launch
// lifts the raid effect's drawing from "FX1" and "FX2" and the target avatar's canvas to "FX3",
// which the project's sorting layers draw over "Default" (and under the pop-ups' "PopUp").
TEST_F(RaidScreenWiringTest, TheRaidsWinEffectsGoToTheEffectsTopLayerAboveTheScreens) {
    using Engine::SortingLayer;
    const auto order = [](std::string_view name) { return SortingLayer::GetLayerValueFromID(SortingLayer::NameToID(name)); };
    EXPECT_LT(order("Default"), order("FX1"));
    EXPECT_LT(order("FX1"), order("FX2"));
    EXPECT_LT(order("FX2"), order("FX3"));
    EXPECT_LT(order("FX3"), order("PopUp"));

    StartWithLocation(std::pair{ItemType::actionRaid, ItemClass::actionRaid});
    // The slot screen's raid win left its two effects on the screen.
    Engine::GameObject* effect = Engine::Templates::Instantiate(Varko::FX::WinEffectTemplates::RAID);
    Engine::GameObject* avatar = Engine::Templates::Instantiate(Varko::FX::WinEffectTemplates::RAID_AVATAR);
    ASSERT_TRUE(effect != nullptr && avatar != nullptr);
    const auto layers = [](Engine::GameObject& root) {
        std::vector<std::string> names;
        for (auto* renderer : root.GetComponentsInChildren<Engine::SpriteRenderer>(true)) names.push_back(renderer->SortingLayerName());
        return names;
    };
    EXPECT_EQ(layers(*effect), (std::vector<std::string>{"FX1", "FX2"}));

    com::brisenkovald::core::protocol::MsgItems::ItemList items;
    auto& raid = Record(items, 7, ItemType::actionRaid);
    raid.set_state(StateFlags{.active = true}.State());
    raid.set_num3(55);
    peer->Send(items);
    ASSERT_TRUE(RunUntil([&] { return Logged("[NavigationManager] [NavigateToRaid]"); })) << Dump();
    EXPECT_EQ(layers(*effect), (std::vector<std::string>{"FX3", "FX3"}));
    auto* canvas = avatar->GetComponent<Engine::Canvas>();
    EXPECT_EQ(canvas->SortingLayerName(), "FX3");
    EXPECT_GT(SortingLayer::GetLayerValueFromID(canvas->SortingLayerID()), order("Default"));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

/// The program's attack screen in the composed client, over an attack the server starts.
class AttackScreenWiringTest : public FieldWiringTest {
protected:
    AttackScreenWiringTest() {
        externalBundles = {{"Harbour", LocationBundle(Varko::Locations::BuildTemplates::SCREEN, nullptr,
                                                      Varko::Locations::AttackTemplates::SCREEN)}};
        WriteBundles();
    }

    /// Starts the client on the map and lets the server start an attack on a field of two
    /// buildings: the attack screen once its second target shows, or null.
    Varko::Locations::LocationAttack* StartAttack() {
        StartWithLocation(std::pair{ItemType::actionAttack, ItemClass::actionAttack});
        com::brisenkovald::core::protocol::MsgItems::ItemList items;
        auto& attack = Record(items, 8, ItemType::actionAttack);
        attack.set_state(StateFlags{.active = true}.State());
        attack.set_num3(66);
        auto* shots = attack.add_num();
        shots->set_id("shots");
        shots->set_value(3);
        peer->Send(items);
        com::brisenkovald::game::protocol::MsgActionShared::AttackInfo info;
        info.mutable_location()->set_id(0);
        for (const auto& [slot, level] : {std::pair{0, 2}, std::pair{1, 0}}) {
            auto* building = info.mutable_location()->add_item();
            building->set_position(slot);
            building->set_level(level);
        }
        peer->Send(info);
        auto& navigation = Context().NavigationManager();
        Varko::Locations::LocationAttack* screen = nullptr;
        const bool shown = RunUntil([&] {
            Engine::GameObject* top = navigation.ContentStack().back().contentObject.Get();
            screen = top != nullptr ? top->GetComponent<Varko::Locations::LocationAttack>() : nullptr;
            return screen != nullptr && !navigation.NavigationGuard() && screen->TargetOrNull(Varko::Locations::FieldItemPosition{1}) != nullptr &&
                   screen->TargetOrNull(Varko::Locations::FieldItemPosition{1})->Showed();
        });
        EXPECT_TRUE(shown) << Dump();
        return shown ? screen : nullptr;
    }
};

// The attack mode's shield shakes once at each hit its idle animation keys, however long the
// hit's key is held.
TEST_F(AttackScreenWiringTest, TheAttackedShieldShakesOncePerHit) {
    Varko::Locations::LocationAttack* screen = StartAttack();
    ASSERT_NE(screen, nullptr);
    auto* shield = screen->GetGameObject().GetComponentInChildren<Varko::FX::AtackMode_ShakeShield>();
    ASSERT_NE(shield, nullptr) << Dump();
    const int before = shield->Shakes();
    ASSERT_TRUE(RunUntil([&] { return shield->Shakes() > before; })) << Dump();
    // The hit's key stays set for half a second: still one shake; the next loop's hit makes another.
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_EQ(shield->Shakes(), before + 1);
    ASSERT_TRUE(RunUntil([&] { return shield->Shakes() > before + 1; })) << Dump();
    EXPECT_EQ(shield->Shakes(), before + 2);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

TEST_F(AttackScreenWiringTest, AnAttackOpensItsScreenOverTheTargetsFieldAndATapSendsTheShot) {
    Varko::Locations::LocationAttack* screen = StartAttack();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::NumActiveMinigames), 1);
    EXPECT_EQ(screen->TargetOrNull(Varko::Locations::FieldItemPosition{2}), nullptr) << "no target on an unbuilt slot";
    const auto& target = screen->attackHud->userwidget->Format();
    EXPECT_TRUE(target && target->UserId == 66) << "the HUD shows the attacked player";
    ASSERT_TRUE(RunUntil([&] { return GroupShown(screen->attackHud->topPanel.Get()); })) << "the top panel shows";
    EXPECT_TRUE(GroupHidden(screen->attackHud->bottomPanel.Get())) << "the result's panel waits for the result";
    EXPECT_TRUE(GroupShown(&screen->TargetOrNull(Varko::Locations::FieldItemPosition{1})->GetGameObject()));
    EXPECT_EQ(screen->WaitingRockets(), 2U);
    screen->OnBuildingClick(Varko::Locations::FieldItemPosition{1});
    const auto shot = [&] {
        for (const auto& message : peer->received) {
            const auto* action = dynamic_cast<const com::brisenkovald::core::protocol::MsgItems::ApplyAction*>(message.get());
            if (action != nullptr && action->item() == 8 && action->choice() == 2 && action->arg1() == 0) return true;
        }
        return false;
    };
    ASSERT_TRUE(RunUntil(shot)) << Dump();
    // Not logged in to Facebook: the friends button offers the log-in; revenge opens its window.
    screen->attackHud->OnFriendsClick();
    screen->attackHud->OnRevengeClick();
    EXPECT_TRUE(RunUntil([&] { return Logged("[PopUpFactory] [ShowRevengePopup]"); })) << Dump();
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowLoginFacebookSuggwstion]"));
    // The result window the screen opens shows the attacked player.
    ASSERT_NE(Varko::Locations::InstalledAttackScreenContextOrNull(), nullptr);
    Varko::Locations::InstalledAttackScreenContextOrNull()->ShowAttackResultPopup();
    Varko::Locations::AttackResultPopup* window = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            if (auto* found = root->GetComponentInChildren<Varko::Locations::AttackResultPopup>(true)) window = found;
        }
        return window != nullptr && window->IsShowed();
    })) << Dump();
    const auto& attacked = window->attackedUser->Format();
    EXPECT_TRUE(attacked && attacked->UserId == 66);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0U) << Dump();
}

}  // namespace
}  // namespace VarkoTest
