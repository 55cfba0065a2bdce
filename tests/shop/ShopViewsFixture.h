/*
 * Extends the shop fixture so that views can run: one context object answers the lookups of the
 * behaviours, the widgets and the shop views. The fixture installs that object, points it at the
 * shop, and on teardown destroys the scene before handing the behaviours back to the base context.
 * Services other than the shop stay null until a test fills them in.
 */
#pragma once
// The shop service of `ShopTest` with the views' context installed: the counters, the effect
// hub that reward windows block the HUD bars through, and the contract offers.

#include <vector>

#include "assets/localization/LocalizationManager.h"
#include "core/views/framework/Contexts.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "shop/IShopViewContext.h"
#include "shop/windows/ShopLotViewBase.h"
#include "widgets/WidgetContext.h"
#include "widgets/effects/EffectSystem.h"
#include "tests/shop/ShopFixture.h"

namespace VarkoTest {

// Implements three interfaces in one object, so a service assigned to a field here is seen by
// every view that asks through the shop interface.
class ShopViewsContext : public Varko::Framework::IViewContext,
                               public Varko::Framework::IWidgetContext,
                               public Varko::Shop::IShopViewContext {
public:
    explicit ShopViewsContext(Varko::Core::Counters& counters) : counters(counters) {}
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return &counters; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    Varko::Framework::Localization::LocalizationManager* LocalizationOrNull() override { return nullptr; }
    Varko::Effects::EffectSystem* EffectSystemOrNull() override { return &effects; }
    Varko::Shop::ShopController* ShopControllerOrNull() override { return shop; }
    Varko::ContractOffers::ContractOfferController* ContractOffersOrNull() override { return contracts; }
    Varko::ContextualOffers::ContextualOffersController* ContextualOffersOrNull() override { return contextual; }
    Varko::Promo::PromoController* PromoControllerOrNull() override { return promos; }
    Varko::PiggyBank::PiggyBankActor* PiggyBankOrNull() override { return piggyBank; }
    Varko::Core::PopUpFactory* PopUpFactoryOrNull() override { return factory; }
    Varko::Core::Timers* TimersOrNull() override { return timers; }
    Varko::Features::IShuffleController* ShopShuffleOrNull() override { return shuffle; }
    // Counts the call and reports success, so a test can check both that a view asked for the
    // wheel and how often.
    bool ShowPrizeWheel() override {
        ++prizeWheelOpened;
        return true;
    }
    bool ShowBonusInfoPopup(BrisenKovald::Enums::BonusType type) override {
        // Keeps the types in call order, repeats included.
        bonusInfoOpened.push_back(type);
        return true;
    }

    Varko::Core::Counters& counters;
    Varko::Effects::EffectSystem effects;
    // Plain pointers the context does not own; whoever assigns one keeps the target alive while
    // views may ask for it.
    Varko::Shop::ShopController* shop = nullptr;
    Varko::ContractOffers::ContractOfferController* contracts = nullptr;
    Varko::ContextualOffers::ContextualOffersController* contextual = nullptr;
    Varko::Promo::PromoController* promos = nullptr;
    Varko::PiggyBank::PiggyBankActor* piggyBank = nullptr;
    Varko::Core::PopUpFactory* factory = nullptr;
    Varko::Core::Timers* timers = nullptr;
    Varko::Features::IShuffleController* shuffle = nullptr;
    int prizeWheelOpened = 0;
    std::vector<BrisenKovald::Enums::BonusType> bonusInfoOpened;
};

class ShopViewsTest : public ShopTest {
protected:
    ShopViewsTest() {
        // Behaviours reach their context through this static pointer, whereas the two
        // registrations below serve lookups by interface.
        Varko::Framework::GameBehaviour::SetContext(&views);
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(views);
        Varko::Framework::Contexts::Register<Varko::Shop::IShopViewContext>(views);
        // Has to be set before a test creates a view, which would otherwise get a null shop.
        views.shop = &shop;
    }
    ~ShopViewsTest() override {
        // The scene's windows go first: their subscriptions reach the shop and the context.
        EngineTest::player.reset();
        // `views` dies right after this body, so the static pointer must move back to the base
        // fixture's context first.
        Varko::Framework::GameBehaviour::SetContext(&context);
    }

    /// A scene object of the type that is not on its way out, or null.
    template <typename T>
    [[nodiscard]] static T* Find() {
        // Roots are searched in scene order, children included, and the first match wins; with two
        // windows of one type the later one is not reached.
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            if (root->IsDestroyRequested()) continue;
            if (auto* found = root->GetComponentInChildren<T>(true)) return found;
        }
        return nullptr;
    }

    /// Loads a catalogue whose store products are merged, with the shop item in place.
    void LoadCatalog(const std::vector<LotSpec>& lots) {
        // The shop item goes in before the catalogue, here without any numbers.
        PutShopItem({});
        SendCatalog(lots);
        // Merging the store products takes a varying number of frames, so this steps until the
        // controller logs success, ten frames at most. Running out of frames does not fail the
        // test by itself; later expectations do.
        for (int i = 0; i < 10 && !Logged("[ShopController] [OnProductListUpdated] Result True"); ++i) Frame();
    }

    // Being a member of the derived class, it is destroyed before the shop it points to.
    ShopViewsContext views{context.counters};
};

}  // namespace VarkoTest
