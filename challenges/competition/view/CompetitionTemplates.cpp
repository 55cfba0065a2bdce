/*
 * Builds the object trees of the team competition in code: the panel with badge and live race, the
 * offer, the result windows, the top screen and the place notices. Small helpers add the children,
 * and the builders then wire the created components into the fields of the view that uses them.
 * The race widget is built by one routine for the panel, the offer and the standalone template.
 * RegisterAll ties template names to builders, while the panel is built directly under a given
 * parent.
 */
#include "challenges/competition/view/CompetitionTemplates.h"

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "assets/text/TextFormatEntity.h"
#include "challenges/competition/view/CompetitionPlayerWidget.h"
#include "challenges/competition/view/CompetitionTopScreen.h"
#include "challenges/competition/view/CompetitionWidget.h"
#include "challenges/competition/view/CompetitionWindows.h"
#include "core/lists/ScrollListTemplate.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "widgets/navigation/NavigateToCompetitionTop.h"
#include "widgets/navigation/NavigationButtonTemplates.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/windows/PopUp.h"
#include "widgets/users/UserWidget.h"
#include "widgets/packs/ItemOrBonusPackView.h"
#include "popups/templates/TemplateParts.h"

namespace Varko::Competition::View {

namespace {

Engine::GameObject& Child(Engine::GameObject& parent, const char* name) { return Core::TemplateParts::Child(parent, name); }

// The label is made first and then found by name, because the format component has to sit on the
// same object. The text starts empty until a format item is set.
Framework::TextFormatEntity* Text(Engine::GameObject& parent, const char* name) {
    Core::PopUpTemplates::Label(parent, name, "");
    return parent.Find(name)->AddComponent<Framework::TextFormatEntity>();
}

/// The badge's look: "show" moves it between hidden (the first state) and shown; "attention"
/// between calm and a bubbling that asks for a look at the offer.
std::shared_ptr<Engine::AnimatorController> BadgeController() {
    // Built on the first call and shared by the badges made afterwards, so a change to it reaches
    // all of them.
    static const auto controller = [] {
        using Mode = Engine::AnimatorConditionMode;
        auto built = std::make_shared<Engine::AnimatorController>("CompetitionBadge");
        // Both flags are declared before the transitions that test them by name; the spelling must
        // match in each place.
        for (const char* flag : {"show", "attention"}) built->AddParameter(flag, Engine::AnimatorControllerParameterType::Bool);
        auto& base = built->AddLayer("Base Layer");
        auto& hidden = base.AddState("Hidden");
        hidden.AddBehaviour<Framework::Animation::ShowGroupOnEnter>("", false);
        hidden.AddTransition("Shown").When(Mode::If, "show");
        auto& shown = base.AddState("Shown", Engine::AnimationClip::Create("CompetitionBadgeShow", 0.25F));
        shown.AddBehaviour<Framework::Animation::ShowGroupOnEnter>("", true);
        shown.AddTransition("Hidden").When(Mode::IfNot, "show");
        // A layer of its own lets the attention flag change without disturbing the show and hide
        // states.
        auto& attention = built->AddLayer("Attention");
        attention.AddState("Calm").AddTransition("Attention").When(Mode::If, "attention");
        attention.AddState("Attention", Engine::AnimationClip::Create("CompetitionBadgeAttention", 1.0F, true))
            .AddTransition("Calm")
            .When(Mode::IfNot, "attention");
        return built;
    }();
    return controller;
}

/// A button whose click reaches the window above it.
template <typename T>
void Button(Engine::GameObject& root, const char* name) {
    Engine::GameObject& button = Child(root, name);
    button.AddComponent<Engine::Image>();
    button.AddComponent<Engine::Button>();
    // The window is looked up at the click and nothing is captured, so a cloned button reaches the
    // window it sits in, not the one it was built under. Without such a window the click does
    // nothing.
    button.AddComponent<Core::ClickBinding>([](Engine::GameObject& self) {
        if (auto* window = self.GetComponentInParent<T>()) window->OnClick();
    });
}

/// One team's bar: badge, counter, fill and spiral under a moving content part.
void BuildBar(Engine::GameObject& object) {
    object.AddComponent<Engine::RectTransform>()->SetSizeDelta({600, 80});
    auto* bar = object.AddComponent<CompetitionBar>();
    // The layout group of the race places the outer object, so the visible parts hang under an
    // inner one that can be moved without the layout pulling it back.
    Engine::GameObject& content = Child(object, "Content");
    bar->content = &content;
    bar->canvas = content.AddComponent<Engine::Canvas>();
    bar->badge = Child(content, "Badge").AddComponent<Engine::Image>();
    bar->barImage = Child(content, "Bar").AddComponent<Engine::Image>();
    bar->barBack = Child(content, "BarBack").AddComponent<Engine::Image>();
    Engine::GameObject& fill = Child(content, "Fill");
    auto* slider = fill.AddComponent<CompetitionSlider>();
    // The engine's slider sits on the same object as the competition's own, which keeps a pointer
    // to it.
    slider->slider = fill.AddComponent<Engine::Slider>();
    bar->slider = slider;
    bar->counter = Text(content, "Score");
    // The spiral turns at a speed that shows how fast the team scores, and spins up on a score.
    auto* spiral = Child(content, "Spiral").AddComponent<Engine::Animator>();
    auto spiralLook = std::make_shared<Engine::AnimatorController>("CompetitionSpiral");
    spiralLook->AddParameter("Speed", Engine::AnimatorControllerParameterType::Float);
    spiralLook->AddParameter("ScoreChanged", Engine::AnimatorControllerParameterType::Trigger);
    // The state takes its playing speed from the parameter, so the turning can change without a
    // change of state.
    spiralLook->AddLayer("Base Layer").AddState("Turn").speedParameter = "Speed";
    Framework::Animation::AddFlagLayers(*spiralLook);  // the spin-up on a score
    spiral->SetRuntimeAnimatorController(spiralLook);
    bar->spiralAnimator = spiral;
    bar->winingFx = &Child(content, "Leader");
}

/// The race: a vertical stack of bars from a hidden template bar.
CompetitionWidget& BuildWidget(Engine::GameObject& object, bool showHistory) {
    // The object may be a bare template root or a child that already has a rect transform; one is
    // added only when it is lacking.
    if (object.GetComponent<Engine::RectTransform>() == nullptr) object.AddComponent<Engine::RectTransform>();
    auto* widget = object.AddComponent<CompetitionWidget>();
    Engine::GameObject& container = Child(object, "Bars");
    container.AddComponent<Engine::VerticalLayoutGroup>()->SetSpacing(6);
    Engine::GameObject& bar = Child(container, "Bar");
    BuildBar(bar);
    // The bar is completed before the widget takes it as its template, and it lives in the same
    // container that holds the bars.
    widget->barTemplate = bar.GetComponent<CompetitionBar>();
    widget->barsContainer = &container;
    widget->showHistory = showHistory;
    return *widget;
}

void BuildOffer(Engine::GameObject& root) {
    auto& offer = Core::TemplateParts::Window<CompetitionOffer>(root, "Team competition");
    // The offer is the one place that builds the race with its history; the panel and the
    // standalone race pass false.
    offer.widget = &BuildWidget(Child(root, "Race"), true);
    offer.text = Text(root, "Text");
    offer.startTextId = "competition.offer.start";
    offer.winingTextId = "competition.offer.wining";
    offer.losingTextId = "competition.offer.losing";
    offer.itemOrBonusPackView = Child(root, "Rewards").AddComponent<Framework::Inventory::ItemOrBonusPackView>();
    // The click handler finds the offer through the button's parents, so the button has to stay
    // below the root that carries the window.
    Button<CompetitionOffer>(root, "ButtonPlay");
}

// Winning and losing share this layout and the same window component; just the title passed in
// differs.
void BuildResult(Engine::GameObject& root, const char* title) {
    auto& result = Core::TemplateParts::Window<CompetitionResult>(root, title);
    result.itemOrBonusPackView = Child(root, "Rewards").AddComponent<Framework::Inventory::ItemOrBonusPackView>();
    result.noReward = &Child(root, "NoReward");
    Button<CompetitionResult>(root, "ButtonCollect");
}

void BuildTopScreen(Engine::GameObject& root) {
    root.AddComponent<Engine::RectTransform>();
    auto* screen = root.AddComponent<CompetitionTopScreen>();
    auto& list = Framework::ScrollListTemplate::Vertical(root, "Top", {700, 1000}, {700, 120}, 8);
    // The widget goes on the list's row object, and its parts are children of that row, so that
    // they belong to whatever is made from it.
    Engine::GameObject& row = Framework::ScrollListTemplate::Row(list);
    auto* widget = row.AddComponent<CompetitionPlayerWidget>();
    widget->userWidget = Child(row, "User").AddComponent<Framework::Users::UserWidget>();
    widget->rankIcon = Child(row, "RankIcon").AddComponent<Engine::Image>();
    widget->labelPlayerRank = Text(row, "PlayerRank");
    widget->labelMyRank = Text(row, "MyRank");
    widget->labelCompetitionPoints = Text(row, "Points");
    screen->scroll = &list;
    // Taken from the screen's own constant, so the number of users to preload follows a change in
    // the visible rows.
    screen->preloadUserCount = static_cast<std::int32_t>(CompetitionTopScreen::kVisibleRows);
    // A full screen on the navigation stack: the way back to the screen it was opened from.
    Navigation::NavigationButtonTemplates::AddBackButton(root);
}

/// A notice over the screen: no backdrop, counted as a notice rather than a pop-up, and gone by
/// itself a moment after it has shown.
void BuildNotice(Engine::GameObject& root, const char* text) {
    Core::PopUpTemplates::Root(root);
    // The pop-up component is used without a check, so the root has to be prepared by the line
    // above first.
    root.GetComponent<Core::PopUp>()->noCounters = true;
    root.AddComponent<Core::Notification>();
    auto* notice = root.AddComponent<TeamPlaceNotice>();
    notice->showAudioId = "PopupShow";
    Core::PopUpTemplates::Label(root, "Message", text);
}

}  // namespace

void CompetitionTemplates::BuildPanel(Engine::GameObject& parent) {
    Engine::GameObject& panel = Child(parent, "Competition");
    // Off while it is put together: the views follow the competition when enabled.
    panel.SetActive(false);
    // The team's badge: a tap shows the offer. Its animator's "show" drives whether it is seen and
    // takes taps; it starts hidden, as it is without a competition.
    Engine::GameObject& badgeObject = Child(panel, "TeamBadge");
    auto* look = badgeObject.AddComponent<Engine::Animator>();
    look->SetRuntimeAnimatorController(BadgeController());
    // Applies the hidden look at once, without waiting for the animator to enter its first state;
    // otherwise the badge could be seen or tapped before that.
    Framework::Animation::ShowGroupOnEnter::Apply(*badgeObject.AddComponent<Engine::CanvasGroup>(), false);
    auto* badge = badgeObject.AddComponent<CompetitionBadge>();
    badge->badge = badgeObject.AddComponent<Engine::Image>();
    badge->animator = look;
    badgeObject.AddComponent<Engine::Button>();
    // The badge view sits on the button's own object, so it is looked up there and not among the
    // parents.
    badgeObject.AddComponent<Core::ClickBinding>([](Engine::GameObject& self) {
        if (auto* view = self.GetComponent<CompetitionBadge>()) view->OnClick();
    });
    // The live race, and the way to the top screen, while a challenge competition runs.
    BuildWidget(Child(panel, "Race"), false);
    Engine::GameObject& top = Child(panel, "ButtonTop");
    top.AddComponent<Engine::Image>();
    top.AddComponent<Engine::Button>();
    top.AddComponent<Navigation::NavigateToCompetitionTop>();
    auto* view = panel.AddComponent<CompetitionView>();
    // Switches the race and its top button by the names given to them above, so a renamed child
    // would silently stay as it is. The badge is left out, because its visibility belongs to its
    // animator, which has to keep running.
    view->bindings.active = [](Engine::GameObject& self, bool active) {
        for (const char* part : {"Race", "ButtonTop"}) {
            if (Engine::GameObject* object = self.Find(part)) object->SetActive(active);
        }
    };
    // Comes last, once the binding is in place, so the views find their fields filled when they
    // are enabled.
    panel.SetActive(true);
}

void CompetitionTemplates::RegisterAll() {
    Engine::Templates::Register(OfferPopUp, &BuildOffer);
    // The lambdas supply the title or message that the shared builders need beyond the root; they
    // capture nothing.
    Engine::Templates::Register(WinPopUp, [](Engine::GameObject& root) { BuildResult(root, "Your team won"); });
    Engine::Templates::Register(LosePopUp, [](Engine::GameObject& root) { BuildResult(root, "The race is over"); });
    Engine::Templates::Register(TopScreen, &BuildTopScreen);
    // The root arrives without a wrapper here, so the race widget sits directly on it, whereas the
    // panel and the offer give it a child object.
    Engine::Templates::Register(Race, [](Engine::GameObject& root) { BuildWidget(root, false); });
    Engine::Templates::Register(TeamGoUp, [](Engine::GameObject& root) { BuildNotice(root, "Your team moved up"); });
    Engine::Templates::Register(TeamGoDown, [](Engine::GameObject& root) { BuildNotice(root, "Your team moved down"); });
}

}  // namespace Varko::Competition::View
