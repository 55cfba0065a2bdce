#include "progression/dailyquest/view/DailyQuestTemplates.h"

#include <string>

#include "assets/text/TextFormatEntity.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TextLabel.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/windows/PopUp.h"
#include "popups/windows/WindowBaseView.h"
#include "progression/dailyquest/view/DailyQuestChestPopup.h"
#include "progression/dailyquest/view/DailyQuestNotificationPopup.h"
#include "progression/dailyquest/view/DailyQuestPopup.h"
#include "progression/dailyquest/view/DailyQuestProgressBar.h"
#include "progression/dailyquest/view/DailyQuestTaskStyles.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::DailyQuest::View {

using Engine::GameObject;
namespace Inventory = Framework::Inventory;

namespace {

GameObject& Child(GameObject& parent, const char* name) {
    GameObject* child = GameObject::Create(name, &parent);
    child->AddComponent<Engine::RectTransform>();
    return *child;
}

DailyQuestProgressBar* Bar(GameObject& parent, const char* name) {
    GameObject& object = Child(parent, name);
    auto* bar = object.AddComponent<DailyQuestProgressBar>();
    bar->slider = object.AddComponent<Engine::Slider>();
    bar->counterLabel = &Core::PopUpTemplates::Label(object, "Counter", "");
    return bar;
}

Inventory::ItemOrBonusPackView* Pack(GameObject& parent, const char* name) {
    GameObject& object = Child(parent, name);
    auto* pack = object.AddComponent<Inventory::ItemOrBonusPackView>();
    GameObject& sample = Child(object, "Sample");
    pack->itemSample = sample.AddComponent<Inventory::ItemOrBonusView>();
    sample.SetActive(false);
    return pack;
}

/// The look of the tasks the dev server sends: one style per kind and target.
std::shared_ptr<const DailyQuestTaskStyles> Styles() {
    auto styles = std::make_shared<DailyQuestTaskStyles>();
    styles->styles = {{"spin", 0, nullptr, "dailyquest.task.spin"},
                      {"attack", 0, nullptr, "dailyquest.task.attack"},
                      {"upgrade", 0, nullptr, "dailyquest.task.upgrade"}};
    return styles;
}

Framework::TextFormatEntity* Format(GameObject& parent, const char* name, const char* format) {
    Engine::TextLabel& label = Core::PopUpTemplates::Label(parent, name, "");
    auto* text = label.GetGameObject().AddComponent<Framework::TextFormatEntity>();
    text->SetFormat(format);
    return text;
}

}  // namespace

void DailyQuestTemplates::RegisterAll() {
    Engine::Templates::Register(QuestPopupPath, &BuildQuestPopup);
    Engine::Templates::Register(ChestPopupPath, &BuildChestPopup);
    Engine::Templates::Register(NotificationPath, &BuildNotification);
}

void DailyQuestTemplates::BuildNotification(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    // A notice is no pop-up: it is counted among the notifications instead.
    root.GetComponent<Core::PopUp>()->noCounters = true;
    root.AddComponent<Core::Notification>();
    auto* window = root.AddComponent<Core::WindowBaseView>();
    auto* notice = root.AddComponent<DailyQuestNotificationPopup>();
    notice->windowView = window;
    notice->animator = root.GetComponent<Engine::Animator>();
    notice->progressBar = Bar(root, "ProgressBar");
    notice->taskDescLabel = Format(root, "Description", "{text}");
    notice->taskIndexLabel = Format(root, "Index", "Task {index}");
    notice->icon = Child(root, "Icon").AddComponent<Engine::Image>();
    notice->rewards = Pack(root, "Rewards");
    notice->styles = Styles();
    GameObject& button = Child(root, "Button");
    button.AddComponent<Engine::Button>();
    button.AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* owner = self.GetComponentInParent<DailyQuestNotificationPopup>()) owner->Click();
    });
}

void DailyQuestTemplates::BuildQuestPopup(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    root.AddComponent<DailyQuestPopup>();
}

void DailyQuestTemplates::BuildChestPopup(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    root.AddComponent<DailyQuestChestPopup>();
}

}  // namespace Varko::DailyQuest::View
