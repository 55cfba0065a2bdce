#include <gtest/gtest.h>

#include "popups/sorting/PopUpRoot.h"
#include "popups/windows/PopUp.h"
#include "core/views/framework/Tags.h"
#include "engine/scene/GameObject.h"
#include "tests/popups/PopUpTestFixture.h"

namespace {

using namespace Varko::Core;
using Engine::GameObject;

using PopUpCountTest = VarkoTest::PopUpTest;

TEST_F(PopUpCountTest, EnableDisableEnableCountsUpDownUp) {
    GameObject* object = GameObject::Create("Popup");
    auto* popUp = object->AddComponent<PopUp>();
    EXPECT_EQ(OpenPopUps(), 1);
    popUp->SetEnabled(false);
    EXPECT_EQ(OpenPopUps(), 0);
    popUp->SetEnabled(true);
    EXPECT_EQ(OpenPopUps(), 1);
    Engine::Object::Destroy(object);
    Step();
    EXPECT_EQ(OpenPopUps(), 0);
}

TEST_F(PopUpCountTest, NoCountersPopUpNeverCounts) {
    GameObject* original = GameObject::Create("Template");
    original->SetActive(false);
    original->AddComponent<PopUp>()->noCounters = true;
    GameObject* copy = Engine::Object::Instantiate(*original);
    copy->SetActive(true);
    EXPECT_EQ(OpenPopUps(), 0);
    copy->SetActive(false);
    copy->SetActive(true);
    Engine::Object::Destroy(copy);
    Step();
    EXPECT_EQ(OpenPopUps(), 0);
}

TEST_F(PopUpCountTest, EntityCarriesTheRootTagAndSceneNodeButNeverEnabled) {
    GameObject* object = GameObject::Create("Popup");
    auto* popUp = object->AddComponent<PopUp>();
    const Engine::Entity entity = popUp->GetEntity();
    ASSERT_FALSE(entity.IsNull());
    EXPECT_TRUE(world->HasComponent<PopUpRoot>(entity));
    EXPECT_EQ(popUp->GetEntityComponentObject<GameObject>(), object);
    EXPECT_FALSE(popUp->HasEntityComponent<Varko::Framework::Enabled>());
    Engine::Object::Destroy(object);
    Step();
    EXPECT_FALSE(world->Exists(entity));
}

TEST_F(PopUpCountTest, HideAndDestroyWithoutAnimationDestroysAtOnce) {
    GameObject* object = GameObject::Create("Popup");
    auto* popUp = object->AddComponent<PopUp>();
    popUp->HideAndDestroy();
    EXPECT_TRUE(object->IsDestroyRequested());
    EXPECT_FALSE(popUp->ShouldDestroy());
}

TEST_F(PopUpCountTest, NotificationCountsWhileEnabled) {
    GameObject* object = GameObject::Create("Notice");
    auto* notice = object->AddComponent<Notification>();
    EXPECT_EQ(context.counters.GetValue(CounterID::NumActiveNotifications), 1);
    notice->SetEnabled(false);
    EXPECT_EQ(context.counters.GetValue(CounterID::NumActiveNotifications), 0);
    EXPECT_EQ(OpenPopUps(), 0);
}

}  // namespace
