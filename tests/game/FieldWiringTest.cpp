// The field in the composed client: the navigation to a location's build screen loads the
// location's bundle, the screen base builds the field through the context's configuration
// manager before the screen's first frame, and the player's buildings show on their slots.

#include <gtest/gtest.h>

#include "assets/bundles/BundleManager.h"
#include "assets/config/ConfigManager.h"
#include "assets/config/FieldItemSetAsset.h"
#include "core/views/stage/StageBehaviour.h"
#include "hud/navigation/NavigationManager.h"
#include "locations/field/FieldController.h"
#include "locations/field/LocationMode.h"
#include "locations/field/templates/FieldTemplates.h"
#include "locations/model/FieldItemAspect.h"
#include "locations/model/FieldItemManager.h"
#include "locations/model/LocationManager.h"
#include "peers/items/StateFlags.h"
#include "game/config.pb.h"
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
        externalBundles = {{"Harbour", LocationBundle()}};
        WriteBundles();
    }

    /// The location's configuration over the program's field, and the build screen's reference.
    static std::string LocationBundle() {
        Json entries = Json::array();
        for (int position = 1; position <= 2; ++position) {
            Json levels = Json::array();
            for (int level = 0; level < 4; ++level) {
                levels.push_back({{"pawnNormal", FieldTemplates::PawnPath(position, level, false)},
                                  {"pawnDamaged", FieldTemplates::PawnPath(position, level, true)}});
            }
            entries.push_back({{"position", position}, {"levels", levels}});
        }
        BundlePacker packer;
        packer.AddDataAsset(Varko::Core::ConfigManager::LocationConfigPath("Harbour"),
                            Json{{"$type", "LocationConfig"},
                                 {"Field", FieldTemplates::FIELD},
                                 {"FieldItemPawnSet", {{"$type", "FieldItemSetAsset"}, {"entries", entries}}},
                                 {"SafeGlowColor", {{"r", 0.5}, {"g", 1}, {"b", 1}, {"a", 1}}}}
                                .dump());
        packer.AddTemplate(Varko::Navigation::NavigationManager::LOCATION_BUILD_TEMPLATE, kBuildScreen);
        return packer.Pack();
    }

    static void Building(com::brisenkovald::core::protocol::MsgItems::ItemList& list, std::int32_t id, std::int32_t index,
                         std::int32_t level, StateFlags flags) {
        auto& building = Record(list, id, ItemType::fieldItem);
        building.set_num2(level);
        building.set_state(flags.State());
        building.set_name("3100;2000;52");
        auto* position = building.add_num();
        position->set_id("position");
        position->set_value(index);
    }
};

TEST_F(FieldWiringTest, TheBuildScreenGetsItsFieldBeforeItsFirstFrameAndShowsThePlayersBuildings) {
    TypeDescriptor location(ItemType::fieldLocation, ItemClass::fieldLocation);
    StateFlags::Describe(location.desc);
    TypeDescriptor building(ItemType::fieldItem, ItemClass::fieldItem);
    StateFlags::Describe(building.desc);
    descriptors = Descriptors({location, building});
    initialItems = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
        Record(list, 1, ItemType::fieldLocation).set_state(StateFlags{.active = true}.State());
        Building(list, 3, 0, 3, {.active = true});
        Building(list, 4, 1, 1, {.mark = true});
    };
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
    com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
    shared.add_locations("Harbour");
    peer->Send(shared);
    ASSERT_TRUE(RunUntil([&] { return Context().LocationManager().GetLocationName(0) == "Harbour"; })) << Dump();
    auto& navigation = Context().NavigationManager();
    ASSERT_TRUE(RunUntil([&] { return !navigation.NavigationGuard() && navigation.ContentStack().size() == 1; })) << Dump();

    Context().LocationManager().ActivateLocation(0);
    ASSERT_TRUE(navigation.NavigateToField().IsRunning());
    Frame();
    ASSERT_TRUE(RunUntil([&] { return !navigation.NavigationGuard(); })) << Dump();
    ASSERT_EQ(navigation.ContentStack().size(), 2u);
    Engine::GameObject* screen = navigation.ContentStack().back().contentObject.Get();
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

}  // namespace
}  // namespace VarkoTest
