/*
 * Builds, opens and fills the pop-up that lists a box type's rewards. `BuildTemplate` assembles
 * the object tree in code, while `Show` instantiates the configured template and hands the
 * instance to `Init`, which passes the controller's reward table to a pooled row list and sets the
 * title. The list is made by whichever of `Awake` and `Init` runs first, so filling does not
 * depend on when the engine wakes the object.
 */
#include "minigames/varkobox/VarkoBoxInfoPopup.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/scene/GameObject.h"
#include "assets/config/GameConfig.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "minigames/varkobox/VarkoBoxController.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/windows/WindowBaseView.h"
#include "widgets/items/ItemOrBonusView.h"

namespace Varko::VarkoBox {

namespace {
constexpr int kInitialRows = 10;
}

// `widgets` is left out because it is bound to the source's row and container; the copy makes its
// own list from its own references.
VarkoBoxInfoPopup::VarkoBoxInfoPopup(const VarkoBoxInfoPopup& other)
    : GameBehaviour(other),
      windowView(other.windowView),
      rowTemplate(other.rowTemplate),
      container(other.container),
      title(other.title) {}

// The copied references still name the source's objects, so each one is mapped to its counterpart
// in the clone before any row is made.
void VarkoBoxInfoPopup::OnCloned(const Engine::CloneMap& map) {
    windowView = map.Map(windowView);
    rowTemplate = map.Map(rowTemplate);
    container = map.Map(container);
    title = map.Map(title);
}

VarkoBoxInfoPopup& VarkoBoxInfoPopup::Show(Core::PopUpFactory& factory, const VarkoBoxController& controller,
                                           std::int32_t typeId, const std::string& titleId) {
    Core::PopUpFactory::LogShow("ShowVarkoBoxInfo");
    Engine::GameObject& object =
        Core::PopUpFactory::Instantiate(Core::PopUpFactory::GetConfigTemplate(factory.GetGameConfig()->VarkoBoxInfoPopup));
    auto& popup = Core::PopUpFactory::Require<VarkoBoxInfoPopup>(object);
    popup.Init(controller, typeId, titleId);
    return popup;
}

void VarkoBoxInfoPopup::BuildTemplate(Engine::GameObject& root) {
    using Engine::GameObject;
    Core::PopUpTemplates::Root(root);
    auto* window = root.AddComponent<Core::WindowBaseView>();
    window->showAudioId = "PopupShow";
    window->hideAudioId = "PopupHide";
    auto* popup = root.AddComponent<VarkoBoxInfoPopup>();
    popup->windowView = window;
    popup->title = Core::PopUpTemplates::Label(root, "Title", "").GetGameObject().AddComponent<Framework::TextFormatEntity>();
    // The placeholder has to match the item name "text" that `Init` passes.
    popup->title->SetFormat("{text}");
    GameObject* rows = GameObject::Create("Rows", &root);
    rows->AddComponent<Engine::RectTransform>();
    popup->container = rows;
    GameObject* row = GameObject::Create("Row", rows);
    row->AddComponent<Engine::RectTransform>();
    auto* widget = row->AddComponent<VarkoBoxRewardInfoWidget>();
    GameObject* reward = GameObject::Create("Reward", row);
    reward->AddComponent<Engine::RectTransform>();
    widget->reward = reward->AddComponent<Framework::Inventory::ItemOrBonusView>();
    widget->probability =
        Core::PopUpTemplates::Label(*row, "Probability", "").GetGameObject().AddComponent<Framework::TextFormatEntity>();
    // The percent sign belongs to this format; the row supplies the number alone, so a chance of
    // 12.5 reads "12.50%".
    widget->probability->SetFormat("{probability}%");
    popup->rowTemplate = widget;
}

void VarkoBoxInfoPopup::Awake() { MakeList(); }

void VarkoBoxInfoPopup::MakeList() {
    if (widgets) return;
    VarkoBoxRewardInfoWidget* row = rowTemplate.Get();
    // Without a template row no list exists: `RowCount` stays 0, and `Init` skips the rows but
    // still sets the title.
    if (row == nullptr) return;
    widgets = std::make_unique<Framework::WidgetListWithPool<VarkoBoxRewardInfoWidget, VarkoBoxRewardInfo>>(
        *row, container.Get(), kInitialRows);
}

void VarkoBoxInfoPopup::Init(const VarkoBoxController& controller, std::int32_t typeId, const std::string& titleId) {
    MakeList();
    // A type without a reward table leaves the rows untouched.
    if (const auto* table = controller.GetRewards(typeId); table != nullptr && widgets) {
        widgets->Set(std::span<const VarkoBoxRewardInfo>(*table));
    }
    if (auto* text = title.Get()) text->SetFormatItem(Framework::TextFormatItem::FromTextId("text", titleId));
}

}  // namespace Varko::VarkoBox
