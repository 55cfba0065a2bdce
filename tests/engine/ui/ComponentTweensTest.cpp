/*
 * Checks that tweens on UI components follow the player's frames and end when their component is
 * destroyed, using the shared default manager, which the fixture attaches and then clears and
 * detaches.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentTweens.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTestFixture.h"

namespace {

class ComponentTweensTest : public VarkoTest::EngineTest {
protected:
    ComponentTweensTest() { Engine::TweenManager::Default().AttachToPlayer(*player); }
    ~ComponentTweensTest() override {
        Engine::Tween::KillAll();
        Engine::TweenManager::Default().DetachFromPlayer();
    }
};

TEST_F(ComponentTweensTest, TweensComponentValuesAndDiesWithTheComponent) {
    auto* object = Engine::GameObject::Create("Panel");
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    auto* image = object->AddComponent<Engine::Image>();
    Engine::ComponentTweens::Fade(*group, 0.0F, 1.0F)->SetEase(Engine::Ease::Linear);
    auto fill = Engine::ComponentTweens::FillAmount(*image, 0.0F, 1.0F);
    fill->SetEase(Engine::Ease::Linear);
    Step(0.5);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5F);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5F);

    Engine::Object::Destroy(image);
    // Destroy takes effect at the end of a frame, so a second step is needed for the tween to find
    // its image gone.
    Step(0.1);
    Step(0.1);
    EXPECT_FALSE(fill->IsActive());
    // The fade keeps running: 1 - 0.7 s.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.3F);
}

}  // namespace
