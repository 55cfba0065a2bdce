/*
 * Opens and runs the window of a single promo. `Show` makes the object through the factory and
 * calls `Init`, which keeps the promo's address and fills the labels. While enabled, the window
 * listens for removals and destroys itself when its own promo goes.
 */
#include "shop/promo/view/PromoPopup.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/scene/GameObject.h"
#include "popups/factory/PopUpFactory.h"
#include "shop/IShopViewContext.h"
#include "shop/promo/PromoAspect.h"
#include "shop/promo/PromoController.h"
#include "shop/promo/view/PromoTemplates.h"
#include "shop/promo/view/PromoView.h"

namespace Varko::Promo {

void PromoPopup::OnCloned(const Engine::CloneMap& map) {
    // The copy constructor took over references to the source's labels; mapping them points the
    // clone at its own.
    desc = map.Map(desc);
    timer = map.Map(timer);
}

PromoPopup* PromoPopup::Show(Core::PopUpFactory& factory, const PromoAspect& aspect) {
    Core::PopUpFactory::LogShow("ShowPromoPopup");
    // The promo's style names its bundle, so the look-up can fail like any offer's: the factory's
    // offer path logs the failure and leaves nothing on screen.
    PromoPopup* shown = nullptr;
    Core::PopUpFactory::TryShowOffer(
        "ShowPromoPopup",
        [&]() -> const Engine::GameObject& {
            return factory.GetBundleTemplate(PromoTemplates::PopupPath(aspect.Style()));
        },
        [&](Engine::GameObject& object) {
            auto& popup = Core::PopUpFactory::Require<PromoPopup>(object);
            popup.Init(aspect);
            // Assigned after `Init` has returned, so a set-up that throws leaves the result null.
            shown = &popup;
        });
    return shown;
}

void PromoPopup::Init(const PromoAspect& promo) {
    aspect = &promo;
    if (Framework::TextFormatEntity* label = desc.Get()) label->SetFormatItems(PromoView::ValueItems(promo.CustomValue()));
    if (Framework::TextFormatEntity* label = timer.Get()) {
        label->SetFormatItem(Framework::TextFormatItem::FromTimer("timer", promo.TimerId(), Util::TimerFormat::HHMMSS));
    }
}

void PromoPopup::OnEnable() {
    WindowBaseView::OnEnable();
    // The empty first handler means that promo changes are not subscribed to; the labels keep what
    // `Init` gave them.
    PromoController* promos = events.Follow({}, [this](const PromoAspect& gone) {
        // Identity is decided by address, so another promo's removal leaves this window open.
        if (&gone == aspect) {
            aspect = nullptr;
            Engine::Object::Destroy(&GetGameObject());
        }
    });
    // Removals that happened while the window was disabled raised no call here, so validity is
    // checked again. Before `Init` there is no promo and the window stays.
    if (aspect != nullptr && (promos == nullptr || !promos->IsValid(aspect))) {
        aspect = nullptr;
        Engine::Object::Destroy(&GetGameObject());
    }
}

void PromoPopup::OnDisable() {
    events.Stop();
    WindowBaseView::OnDisable();
}

void PromoPopup::ShowVarkoWheel() {
    if (Shop::IShopViewContext* context = Shop::InstalledShopContextOrNull()) context->ShowPrizeWheel();
    // The guard keeps a repeated click from starting the hide a second time.
    if (!Hiding()) HideAndDestroy();
}

}  // namespace Varko::Promo
