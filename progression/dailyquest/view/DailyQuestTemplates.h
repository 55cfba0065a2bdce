#pragma once
// The code-built templates of the daily quest's windows and HUD icon.

namespace Engine {
class GameObject;
}

namespace Varko::DailyQuest::View {

/// Builders of the templates the quest's settings asset names, registered by `RegisterAll` at
/// their paths. Buttons are bound through `Core::ClickBinding`; animation events of the
/// template's clips are the components' public operations.
struct DailyQuestTemplates final {
    DailyQuestTemplates() = delete;

    static constexpr const char* QuestPopupPath = "Assets/Varko/DailyQuest/Templates/DailyQuestPopup";
    static constexpr const char* ChestPopupPath = "Assets/Varko/DailyQuest/Templates/DailyQuestChestPopup";
    static constexpr const char* NotificationPath = "Assets/Varko/DailyQuest/Templates/DailyQuestNotification";
    /// The carrier of both flights of the chest pop-up (into the slots and to the HUD).
    static constexpr const char* CarrierPath = "Assets/Varko/DailyQuest/Templates/DailyQuestCarrier";

    static void RegisterAll();
    /// A notice (counted as a notification, not as a pop-up) with its bar, labels, icon, rewards
    /// and the click button "Button".
    static void BuildNotification(Engine::GameObject& root);
    static void BuildQuestPopup(Engine::GameObject& root);
    static void BuildChestPopup(Engine::GameObject& root);
    static void BuildCarrier(Engine::GameObject& root);
    /// The HUD icon "DailyQuestIcon" (a button) with its countdown and badge, under `parent`.
    static void BuildIcon(Engine::GameObject& parent);
};

}  // namespace Varko::DailyQuest::View
