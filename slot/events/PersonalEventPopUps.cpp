/*
 * Builds the personal event's windows, sign and progress bar in code and opens the windows on
 * request. RegisterTemplates ties a builder to a template path; a Show method later looks the
 * template up through the factory and instantiates a copy of it. Widgets, animator layers and
 * animation events are joined by plain strings, so child names, parameter names and method names
 * have to agree between the controllers, the builders and the view classes. BuildBar is shared by
 * the slot screen's bar and the short window, and the bars share a single animator controller.
 */
#include "slot/events/PersonalEventPopUps.h"

#include <memory>
#include <string>

#include "assets/animation/FlagLayers.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/Log.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextLabel.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "slot/events/BanditBonusBarPrizeOffer.h"
#include "slot/events/BanditBonusBarPrizePopup.h"
#include "slot/events/BanditChainCongradsPopup.h"
#include "slot/events/BanditSlotView.h"
#include "slot/events/BonusBar.h"
#include "slot/events/PersonalEventInfo.h"
#include "slot/events/PersonalEventInfoShort.h"
#include "slot/events/PersonalEventSign.h"
#include "slot/events/PersonalEventViewContext.h"
#include "slot/templates/TemplateParts.h"
#include "widgets/items/BonusValueTicker.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/items/ItemUnitView.h"

namespace Varko::Bandit {

namespace {

using BrisenKovald::Server::ItemOrBonus;
using Engine::AnimationClip;
using Engine::AnimationEvent;
using Engine::AnimatorConditionMode;
using Engine::AnimatorControllerParameterType;
using Engine::GameObject;

using TemplateParts = Varko::Bandit::TemplateParts;

GameObject& Child(GameObject& parent, const char* name, Engine::Vector2 at = {}) { return TemplateParts::Child(parent, name, at); }

/// The states a prize view's animations are named by; they move nothing in this build.
std::shared_ptr<Engine::AnimatorController> PrizeController() {
    // Built on the first call and then shared by the prize views made through PrizeView, so a
    // change made to it later would reach all of them.
    static const auto controller =
        TemplateParts::Controller("PersonalEventPrize", {}, {}, {"Idle", "Show", "ShowSmall", "Anim1", "Anim2", "Effect"});
    return controller;
}

/// A reel symbol's view with a sprite for every symbol, and a count label when `counted`.
BanditSlotView& SymbolView(GameObject& object, bool counted = false) {
    object.AddComponent<Engine::Image>();
    auto* view = object.AddComponent<BanditSlotView>();
    // The table is keyed by the symbol's name, not its number. A value outside 1 to 19 gets no
    // entry here and so has no sprite to show.
    for (int value = 1; value <= 19; ++value) {
        const std::string name = BrisenKovald::Enums::ToString(static_cast<BrisenKovald::Enums::BanditSlot>(value));
        view->container[name] = Engine::Sprite::Create(name, 64, 64);
    }
    // Views that are not counted leave their text reference unset.
    if (counted) view->text = Child(object, "Count").AddComponent<Engine::TextLabel>();
    return *view;
}

Framework::Inventory::ItemOrBonusView* PrizeView(GameObject& parent, const char* name) {
    return TemplateParts::RewardView(parent, name, PrizeController());
}

/// The extra prize's count display: writes the counted number into the view.
Varko::Util::UI::BonusValueTicker* CountTicker(Framework::Inventory::ItemOrBonusView& view) {
    auto* ticker = view.GetGameObject().AddComponent<Varko::Util::UI::BonusValueTicker>();
    // The ticker sits on the prize view's own object and has to be given the view it writes to
    // before it counts.
    ticker->Init(&view);
    ticker->animationTime = 0.5F;
    return ticker;
}

/// The bar's animator: bools "ExtraBonus" and "Hide", triggers "AddSome" and "NewBonus"; the new
/// level's animation brings the prize into the bar at its end.
std::shared_ptr<Engine::AnimatorController> BarController() {
    // The function-local static runs the builder once; later bars get the same controller, while
    // the current state and parameter values belong to the animator of the bar concerned.
    static const auto controller = [] {
        auto built = Engine::AnimatorController::Create("PersonalEventBar");
        built->AddParameter("ExtraBonus", AnimatorControllerParameterType::Bool)
            .AddParameter("Hide", AnimatorControllerParameterType::Bool)
            .AddParameter("AddSome", AnimatorControllerParameterType::Trigger)
            .AddParameter("NewBonus", AnimatorControllerParameterType::Trigger);
        auto& layer = built->AddLayer("Base");
        layer.AddState("Idle").AddTransition("NewBonus").When(AnimatorConditionMode::If, "NewBonus");
        // Both events fire at 0.3, the clip's full length, and are listed with BonusFlyToBar
        // before AnimateExtraBonus. They name methods of BonusBar as strings, so renaming a method
        // means changing the string too. BonusFlyToBar is what lets UpdateViewAnimated finish:
        // without it the bar would go on ignoring new counts.
        auto& level = layer.AddState(
            "NewBonus", AnimationClip::Create("EventBarNewBonus", 0.3F, false,
                                              {AnimationEvent{0.3F, "BonusFlyToBar", 0, 0, {}},
                                               AnimationEvent{0.3F, "AnimateExtraBonus", 0, 0, {}}}));
        // The way back to Idle waits for the clip to end and needs no trigger. Only from Idle can
        // the next "NewBonus" start the animation again.
        level.AddTransition("Idle").hasExitTime = true;
        // The extra prize is seen only while a time bonus runs, and the prizes not at all while
        // a prize window has taken them ("Hide").
        Framework::Animation::AddShowLayer(*built, "ExtraBonus", "Prizes/ExtraPrize");
        // The last argument turns the layer round: "Prizes" is shown while "Hide" is false. The
        // paths are relative to the bar's root and must match the child names given in BuildBar.
        Framework::Animation::AddShowLayer(*built, "Hide", "Prizes", false);
        Framework::Animation::AddFlagLayers(*built);
        return built;
    }();
    return controller;
}

// The order matters: Root has to run first because the next line uses the root's Animator without
// a null check, and the view must exist before Dress can work on it. Callers finish adding
// parameters and layers to the controller before they pass it in.
template <typename View>
View& Window(GameObject& root, const char* title, std::shared_ptr<Engine::AnimatorController> controller) {
    Core::PopUpTemplates::Root(root);
    root.GetComponent<Engine::Animator>()->SetRuntimeAnimatorController(std::move(controller));
    auto* view = root.AddComponent<View>();
    Core::PopUpTemplates::Dress(*view, title);
    return *view;
}

template <typename View>
void TapButton(GameObject& root, const char* caption) {
    GameObject& button = Child(root, "ButtonTap");
    button.AddComponent<Engine::Button>();
    // The window is looked up from the clicked button at click time. The builder works on a
    // template that is copied later, so a pointer captured here would lead to the template's
    // window and not to the one on screen.
    button.AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* window = self.GetComponentInParent<View>()) window->OnClick();
    });
    // The caption's path from the window's root is "ButtonTap/Caption", which BuildPrize uses both
    // for a layer and for a lookup.
    Core::PopUpTemplates::Label(button, "Caption", caption);
}

// The animation events call the window by method name, AnimateExtraBonus at 0.1 and CanClick at
// 0.25, so the extra prize starts counting before clicks are enabled.
void BuildOffer(GameObject& root) {
    auto controller = Core::PopUpTemplates::WindowController(
        "BanditBonusBarOffer", {AnimationEvent{0.1F, "AnimateExtraBonus", 0, 0, {}}, AnimationEvent{0.25F, "CanClick", 0, 0, {}}},
        {});
    controller->AddParameter("hasExtraBonus", AnimatorControllerParameterType::Bool);
    // The extra prize is offered only while its time bonus lasts.
    Framework::Animation::AddShowLayer(*controller, "hasExtraBonus", "Prizes/ExtraPrize");
    auto& window = Window<BanditBonusBarPrizeOffer>(root, "Extra prize for a limited time", controller);
    GameObject& prizes = Child(root, "Prizes");
    window.prizes = &prizes;
    window.bonusView = PrizeView(prizes, "Prize");
    auto* extra = PrizeView(prizes, "ExtraPrize");
    // Moves the extra prize 104 to the right, so that it does not cover the main prize, which
    // stays at the group's origin.
    extra->GetGameObject().GetTransform().localPosition = {104, 0, 0};
    window.extraBonusView = extra;
    window.extraBonusViewTicker = CountTicker(*extra);
    // The object that the "hasExtraBonus" layer shows and hides carries a CanvasGroup, as do the
    // targets of the other show layers in these builders.
    extra->GetGameObject().AddComponent<Engine::CanvasGroup>();
    TapButton<BanditBonusBarPrizeOffer>(root, "OK");
}

void BuildPrize(GameObject& root) {
    auto controller = Core::PopUpTemplates::WindowController(
        "BanditBonusBarPopup", {AnimationEvent{0.25F, "CanClick", 0, 0, {}}},
        {AnimationEvent{0.1F, "OnSlotToCarrierTransfer", 0, 0, {}}});
    // A trigger rather than a bool: the window fires it once and the caption's layer moves on from
    // there.
    controller->AddParameter("tapToContinue", AnimatorControllerParameterType::Trigger);
    // The call to tap on shows once the piggy bank is filled; a tap before it is remembered anyway.
    Framework::Animation::AddShowHideLayer(*controller, "TapToContinue", "tapToContinue", "", "ButtonTap/Caption");
    auto& window = Window<BanditBonusBarPrizePopup>(root, "Event prize", controller);
    GameObject& prizes = Child(root, "Prizes");
    window.bonusView = PrizeView(prizes, "Prize");
    window.extraBonusView = PrizeView(prizes, "ExtraPrize");
    // Only the template's path is stored. RegisterTemplates registers the coin under the same
    // constant.
    window.piggyBankFlyerTemplate = PersonalEventPopUps::FLYER_TEMPLATE;
    TapButton<BanditBonusBarPrizePopup>(root, "Tap to continue");
    // Has to come after TapButton, which creates the caption; before that Find would have no such
    // child to return, and its result is used unchecked.
    root.Find("ButtonTap/Caption")->AddComponent<Engine::CanvasGroup>();
}

// Does not go through Window, because it sets no animator controller of its own and keeps what
// Root provides.
void BuildChainCongrads(GameObject& root) {
    Core::PopUpTemplates::Root(root);
    Core::PopUpTemplates::Dress(*root.AddComponent<BanditChainCongradsPopup>(), "Congratulations!");
    Core::PopUpTemplates::Label(root, "Message", "Every level of the event is done");
    GameObject& close = Child(root, "ButtonClose", {0, -120});
    close.AddComponent<Engine::Button>();
    close.AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* window = self.GetComponentInParent<BanditChainCongradsPopup>()) window->HideAndDestroy();
    });
    Core::PopUpTemplates::Label(close, "Caption", "OK");
}

void BuildInfoShort(GameObject& root) {
    auto& window = Window<PersonalEventInfoShort>(root, "Personal event", Core::PopUpTemplates::WindowController());
    // The names in braces are the keys that PersonalEventInfoShort::Show passes with its format
    // items: "text" for the title and "count" for the level's total. A placeholder renamed here
    // alone would no longer be filled.
    window.eventTitle = &Core::PopUpTemplates::ComposedLabel(root, "EventTitle", "{text}");
    window.textWithCount.emplace_back(&Core::PopUpTemplates::ComposedLabel(root, "Goal", "{count}"));
    // The window's own bar: untagged, so the prize windows still find the slot screen's.
    window.bar = &PersonalEventPopUps::BuildBar(Child(root, "Bar", {0, -40}));
    // This is the bar's own symbol view and not a second one, so Show and the bar both set the
    // sprite of the same object.
    window.collectedSymbols.emplace_back(window.bar.Get()->collectImage);
    window.maxPrizeParent = PrizeView(root, "MaxPrize");
    GameObject& close = Child(root, "ButtonClose", {200, 120});
    close.AddComponent<Engine::Button>();
    close.AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* shown = self.GetComponentInParent<PersonalEventInfoShort>()) shown->HideAndDestroy();
    });
    // The short window leads on to the long one: how the event scores and what its level pays.
    GameObject& more = Child(root, "ButtonMore", {0, -120});
    more.AddComponent<Engine::Button>();
    // Window, context and factory are checked before anything closes, so if one is missing the
    // short window stays open instead of vanishing with nothing to follow. The factory pointer
    // comes from the context and not from the window, which lets it be used after HideAndDestroy.
    more.AddComponent<Core::ClickBinding>([](GameObject& self) {
        auto* shown = self.GetComponentInParent<PersonalEventInfoShort>();
        IPersonalEventViewContext* context = PersonalEventContextOrNull();
        Core::PopUpFactory* factory = context != nullptr ? context->PopUpFactoryOrNull() : nullptr;
        if (shown == nullptr || factory == nullptr) return;
        shown->HideAndDestroy();
        PersonalEventPopUps::ShowPersonalEventInfo(*factory);
    });
    Core::PopUpTemplates::Label(more, "Caption", "More");
}

void BuildInfo(GameObject& root) {
    auto& window = Window<PersonalEventInfo>(root, "Personal event", Core::PopUpTemplates::WindowController());
    GameObject& bar = Child(root, "Bar", {0, -40});
    GameObject& fill = Child(bar, "Fill");
    // PersonalEventInfo::Start reads this width as that of a full bar, so 300 stands for the
    // level's whole total. A score of 30 out of 120 leaves 75.
    fill.GetComponent<Engine::RectTransform>()->SetSizeDelta({300, 24});
    fill.AddComponent<Engine::Image>();
    window.bar = fill.GetComponent<Engine::RectTransform>();
    window.barText = Child(bar, "Count").AddComponent<Engine::TextLabel>();
    window.collectedSymbols.emplace_back(&SymbolView(Child(bar, "Symbol", {-180, 0})));
    GameObject& prize = Child(bar, "Prize", {190, 0});
    auto* prizeView = prize.AddComponent<Framework::Inventory::ItemUnitView>();
    Child(prize, "Icon").AddComponent<Engine::Image>();
    prizeView->countText = Child(prize, "Count").AddComponent<Engine::RichTextLabel>();
    // Asks the view to show the amount in all cases, so a single item has its number too.
    prizeView->alwaysShowQuantity = true;
    window.prizeOnBar = prizeView;
    // The symbols that score for the event, in a row.
    GameObject& symbols = Child(root, "Symbols", {0, 60});
    float x = -200;
    // The loop walks the addresses of the window's own references and fills them in place.
    // Starting at -200 and stepping by 100, the five views land at -200, -100, 0, 100 and 200,
    // centred on the row. They are built with a count label because Start gives them SYMBOL_COUNT.
    for (auto* slot : {&window.attackSuccess, &window.attackFail, &window.raid, &window.raidPerfect, &window.banditWin}) {
        *slot = &SymbolView(Child(symbols, "Symbol", {x, 0}), true);
        x += 100;
    }
    GameObject& close = Child(root, "ButtonClose", {200, 120});
    close.AddComponent<Engine::Button>();
    close.AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* shown = self.GetComponentInParent<PersonalEventInfo>()) shown->HideAndDestroy();
    });
}

}  // namespace

// Returns null after logging an error when the factory has no such template, so callers must check
// the result. The request is logged before the lookup and thus leaves a trace in either case.
BanditBonusBarPrizeOffer* PersonalEventPopUps::ShowBanditBonusBarOfferPopup(Core::PopUpFactory& factory) {
    Core::PopUpFactory::LogShow("ShowBanditBonusBarOfferPopup");
    GameObject* original = factory.GetBundleTemplateOrNull(OFFER);
    if (original == nullptr) {
        Engine::Log::ErrorF("[PopUpFactory] No template {0}", OFFER);
        return nullptr;
    }
    return &Core::PopUpFactory::Require<BanditBonusBarPrizeOffer>(Core::PopUpFactory::Instantiate(*original));
}

BanditBonusBarPrizePopup* PersonalEventPopUps::ShowBanditBonusBarPrizePopup(Core::PopUpFactory& factory,
                                                                            const ItemOrBonus& prize,
                                                                            const ItemOrBonus& bonus) {
    Core::PopUpFactory::LogShow("ShowBanditBonusBarPrizePopup");
    GameObject* original = factory.GetBundleTemplateOrNull(PRIZE);
    if (original == nullptr) {
        Engine::Log::ErrorF("[PopUpFactory] No template {0}", PRIZE);
        return nullptr;
    }
    auto& popup = Core::PopUpFactory::Require<BanditBonusBarPrizePopup>(Core::PopUpFactory::Instantiate(*original));
    // Init is called on the new instance, never on the template, so one prize cannot carry over
    // into the next window.
    popup.Init(prize, bonus);
    return &popup;
}

// Nothing is passed to the window: it reads the running event itself in Show. A missing template
// costs a warning and no window opens.
void PersonalEventPopUps::ShowPersonalEventInfoPopup(Core::PopUpFactory& factory) {
    Core::PopUpFactory::LogShow("ShowPersonalEventInfoPopup");
    GameObject* original = factory.GetBundleTemplateOrNull(INFO_SHORT);
    if (original == nullptr) {
        Engine::Log::WarningF("[PopUpFactory] [ShowPersonalEventInfoPopup] no template {0}", INFO_SHORT);
        return;
    }
    Core::PopUpFactory::Instantiate(*original);
}

// Works like the short window's opener, except that this window reads the event in Start.
void PersonalEventPopUps::ShowPersonalEventInfo(Core::PopUpFactory& factory) {
    Core::PopUpFactory::LogShow("ShowPersonalEventInfo");
    GameObject* original = factory.GetBundleTemplateOrNull(INFO);
    if (original == nullptr) {
        Engine::Log::WarningF("[PopUpFactory] [ShowPersonalEventInfo] no template {0}", INFO);
        return;
    }
    Core::PopUpFactory::Instantiate(*original);
}

// Builds onto an object the caller owns. RectTransform and CanvasGroup are added only if absent,
// since the root may already have them, but Animator and PersonalEventSign are added without a
// check, so call it once for a given root.
void PersonalEventPopUps::BuildSign(GameObject& root) {
    root.SetName("PersonalEventSign");
    if (root.GetComponent<Engine::RectTransform>() == nullptr) root.AddComponent<Engine::RectTransform>();
    auto* animator = root.AddComponent<Engine::Animator>();
    // The sign, its button too, is there only while a timed event runs.
    auto controller = TemplateParts::Controller("PersonalEventSign", {"Enabled"}, {});
    Framework::Animation::AddShowLayer(*controller, "Enabled");
    animator->SetRuntimeAnimatorController(controller);
    if (root.GetComponent<Engine::CanvasGroup>() == nullptr) root.AddComponent<Engine::CanvasGroup>();
    auto* sign = root.AddComponent<PersonalEventSign>();
    sign->animator = animator;
    GameObject& image = Child(root, "EventImage");
    sign->eventImage = image.AddComponent<Engine::Image>();
    // Uses the same range and naming as the table in SymbolView; a new symbol value has to be
    // added in both loops.
    for (int value = 1; value <= 19; ++value) {
        const std::string name = BrisenKovald::Enums::ToString(static_cast<BrisenKovald::Enums::BanditSlot>(value));
        sign->itemSprites[name] = Engine::Sprite::Create(name, 64, 64);
    }
    sign->textTimer = &Core::PopUpTemplates::ComposedLabel(root, "Timer", "{text}");
    GameObject& button = Child(root, "ButtonPersonalEvent");
    // The Image gets no sprite here; it is present as the raycast target that receives the
    // button's clicks.
    button.AddComponent<Engine::Image>()->SetRaycastTarget(true);
    button.AddComponent<Engine::Button>();
    button.AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* owner = self.GetComponentInParent<PersonalEventSign>()) owner->OnClick();
    });
}

// Lists the five window templates; the flying coin is left out, as it is registered under a plain
// path of its own. The vector is static, so the returned reference stays valid.
const std::vector<std::string_view>& PersonalEventPopUps::TemplatePaths() {
    static const std::vector<std::string_view> paths = {OFFER, PRIZE, INFO_SHORT, INFO, CHAIN_CONGRADS};
    return paths;
}

// Windows are registered under the path that BundleTemplatePath makes from the same constants the
// Show methods give to the factory. A new window needs a builder, a line here and an entry in
// TemplatePaths.
void PersonalEventPopUps::RegisterTemplates() {
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(OFFER), &BuildOffer);
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(PRIZE), &BuildPrize);
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(INFO_SHORT), &BuildInfoShort);
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(INFO), &BuildInfo);
    Engine::Templates::Register(Core::PopUpFactory::BundleTemplatePath(CHAIN_CONGRADS), &BuildChainCongrads);
    Engine::Templates::Register(FLYER_TEMPLATE, [](GameObject& root) {
        root.AddComponent<Engine::RectTransform>();
        root.AddComponent<Engine::Image>()->SetSprite(Engine::Sprite::Create("PiggyCoin", 24, 24));
    });
}

void PersonalEventPopUps::BuildEventBar(GameObject& root) {
    // BonusBar::OnScreenOrNull searches by this tag. BuildBar does not set it, which keeps other
    // bars from being taken for the slot screen's.
    root.SetTag(BonusBar::TAG);
    BuildBar(root);
    GameObject& info = Child(root, "ButtonInfo", {-220, 0});
    info.AddComponent<Engine::Image>()->SetRaycastTarget(true);
    info.AddComponent<Engine::Button>();
    info.AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* owner = self.GetComponentInParent<BonusBar>()) owner->OnInfoClick();
    });
}

// Wires a complete bar onto the given object and returns it, leaving tag and buttons to the
// caller. Like BuildSign it adds its Animator and view unchecked, so a root can be used once.
BonusBar& PersonalEventPopUps::BuildBar(GameObject& root) {
    if (root.GetComponent<Engine::RectTransform>() == nullptr) root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(BarController());
    auto* bar = root.AddComponent<BonusBar>();
    bar->textField = Child(root, "Count").AddComponent<Engine::RichTextLabel>();
    GameObject& fill = Child(root, "Fill");
    auto* fillRect = fill.GetComponent<Engine::RectTransform>();
    // The full bar is 300 wide: a count of 50 out of 200 draws 75, and a count above the total
    // still draws 300.
    fillRect->SetSizeDelta({300, 24});
    fill.AddComponent<Engine::Image>();
    bar->bar = fillRect;
    bar->collectImage = &SymbolView(Child(root, "Symbol", {-180, 0}));
    // The names "Prizes" and, below it, "ExtraPrize" are the paths that BarController's layers
    // use. Hiding the group hides both prize views together.
    GameObject& prizes = Child(root, "Prizes", {190, 0});
    prizes.AddComponent<Engine::CanvasGroup>();
    bar->bonusTransform = &prizes;
    bar->nextBonusView = PrizeView(prizes, "NextPrize");
    auto* extra = PrizeView(prizes, "ExtraPrize");
    extra->GetGameObject().GetTransform().localPosition = {70, 0, 0};
    extra->GetGameObject().AddComponent<Engine::CanvasGroup>();
    bar->extraBonusView = extra;
    // The ticker is attached to the extra prize's view, so the counted number appears there and
    // not in the bar's own count label.
    bar->extraBonusViewTicker = CountTicker(*extra);
    return *bar;
}

}  // namespace Varko::Bandit
