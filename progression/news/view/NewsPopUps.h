#pragma once
// The news pop-up: its opening and its code-built template (a bundle template).

namespace Engine {
class GameObject;
}
namespace Varko::Core {
class PopUpFactory;
}

namespace Varko::News {

struct NewsPopUps final {
    NewsPopUps() = delete;
    /// Opens "Assets/Varko/News/Templates/NewsListPopup" and sends "offer_showed:News".
    static void ShowNewsListPopup(Core::PopUpFactory& factory);
    static void RegisterTemplates();
    static void BuildTemplate(Engine::GameObject& root);
};

}  // namespace Varko::News
