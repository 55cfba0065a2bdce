/*
 * Builds the shop's pop-up windows in code and registers each builder under an asset path. One
 * table pairs a window's name with its builder and, where it has one, with the configuration field
 * that points to it; registration and the configuration JSON both walk that table and form paths
 * the same way, so they agree. A window builder adds the shell and the window's component to the
 * root, then creates children and stores them in that component's fields. Lot samples, pages and
 * badges come from shared helpers, and the order in which pages are added fixes their index,
 * position and tab.
 */
#include "shop/windows/ShopWindowTemplates.h"

#include <array>

#include "shop/windows/ShopTemplateParts.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "assets/animation/FlagLayers.h"
#include "assets/animation/StateParameterBehaviours.h"
#include "assets/bundles/TemplateContainer.h"
#include "assets/text/TextFormatEntity.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "assets/input/ScrollRectAssistant.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "shop/windows/LotIconTemplateView.h"
#include "assets/utils/ObjectFactory.h"
#include "assets/bundles/TemplateContainer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/ScrollRect.h"
#include "shop/windows/ShopPageTrigger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/templates/ClickBinding.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/windows/DialogCompleteState.h"
#include "popups/windows/WindowBaseView.h"
#include "shop/windows/CoinsLotView.h"
#include "shop/windows/ComboLotView.h"
#include "shop/windows/ComboPageView.h"
#include "shop/windows/DetailLotView.h"
#include "shop/windows/FirstPurchaseBonusPresenter.h"
#include "shop/windows/FirstPurchaseBonusView.h"
#include "shop/windows/GamePurchasePopup.h"
#include "shop/windows/LotFactorView.h"
#include "shop/windows/PurchaseResultPopup.h"
#include "shop/promo/view/PromoTemplates.h"
#include "shop/windows/ShopBonusPanel.h"
#include "shop/windows/ShopBonusView.h"
#include "widgets/items/BonusView.h"
#include "shop/windows/ShopChestView.h"
#include "shop/windows/ShopLotPriceView.h"
#include "shop/windows/ShopPageView.h"
#include "shop/windows/ShopPopup.h"
#include "shop/windows/SpecialGroupView.h"
#include "shop/windows/SpecialLotView.h"
#include "shop/windows/SpecialShopPopup.h"
#include "shop/windows/TabReference.h"
#include "shop/windows/TabView.h"
#include "widgets/ads/OfferwallRewardPopup.h"
#include "widgets/delivery/ItemOrBonusDelivery.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/items/ItemUnitView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::Shop {

namespace {

using Engine::GameObject;
using Features::ShopPageType;

// Paths add a name and ".prefab" to this, so "ShopPopup" becomes
// "Assets/Varko/Shop/Templates/ShopPopup.prefab".
constexpr std::string_view kFolder = "Assets/Varko/Shop/Templates/";
// End events are placed at exactly this time, so a clip's length and its last event change
// together. The clips built in `ShopTemplateParts` use a constant of their own.
constexpr float kClipSeconds = 0.25F;
/// One page of the shop window's strip, and its view.
constexpr float PAGE_WIDTH = 600.0F;
constexpr float PAGE_HEIGHT = 800.0F;

using Engine::AnimationClip;
using Engine::AnimationEvent;
using Engine::AnimatorConditionMode;
using Engine::AnimatorController;
using ParameterType = Engine::AnimatorControllerParameterType;

using Parts = ShopTemplateParts;
std::shared_ptr<AnimatorController> Parameters(const char* name,
                                               std::initializer_list<std::pair<const char*, ParameterType>> list) {
    return Parts::Parameters(name, list);
}
// These are function pointers, and a call through a pointer cannot use default arguments. `Pack`
// has one and is therefore called through `Parts`.
constexpr auto ChestController = &Parts::ChestController;
constexpr auto Child = &Parts::Child;
constexpr auto Composed = &Parts::Composed;
constexpr auto Button = &Parts::Button;
constexpr auto Price = &Parts::Price;
template <typename Window>
Window& Shell(GameObject& root, const char* title) {
    return Parts::Shell<Window>(root, title);
}

/// Bool "Visibility": its show and hide clips call `OnAnimationStop` at their end.
std::shared_ptr<AnimatorController> SlideController() {
    // A full round is Hidden, Show, Shown, Hide, Hidden. Show and Hide do not watch the bool: if
    // it is cleared 0.1 s into Show, that clip still runs to 0.25 s and raises its event before
    // Hide begins. Both clips raise the same event, so the receiver has to know by itself which
    // one has ended.
    static const auto controller = [] {
        auto built = std::make_shared<AnimatorController>("ShopBonusView");
        built->AddParameter("Visibility", ParameterType::Bool);
        auto& layer = built->AddLayer("Base");
        layer.AddState("Hidden").AddTransition("Show").When(AnimatorConditionMode::If, "Visibility");
        auto& show = layer.AddState("Show", AnimationClip::Create("BonusShow", kClipSeconds, false,
                                                                  {AnimationEvent{kClipSeconds, "OnAnimationStop", 0, 0, {}}}));
        show.AddTransition("Shown").hasExitTime = true;
        layer.AddState("Shown").AddTransition("Hide").When(AnimatorConditionMode::IfNot, "Visibility");
        auto& hide = layer.AddState("Hide", AnimationClip::Create("BonusHide", kClipSeconds, false,
                                                                  {AnimationEvent{kClipSeconds, "OnAnimationStop", 0, 0, {}}}));
        hide.AddTransition("Hidden").hasExitTime = true;
        return built;
    }();
    return controller;
}

/// Triggers "BubbleItem" and "BubblePrice": their clips end with `OnItemChange` and `OnPriceChange`.
std::shared_ptr<AnimatorController> LotController() {
    // The any-state transitions let either bubble start from Idle or from the other bubble. They
    // name their target states before these are added below, so the names must match exactly.
    static const auto controller = [] {
        auto built = std::make_shared<AnimatorController>("ShopLotView");
        built->AddParameter("BubbleItem", ParameterType::Trigger);
        built->AddParameter("BubblePrice", ParameterType::Trigger);
        auto& layer = built->AddLayer("Base");
        layer.AddState("Idle");
        layer.AddAnyStateTransition("BubbleItem").When(AnimatorConditionMode::If, "BubbleItem");
        layer.AddAnyStateTransition("BubblePrice").When(AnimatorConditionMode::If, "BubblePrice");
        layer.AddState("BubbleItem", AnimationClip::Create("BubbleItem", kClipSeconds, false,
                                                           {AnimationEvent{kClipSeconds, "OnItemChange", 0, 0, {}}}))
            .AddTransition("Idle")
            .hasExitTime = true;
        layer.AddState("BubblePrice", AnimationClip::Create("BubblePrice", kClipSeconds, false,
                                                            {AnimationEvent{kClipSeconds, "OnPriceChange", 0, 0, {}}}))
            .AddTransition("Idle")
            .hasExitTime = true;
        return built;
    }();
    return controller;
}

// The button's result is `CLOSE` whatever its caption says, so the purchase window's "No" reports
// the same as the shop's "Close". Every root that gets this button here has a `DialogWindowView`
// from its shell.
void DialogClose(GameObject& root, const char* name, const char* caption) {
    GameObject& object = Child(root, name);
    object.AddComponent<Engine::Button>();
    object.AddComponent<Core::ClickBinding>(Core::ClickBinding::DialogButton(static_cast<std::int32_t>(Core::DialogCompleteState::CLOSE)));
    Core::PopUpTemplates::Label(object, "Caption", caption);
}

// All four badges start inactive, so a lot shows none until its view turns one on. The percent
// text is not stored in a field of the view; it is reached through the badge object. Taking the
// base view lets the combo lot use the same badges.
void Badges(GameObject& lot, BaseLotView& view) {
    GameObject& popular = Child(lot, "Popular");
    popular.SetActive(false);
    view.mostPopularBadge = &popular;
    GameObject& best = Child(lot, "BestValue");
    best.SetActive(false);
    view.bestValueBadge = &best;
    GameObject& more = Child(lot, "More");
    Composed(more, "Percent");
    more.SetActive(false);
    view.percentMoreBadge = &more;
    GameObject& off = Child(lot, "Off");
    Composed(off, "Percent");
    off.SetActive(false);
    view.offBadge = &off;
}

/// A lot view sample of type T (a `ShopLotView` or below), inactive under the page.
/// The lot pictures by icon key: each resource's lots in three sizes, and the coins page's
/// default, each a picture of the lot's item.
constexpr std::array<const char*, 10> kLotIcons = {"Coins.01",  "coins_s",  "coins_m",    "coins_l",    "energy_s",
                                                   "energy_m",  "energy_l", "diamonds_s", "diamonds_m", "diamonds_l"};

// Used both for the rows of the icon table and for registering the icons, so a row cannot point to
// a path that was not registered. For example, "coins_s" gives
// "Assets/Varko/Shop/Templates/LotIcons/coins_s.prefab".
std::string LotIconPath(std::string_view id) { return std::string(kFolder) + "LotIcons/" + std::string(id) + ".prefab"; }

// Every lot's icon factory holds this same table, so a change to it would reach all lots. A new
// icon needs only its key in `kLotIcons`; the row and the registration follow from it.
const std::shared_ptr<Framework::Bundles::TemplateContainer>& LotIconTable() {
    static const auto table = [] {
        auto built = std::make_shared<Framework::Bundles::TemplateContainer>();
        for (const char* id : kLotIcons) {
            auto row = std::make_shared<Framework::Bundles::TemplateData>();
            row->id = id;
            row->templatePath = LotIconPath(id);
            built->items.push_back(row);
        }
        return built;
    }();
    return table;
}

/// The lot's picture, made by the icon factory from the lot's "Icon" tag.
View::LotIconTemplateView* LotIcon(GameObject& lot) {
    // The factory is added before the view, since the view's `iconFactory` is then fetched from
    // the same object.
    GameObject& object = Child(lot, "Icon");
    object.AddComponent<Util::ObjectFactory>()->templates = LotIconTable();
    auto* icon = object.AddComponent<View::LotIconTemplateView>();
    icon->iconFactory = object.GetComponent<Util::ObjectFactory>();
    return icon;
}

// Builds the whole lot under the page and returns the view, so a caller can add what its own type
// needs, as the special shop does with its tool factor. T must have all the fields set here; a
// type without an icon, animator or main item cannot use this.
template <typename T>
T& ShopLotSample(GameObject& page, ShopLotPriceMode mode) {
    GameObject& lot = Child(page, "LotSample");
    // Has to come before the view's `animator` field is set below, which looks the component up on
    // this object.
    lot.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(LotController());
    auto* view = lot.AddComponent<T>();
    Badges(lot, *view);
    view->priceView = Price(lot, mode);
    view->buyButton = Button(lot, "ButtonBuy", "Buy");
    view->lotIconView = LotIcon(lot);
    view->animator = lot.GetComponent<Engine::Animator>();
    view->mainItemView = Child(lot, "MainItem").template AddComponent<Framework::Inventory::ItemUnitView>();
    view->prevMainItemView = Child(lot, "PrevMainItem").template AddComponent<Framework::Inventory::ItemUnitView>();
    view->itemOrBonusPackView = Parts::Pack(lot, "Other");
    GameObject& factor = Child(lot, "Factor");
    // Hidden until the lot gives more than its plain count.
    static const auto badgeController = Parts::ShownGroupController("LotFactorView", "Visibility");
    // A static inside a function template exists once per T, so each lot view type has its own
    // shared badge controller.
    factor.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(badgeController);
    // The controller does not touch the group before "Visibility" is first true, so the hidden
    // start must be set here.
    Framework::Animation::ShowGroupOnEnter::Apply(*factor.AddComponent<Engine::CanvasGroup>(), false);
    auto* badge = factor.AddComponent<View::LotFactorView>();
    badge->animator = factor.GetComponent<Engine::Animator>();
    badge->rewardFactorTextFormat = Composed(factor, "Value");
    view->lotFactorView = badge;
    GameObject& timer = Child(lot, "Timer");
    view->timerObject = &timer;
    view->timerTextFormat = Composed(timer, "TimerText");
    // The page keeps the returned view as its pattern for lots; left active, the sample would show
    // as an empty lot of its own.
    lot.SetActive(false);
    return *view;
}

// Adds one page and its tab, and appends exactly one entry to each of the popup's four page lists.
// The same index therefore means the same page in all of them, and leaving out one append would
// shift every later page in that list.
template <typename Page>
Page& PageObject(GameObject& strip, const char* name, GameObject& tabs, ShopPageType type, ShopPopup& popup,
                 GameObject& anchors) {
    GameObject& object = Child(strip, name);
    // Pages lie side by side, each one view wide, leftwards: the strip scrolls right to show the
    // next. The page's collider tells the strip's trigger area which page is in view.
    const auto index = static_cast<float>(popup.pageObjects.size());
    object.GetComponent<Engine::RectTransform>()->SetSizeDelta({PAGE_WIDTH, PAGE_HEIGHT});
    // The first page sits at x = 0; the third has index 2 and sits at -2 * 600 = -1200.
    object.GetTransform().localPosition = {-index * PAGE_WIDTH, 0, 0};
    auto* page = object.AddComponent<Page>();
    GameObject& none = Child(object, "NoLots");
    none.SetActive(false);
    page->noLotMessage = &none;
    auto* body = object.AddComponent<Engine::Rigidbody2D>();
    // The body takes no part in the physics simulation as built; the popup can reach it through
    // `pageRigidbodies`.
    body->SetSimulated(false);
    popup.pageRigidbodies.emplace_back(body);
    // The collider is as large as the page, so neighbouring pages touch without a gap between
    // them.
    object.AddComponent<Engine::BoxCollider2D>()->size = {PAGE_WIDTH, PAGE_HEIGHT, 0};
    GameObject& tab = Child(tabs, name);
    // The tab lights up while its page is in view: its highlight shows with "Selected".
    static const auto tabController = [] {
        auto built = Parameters("TabView", {{"Selected", ParameterType::Bool}});
        Framework::Animation::AddShowLayer(*built, "Selected", "Highlight");
        return built;
    }();
    // The highlight starts hidden, so no tab looks selected until its "Selected" bool is set.
    Framework::Animation::ShowGroupOnEnter::Apply(*Child(tab, "Highlight").AddComponent<Engine::CanvasGroup>(), false);
    tab.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(tabController);
    auto* tabView = tab.AddComponent<TabView>();
    tabView->animator = tab.GetComponent<Engine::Animator>();
    tabView->pageType = type;
    tab.AddComponent<Engine::Button>();
    // The shop is looked up from the pressed tab at click time and nothing is captured. A captured
    // pointer would still mean the popup being built here, even for a click in a copy of it.
    // Outside a `ShopPopup` the click does nothing.
    tab.AddComponent<Core::ClickBinding>([](GameObject& self) {
        if (auto* shop = self.GetComponentInParent<ShopPopup>()) shop->OnTabClick(&self);
    });
    // The trigger area meets the page's collider, not the tab, so the page itself has to lead to
    // its tab.
    object.AddComponent<TabReference>()->tabView = tabView;
    popup.pageObjects.emplace_back(&object);
    popup.pageTabs.emplace_back(&tab);
    (void)anchors;
    popup.pageScrollAnchors.emplace_back(&Child(object, "Anchor"));
    return *page;
}

// Builds in an order that matters: the scroll view and strip come first, then all pages, and only
// then the strip's size and pivot, which depend on the number of pages.
void BuildShopPopup(GameObject& root) {
    auto& window = Shell<Core::DialogWindowView>(root, "Shop");
    auto* popup = root.AddComponent<ShopPopup>();
    popup->window = &window;
    // The scroll view: a viewport one page wide over the strip of pages, and in the viewport's
    // middle the trigger area whose page selects its tab.
    GameObject& scroll = Child(root, "Scroll");
    scroll.GetComponent<Engine::RectTransform>()->SetSizeDelta({PAGE_WIDTH, PAGE_HEIGHT});
    auto* scrollRect = scroll.AddComponent<Engine::ScrollRect>();
    scrollRect->SetHorizontal(true);
    scrollRect->SetVertical(false);
    GameObject& viewport = Child(scroll, "Viewport");
    viewport.GetComponent<Engine::RectTransform>()->SetSizeDelta({PAGE_WIDTH, PAGE_HEIGHT});
    GameObject& strip = Child(viewport, "Pages");
    scrollRect->SetContent(strip.GetComponent<Engine::RectTransform>());
    scrollRect->SetViewport(viewport.GetComponent<Engine::RectTransform>());
    popup->scrollRectAssistant = scroll.AddComponent<Util::UI::ScrollRectAssistant>();
    GameObject& area = Child(viewport, "PageTrigger");
    auto* areaCollider = area.AddComponent<Engine::BoxCollider2D>();
    areaCollider->isTrigger = true;
    // Half a page wide, so 300 in the middle of a 600 viewport. While the strip scrolls one page,
    // the next page enters the area after 150 and the old one leaves after 450; in between, both
    // overlap it.
    areaCollider->size = {PAGE_WIDTH / 2, PAGE_HEIGHT, 0};
    area.AddComponent<View::ShopPageTrigger>();
    GameObject& tabs = Child(root, "Tabs");
    GameObject& anchors = Child(root, "Anchors");
    auto inApp = [&](const char* name, ShopPageType type, PagePriceType price) {
        // The price type decides both the lots' price mode and the view class of the sample:
        // in-game prices use `CoinsLotView`, in-app prices `ShopLotView`.
        auto& page = PageObject<ShopPageView>(strip, name, tabs, type, *popup, anchors);
        page.pagePriceType = price;
        const auto mode = price == PagePriceType::InApp ? ShopLotPriceMode::InApp : ShopLotPriceMode::InGame;
        // The page's promo: the running "promo_extra_" promo of its resource.
        Promo::PromoTemplates::BuildView(page.GetGameObject(), {"promo_extra_" + std::string(Features::ShopPageTypeLowerName(type))});
        if (price == PagePriceType::InGame) {
            page.lotTemplate = &ShopLotSample<CoinsLotView>(page.GetGameObject(), mode);
        } else {
            page.lotTemplate = &ShopLotSample<ShopLotView>(page.GetGameObject(), mode);
        }
    };
    // The order of these calls and of the pages below sets the indexes: Coins is 0 at x = 0, and
    // VarkoBox is 5 at x = -3000. Moving a call would move its page, tab and index together.
    inApp("Coins", ShopPageType::Coins, PagePriceType::InGame);
    inApp("Energy", ShopPageType::Energy, PagePriceType::InApp);
    inApp("Diamonds", ShopPageType::Diamonds, PagePriceType::InApp);
    // Cards have no lots of their own yet: an empty page keeps the indexes of the page types.
    PageObject<ShopPageView>(strip, "Cards", tabs, ShopPageType::Cards, *popup, anchors);
    // The combo lot is put together by hand because it has a name and two reward packs, and no
    // animator, icon, main item or timer as the shared sample has.
    auto& combo = PageObject<ComboPageView>(strip, "Combo", tabs, ShopPageType::Combo, *popup, anchors);
    GameObject& sample = Child(combo.GetGameObject(), "LotSample");
    auto* comboView = sample.AddComponent<ComboLotView>();
    Badges(sample, *comboView);
    comboView->priceView = Price(sample, ShopLotPriceMode::InGame);
    comboView->buyButton = Button(sample, "ButtonBuy", "Buy");
    comboView->nameTextFormat = Composed(sample, "Name");
    comboView->bigItemOrBonusPackView = Parts::Pack(sample, "Main");
    comboView->smallItemPackView = Parts::Pack(sample, "Side");
    sample.SetActive(false);
    combo.lotTemplate = comboView;
    // The reward boxes' page has no lots of the shop's own: the minigames put a widget per box kind
    // on it (the pop-up catalogue adds them).
    PageObject<ShopPageView>(strip, "VarkoBox", tabs, ShopPageType::VarkoBox, *popup, anchors);
    GameObject& bonuses = Child(root, "Bonuses");
    auto* panel = bonuses.AddComponent<View::ShopBonusPanel>();
    // Makes one view per bonus type; both use the same slide controller but have an animator each.
    for (const auto& [name, type] : {std::pair{"ShopFactor", BrisenKovald::Enums::BonusType::ShopFactor},
                                     std::pair{"ShopCost", BrisenKovald::Enums::BonusType::ShopCost}}) {
        GameObject& object = Child(bonuses, name);
        auto* view = object.AddComponent<View::ShopBonusView>();
        view->animator = object.AddComponent<Engine::Animator>();
        view->animator->SetRuntimeAnimatorController(SlideController());
        auto* bonusView = object.AddComponent<Framework::Inventory::BonusView>();
        bonusView->SetBonusType(type);
        view->bonusView = bonusView;
        // A tap on the bonus tells what it gives and for how long.
        GameObject& info = Child(object, "ButtonBonusInfo");
        info.AddComponent<Engine::Button>();
        info.AddComponent<Core::ClickBinding>([](GameObject& self) {
            if (auto* owner = self.GetComponentInParent<View::ShopBonusView>()) owner->ShowBonusInfoPopup();
        });
        // Inactive until there is something to show; the panel still reaches the view through its
        // list.
        object.SetActive(false);
        panel->bonuses.emplace_back(view);
    }
    // The first-purchase bonus, with its percent, while one runs.
    GameObject& firstPurchase = Child(root, "FirstPurchaseBonus");
    // The presenter sits on the parent, which stays active, and only the child with the view is
    // switched off. On the child it would be switched off together with what it presents.
    auto* presenter = firstPurchase.AddComponent<View::FirstPurchaseBonusPresenter>();
    presenter->bonusCustomStyle = "firstPurchase";
    GameObject& firstPurchaseView = Child(firstPurchase, "Bonus");
    auto* firstPurchaseBonus = firstPurchaseView.AddComponent<View::FirstPurchaseBonusView>();
    firstPurchaseBonus->percentTextFormat = Composed(firstPurchaseView, "Percent");
    firstPurchaseView.SetActive(false);
    presenter->bonusView = firstPurchaseBonus;
    // The strip spans every page, from the last (leftmost) to the first.
    auto* stripRect = strip.GetComponent<Engine::RectTransform>();
    // With six pages the strip is 6 * 600 = 3600 wide. A page added after this line would not be
    // counted.
    stripRect->SetSizeDelta({PAGE_WIDTH * static_cast<float>(popup->pageObjects.size()), PAGE_HEIGHT});
    // Puts the strip's origin in the middle of the first page. For six pages the pivot is 1 - 0.5
    // / 6, about 0.917, which leaves 300 to the right of the origin and 3300 to the left. That
    // matches the last page, centred at -3000 and reaching to -3300.
    stripRect->SetPivot({1.0F - 0.5F / static_cast<float>(popup->pageObjects.size()), 0.5F});
    Promo::PromoTemplates::BuildShopPanel(root);
    DialogClose(root, "ButtonClose", "Close");
}

// The shell gets an empty title because the heading is the composed "TitleText", filled for each
// purchase. "ButtonYes" has no dialog result bound to it and is handed to the popup, whereas
// "ButtonNo" closes the dialog.
void BuildGamePurchasePopup(GameObject& root) {
    auto& window = Shell<Core::DialogWindowView>(root, "");
    auto* popup = root.AddComponent<GamePurchasePopup>();
    popup->window = &window;
    popup->titleTextFormat = Composed(root, "TitleText");
    GameObject& detail = Child(root, "Detail");
    auto* detailView = detail.AddComponent<DetailLotView>();
    detailView->mainItemPackView = Parts::Pack(detail, "Main");
    detailView->otherItemOrBonusPackView = Parts::Pack(detail, "Other");
    popup->detailLotView = detailView;
    popup->priceView = Price(root, ShopLotPriceMode::InGame);
    popup->buyButton = Button(root, "ButtonYes", "Buy");
    DialogClose(root, "ButtonNo", "No");
}

void BuildSpecialShopPopup(GameObject& root) {
    auto& window = Shell<Core::DialogWindowView>(root, "");
    auto* popup = root.AddComponent<SpecialShopPopup>();
    // Enabled by the factory once it has set the group, so the opening event names the page.
    popup->SetEnabled(false);
    popup->window = &window;
    popup->titleFormat = Composed(root, "TitleText");
    popup->descriptionFormat = Composed(root, "Description");
    GameObject& group = Child(root, "Group");
    auto* groupView = group.AddComponent<SpecialGroupView>();
    groupView->pagePriceType = PagePriceType::InApp;
    // The shared sample is extended after it has been built and switched off; the tool factor text
    // is the one part only `SpecialLotView` needs.
    auto& lot = ShopLotSample<SpecialLotView>(group, ShopLotPriceMode::PreferInApp);
    lot.toolFactorFormat = Composed(lot.GetGameObject(), "ToolFactor");
    groupView->lotTemplate = &lot;
    popup->groupView = groupView;
    DialogClose(root, "ButtonClose", "Close");
}

// The shell here is a plain `WindowBaseView`, not a dialog, so the collect button gets no dialog
// result and is handed to the popup instead.
void BuildPurchaseResultPopup(GameObject& root) {
    auto& window = Shell<Core::WindowBaseView>(root, "Purchased");
    auto* popup = root.AddComponent<PurchaseResultPopup>();
    popup->windowBaseView = &window;
    // No animator is added here: it is the one already on the root after the shell was built, so
    // the shell must come first. Its controller is then replaced by the one that also knows
    // "Collecting".
    popup->animator = root.GetComponent<Engine::Animator>();
    popup->animator->SetRuntimeAnimatorController(Parts::CollectingWindowController());
    popup->firstPackView = Parts::Pack(root, "Goods", true);
    GameObject& chest = Child(root, "Chest");
    chest.AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(ChestController());
    auto* chestView = chest.AddComponent<View::ShopChestView>();
    chestView->animator = chest.GetComponent<Engine::Animator>();
    popup->chestView = chestView;
    popup->chestStartPoint = &Child(chest, "StartPoint");
    popup->delivery = Child(root, "Delivery").AddComponent<Framework::Inventory::ItemOrBonusDelivery>();
    // The goods fly out of the chest into their slots, then to the HUD, both in the HUD carrier
    // (without carriers the window logged a missing template for every slot and nothing flew).
    auto carriers = std::make_shared<Framework::Bundles::TemplateContainer>();
    // The two ids share one carrier template. They stay separate rows so that each leg of the
    // flight finds a carrier under its own id.
    for (const char* type : {"CarrierToSlot", "CarrierToHud"}) {
        auto row = std::make_shared<Framework::Bundles::TemplateData>();
        row->id = type;
        row->templatePath = Ads::OfferwallRewardPopup::CARRIER_TEMPLATE_PATH;
        carriers->items.push_back(std::move(row));
    }
    popup->delivery->carrierTemplates = std::move(carriers);
    // The object's name and its canvas group belong to the "Collecting" layer, which hides the
    // group at "ButtonOk". Renaming the button or dropping the group would break that.
    GameObject& collect = Child(root, "ButtonOk");
    collect.AddComponent<Engine::Button>();
    collect.AddComponent<Engine::CanvasGroup>();
    Core::PopUpTemplates::Label(collect, "Caption", "Collect");
    // Starts inactive, so the goods cannot be collected before the popup turns the button on.
    collect.SetActive(false);
    popup->collectButton = collect.GetComponent<Engine::Button>();
}

// The text is fixed when the template is built. The window has no component of its own, just the
// shell and an OK button that reports `OK`.
void BuildMessage(GameObject& root, const char* title, const char* message) {
    Shell<Core::DialogWindowView>(root, title);
    Core::PopUpTemplates::Label(root, "Message", message);
    GameObject& ok = Child(root, "ButtonOk");
    ok.AddComponent<Engine::Button>();
    ok.AddComponent<Core::ClickBinding>(Core::ClickBinding::DialogButton(static_cast<std::int32_t>(Core::DialogCompleteState::OK)));
    Core::PopUpTemplates::Label(ok, "Caption", "OK");
}

// One row per window. An empty `configField` keeps the window out of the configuration JSON,
// though it is still registered under its path.
struct Entry {
    const char* configField;  // empty: a bundle template
    const char* name;
    std::function<void(GameObject&)> build;
};

// Made on first use. The order of the rows is also the order of the fields in the JSON.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = {
        {"shopPopup", "ShopPopup", &BuildShopPopup},
        {"gamePurchasePopup", "GamePurchasePopup", &BuildGamePurchasePopup},
        {"specialShopPopup", "SpecialShopPopup", &BuildSpecialShopPopup},
        {"purchaseResultPopup", "PurchaseResultPopup", &BuildPurchaseResultPopup},
        {"lotUnavailablePopup", "LotUnavailablePopup",
         [](GameObject& root) { BuildMessage(root, "Shop", "This offer is no longer available."); }},
        {"", "PurchaseErrorPopup",
         [](GameObject& root) { BuildMessage(root, "Shop", "The purchase could not be completed."); }},
    };
    return entries;
}

}  // namespace

// Only joins the parts; a name that is not in the table gives a path under which nothing was
// registered.
std::string ShopWindowTemplates::TemplatePath(std::string_view name) {
    return std::string(kFolder) + std::string(name) + ".prefab";
}

void ShopWindowTemplates::RegisterAll() {
    for (const Entry& entry : Entries()) Engine::Templates::Register(TemplatePath(entry.name), entry.build);
    for (const char* id : kLotIcons) {
        // Each builder owns a copy of its key, since it runs after this loop has ended. The icon
        // is a 96 by 96 sprite named by that key.
        Engine::Templates::Register(LotIconPath(id), [id = std::string(id)](GameObject& root) {
            root.AddComponent<Engine::RectTransform>();
            root.AddComponent<Engine::Image>()->SetSprite(Engine::Sprite::Create(id, 96, 96));
        });
    }
}

// Relative to "Assets/Varko/" and without ".prefab", unlike the registered paths. The list is kept
// by hand next to the table, so another row with an empty `configField` needs its path added here
// too.
const std::vector<std::string_view>& ShopWindowTemplates::BundlePaths() {
    static const std::vector<std::string_view> paths = {"Shop/Templates/PurchaseErrorPopup"};
    return paths;
}

std::string ShopWindowTemplates::ConfigJson() {
    // The ordered type keeps "$type" as the first key, followed by the fields in table order.
    nlohmann::ordered_json json = {{"$type", "ShopConfig"}};
    for (const Entry& entry : Entries()) {
        // Skips rows without a field: five windows are written, for example "shopPopup" with the
        // path of "ShopPopup", and "PurchaseErrorPopup" is left out.
        if (*entry.configField != '\0') json[entry.configField] = TemplatePath(entry.name);
    }
    return json.dump();
}

}  // namespace Varko::Shop
