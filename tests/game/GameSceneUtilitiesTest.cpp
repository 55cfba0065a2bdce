/*
 * Checks the static scene helpers of Game on a bare engine scene, without starting a game or a
 * server. Each test builds a few objects by hand, calls a helper and reads the result back from
 * the objects themselves. Helpers that work by tag or by layer name depend on what the scene or
 * the layer tables hold at that moment, so the tests set up tags and names before the call.
 * Several objects are placed so that they must not be touched, which shows where a helper stops as
 * well as where it acts.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Game.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RichTextLabel.h"
#include "server/items/BonusDesc.h"
#include "server/items/ItemOrBonus.h"
#include "server/items/ItemUnit.h"
#include "tests/support/EngineTestFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemType;
using BrisenKovald::Server::BonusDesc;
using BrisenKovald::Server::ItemOrBonus;
using BrisenKovald::Server::ItemUnit;
using Varko::Game;

class GameSceneUtilitiesTest : public EngineTest {
protected:
    // The tag serves as the name too, since only the tag matters to the lookup.
    Engine::GameObject* Tagged(const std::string& tag) {
        Engine::GameObject* object = Engine::GameObject::Create(tag);
        object->SetTag(tag);
        return object;
    }
    // An item of count 1 with the bonus side left empty; the bonus case further down fills the
    // other side instead.
    static ItemOrBonus Item(ItemType type) { return ItemOrBonus(ItemUnit::FromCount(type, std::nullopt, 1), std::nullopt); }
};

TEST_F(GameSceneUtilitiesTest, RewardsFlyToTheBarOfTheirKindElseToTheLevelAvatar) {
    // Created before the bars, so the fallback is there during the whole loop and a bar has to win
    // against it.
    Engine::GameObject* avatar = Tagged("Varko/UI/LevelAvatar");
    const std::vector<std::pair<ItemType, std::string>> bars = {{ItemType::goldbar, "Varko/UI/JackpotBar"},
                                                                {ItemType::energy, "Varko/UI/BanditGlobalMap"},
                                                                {ItemType::toolLocationShield, "Varko/UI/LocationShieldsBar"},
                                                                {ItemType::miniTournament, "Varko/UI/MiniTournamentIcon"}};
    for (const auto& [type, tag] : bars) {
        // The bars stay in the scene from one round to the next. By the fourth round all four are
        // up together, so a lookup that took any bar it met would be caught.
        Engine::GameObject* bar = Tagged(tag);
        const ItemOrBonus item = Item(type);
        EXPECT_EQ(Game::GetPlaceForBonusOrNull(&item), bar) << tag;
    }
    // Shields, cards and tools have carriers of their own in the delivery, but a reward flight
    // takes them to the avatar, even where their HUD objects are up.
    for (const auto& [type, tag] : std::vector<std::pair<ItemType, std::string>>{
             {ItemType::shield, "Varko/UI/ShieldsBar"}, {ItemType::cards, "Varko/UI/Cards"}, {ItemType::toolRepair, "Varko/UI/ToolRepair"}}) {
        Tagged(tag);
        const ItemOrBonus item = Item(type);
        EXPECT_EQ(Game::GetPlaceForBonusOrNull(&item), avatar) << tag;
    }
    // The coins bar is missing; a bonus, another item type and no argument go to the avatar.
    const ItemOrBonus coins = Item(ItemType::coins);
    const ItemOrBonus diamonds = Item(ItemType::diamonds);
    const ItemOrBonus bonus(std::nullopt, BonusDesc(BrisenKovald::Enums::BonusType::ShopFactor, 60, 2.0F));
    EXPECT_EQ(Game::GetPlaceForBonusOrNull(&coins), avatar);
    EXPECT_EQ(Game::GetPlaceForBonusOrNull(&diamonds), avatar);
    EXPECT_EQ(Game::GetPlaceForBonusOrNull(&bonus), avatar);
    EXPECT_EQ(Game::GetPlaceForBonusOrNull(nullptr), avatar);
    // With neither a bar nor the avatar left, the answer is null, so a caller has to be ready for
    // having no place to fly to.
    Engine::Object::DestroyImmediate(avatar);
    EXPECT_EQ(Game::GetPlaceForBonusOrNull(&coins), nullptr);
}

TEST_F(GameSceneUtilitiesTest, AssetPaths) {
    // Only the icon's file name carries a prefix, "ic_". The location's config and its field item
    // set share the file name "rome.asset" and differ by folder, so mixing up the two helpers
    // would still give a plausible path.
    EXPECT_EQ(Game::GetLocationIconPath("rome"), "Assets/Sprites/UI/LocationIcons/ic_rome.png");
    EXPECT_EQ(Game::GetLocationConfigPath("rome"), "Assets/Configs/Locations/rome.asset");
    EXPECT_EQ(Game::GetFieldItemSetPath("rome"), "Assets/Configs/FieldItems/rome.asset");
}

TEST_F(GameSceneUtilitiesTest, LayersChangeOnlyWhereTheyMatch) {
    // The helpers take layers by name, so the two numbers need names before any call.
    Engine::LayerMask::SetLayerName(8, "Hud");
    Engine::LayerMask::SetLayerName(9, "Fx");
    Engine::GameObject* root = Engine::GameObject::Create("root");
    Engine::GameObject* child = Engine::GameObject::Create("child");
    Engine::GameObject* other = Engine::GameObject::Create("other");
    child->SetParent(root);
    // The three form a chain, root over child over other, so a helper that went only one level
    // down would miss `other`.
    other->SetParent(child);

    Game::SetLayerRecursive(*root, "Hud");
    EXPECT_EQ(root->Layer(), 8);
    EXPECT_EQ(other->Layer(), 8);
    // Moved off "Hud" while its parent stays on it. The change below must then decide for each
    // object by its own layer and not by that of its parent.
    other->SetLayer(3);
    Game::ChangeLayerRecursive(*root, "Hud", "Fx");
    EXPECT_EQ(root->Layer(), 9);
    EXPECT_EQ(child->Layer(), 9);
    EXPECT_EQ(other->Layer(), 3);  // on another layer: kept
    // A name no layer has leaves the object at 9, where the call before put it.
    Game::SetLayerRecursive(*root, "NoSuchLayer");
    EXPECT_EQ(root->Layer(), 9);
}

TEST_F(GameSceneUtilitiesTest, SortingLayersOfRenderersAndWorldTexts) {
    Engine::SortingLayer::Add("Back");
    Engine::SortingLayer::Add("Front");
    Engine::GameObject* root = Engine::GameObject::Create("root");
    Engine::GameObject* child = Engine::GameObject::Create("child");
    child->SetParent(root);
    auto* sprite = root->AddComponent<Engine::SpriteRenderer>();
    auto* particles = child->AddComponent<Engine::ParticleSystemRenderer>();
    // It shares its object with the particle renderer but stays on the default layer, so the
    // result shows that each renderer is matched on its own and not the object as a whole.
    auto* otherSprite = child->AddComponent<Engine::SpriteRenderer>();
    Engine::GameObject* textObject = Engine::GameObject::Create("text");
    textObject->SetParent(child);
    // The label adds the mesh renderer it draws through.
    Engine::MeshRenderer* textRenderer = textObject->AddComponent<Engine::WorldRichTextLabel>()->GetRenderer();
    ASSERT_NE(textRenderer, nullptr);
    sprite->SetSortingLayerName("Back");
    particles->SetSortingLayerName("Back");

    Game::ChangeSortingLayerRecursive(*root, "Back", "Front");
    EXPECT_EQ(sprite->SortingLayerName(), "Front");
    EXPECT_EQ(particles->SortingLayerName(), "Front");
    EXPECT_EQ(otherSprite->SortingLayerName(), "Default");  // on another layer: kept

    // Unlike the change above, this one asks for no present layer. The sprite left on "Default"
    // and the text's mesh renderer are moved as well, and all four get order 7.
    Game::SetSortingLayerAndOrderRecursive(*root, "Back", 7);
    for (Engine::Renderer* renderer : std::vector<Engine::Renderer*>{sprite, particles, otherSprite, textRenderer}) {
        EXPECT_EQ(renderer->SortingLayerName(), "Back");
        EXPECT_EQ(renderer->SortingOrder(), 7);
    }
}

TEST_F(GameSceneUtilitiesTest, ObjectsComponentsAssetsAndPointerTriggers) {
    Engine::GameObject* made = nullptr;
    // The callback runs before the call returns, so `made` is set by the next line. In the second
    // form below the callback returns the component, and MakeSceneObject hands that on as its own
    // result.
    Game::MakeSceneObject("plain", [&](Engine::GameObject& object) { made = &object; });
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "plain");
    auto* sprite = Game::MakeSceneObject("typed", [](Engine::GameObject& object) {
        return Game::AddComponent<Engine::SpriteRenderer>(object, Engine::HideFlags::DontSave);
    });
    EXPECT_EQ(sprite->GetGameObject().Name(), "typed");
    EXPECT_EQ(sprite->GetHideFlags(), Engine::HideFlags::DontSave);

    struct Asset {
        int value = 0;
    };
    // The callback fills the new asset before it is returned, so the value can be read straight
    // from the result.
    EXPECT_EQ(Game::MakeDataAsset<Asset>([](Asset& asset) { asset.value = 5; })->value, 5);

    std::vector<std::string> calls;
    // The callbacks hold `calls` by reference, so the vector has to exist for as long as they may
    // run.
    auto* trigger = Game::AddPointerTrigger(
        *made, {Game::CreatePointerTriggerEntry(Engine::EventTriggerType::PointerDown, [&] { calls.emplace_back("down"); }),
                Game::CreatePointerTriggerEntry(Engine::EventTriggerType::PointerClick, [&] { calls.emplace_back("click"); })});
    // A second entry for PointerClick is added beside the first and does not replace it, hence the
    // three entries expected below.
    Game::AddPointerTriggerEntry(*trigger, Game::CreatePointerTriggerEntry(Engine::EventTriggerType::PointerClick,
                                                                           [&] { calls.emplace_back("second click"); }));
    EXPECT_EQ(trigger->GetHideFlags(), Engine::HideFlags::None);
    ASSERT_EQ(trigger->Triggers().size(), 3U);
    // The callbacks are called directly in the order of the entries, with no pointer event sent
    // through the scene. This proves which callbacks are stored and in what order, not which event
    // sets them off.
    for (auto& entry : trigger->Triggers()) entry.callback(Engine::PointerEventData{});
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "click", "second click"}));
}

}  // namespace
}  // namespace VarkoTest
