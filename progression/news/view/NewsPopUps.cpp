/*
 * Puts the news window together in code and opens it. RegisterTemplates files BuildTemplate under
 * the same path constant that ShowNewsListPopup asks the factory for, so the two must keep using
 * it. BuildTemplate places the window and popup components on one root, then hands the popup
 * references to the empty label, the list, the article view and its picture. List rows come from a
 * callback; each gets its own animator, and they share one controller that holds the show and hide
 * rules.
 */
#include "progression/news/view/NewsPopUps.h"

#include <memory>

#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvents.h"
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
#include "engine/ui/Canvas.h"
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

namespace {

/// A row of the list: "Visibility" shows it, through its appearance (or its disappearance) unless
/// "Forcing" is set, which takes it there at once and is cleared as it lands.
std::shared_ptr<Engine::AnimatorController> RowController() {
    // Built on the first call and then shared: a change to this controller reaches every row,
    // while "Visibility" and "Forcing" are set on each row's own animator.
    static const auto controller = [] {
        using Engine::AnimatorConditionMode;
        using Framework::Animation::ShowGroupOnEnter;
        using Framework::Animation::UpdateBoolOnEnter;
        constexpr float kClipSeconds = 0.25F;
        auto built = std::make_shared<Engine::AnimatorController>("NewsRow");
        built->AddParameter("Visibility", Engine::AnimatorControllerParameterType::Bool);
        built->AddParameter("Forcing", Engine::AnimatorControllerParameterType::Bool);
        auto& layer = built->AddLayer("Base Layer");
        const auto landing = [&layer](const char* name, bool shown) -> Engine::AnimatorState& {
            auto& state = layer.AddState(name);
            state.AddBehaviour<ShowGroupOnEnter>("", shown);
            // Only the field name is set, so the clearing of "Forcing" relies on the value the
            // behaviour writes by default.
            state.AddBehaviour<UpdateBoolOnEnter>().fieldName = "Forcing";
            return state;
        };
        auto& hidden = landing("Hidden", false);
        // With both parameters true, both transitions out of "Hidden" match, so the forced one is
        // added ahead of the animated one. With "Visibility" alone, just the second matches.
        hidden.AddTransition("Shown").When(AnimatorConditionMode::If, "Visibility").When(AnimatorConditionMode::If, "Forcing");
        hidden.AddTransition("Appear").When(AnimatorConditionMode::If, "Visibility");
        auto& appear = layer.AddState("Appear", Engine::AnimationClip::Create("NewsRowAppear", kClipSeconds, false));
        // The group is shown as the clip starts, or the appearance would play on an invisible row.
        // "Disappear" has no such behaviour: its row stays visible until "Hidden" is entered at
        // the end.
        appear.AddBehaviour<ShowGroupOnEnter>("", true);
        // There is no condition here, just the clip's end. If "Visibility" is cleared 0.1 seconds
        // in, the row still finishes its 0.25 seconds, lands in "Shown" and leaves from there.
        appear.AddTransition("Shown").hasExitTime = true;
        auto& shown = landing("Shown", true);
        shown.AddTransition("Hidden").When(AnimatorConditionMode::IfNot, "Visibility").When(AnimatorConditionMode::If, "Forcing");
        shown.AddTransition("Disappear").When(AnimatorConditionMode::IfNot, "Visibility");
        layer.AddState("Disappear", Engine::AnimationClip::Create("NewsRowDisappear", kClipSeconds, false))
            .AddTransition("Hidden")
            .hasExitTime = true;
        return built;
    }();
    return controller;
}

/// An article's picture, downloaded by its URL, with a spinner while it loads.
Util::UI::AvatarLoader& Picture(GameObject& parent, const char* name) {
    // Loader and image sit on the same object, and the image is assigned before the spinner is
    // added. The object owns the returned loader.
    GameObject& object = TemplateParts::Child(parent, name);
    auto* loader = object.AddComponent<Util::UI::AvatarLoader>();
    loader->image = object.AddComponent<Engine::Image>();
    Util::UI::AvatarLoader::AddLoadingSpinner(*loader);
    return *loader;
}

}  // namespace

void NewsPopUps::RegisterTemplates() {
    // The rows appear one after the other once the window has shown.
    static const bool registered = [] {
        // The local static makes this event registration happen once, however often
        // RegisterTemplates is called; the template registration below runs on every call.
        Engine::AnimationEvents::Register<NewsListPopup>("OnShowed", &NewsListPopup::StartShowNews);
        return true;
    }();
    (void)registered;
    Engine::Templates::Register(PopUpFactory::BundleTemplatePath(NewsListPopup::TEMPLATE_PATH), &BuildTemplate);
}

void NewsPopUps::BuildTemplate(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    root.AddComponent<Core::WindowBaseView>();
    auto* popup = root.AddComponent<NewsListPopup>();
    Core::PopUpTemplates::Label(root, "Title", "News");
    popup->emptyView = &Core::PopUpTemplates::Label(root, "Empty", "No news yet").GetGameObject();
    // The callback sets up one row at a time and captures nothing, so a row depends on no local of
    // BuildTemplate.
    popup->newsListView = &TemplateParts::VerticalList(root, "News", {700, 900}, {700, 160}, [](GameObject& row) {
        auto* widget = row.AddComponent<NewsItemListWidget>();
        widget->animator = row.AddComponent<Engine::Animator>();
        widget->animator->SetRuntimeAnimatorController(RowController());
        // The list is put away while an article is read: its rows come back as they went.
        widget->animator->SetKeepAnimatorStateOnDisable(true);
        // Hides the row at build time, in step with "Hidden", the first state added to the
        // controller, so it does not show before its animator is told to.
        Framework::Animation::ShowGroupOnEnter::Apply(*row.AddComponent<Engine::CanvasGroup>(), false);
        widget->previewImage = &Picture(row, "Preview");
        TemplateParts::Format(row, "Heading", "{heading}");
        TemplateParts::Format(row, "PreviewText", "{preview}");
        TemplateParts::BoundButton(row, "ButtonOpen", "Read", &NewsItemListWidget::Click);
    });
    GameObject& detail = TemplateParts::Child(root, "Article");
    // Nothing here chooses between list, empty label and article; the popup holds references to
    // all three for that.
    popup->newsItemView = &detail;
    TemplateParts::Format(detail, "Heading", "{heading}");
    TemplateParts::Format(detail, "Body", "{body}");
    popup->newsItemImage = &Picture(detail, "Picture");
    TemplateParts::BoundButton(detail, "ButtonBack", "Back", &NewsListPopup::BackToListClick);
    // Close goes to the window component and ends the window, whereas Back above goes to the popup
    // component.
    TemplateParts::BoundButton(root, "ButtonClose", "Close", &Core::WindowBaseView::HideAndDestroy);
}

}  // namespace Varko::News
