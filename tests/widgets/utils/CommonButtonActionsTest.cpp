/*
 * Presses the exit dialog's buttons and the shared button handlers, then checks the effects that
 * left the widgets: quits, restarts and opened pages. Each test makes all its calls first and
 * compares the collected records afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/ui/Button.h"
#include "popups/windows/WindowBaseView.h"
#include "popups/context/GameLinks.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "tests/popups/FactoryFixture.h"
#include "widgets/utils/CommonButtonActions.h"

namespace {

using namespace Varko::Core;
using Engine::GameObject;

using CommonButtonActionsTest = VarkoTest::FactoryTest;

TEST_F(CommonButtonActionsTest, ExitRequestQuitsOnlyOnYes) {
    GameObject* object = GameObject::Create("Exit");
    auto* exit = object->AddComponent<Varko::Util::ExitGameRequest>();
    // The dialog is requested anew for each answer and looked up again after Settle, so no pointer
    // from the first round is used in the second.
    for (const char* button : {"ButtonNo", "ButtonYes"}) {
        exit->RequestToExitGame();
        Settle();
        GameObject* dialog = Find<DialogWindowView>()->GetGameObject().Find(button);
        ASSERT_NE(dialog, nullptr);
        dialog->GetComponent<Engine::Button>()->Click();
        Settle();
    }
    EXPECT_EQ(quits, 1);
}

TEST_F(CommonButtonActionsTest, CommonButtonsOpenTheEnvironmentLinksAndRestart) {
    Varko::Services::MobileEnvironmentApi env("127.0.0.1", 1);
    env.CommunityUrl = "https://community.test/";
    env.TermsUrl = "https://terms.test/";
    GameLinks::environment = [&env]() -> const Varko::Services::MobileEnvironmentApi& { return env; };
    auto* actions = GameObject::Create("Buttons")->AddComponent<Varko::Util::CommonButtonActions>();
    actions->OnCommunityButton();
    actions->OnTermsButton();
    // The whole list is compared, so the order of the two calls counts and an extra opened page
    // would fail as well.
    EXPECT_EQ(Engine::Application::OpenedURLs(),
              (std::vector<std::string>{"https://community.test/", "https://terms.test/"}));
    actions->GameRestartByCheat();
    actions->GameRestartByReconnect();
    EXPECT_EQ(restarts, (std::vector<std::string>{"Cheat", "Reconnect"}));
}

}  // namespace
