/*
 * Keeps the pop-up templates in two tables of path and build function, one for windows registered
 * under their bundle path and one for windows that a game configuration points at. A build
 * function first adds the shared root and a window view through TemplateParts::Window, directly or
 * by a helper, then hangs labels and buttons beneath them. Registration and the filling of a
 * configuration both get a configured window's path from ConfigTemplatePath, so the two agree.
 * Root gives each window the same animator controller, made on first use.
 */
#include "popups/templates/PopUpTemplates.h"

#include <functional>

#include "assets/text/TextFormatEntity.h"
#include "popups/windows/PanicPopup.h"
#include "assets/config/GameConfig.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/TemplateParts.h"
#include "popups/windows/PopUp.h"
#include "popups/windows/WindowBaseView.h"
#include "popups/windows/WindowGroupOnEnter.h"
#include "popups/windows/YesNoDialog.h"
#include "core/views/widgets/OpenURLButton.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace Varko::Core {

namespace {

using Engine::GameObject;
using Handler = ClickBinding::Handler;

// The first open pop-up keeps this order and PopUpSortingSystem lifts later ones above it, so the
// templates can share one number.
constexpr int kPopUpSortingOrder = 100;

Engine::TextLabel& Label(GameObject& parent, const char* name, std::string text) {
    return PopUpTemplates::Label(parent, name, std::move(text));
}

void Button(GameObject& parent, const char* name, const char* caption, Handler handler) {
    TemplateParts::Button(parent, name, caption, std::move(handler));
}

// The state travels as an integer because ClickBinding takes no DialogCompleteState: YES goes in
// as 6, and DialogClose casts it back to YES on the click.
void DialogButton(GameObject& parent, const char* name, const char* caption, DialogCompleteState state) {
    Button(parent, name, caption, ClickBinding::DialogButton(static_cast<std::int32_t>(state)));
}

/// A dialog with a message and one button that closes it with OK.
void MessageDialog(GameObject& root, const char* title, const char* message) {
    // The view must be a DialogWindowView, because the OK button's handler searches upwards for
    // that type when clicked.
    TemplateParts::Window<DialogWindowView>(root, title);
    Label(root, "Message", message);
    DialogButton(root, "ButtonOk", "OK", DialogCompleteState::OK);
}

Framework::TextFormatEntity* ComposedMessage(GameObject& root) {
    GameObject& message = Label(root, "Message", "").GetGameObject();
    return message.AddComponent<Framework::TextFormatEntity>();
}

// For a bundle window `path` is the relative path; for a configured one it is just the name of the
// GameConfig field. It is a view, so its characters must outlive the static tables, as the string
// literals used here do.
struct Entry {
    std::string_view path;
    std::function<void(GameObject&)> build;
};

// Built once, on the first call. The build functions capture nothing and work only on the root
// they are given, so one can run for several roots.
const std::vector<Entry>& BundleEntries() {
    static const std::vector<Entry> entries = {
        {"PopUp/PopUpConnect",
         [](GameObject& root) { MessageDialog(root, "Connection lost", "Check your connection and try again."); }},
        {"PopUp/PopUpMaintenance",
         [](GameObject& root) { MessageDialog(root, "Maintenance", "The game is under maintenance."); }},
        {"PopUp/PopUpUpdateInProcess",
         [](GameObject& root) { MessageDialog(root, "Update", "An update is being installed. Try again soon."); }},
        {"PopUp/PopUpNewVersion",
         [](GameObject& root) {
             TemplateParts::Window<DialogWindowView>(root, "New version");
             Label(root, "Message", "A new version of the game is available.");
             // Put together step by step, since TemplateParts::Button would also add a
             // ClickBinding and this button carries an OpenURLButton in its place.
             GameObject* update = GameObject::Create("ButtonUpdate", &root);
             update->AddComponent<Engine::RectTransform>();
             update->AddComponent<Engine::Button>();
             update->AddComponent<Framework::OpenURLButton>();
             Label(*update, "Caption", "Update");
         }},
        {"PopUp/PanicPopup",
         [](GameObject& root) {
             auto& panic = TemplateParts::Window<Util::PanicPopup>(root, "Something went wrong");
             panic.AddInfo = &Label(root, "AddInfo", "");
             // The popup is looked up from the clicked button, not captured from `panic`: a
             // captured reference would still mean the template's own view when a copy's button is
             // clicked.
             Button(root, "ButtonGreen", "Quit", [](GameObject& self) {
                 if (auto* popup = self.GetComponentInParent<Util::PanicPopup>()) popup->OnGreenButtonClick();
             });
             Button(root, "ButtonGears", "Share report", [](GameObject& self) {
                 if (auto* popup = self.GetComponentInParent<Util::PanicPopup>()) popup->OnGearsClick();
             });
         }},
        {"PopUp/ReportSentPopup",
         [](GameObject& root) {
             TemplateParts::Window<DialogWindowView>(root, "Report");
             Label(root, "success", "The report was sent.");
             Label(root, "fail", "The report could not be sent.");
             DialogButton(root, "ButtonOk", "OK", DialogCompleteState::OK);
         }},
        {"PopUp/ExitRequest",
         [](GameObject& root) {
             TemplateParts::Window<DialogWindowView>(root, "Exit");
             Label(root, "Message", "Leave the game?");
             DialogButton(root, "ButtonYes", "Yes", DialogCompleteState::YES);
             DialogButton(root, "ButtonNo", "No", DialogCompleteState::NO);
         }},
        {"PopUp/LanguageChosePopup",
         [](GameObject& root) {
             TemplateParts::Window<DialogWindowView>(root, "Language");
             DialogButton(root, "ButtonClose", "Close", DialogCompleteState::CLOSE);
         }},
        {"PopUp/NoShopLots",
         [](GameObject& root) {
             TemplateParts::Window<DialogWindowView>(root, "Shop");
             Label(root, "Message", "The shop is not available. Reconnect?");
             // The recorded state does not follow the caption: Reconnect gives YES (6) and Close
             // gives CLOSE (0).
             DialogButton(root, "ButtonYes", "Reconnect", DialogCompleteState::YES);
             DialogButton(root, "ButtonClose", "Close", DialogCompleteState::CLOSE);
         }},
        {"PopUp/AccountDeletion",
         [](GameObject& root) {
             TemplateParts::Window<DialogWindowView>(root, "Delete account");
             Label(root, "Message", "Your account and progress will be deleted.");
             DialogButton(root, "ButtonClose", "Close", DialogCompleteState::CLOSE);
         }},
    };
    return entries;
}

// Each path must be spelled exactly like a GameConfig member, because ConfigField compares the two
// as text. An entry that matches none would still be registered, but FillGameConfig would point no
// field at it.
const std::vector<Entry>& ConfigEntries() {
    static const std::vector<Entry> entries = {
        {"YesNoPopup",
         [](GameObject& root) {
             auto& dialog = TemplateParts::Window<YesNoDialog>(root, "");
             dialog.textFormat = ComposedMessage(root);
             DialogButton(root, "ButtonYes", "Yes", DialogCompleteState::YES);
             DialogButton(root, "ButtonNo", "No", DialogCompleteState::NO);
         }},
        {"WaitingPopup",
         [](GameObject& root) {
             auto& popup = TemplateParts::Window<WaitingPopup>(root, "");
             popup.textFormat = ComposedMessage(root);
         }},
        {"ComingSoonCup",
         [](GameObject& root) { MessageDialog(root, "Coming soon", "The cup opens soon."); }},
        {"RateAppPopup",
         [](GameObject& root) {
             TemplateParts::Window<DialogWindowView>(root, "Rate the game");
             DialogButton(root, "ButtonOk", "Rate", DialogCompleteState::OK);
             DialogButton(root, "ButtonClose", "Later", DialogCompleteState::CLOSE);
         }},
        {"WaitingAdsPopup",
         [](GameObject& root) { MessageDialog(root, "Video", "The video is on its way."); }},
        {"NoAdsPopup",
         [](GameObject& root) { MessageDialog(root, "Video", "No video is available right now."); }},
    };
    return entries;
}

// The two macro lists expand into one comparison per field, so a listed YesNoPopup yields
// &config.YesNoPopup. The pointer leads into `config` and must not outlive it; an unknown name
// gives null.
GameConfigTemplate* ConfigField(GameConfig& config, std::string_view field) {
#define VARKO_POPUP_FIELD(name) \
    if (field == #name) return &config.name;
    VARKO_GAME_CONFIG_TEMPLATES_BEFORE_AVATAR(VARKO_POPUP_FIELD)
    VARKO_GAME_CONFIG_TEMPLATES_AFTER_AVATAR(VARKO_POPUP_FIELD)
#undef VARKO_POPUP_FIELD
    return nullptr;
}

}  // namespace

void PopUpTemplates::Root(GameObject& root) {
    root.AddComponent<Engine::RectTransform>();
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kPopUpSortingOrder);
    // The backdrop over the whole screen: what lies beneath an open window takes no touch.
    root.AddComponent<Engine::Image>()->SetRaycastTarget(true);
    // PopUp makes the entity that PopUpSortingSystem looks for; without it this canvas would stay
    // at order 100 instead of rising above earlier pop-ups.
    root.AddComponent<PopUp>();
    root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(WindowController());
}

Engine::TextLabel& PopUpTemplates::Label(GameObject& parent, const char* name, std::string text) {
    GameObject* object = GameObject::Create(name, &parent);
    object->AddComponent<Engine::RectTransform>();
    auto* label = object->AddComponent<Engine::TextLabel>();
    label->SetText(std::move(text));
    return *label;
}

Framework::TextFormatEntity& PopUpTemplates::ComposedLabel(GameObject& parent, const char* name, const char* format) {
    auto* entity = Label(parent, name, "").GetGameObject().AddComponent<Framework::TextFormatEntity>();
    entity->SetFormat(format);
    return *entity;
}

void PopUpTemplates::Dress(WindowBaseView& window, const char* title) {
    window.showAudioId = "PopupShow";
    window.hideAudioId = "PopupHide";
    Label(window.GetGameObject(), "Title", title);
}

const std::vector<std::string_view>& PopUpTemplates::BundlePaths() {
    static const std::vector<std::string_view> paths = [] {
        std::vector<std::string_view> all;
        for (const Entry& entry : BundleEntries()) all.push_back(entry.path);
        return all;
    }();
    return paths;
}

const std::vector<std::string_view>& PopUpTemplates::ConfigFields() {
    static const std::vector<std::string_view> fields = [] {
        std::vector<std::string_view> all;
        for (const Entry& entry : ConfigEntries()) all.push_back(entry.path);
        return all;
    }();
    return fields;
}

// For the field "YesNoPopup" this asks for the bundle path of "PopUp/YesNoPopup". Configured
// windows thus share a folder with the bundle ones, and their names must differ from those.
std::string PopUpTemplates::ConfigTemplatePath(std::string_view field) {
    return PopUpFactory::BundleTemplatePath("PopUp/" + std::string(field));
}

void PopUpTemplates::RegisterAll() {
    for (const Entry& entry : BundleEntries()) {
        Engine::Templates::Register(PopUpFactory::BundleTemplatePath(entry.path), entry.build);
    }
    for (const Entry& entry : ConfigEntries()) Engine::Templates::Register(ConfigTemplatePath(entry.path), entry.build);
}

void PopUpTemplates::FillGameConfig(GameConfig& config) {
    for (const std::string_view field : ConfigFields()) FillGameConfigField(config, field);
}

void PopUpTemplates::FillGameConfigField(GameConfig& config, std::string_view field) {
    // A name without a slot changes nothing; otherwise only the path is written, whether or not a
    // template is registered under it.
    if (GameConfigTemplate* slot = ConfigField(config, field)) slot->templatePath = ConfigTemplatePath(field);
}

// Callers share one controller, so a parameter or state added to it would appear in every window
// that uses it. A window with events of its own takes the other overload, which builds a new
// controller on each call.
std::shared_ptr<Engine::AnimatorController> PopUpTemplates::WindowController() {
    static const auto controller = WindowController("WindowController", {}, {});
    return controller;
}

std::shared_ptr<Engine::AnimatorController> PopUpTemplates::WindowController(std::string name,
                                                                            std::vector<Engine::AnimationEvent> showEvents,
                                                                            std::vector<Engine::AnimationEvent> hideEvents) {
    using Engine::AnimationClip;
    using Engine::AnimationEvent;
    using Engine::AnimatorConditionMode;
    auto built = std::make_shared<Engine::AnimatorController>(std::move(name));
    Engine::AnimatorControllerParameter showed;
    showed.name = WindowBaseView::SHOWED_PARAMETER;
    showed.type = Engine::AnimatorControllerParameterType::Bool;
    built->parameters.push_back(showed);

    // These events sit at the very end of their clips, at 0.25 s, and are appended after the
    // caller's own. The lists are by-value parameters, so this does not grow the caller's vectors.
    showEvents.push_back(AnimationEvent{SHOW_SECONDS, "OnShowed", 0, 0, {}});
    hideEvents.push_back(AnimationEvent{HIDE_SECONDS, "OnHided", 0, 0, {}});
    using Look = WindowGroupOnEnter::Look;
    auto& layer = built->AddLayer("Base Layer");
    auto& hidden = layer.AddState("Hidden");
    hidden.AddBehaviour<WindowGroupOnEnter>(Look::Gone);
    // The conditions spell the parameter's name out, so it must stay equal to SHOWED_PARAMETER,
    // under which it is declared above.
    hidden.AddTransition("Show").When(AnimatorConditionMode::If, "showed");
    auto& show = layer.AddState("Show", AnimationClip::Create("WindowShow", SHOW_SECONDS, false, std::move(showEvents)));
    show.AddBehaviour<WindowGroupOnEnter>(Look::Shown);
    // Lets a window be hidden while it is still appearing, without passing through Shown.
    show.AddTransition("Hide").When(AnimatorConditionMode::IfNot, "showed");
    auto& toShown = show.AddTransition("Shown");
    // The transition has no condition; reaching the end of the show clip is what triggers it.
    toShown.hasExitTime = true;
    auto& shown = layer.AddState("Shown");
    shown.AddBehaviour<WindowGroupOnEnter>(Look::Shown);
    shown.AddTransition("Hide").When(AnimatorConditionMode::IfNot, "showed");
    auto& hide = layer.AddState("Hide", AnimationClip::Create("WindowHide", HIDE_SECONDS, false, std::move(hideEvents)));
    hide.AddBehaviour<WindowGroupOnEnter>(Look::Closing);
    // Hide has no direct way back to Show. If "showed" turns true again halfway through, the clip
    // still runs on to Closed, whose own transition then starts Show.
    auto& toClosed = hide.AddTransition("Closed");
    toClosed.hasExitTime = true;
    auto& closed = layer.AddState("Closed");
    closed.AddBehaviour<WindowGroupOnEnter>(Look::Gone);
    closed.AddTransition("Show").When(AnimatorConditionMode::If, "showed");
    // No transition leads into or out of this state and "showed" plays no part in it, so code has
    // to play it directly.
    layer.AddState("HideAndDestroy",
                   AnimationClip::Create("PopUpHideAndDestroy", HIDE_SECONDS, false,
                                         {AnimationEvent{HIDE_SECONDS, "OnAnimationComplete", 0, 0, {}}}));
    return built;
}

}  // namespace Varko::Core
