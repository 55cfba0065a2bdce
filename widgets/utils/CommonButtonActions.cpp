/*
 * Forwards button presses to GameLinks and the application. Link addresses are looked up at each
 * press, so a button follows the environment in force at that moment.
 */
#include "widgets/utils/CommonButtonActions.h"

#include "popups/context/GameLinks.h"
#include "popups/factory/PopUpFactory.h"
#include "engine/Application.h"
#include "services/environment/MobileEnvironmentApi.h"

namespace Varko::Util {

using Core::GameLinks;

void CommonButtonActions::OnCommunityButton() { Engine::Application::OpenWebURL(GameLinks::Environment().CommunityUrl); }
void CommonButtonActions::OnSupportButton() { Engine::Application::OpenWebURL(GameLinks::Environment().SupportUrl); }
void CommonButtonActions::OnPrivacyButton() { Engine::Application::OpenWebURL(GameLinks::Environment().PrivacyUrl); }
void CommonButtonActions::OnTermsButton() { Engine::Application::OpenWebURL(GameLinks::Environment().TermsUrl); }
void CommonButtonActions::GameRestartByCheat() { GameLinks::RestartCheat(); }
void CommonButtonActions::GameRestartByReconnect() { GameLinks::RestartReconnect(); }

void ExitGameRequest::RequestToExitGame() {
    // Quitting happens only in the dialog's callback. The lambda captures nothing, so the answer
    // can be handled even if this component is gone by then.
    GameLinks::GetPopUpFactory().ShowExitRequestPopup([](Core::DialogCompleteState state) {
        if (state == Core::DialogCompleteState::YES) GameLinks::Quit();
    });
}

}  // namespace Varko::Util
