/*
 * Builds the HUD boosters and the bonus widget in code, and registers templates for the widget and
 * the information windows. Each Build method puts a booster, its animator and a child widget on
 * the given root, then adds a button whose click finds its component from the clicked object.
 * RegisterTemplates must run before these paths are instantiated. The windows from bundles also
 * receive the table of WidgetTable, whose rows lead back to the registered widget template.
 */
#include "slot/bonuses/views/BonusViewTemplates.h"

#include <string>

#include "assets/animation/FlagLayers.h"
#include "assets/bundles/TemplateContainer.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/ClickBinding.h"
#include "server/protocol/Enums.h"
#include "slot/bonuses/views/BonusInfoPopup.h"
#include "slot/bonuses/views/BonusPopupActivator.h"
#include "slot/bonuses/views/BonusTemplateView.h"
#include "slot/bonuses/views/BonusView.h"
#include "slot/bonuses/views/CoinsBooster.h"
#include "slot/bonuses/views/GoldBooster.h"
#include "slot/bonuses/views/ScoresBooster.h"
#include "popups/templates/TemplateParts.h"

namespace Varko::Bonuses {

namespace {

using Engine::GameObject;

GameObject& Node(GameObject& parent, const char* name) { return Core::TemplateParts::Child(parent, name); }

/// Factor label, countdown line; the widget of every bonus type.
BonusView& Widget(GameObject& root, BrisenKovald::Enums::BonusType type) {
    auto* view = root.AddComponent<BonusView>();
    // Filters what the view accepts: a booster passes its own type, while the shared template
    // passes zero and so takes a bonus of any type.
    view->bonusType = type;
    view->factorText = Node(root, "Factor").AddComponent<Engine::RichTextLabel>();
    GameObject& timer = Node(root, "Timer");
    timer.AddComponent<Engine::RichTextLabel>();
    auto* text = timer.AddComponent<Framework::TextFormatEntity>();
    // The placeholder must match the name "timer" that BonusView::UpdateTimer gives its format
    // item.
    text->SetFormat("{timer}");
    // timerObject stays empty here, because the view already shows and hides the Timer object
    // through this reference.
    view->timerTextFormat = text;
    return *view;
}

/// A booster named `name` on `root`: its animator ("Enabled", "Effect") and the widget of `type`.
template <typename T>
T& Booster(GameObject& root, const char* name, BrisenKovald::Enums::BonusType type) {
    root.SetName(name);
    // The caller's root may already have a RectTransform, so one is added only when absent; the
    // CanvasGroup below is treated alike.
    if (root.GetComponent<Engine::RectTransform>() == nullptr) root.AddComponent<Engine::RectTransform>();
    auto* booster = root.AddComponent<T>();
    auto* animator = root.AddComponent<Engine::Animator>();
    auto controller = std::make_shared<Engine::AnimatorController>(name);
    // Parameters are found by name: "Enabled" is the one handed to the show layer, and "Effect" is
    // the trigger that each booster's AnimateBooster fires. Renaming one here means renaming it
    // there too.
    controller->AddParameter("Enabled", Engine::AnimatorControllerParameterType::Bool);
    controller->AddParameter("Effect", Engine::AnimatorControllerParameterType::Trigger);
    // The booster, its info button too, is there only while its bonus runs; its effect is a flourish.
    Framework::Animation::AddShowLayer(*controller, "Enabled");
    Framework::Animation::AddFlagLayers(*controller);
    if (root.GetComponent<Engine::CanvasGroup>() == nullptr) root.AddComponent<Engine::CanvasGroup>();
    animator->SetRuntimeAnimatorController(controller);
    // The map's HUD is put away while another screen is on top; the booster comes back as it
    // went, whether or not its bonus changed meanwhile (a re-enable that started the animator
    // anew would hide it until the next change of its bonus).
    animator->SetKeepAnimatorStateOnDisable(true);
    // Both references are inherited from the boosters' common base and are wired by hand here.
    // AnimateBooster silently skips its trigger if the animator is not set.
    booster->animator = animator;
    booster->bonusView = &Widget(Node(root, "Widget"), type);
    return *booster;
}

}  // namespace

void BonusViewTemplates::BuildCoinsBooster(GameObject& root) {
    (void)Booster<CoinsBooster>(root, "CoinsBooster", BrisenKovald::Enums::BonusType::BanditCoinsFactor);
    GameObject& button = Node(root, "ButtonCoinsBooster");
    button.AddComponent<Engine::Button>();
    // Captures nothing and searches upwards from the clicked object, so the button of a cloned
    // booster opens the window of that clone and not of the one built here.
    button.AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* owner = self.GetComponentInParent<CoinsBooster>()) owner->ShowBonusInfo();
    });
}

void BonusViewTemplates::BuildGoldBooster(GameObject& root) {
    (void)Booster<GoldBooster>(root, "GoldBooster", BrisenKovald::Enums::BonusType::BanditGoldFactor);
    root.SetTag(GoldBooster::TAG);
    // The gold bonus explains itself in a plain information window.
    GameObject& button = Node(root, "ButtonGoldBoosterInfo");
    button.AddComponent<Engine::Button>();
    // The activator holds only a path; RegisterTemplates supplies the builder behind it.
    button.AddComponent<BonusPopupActivator>()->popupTemplate = GOLD_BOOSTER_INFO;
    // The activator sits on the button itself, so no search through the parents is needed as with
    // the other boosters.
    button.AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* owner = self.GetComponent<BonusPopupActivator>()) owner->ShowPopup();
    });
}

void BonusViewTemplates::BuildScoresBooster(GameObject& root) {
    (void)Booster<ScoresBooster>(root, "ScoresBooster", BrisenKovald::Enums::BonusType::ScoresFactor);
    // Set on the root, the object that carries the ScoresBooster component, so a search by tag
    // lands on the booster itself.
    root.SetTag(SCORES_TAG);
    GameObject& button = Node(root, "ButtonScoresBooster");
    button.AddComponent<Engine::Button>();
    button.AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* owner = self.GetComponentInParent<ScoresBooster>()) owner->ShowBonusInfo();
    });
}

void BonusViewTemplates::RegisterTemplates() {
    // The zero type lets this one template serve every row of the widget table.
    Engine::Templates::Register(WIDGET_TEMPLATE, [](GameObject& root) { Widget(root, BrisenKovald::Enums::BonusType{}); });
    Engine::Templates::Register(GOLD_BOOSTER_INFO, [](GameObject& root) { BonusInfoPopup::BuildTemplate(root); });
    for (const std::string_view path : BundlePaths()) {
        // Bundled windows are registered under the path the popup factory derives for them, not
        // under the plain path as the gold window is. The builder is the same for each, so the
        // path serves only as the key.
        Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(path), [](GameObject& root) {
            BonusInfoPopup::BuildTemplate(root);
            if (auto* popup = root.GetComponent<BonusInfoPopup>()) {
                // The view picks its widget from this table; with none it would log an error and
                // show no widget.
                if (auto* view = popup->bonusTemplateView.Get()) view->bonusTemplates = WidgetTable();
            }
        });
    }
}

const std::vector<std::string_view>& BonusViewTemplates::BundlePaths() {
    // A further bundled window needs its path in this list, or RegisterTemplates gives it no
    // builder.
    static const std::vector<std::string_view> paths = {BonusInfoPopup::COINS_BOOSTER_INFO, BonusInfoPopup::SCORES_BOOSTER_INFO};
    return paths;
}

std::shared_ptr<Framework::Bundles::TemplateContainer> BonusViewTemplates::WidgetTable() {
    // The first call builds the table and later calls return the same pointer, so a change to a
    // row reaches every view that uses it.
    static const auto table = [] {
        auto built = std::make_shared<Framework::Bundles::TemplateContainer>();
        // BonusTemplateView looks rows up by the name of the bonus type, so the spelling must
        // match exactly; a type without a row gets no widget.
        for (const char* name : {"BanditGoldFactor", "BanditCoinsFactor", "ScoresFactor", "ShopFactor", "ShopCost",
                                 "ChallengeTokenFactor", "Premium", "BanditAddDiamonds", "BanditAddCards",
                                 "BanditAddToolCollectRestart", "BanditAddVarkoBox", "BanditMultiAttacks"}) {
            auto row = std::make_shared<Framework::Bundles::TemplateData>();
            row->id = name;
            row->templatePath = WIDGET_TEMPLATE;
            built->items.push_back(row);
        }
        return built;
    }();
    return table;
}

}  // namespace Varko::Bonuses
