/*
 * Follows window views and pop-ups through showing, hiding and destruction by stepping frames and
 * reading what the fixture recorded. A window is made with its animator but not started, so a test
 * can set its sounds or close it before the first step. `Step` is used to look in the middle of an
 * animation and `Settle` to look after it. The flags, the hide event and the destruction are
 * checked at both moments, because a closing window goes on existing, and reading as shown, until
 * its animation is over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "popups/windows/ComingSoonPopupActivator.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/windows/PopUp.h"
#include "popups/windows/WindowBaseView.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "tests/popups/FactoryFixture.h"

namespace {

using namespace Varko::Core;
using Engine::GameObject;

class WindowBaseViewTest : public VarkoTest::FactoryTest {
protected:
    /// An open window with the window animator, not yet started.
    WindowBaseView& MakeWindow() {
        GameObject* object = GameObject::Create("Window");
        // The animator gets its controller before the view is added, so the view finds a ready
        // animator from its first look.
        object->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(PopUpTemplates::WindowController());
        return *object->AddComponent<WindowBaseView>();
    }
};

TEST_F(WindowBaseViewTest, ShowSoundPrefersTheEventThenTheIdAndPlaysNothingWithNeither) {
    struct Case {
        std::string event;
        std::string id;
        std::vector<std::string> played;
    };
    // With both set, only the event plays: the first case expects one entry, not two. An empty
    // string counts as not set, so the third case expects an empty list.
    for (const Case& c : {Case{"Assets/Audio/Open.asset", "Open", {"event:Assets/Audio/Open.asset"}},
                          Case{"", "Open", {"Open"}}, Case{"", "", {}}}) {
        // The recorder lives as long as the test, so sounds of the previous case have to be
        // dropped first.
        sounds.clear();
        WindowBaseView& window = MakeWindow();
        window.showAudioEvent = c.event;
        window.showAudioId = c.id;
        Step();
        EXPECT_EQ(sounds, c.played);
        // The flag is checked in each case, as a window without a sound must still be shown.
        EXPECT_TRUE(window.GetGameObject().GetComponent<Engine::Animator>()->GetBool("showed"));
        Engine::Object::Destroy(&window.GetGameObject());
        Step();
    }
}

TEST_F(WindowBaseViewTest, ShowVibratesOnlyWithAPatternAndAController) {
    WindowBaseView& plain = MakeWindow();
    plain.showVibrationPatternId = "Pop";
    Step();  // no vibration controller: skipped

    std::vector<std::string> patterns;
    GameLinks::startVibrationPattern = [&](const std::string& id) { patterns.push_back(id); };
    // This window has no pattern and starts in the same step as the next one. A single "Pop" in
    // the list shows that it stayed still and that the earlier window, started without a
    // controller, did not catch up later.
    MakeWindow();
    WindowBaseView& vibrating = MakeWindow();
    vibrating.showVibrationPatternId = "Pop";
    Step();
    EXPECT_EQ(patterns, std::vector<std::string>{"Pop"});
}

TEST_F(WindowBaseViewTest, HidingFlagAndEventsFollowTheAnimation) {
    WindowBaseView& window = MakeWindow();
    int hidedCalls = 0;
    window.onHidedEv.Subscribe([&](WindowBaseView& w) {
        ++hidedCalls;
        // Checked inside the callback: the hiding flag has to be down already when listeners are
        // told, not only after the event.
        EXPECT_FALSE(w.Hiding());
    });
    Settle();
    EXPECT_TRUE(window.IsShowed());
    window.Hide();
    EXPECT_TRUE(window.Hiding());
    EXPECT_TRUE(window.IsShowed());  // still reads shown while the hide animation runs
    Settle();
    EXPECT_FALSE(window.Hiding());
    EXPECT_FALSE(window.IsShowed());
    EXPECT_EQ(hidedCalls, 1);
    // A plain `Hide` leaves the object alive, unlike `HideAndDestroy`.
    EXPECT_FALSE(window.GetGameObject().IsDestroyRequested());
}

TEST_F(WindowBaseViewTest, AHideBeforeTheFirstFrameIsNotUndoneByTheStart) {
    // A close tapped in the frame the window was made: it must not come back half-hidden.
    WindowBaseView& window = MakeWindow();
    int hidedCalls = 0;
    window.onHidedEv.Subscribe([&](WindowBaseView& w) {
        ++hidedCalls;
        EXPECT_FALSE(w.Hiding());
        EXPECT_FALSE(w.IsShowed());
    });
    sounds.clear();
    window.showAudioId = "Open";
    window.hideAudioId = "Close";
    // No step has run yet, so the window has not started. Its later start must not play "Open" or
    // show it again, yet the hide still has to run in full: one event, one "Close", then
    // destruction.
    window.HideAndDestroy();
    Settle();  // the window is gone after this: only what was recorded is read
    EXPECT_EQ(hidedCalls, 1);
    EXPECT_EQ(sounds, std::vector<std::string>{"Close"});
    EXPECT_EQ(Find<WindowBaseView>(), nullptr);
}

TEST_F(WindowBaseViewTest, PopUpHideAndDestroyPlaysItsAnimationOnceThenDestroys) {
    factory.ShowAccountDeletion();
    auto* popUp = Find<PopUp>();
    ASSERT_NE(popUp, nullptr);
    Settle();
    popUp->HideAndDestroy();
    // The second call arrives while the first is still pending and must neither restart the
    // animation nor count the pop-up down twice; the open count ends at 0.
    popUp->HideAndDestroy();
    // The wish to destroy is set at once, but the object lives on until the hide animation ends.
    EXPECT_TRUE(popUp->ShouldDestroy());
    auto* animator = popUp->GetGameObject().GetComponent<Engine::Animator>();
    // One step takes the animator into its hide state. The animator pointer is valid only up to
    // the next `Settle`, which ends with the pop-up gone.
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(PopUp::HIDE_AND_DESTROY_STATE));
    EXPECT_FALSE(popUp->GetGameObject().IsDestroyRequested());
    Settle();
    EXPECT_EQ(Find<PopUp>(), nullptr);
    EXPECT_EQ(OpenPopUps(), 0);
}

TEST_F(WindowBaseViewTest, ComingSoonActivatorShowsTheCupWhileEnabled) {
    GameObject* object = GameObject::Create("Cup");
    auto* button = object->AddComponent<Engine::Button>();
    auto* activator = object->AddComponent<Varko::Util::ComingSoonPopupActivator>();
    button->Click();
    EXPECT_EQ(OpenPopUps(), 1);
    activator->SetEnabled(false);
    // The count would go to 2 if the disabled activator still answered its button.
    button->Click();
    EXPECT_EQ(OpenPopUps(), 1);
}

// The player meets a window from its first frame until it closes: before its show and once
// closed it neither covers the screen nor takes a touch, and a window suspended with its screen
// comes back as it was. A pop-up without a window view has nothing that shows it: it stays seen.
TEST_F(WindowBaseViewTest, AWindowIsSeenAndPressableOnlyWhileShown) {
    // Sight and touch are asked separately because they part during a hide: the window still has
    // its alpha but takes no press. An object counts as seen when it is active and its effective
    // alpha is above one half.
    const auto seen = [](const GameObject& o) { return o.ActiveInHierarchy() && Engine::CanvasGroup::EffectiveAlpha(o) > 0.5F; };
    const auto pressable = [](const GameObject& o) {
        return o.ActiveInHierarchy() && Engine::CanvasGroup::AllowsInteraction(o) && Engine::CanvasGroup::AllowsRaycasts(o);
    };
    WindowBaseView& window = MakeWindow();
    GameObject& object = window.GetGameObject();
    Step();
    EXPECT_TRUE(seen(object) && pressable(object)) << "shown from its first frame";
    Settle();
    // Switching the object off and on stands for a screen being suspended. Only one step follows,
    // so the window has to be back in full by then.
    object.SetActive(false);
    Step();
    object.SetActive(true);
    Step();
    EXPECT_TRUE(seen(object) && pressable(object)) << "restored as it was";
    window.Hide();
    Step();
    EXPECT_TRUE(seen(object)) << "the hide plays in sight";
    EXPECT_FALSE(pressable(object)) << "a closing window takes no press";
    Settle();
    EXPECT_FALSE(seen(object));
    EXPECT_FALSE(pressable(object));

    WindowBaseView& closedAtOnce = MakeWindow();
    // Hidden before its first step, so the start has to leave it out of sight and out of reach.
    closedAtOnce.Hide();
    Settle();
    EXPECT_FALSE(seen(closedAtOnce.GetGameObject()) || pressable(closedAtOnce.GetGameObject())) << "closed before it ever showed";

    GameObject* plain = GameObject::Create("Plain");
    PopUpTemplates::Root(*plain);
    Settle();
    EXPECT_TRUE(seen(*plain) && pressable(*plain)) << "a pop-up without a window view";
}

}  // namespace
