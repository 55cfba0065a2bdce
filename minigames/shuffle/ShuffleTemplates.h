#pragma once
// The code-built templates of the duel's configured windows.

namespace Engine {
class GameObject;
}

namespace Varko::Shuffle {

class ShuffleTemplates final {
public:
    ShuffleTemplates() = delete;
    /// `ShuffleNotification`: the invitation prompt, counted as a notification.
    static void BuildInviteNotification(Engine::GameObject& root);
    /// `NoChipsPopup` and `ShuffleRulesPopup`: plain dialogs.
    static void BuildNoChipsPopup(Engine::GameObject& root);
    static void BuildRulesPopup(Engine::GameObject& root);
};

}  // namespace Varko::Shuffle
