/*
 * Builds the shop's windows from the templates in ShopConfig and reports their closing to the
 * callers. A typical window takes one path: get the config, instantiate the template, hand over
 * the data, subscribe to the closing event under the key `this` and register the removal with
 * Forget. A window that cannot be built is logged and returned as null, and its callback is not
 * run. Shop windows are also tracked in openShops, so a second request can switch the page of the
 * open one, and their last page goes to external storage when they are destroyed.
 */
#include "shop/windows/ShopPopupFactory.h"

#include <exception>

#include "assets/bundles/IAssetProvider.h"
#include "assets/config/GameConfig.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "popups/context/GameLinks.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/windows/WindowBaseView.h"
#include "services/storage/ExternalStorage.h"
#include "shop/catalog/ShopController.h"
#include "shop/windows/GamePurchasePopup.h"
#include "shop/windows/PurchaseResultPopup.h"
#include "shop/windows/ShopConfig.h"
#include "shop/windows/ShopPopup.h"
#include "shop/windows/SpecialShopPopup.h"

namespace Varko::Shop {

ShopPopupFactory::ShopPopupFactory(ShopController& shop, Framework::Bundles::IAssetProvider& bundleManager,
                                   Features::IPlayerData& player, Core::PopUpFactory& popUpFactory,
                                   Services::ExternalStorage& externalStorage)
    : shop(shop), bundleManager(bundleManager), popUpFactory(popUpFactory), player(player),
      externalStorage(externalStorage) {}

// The handlers capture `this`, and a window can outlive the factory, so windows still alive are
// unsubscribed here; a destroyed one has nothing left to call.
ShopPopupFactory::~ShopPopupFactory() {
    for (const auto& [window, unsubscribe] : unsubscribers) {
        if (window.Get() != nullptr) unsubscribe();
    }
}

// The factory holds the config only weakly, so it can be released once nobody else uses it and is
// then fetched again. A failed fetch is not remembered; the next call asks the bundle manager
// anew.
std::shared_ptr<ShopConfig> ShopPopupFactory::GetConfigOrNull() {
    if (auto cached = config.lock()) return cached;
    auto found = bundleManager.GetAssetOrNull<ShopConfig>(ShopConfig::PATH);
    config = found;
    return found;
}

// Does not unsubscribe yet: it stores the action with which the destructor takes the factory's
// handler off the window. Entries of destroyed windows are dropped first, so the list does not
// grow with each window ever shown. The event is a member pointer, so DestroyEvent and
// DeactivateEvent share this template.
template <typename T, typename Event>
void ShopPopupFactory::Forget(T* window, Event T::*event) {
    std::erase_if(unsubscribers, [](const auto& entry) { return entry.first.Get() == nullptr; });
    unsubscribers.emplace_back(Engine::Ref<Engine::Object>(window), [this, ref = Engine::Ref<T>(window), event] {
        if (T* alive = ref.Get()) (alive->*event).Unsubscribe(this);
    });
}

// A missing template, a standard exception while instantiating and a missing component each give
// null, so callers need a single check. `op`, `nullText` and `componentName` only go into the log.
template <typename T>
T* ShopPopupFactory::InstantiateOrNull(const Core::GameConfigTemplate* field, std::string_view op,
                                       std::string_view nullText, std::string_view componentName) {
    Engine::GameObject* original = field != nullptr ? field->Template() : nullptr;
    if (original == nullptr) {
        Engine::Log::ErrorF("[ShopController] [{0}] {1} is null", op, nullText);
        return nullptr;
    }
    Engine::GameObject* object = nullptr;
    try {
        object = &Core::PopUpFactory::Instantiate(*original);
    } catch (const std::exception& e) {
        Engine::Log::ErrorF("[ShopController] [{0}] Can't instantiate {1}: {2}", op, original->Name(), e.what());
        return nullptr;
    }
    T* component = object->GetComponentInChildren<T>(true);
    if (component == nullptr) {
        Engine::Log::ErrorF("[ShopController] [{0}] Window have not {1} component", op, componentName);
        // Without this the object would stay in the scene with no caller holding it.
        Engine::Object::DestroyImmediate(object);
    }
    return component;
}

ShopPopup* ShopPopupFactory::ShowShopPopup(ShopPageType pageType) {
    const auto shopConfig = GetConfigOrNull();
    auto* popup = InstantiateOrNull<ShopPopup>(shopConfig ? &shopConfig->shopPopup : nullptr, "ShowShopPopup",
                                              "shopWindow", "ShopForm");
    if (popup == nullptr) return nullptr;
    // A popup exists only if the config was loaded, so `shopConfig` needs no further null check
    // here.
    if (Engine::GameObject* original = shopConfig->shopPopup.Template()) popup->GetGameObject().SetName(original->Name());
    // LastOpen is a request and not a page, so it is turned into a page before the window uses the
    // type as an index.
    const ShopPageType page = pageType == ShopPageType::LastOpen ? StoredPage() : pageType;
    popup->SetPlayer(&player);
    popup->SetActivePageType(page);
    popup->SetShop(&shop);
    popup->DestroyEvent.Subscribe(this, [this](ShopPopup& destroyed) { OnShopPopupDestroy(destroyed); });
    Forget(popup, &ShopPopup::DestroyEvent);
    std::erase_if(openShops, [](const Engine::Ref<ShopPopup>& ref) { return ref.Get() == nullptr; });
    openShops.emplace_back(popup);
    return popup;
}

// A window that is being destroyed or is inactive does not count, so a request made while the old
// shop is closing opens a new one.
ShopPopup* ShopPopupFactory::GetActiveShop() const {
    for (const auto& ref : openShops) {
        ShopPopup* popup = ref.Get();
        if (popup != nullptr && !popup->IsDestroyRequested() && popup->GetGameObject().ActiveInHierarchy()) return popup;
    }
    return nullptr;
}

void ShopPopupFactory::ShowShopOrSelectPage(ShopPageType pageType) {
    if (ShopPopup* open = GetActiveShop()) {
        // The last page open is the one the window shows: it stays.
        if (pageType != ShopPageType::LastOpen) open->SetActivePageType(pageType);
        return;
    }
    ShowShopPopup(pageType);
}

// The task ends with the window: true only if a store purchase succeeded in it, and false at once
// if it could not be opened.
Engine::Task<bool> ShopPopupFactory::ShowShopAsync(ShopPageType pageType) {
    Engine::TaskCompletionSource<bool> completion;
    ShopPopup* popup = shop.PopupFactory().ShowShopPopup(pageType);
    if (popup == nullptr) {
        completion.TrySetResult(false);
        return completion.GetTask();
    }
    // Keyed by the completion's own state so that it never replaces the factory's handler.
    auto key = std::make_shared<int>(0);
    // The handler captures `key` as well, which keeps its address from being reused by another
    // subscriber while the subscription lasts.
    popup->DestroyEvent.Subscribe(key.get(), [completion, key](ShopPopup& destroyed) mutable {
        completion.TrySetResult(destroyed.Result());
    });
    return completion.GetTask();
}

void ShopPopupFactory::OnShopPopupDestroy(ShopPopup& shopPopup) {
    shopPopup.DestroyEvent.Unsubscribe(this);
    // Only a page is remembered: a window that ended on none (or on a request for the last one)
    // keeps the page stored before, so the next `LastOpen` still opens on a page.
    if (IsPage(shopPopup.ActivePageIndex())) externalStorage.SetInt(StorageActivePageKey, shopPopup.ActivePageIndex());
}

// Relies on the page types from Coins to VarkoBox being consecutive. INT32_MIN, the index of a
// window where no page was chosen, falls below the range and is rejected.
bool ShopPopupFactory::IsPage(std::int32_t index) {
    return index >= static_cast<std::int32_t>(ShopPageType::Coins) && index <= static_cast<std::int32_t>(ShopPageType::VarkoBox);
}

// Energy is the answer both when nothing is stored and when the stored number is outside the
// range, so callers can use the result as a page without checking it.
ShopPageType ShopPopupFactory::StoredPage() const {
    const std::int32_t stored = externalStorage.GetInt(StorageActivePageKey, static_cast<std::int32_t>(ShopPageType::Energy));
    return IsPage(stored) ? static_cast<ShopPageType>(stored) : ShopPageType::Energy;
}

GamePurchasePopup* ShopPopupFactory::ShowGamePurchasePopup(const Catalog::ShopLotPtr& lot, const std::string& titleId,
                                                           ResultCallback callback, double lotFactor) {
    const auto shopConfig = GetConfigOrNull();
    auto* popup = InstantiateOrNull<GamePurchasePopup>(shopConfig ? &shopConfig->gamePurchasePopup : nullptr,
                                                       "ShowGamePurchasePopup", "GamePurchasePopup", "GamePurchasePopup");
    if (popup == nullptr) return nullptr;
    popup->SetPlayer(&player);
    popup->SetShopLot(lot);
    popup->SetLotFactor(lotFactor);
    popup->SetTitleId(titleId);
    popup->SetShop(&shop);
    popup->DeactivateEvent.Subscribe(this, [this, callback](GamePurchasePopup& window, bool result) {
        // Unsubscribing first makes the handler one-shot, so the callback gets one result per
        // window.
        window.DeactivateEvent.Unsubscribe(this);
        if (callback) callback(result);
    });
    Forget(popup, &GamePurchasePopup::DeactivateEvent);
    return popup;
}

SpecialShopPopup* ShopPopupFactory::ShowSpecialShopPopupOrNull(const std::string& groupId, const std::string& titleTextId,
                                                               float toolFactor, ResultCallback deactivationCallback) {
    // An empty catalogue is handled before any window is built: the user gets a dialog instead,
    // where YES leads to RestartReconnect.
    if (shop.Catalog().NumShopLots() <= 0) {
        Engine::Log::Error("[ShopController] [ShowSpecialShopPopup] Shop catalog empty");
        popUpFactory.ShowNoShopLotsDialog(&ShopPopupFactory::OnNoShopLotsDialogComplete);
        return nullptr;
    }
    const auto shopConfig = GetConfigOrNull();
    if (!shopConfig) {
        Engine::Log::Error("[ShopController] [ShowSpecialShopPopup] GameConfig not found");
        return nullptr;
    }
    auto* popup = InstantiateOrNull<SpecialShopPopup>(&shopConfig->specialShopPopup, "ShowSpecialShopPopup",
                                                      "specialShopPopup", "SpecialShopPopup");
    if (popup == nullptr) return nullptr;
    popup->SetGroupId(groupId);
    popup->SetTitleTextId(titleTextId);
    popup->SetToolFactor(toolFactor);
    popup->SetShop(&shop);
    // The factory has no use of its own for this event, so without a callback there is no handler
    // to add and none to remove later.
    if (deactivationCallback) {
        popup->DeactivateEvent.Subscribe(this, [deactivationCallback](SpecialShopPopup& window) {
            deactivationCallback(window.PurchaseCompleted());
        });
        Forget(popup, &SpecialShopPopup::DeactivateEvent);
    }
    // The template keeps the window disabled so that its opening event carries the page id.
    popup->SetEnabled(true);
    return popup;
}

PurchaseResultPopup* ShopPopupFactory::ShowPurchaseResultPopup(
    const std::vector<BrisenKovald::Server::ItemOrBonus>& firstPack, Callback deactivationCallback) {
    const auto shopConfig = GetConfigOrNull();
    auto* popup = InstantiateOrNull<PurchaseResultPopup>(shopConfig ? &shopConfig->purchaseResultPopup : nullptr,
                                                         "ShowPurchaseResultPopup", "purchaseResultPopup",
                                                         "PurchaseResultPopup");
    if (popup == nullptr) return nullptr;
    // Each entry is copied into its own shared object, so the window's pack does not depend on
    // `firstPack` after the call.
    auto pack = std::make_shared<std::vector<Framework::Inventory::ItemOrBonusPtr>>();
    for (const auto& entry : firstPack) pack->push_back(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(entry));
    popup->SetFirstPack(std::move(pack));
    popup->DeactivateEvent.Subscribe(this, [this, deactivationCallback](PurchaseResultPopup& window) {
        window.DeactivateEvent.Unsubscribe(this);
        if (deactivationCallback) deactivationCallback();
    });
    Forget(popup, &PurchaseResultPopup::DeactivateEvent);
    return popup;
}

Core::WindowBaseView* ShopPopupFactory::ShowLotUnavailableWindow(Callback deactivationCallback) {
    const auto shopConfig = GetConfigOrNull();
    auto* window = InstantiateOrNull<Core::WindowBaseView>(shopConfig ? &shopConfig->lotUnavailablePopup : nullptr,
                                                          "ShowLotUnavailablePopup", "LotUnavailablePopup",
                                                          "WindowBaseView");
    if (window == nullptr) return nullptr;
    Core::PopUpFactory::WhenHidden(*window, std::move(deactivationCallback), true);
    return window;
}

Core::WaitingPopup* ShopPopupFactory::ShowWaitingPopup(const std::string& textId, std::function<void()> hideAction) {
    return popUpFactory.ShowWaitingPopup(textId, std::move(hideAction));
}

void ShopPopupFactory::ShowYesNoDialog(const std::string& textId, std::function<void(Core::DialogCompleteState)> callback) {
    popUpFactory.ShowYesNoPopup(textId, std::move(callback), nullptr, {});
}

// Uses no state of the factory, so the dialog may outlive it. An answer other than YES does
// nothing.
void ShopPopupFactory::OnNoShopLotsDialogComplete(Core::DialogCompleteState result) {
    if (result == Core::DialogCompleteState::YES) Core::GameLinks::RestartReconnect();
}

void ShopPopupFactory::ShowPurchaseErrorPopup() { shop.Routines().StartRoutine(InstantiateOrLogError(std::string(PURCHASE_ERROR_POPUP))); }

// Waits frame by frame until the application has focus, and only then looks up and opens the
// template. The path is taken by value because a coroutine can outlive the call that started it,
// and a reference could dangle after the first wait.
Engine::Routine ShopPopupFactory::InstantiateOrLogError(std::string relativePath) {
    while (!Engine::Application::IsFocused()) co_await Engine::NextFrame();
    Engine::GameObject* original = popUpFactory.GetBundleTemplateOrNull(relativePath);
    if (original == nullptr) {
        Engine::Log::ErrorF("[ShopController] Template not found:\n{0}", Core::PopUpFactory::BundleTemplatePath(relativePath));
        co_return;
    }
    Core::PopUpFactory::Instantiate(*original);
}

// The flag is shared with the window's callback, which may still run after the routine has been
// stopped and its locals freed.
Engine::Routine ShopPopupFactory::ShowPurchaseResultPopupRoutine(std::vector<BrisenKovald::Server::ItemOrBonus> goods) {
    auto closed = std::make_shared<bool>(false);
    // A window that cannot be opened ends the wait at once, so the purchase's callbacks still run.
    if (ShowPurchaseResultPopup(goods, [closed] { *closed = true; }) == nullptr) co_return;
    while (!*closed) co_await Engine::NextFrame();
}

std::string ShopPopupFactory::RepairToolGroupId() const { return shop.RepairToolGroupId; }

}  // namespace Varko::Shop
