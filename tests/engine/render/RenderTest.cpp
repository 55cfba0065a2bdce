/*
 * Sets up sorting layers, sprite renderers, masks, particle systems and a camera, and checks the
 * state they report rather than drawn pixels. Components live on real scene objects, and the
 * particle test moves time on with Step. The sorting layer table is static and shared by the
 * tests, so the fixture restores it after each one.
 */
#include <gtest/gtest.h>

#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::SortingLayer;

class RenderTest : public VarkoTest::EngineTest {
protected:
    // The destructor runs even when a failed ASSERT leaves the test body early, so no layers leak
    // into the next test.
    ~RenderTest() override { SortingLayer::Reset(); }
};

TEST_F(RenderTest, SortingLayerTableKeepsOrderAndStableIds) {
    SortingLayer::SetLayers({"Background", "Default", "UI", "Popups"});
    const int ui = SortingLayer::NameToID("UI");
    EXPECT_NE(ui, 0);
    // Default keeps id 0 although it stands second in the list: an id is not a position.
    EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
    EXPECT_EQ(SortingLayer::IDToName(ui), "UI");
    // The layer value is the position in the list: Background 0, Default 1, UI 2, Popups 3.
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(SortingLayer::NameToID("Background")), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(ui), 2);
    // An unknown name gives the same 0 as Default, so the id alone cannot tell the two apart.
    EXPECT_EQ(SortingLayer::NameToID("Missing"), 0);
    EXPECT_EQ(SortingLayer::IDToName(12345), "");
    // Adding a known name returns its id and adds no entry, which is why Fx lands at position 4,
    // right after Popups.
    EXPECT_EQ(SortingLayer::Add("UI"), ui);
    const int fx = SortingLayer::Add("Fx");
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(fx), 4);
    EXPECT_TRUE(SortingLayer::IsValid(fx));
}

TEST_F(RenderTest, SpriteRendererAndMaskSortByLayerNameOrId) {
    SortingLayer::SetLayers({"Default", "Bandit"});
    auto* object = GameObject::Create("Icon");
    auto* sprite = object->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSprite(Engine::Sprite::Create("coin", 128, 64, 100));
    sprite->SetSortingLayerName("Bandit");
    sprite->SetSortingOrder(5);
    sprite->SetColor({1, 0, 0, 0.5F});
    EXPECT_EQ(sprite->SortingLayerID(), SortingLayer::NameToID("Bandit"));
    EXPECT_EQ(sprite->SortingLayerName(), "Bandit");
    // The width of 128 divided by the last argument, 100, gives 1.28.
    EXPECT_EQ(sprite->GetSprite()->Bounds().x, 1.28F);
    sprite->SetSortingLayerName("Nope");
    // An unknown name moves the sprite to Default; it does not stay on Bandit.
    EXPECT_EQ(sprite->SortingLayerName(), "Default");

    auto* mask = GameObject::Create("Mask")->AddComponent<Engine::SpriteMask>();
    mask->SetCustomRangeActive(true);
    mask->SetFrontSortingOrder(10);
    mask->SetBackSortingOrder(2);
    auto* copy = Engine::Object::Instantiate(*mask);
    EXPECT_TRUE(copy->IsCustomRangeActive());
    EXPECT_EQ(copy->FrontSortingOrder(), 10);
    EXPECT_EQ(copy->BackSortingOrder(), 2);
}

TEST_F(RenderTest, ParticleSystemEmitsForItsDurationAndPlaysUntilItsParticlesDie) {
    auto* system = GameObject::Create("Fx")->AddComponent<Engine::ParticleSystem>();
    EXPECT_TRUE(system->IsPlaying());  // play on awake
    ASSERT_NE(system->GetRenderer(), nullptr);
    // The system already plays on creation, so it is stopped and emptied to let the settings below
    // govern a fresh run.
    system->Stop(true, Engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(system->IsStopped());

    auto& main = system->Main();
    main.loop = false;
    main.duration = 1.0F;
    main.startLifetime = 0.5F;
    system->Emission().rateOverTime = 10;
    system->Play();
    Step(0.5);
    // Ten particles a second for 0.5 s make 5, none of them past its 0.5 s lifetime yet.
    EXPECT_EQ(system->ParticleCount(), 5);
    Step(0.5);
    // The duration of 1 s is used up and looping is off, so emission ends while the later
    // particles live on.
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsPlaying());  // particles still alive
    Step(0.5);
    // At 1.5 s even a particle born at 1.0 s has lived its 0.5 s.
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
    // The total also counts dead particles: 10 a second for 1 s.
    EXPECT_EQ(system->TotalEmitted(), 10);

    // A direct Emit adds particles even though the system has finished playing.
    system->Emit(3);
    EXPECT_EQ(system->ParticleCount(), 3);
    system->Clear();
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(RenderTest, PlayAndStopReachChildSystems) {
    auto* parent = GameObject::Create("Parent")->AddComponent<Engine::ParticleSystem>();
    auto* child = GameObject::Create("Child", &parent->GetGameObject())->AddComponent<Engine::ParticleSystem>();
    parent->Stop(true, Engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child->IsPlaying());
    // Passing false keeps the call to this system; the plain Play below reaches the child as well.
    parent->Play(false);
    EXPECT_FALSE(child->IsPlaying());
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    parent->Pause();
    EXPECT_TRUE(child->IsPaused());
}

TEST_F(RenderTest, CameraCoversTheScreenUntilToldOtherwise) {
    Engine::Screen::SetResolution(1080, 1920);
    auto* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<Engine::Camera>();
    EXPECT_EQ(Engine::Camera::Main(), camera);
    EXPECT_EQ(camera->PixelRect(), (Engine::Rect{0, 0, 1080, 1920}));
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(320);
    camera->SetPixelRect({448, 0, 1152, 1536});
    // The aspect follows the pixel rect, 1152 / 1536 = 0.75, and not the screen, 1080 / 1920 =
    // 0.5625.
    EXPECT_FLOAT_EQ(camera->Aspect(), 0.75F);

    auto texture = std::make_shared<Engine::RenderTexture>(256, 0);
    // A requested height of 0 is raised to 1.
    EXPECT_EQ(texture->Height(), 1);
    EXPECT_TRUE(texture->Create());
    camera->SetTargetTexture(texture);
    camera->Render();
    EXPECT_EQ(camera->RenderCount(), 1);
}

}  // namespace
