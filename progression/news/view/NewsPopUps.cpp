#include "progression/news/view/NewsPopUps.h"

#include <memory>

#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/templates/TemplateParts.h"
#include "popups/windows/WindowBaseView.h"
#include "progression/news/view/NewsItemListWidget.h"
#include "progression/news/view/NewsListPopup.h"
#include "engine/ui/Image.h"
#include "widgets/avatars/AvatarLoader.h"

namespace Varko::News {

using Core::PopUpFactory;
using Core::TemplateParts;
using Engine::GameObject;

void NewsPopUps::ShowNewsListPopup(PopUpFactory& factory) {
    PopUpFactory::LogShow("ShowNewsListPopup");
    PopUpFactory::Instantiate(factory.GetBundleTemplate(NewsListPopup::TEMPLATE_PATH));
    PopUpFactory::SendOfferShowed("News");
}

void NewsPopUps::RegisterTemplates() {
    Engine::Templates::Register(PopUpFactory::BundleTemplatePath(NewsListPopup::TEMPLATE_PATH), &BuildTemplate);
}

void NewsPopUps::BuildTemplate(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    root.AddComponent<Core::WindowBaseView>();
    auto* popup = root.AddComponent<NewsListPopup>();
    Core::PopUpTemplates::Label(root, "Title", "News");
    popup->emptyView = &Core::PopUpTemplates::Label(root, "Empty", "No news yet").GetGameObject();
    popup->newsListView = &TemplateParts::VerticalList(root, "News", {700, 900}, {700, 160}, [](GameObject& row) {
        auto* widget = row.AddComponent<NewsItemListWidget>();
        auto controller = std::make_shared<Engine::AnimatorController>("NewsRow");
        controller->AddParameter("Visibility", Engine::AnimatorControllerParameterType::Bool);
        controller->AddParameter("Forcing", Engine::AnimatorControllerParameterType::Bool);
        controller->AddLayer("Base Layer").AddState("Idle");
        widget->animator = row.AddComponent<Engine::Animator>();
        widget->animator->SetRuntimeAnimatorController(controller);
        widget->previewImage = TemplateParts::Child(row, "Preview").AddComponent<Util::UI::AvatarLoader>();
        TemplateParts::Format(row, "Heading", "{heading}");
        TemplateParts::Format(row, "PreviewText", "{preview}");
        TemplateParts::BoundButton(row, "ButtonOpen", "Read", &NewsItemListWidget::Click);
    });
    GameObject& detail = TemplateParts::Child(root, "Article");
    popup->newsItemView = &detail;
    TemplateParts::Format(detail, "Heading", "{heading}");
    TemplateParts::Format(detail, "Body", "{body}");
    popup->newsItemImage = TemplateParts::Child(detail, "Picture").AddComponent<Util::UI::AvatarLoader>();
    TemplateParts::BoundButton(detail, "ButtonBack", "Back", &NewsListPopup::BackToListClick);
    TemplateParts::BoundButton(root, "ButtonClose", "Close", &Core::WindowBaseView::HideAndDestroy);
}

}  // namespace Varko::News
