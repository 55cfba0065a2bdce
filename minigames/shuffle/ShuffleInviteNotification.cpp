/*
 * Creates the invitation window from the configured template, fills in the suggested user and
 * closes it after a set time or on acceptance. The static Show hands over the navigation callback
 * and the user id, the member Show starts the timer, and the accept handler runs the callback.
 */
#include "minigames/shuffle/ShuffleInviteNotification.h"

#include "assets/config/GameConfig.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "popups/factory/PopUpFactory.h"
#include "widgets/users/UserWidget.h"

namespace Varko::Shuffle {

ShuffleInviteNotification* ShuffleInviteNotification::Show(Core::PopUpFactory& factory, std::int64_t enemyId,
                                                           std::function<Engine::RoutineHandle()> navigateToShuffle) {
    Core::PopUpFactory::LogShow("ShowShuffleInviteNotification");
    Engine::Log::InfoF("[ShuffleInviteNotification] suggested opponent {0}", enemyId);
    const auto config = factory.GetGameConfig();
    Engine::GameObject* original = config ? config->ShuffleNotification.Template() : nullptr;
    if (original == nullptr) {
        Engine::Log::Warning("[PopUpFactory] [ShowShuffleInviteNotification] the window is missing from this client");
        return nullptr;
    }
    Engine::GameObject& object = Core::PopUpFactory::Instantiate(*original);
    auto* prompt = object.GetComponentInChildren<ShuffleInviteNotification>(true);
    if (prompt != nullptr) {
        prompt->accept = std::move(navigateToShuffle);
        prompt->Init(enemyId);
    }
    return prompt;
}

void ShuffleInviteNotification::Init(std::int64_t id) {
    enemyId = id;
    // The widget reference may be empty; the id is stored either way.
    if (auto* user = userWidget.Get()) user->SetFormat(Framework::Users::UserFormat::FromUserId(id));
}

void ShuffleInviteNotification::Show() {
    WindowBaseView::Show();
    // The lambda captures nothing and takes its values as parameters, because those are kept in
    // the coroutine frame while the lambda object itself is gone after this statement. The Ref
    // lets the routine notice a window that was destroyed during the wait, and Hiding keeps it
    // from closing one twice.
    StartRoutine([](Engine::Ref<ShuffleInviteNotification> self, float seconds) -> Engine::Routine {
        co_await Engine::WaitForSeconds(seconds);
        if (ShuffleInviteNotification* prompt = self.Get(); prompt != nullptr && !prompt->Hiding()) prompt->HideAndDestroy();
    }(Engine::Ref<ShuffleInviteNotification>(this), showDurationInSec));
}

void ShuffleInviteNotification::OnAcceptButtonClick() {
    HideAndDestroy();
    // The returned handle is dropped, so the prompt closes even when navigation is refused.
    if (accept) (void)accept();
}

}  // namespace Varko::Shuffle
