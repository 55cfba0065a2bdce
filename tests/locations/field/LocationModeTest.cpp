// The location screen base over a location bundle in its stored form: the configuration asset,
// the building view set and its previews, and the field made from them.

#include "assets/bundles/AssetBundle.h"
#include "assets/bundles/AssetNotFoundException.h"
#include "assets/bundles/BundleFile.h"
#include "assets/bundles/IAssetProvider.h"
#include "assets/bundles/Sprite.h"
#include "assets/config/ConfigManager.h"
#include "assets/config/LocationConfig.h"
#include "core/client/ServerClient.h"
#include "core/failures/GamePanicException.h"
#include "locations/field/LocationMode.h"
#include "server/facade/Server.h"
#include "tests/locations/field/FieldFixture.h"
#include "tests/server/facade/FakeConnection.h"
#include "tests/support/images/TestPng.h"

namespace VarkoTest {
namespace {

namespace Bundles = Varko::Framework::Bundles;
using Varko::Locations::LocationMode;

/// The assets of one loaded bundle.
class OneBundle final : public Bundles::IAssetProvider {
public:
    // Null means either that no bundle is loaded yet or that the bundle has no asset of this path
    // and type.
    std::shared_ptr<Bundles::Asset> GetAssetOrNull(std::string_view path, const Bundles::AssetType& type) override {
        return bundle ? bundle->LoadAsset(path, type) : nullptr;
    }
    // Still empty when configs is constructed; the fixture's constructor body fills it before a
    // test reads anything.
    std::unique_ptr<Bundles::AssetBundle> bundle;
};

class LocationModeTest : public FieldTest {
protected:
    // Packs a bundle in memory and loads it back, so the tests read assets through the real
    // loading path instead of hand-made objects.
    LocationModeTest() {
        Bundles::BundlePacker packer;
        // The size of 2 by 2 is what the preview's width is checked against later.
        packer.AddSprite("Assets/Sprites/Harbour/b1_l1.png", EncodePng(2, 2));
        // Slot 1 has levels 0 and 1, and only level 1 has a damaged pawn, a preview and one decor
        // preview; slot 2 has level 0 alone. The tests rely on these gaps.
        packer.AddDataAsset("Assets/Configs/Locations/Harbour_Pawns.asset", R"({"$type": "FieldItemSetAsset", "entries": [
            {"position": 1, "levels": [{"pawnNormal": "Test/Pawn_1_0.prefab"},
                                       {"pawnNormal": "Test/Pawn_1_1.prefab", "pawnDamaged": "Test/Pawn_1_1_damaged.prefab",
                                        "preview": {"$ref": "Assets/Sprites/Harbour/b1_l1.png"},
                                        "decorPreviews": [{"$ref": "Assets/Sprites/Harbour/b1_l1.png"}]}]},
            {"position": 2, "levels": [{"pawnNormal": "Test/Pawn_2_0.prefab"}]}]})");
        // The set is joined by reference, and the colour and type differ from their defaults, so a
        // field that was not read would show.
        packer.AddDataAsset("Assets/Configs/Locations/Harbour.asset", R"({"$type": "LocationConfig",
            "Field": "Test/Field.prefab",
            "FieldItemPawnSet": {"$ref": "Assets/Configs/Locations/Harbour_Pawns.asset"},
            "SafeGlowColor": {"r": 1, "g": 0.5, "b": 0, "a": 1}, "Type": 2})");
        // Leaves out the set, the colour and the type, to show which defaults the configuration
        // takes.
        packer.AddDataAsset("Assets/Configs/Locations/Bare.asset", R"({"$type": "LocationConfig", "Field": "Test/Bare.prefab"})");
        std::string error;
        assets.bundle = Bundles::AssetBundle::FromBytes("Harbour", packer.Pack(), error);
        EXPECT_TRUE(assets.bundle) << error;
        // A template with a plain child and no field component, for the case where the object is
        // made but no field is found on it.
        Engine::Templates::Register("Test/Bare.prefab", [](Engine::GameObject& root) {
            Engine::GameObject::Create("Child", &root);
        });
    }

    // Makes a screen object with the mode on it. The scene owns both; the returned reference is
    // valid as long as the screen object lives.
    LocationMode& MakeScreen(bool withContainer) {
        Engine::GameObject* screen = Engine::GameObject::Create("LocationBuild");
        auto* mode = screen->AddComponent<LocationMode>();
        if (withContainer) {
            Engine::GameObject* container = Engine::GameObject::Create("FieldContainer", screen);
            // The offset makes the position test meaningful: a field simply placed under this
            // container would stand at 5, 7 and not at the world origin.
            container->GetTransform().localPosition = {5, 7, 0};
            mode->FieldContainer = container;
        }
        return *mode;
    }

    // The script is shared with the connection, so the test can still reach it after the
    // connection has moved into the server.
    std::shared_ptr<BrisenKovald::Server::FakeConnection::Script> script =
        std::make_shared<BrisenKovald::Server::FakeConnection::Script>();
    Varko::Client::ServerClient client{
        std::make_unique<BrisenKovald::Server::Server>(std::make_unique<BrisenKovald::Server::FakeConnection>(script)), clock};
    OneBundle assets;
    // Declared after assets and client because it is constructed from both; members are
    // initialised in the order they are declared.
    Varko::Core::ConfigManager configs{assets, client};
};

// Reads the full configuration, looks up levels inside and outside the stored ranges, then reads
// the bare one for its defaults.
TEST_F(LocationModeTest, TheConfigurationAndItsBuildingViewSetAreReadFromTheBundle) {
    const auto config = configs.GetLocationConfig("Harbour");
    EXPECT_EQ(config->Field, "Test/Field.prefab");
    EXPECT_EQ(config->Type, 2);
    EXPECT_EQ(config->SafeGlowColor, (Engine::Color{1, 0.5F, 0, 1}));
    // Equal shared pointers mean the same object: asking for the building view set directly gives
    // the one the configuration already refers to.
    const auto set = configs.GetFieldConfig("Harbour");
    ASSERT_EQ(set, config->FieldItemPawnSet);
    ASSERT_EQ(set->entries.size(), 2u);

    const Varko::Locations::FieldItemLevelConfig* level = nullptr;
    ASSERT_TRUE(set->TryGetFieldItemLevelConfig(FieldItemPosition{1}, 0, level)) << "entry 0 before the first build";
    EXPECT_EQ(level->pawnNormal, "Test/Pawn_1_0.prefab");
    ASSERT_TRUE(set->TryGetFieldItemLevelConfig(FieldItemPosition{1}, 1, level));
    // The stored prefab path resolves to the registered template.
    EXPECT_EQ(level->PawnDamaged(), Engine::Templates::Find("Test/Pawn_1_1_damaged.prefab"));
    ASSERT_NE(level->preview, nullptr);
    EXPECT_EQ(level->preview->width, 2);
    EXPECT_NE(level->TryGetDecorPreview(0), nullptr);
    // One decor preview is stored, so index 0 is found and index 1 is out of range, which gives
    // null and no failure.
    EXPECT_EQ(level->TryGetDecorPreview(1), nullptr);
    // Slot 1 has two levels, so the valid indexes are 0 and 1 and 2 is refused.
    EXPECT_FALSE(set->TryGetFieldItemLevelConfig(FieldItemPosition{1}, 2, level)) << "a level equal to the count";
    // The pointer still held level 1 from the lookup above, so null here shows that a failed
    // lookup clears it.
    EXPECT_EQ(level, nullptr);
    EXPECT_FALSE(set->TryGetFieldItemLevelConfig(FieldItemPosition{3}, 0, level)) << "no entry for the slot";

    const auto bare = configs.GetLocationConfig("Bare");
    // A configuration without a set still gets an empty one, so callers can walk its entries
    // without a null check.
    EXPECT_TRUE(bare->FieldItemPawnSet->entries.empty());
    EXPECT_EQ(bare->SafeGlowColor, (Engine::Color{1, 1, 1, 1})) << "white unless set";
    EXPECT_EQ(bare->Type, 0);
}

// Checks the whole hand-over: the set, the glow colour, the parent and the world position, then a
// building drawn from the set.
TEST_F(LocationModeTest, InstantiateFieldBuildsTheFieldAtTheOriginUnderTheContainer) {
    LocationMode& mode = MakeScreen(true);
    mode.InstantiateField(configs, "Harbour");
    ASSERT_TRUE(mode.FieldObject);
    ASSERT_TRUE(mode.Field);
    EXPECT_EQ(mode.Field->PawnSet(), configs.GetFieldConfig("Harbour")) << "the building view set is handed over";
    EXPECT_EQ(mode.safeGlowColor, (Engine::Color{1, 0.5F, 0, 1}));
    EXPECT_EQ(mode.FieldObject->Parent(), mode.FieldContainer.Get());
    const Engine::Vector3 world = TransformSpace::WorldPosition(*mode.FieldObject);
    EXPECT_FLOAT_EQ(world.x, 0.0F) << "kept at the world origin";
    EXPECT_FLOAT_EQ(world.y, 0.0F);

    // The field draws what the bundle's set holds.
    mode.Field->DisplayFieldItem(Desc(1, 1, 0, true), false);
    // The description asks for slot 1, level 1 and the damaged look. Level 1 is the one level with
    // a damaged prefab, and the object's name shows that this template was cloned.
    const auto* slot = mode.Field->SlotOrNull(FieldItemPosition{1});
    ASSERT_TRUE(slot->Used);
    EXPECT_EQ(slot->object->Name(), "Pawn_1_1_damaged(Clone)");
}

// Separates two outcomes: a template without a field component leaves Field empty but keeps the
// object, while a missing configuration throws.
TEST_F(LocationModeTest, AFieldWithoutRendererIsStillMadeAndAMissingConfigurationThrows) {
    LocationMode& mode = MakeScreen(false);
    mode.InstantiateField(configs, "Bare");
    ASSERT_TRUE(mode.FieldObject);
    EXPECT_FALSE(mode.Field);
    // No container was set on this screen, so the object stays at the top of the scene.
    EXPECT_EQ(mode.FieldObject->Parent(), nullptr);

    // A fresh screen is used so that an empty FieldObject proves nothing was made before the
    // throw.
    LocationMode& other = MakeScreen(false);
    EXPECT_THROW(other.InstantiateField(configs, "Volcano"), Bundles::AssetNotFoundException);
    EXPECT_FALSE(other.FieldObject);
    // This overload takes no configuration manager, so it depends on the installed context and
    // panics without one.
    EXPECT_THROW(other.InstantiateField("Harbour"), Varko::GamePanicException) << "no context installed";
}

}  // namespace
}  // namespace VarkoTest
