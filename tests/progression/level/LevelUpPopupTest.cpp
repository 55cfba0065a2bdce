/*
 * Runs a LevelUpPopup built from its own template and checks two outcomes: collected rewards reach
 * the HUD's effect events, and closing fires an offer depending on a counter. The fixture's
 * constructor installs the contexts and registers the templates, and Open then instantiates the
 * pop-up, fills its reward row and wires a delivery to it. Contexts, templates and game links are
 * global state, so the destructor hands the widget context back to the base fixture. Animations
 * advance through Step, so results are read after enough simulated time has passed.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/bundles/TemplateContainer.h"
#include "core/counters/Counters.h"
#include "core/features/IOfferTrigger.h"
#include "core/views/framework/Contexts.h"
#include "engine/scene/GameObject.h"
#include "popups/context/GameLinks.h"
#include "popups/templates/PopUpTemplates.h"
#include "progression/level/LevelUpPopup.h"
#include "progression/tutorial/TutorialViewContext.h"
#include "widgets/delivery/ItemOrBonusCarrier.h"
#include "widgets/delivery/ItemOrBonusDelivery.h"
#include "widgets/delivery/ItemOrBonusDeliveryPopup.h"
#include "widgets/packs/ItemOrBonusFixedListView.h"
#include "tests/widgets/ItemTestSupport.h"
#include "tests/widgets/WidgetTestFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::BonusType;
using BrisenKovald::Enums::ItemType;
using Varko::Features::OfferTrigger;
using Varko::Player::LevelUpPopup;
namespace Inventory = Varko::Framework::Inventory;

// Keeps the triggers in order and with duplicates, so a test can tell one firing from two.
struct RecordingOffers final : Varko::Features::IOfferTrigger {
    std::vector<OfferTrigger> triggers;
    void Trigger(OfferTrigger trigger) override { triggers.push_back(trigger); }
};

/// The widgets' managers and the progression's: the counters and the offer trigger.
class PopupContext final : public Varko::Framework::IViewContext,
                           public Varko::Framework::IWidgetContext,
                           public Varko::Tutorial::IProgressionViewContext {
public:
    // Holds references and owns nothing, so the views, the widgets and the offers must outlive
    // this object.
    PopupContext(FakeViewContext& views, Varko::Framework::IWidgetContext& widgets, RecordingOffers& offers)
        : views(views), widgets(widgets), offers(offers) {}
    // The managers returned as null here are ones these tests do without; code under test that
    // starts to need one will need a real object from this class. The others are forwarded to the
    // base fixture's fakes, so a test that sets a counter there is seen by the pop-up.
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return views.CountersOrNull(); }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId id) override { return views.ChannelOrNull(id); }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    Varko::Framework::Localization::LocalizationManager* LocalizationOrNull() override { return widgets.LocalizationOrNull(); }
    Varko::Effects::EffectSystem* EffectSystemOrNull() override { return widgets.EffectSystemOrNull(); }
    Varko::Tutorial::TutorialManager* TutorialOrNull() override { return nullptr; }
    Varko::Tutorial::HintManager* HintManagerOrNull() override { return nullptr; }
    Varko::Core::ActionQueue* ActionQueueOrNull() override { return nullptr; }
    Varko::Player::PlayerData* PlayerOrNull() override { return nullptr; }
    Varko::Features::IOfferTrigger* OffersOrNull() override { return &offers; }
    Varko::Core::PopUpFactory* PopUpFactoryOrNull() override { return nullptr; }

private:
    FakeViewContext& views;
    Varko::Framework::IWidgetContext& widgets;
    RecordingOffers& offers;
};

class LevelUpPopupTest : public WidgetTest {
protected:
    LevelUpPopupTest() {
        // One object stands in for three interfaces, and each lookup is by interface type, so it
        // has to be installed for each of them. This must precede the first component created
        // below, which may look up its context.
        Varko::Framework::GameBehaviour::SetContext(&popupContext);
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(popupContext);
        Varko::Framework::Contexts::Register<Varko::Tutorial::IProgressionViewContext>(popupContext);
        // Replaces the global sound hook with one that does nothing; the destructor's Reset takes
        // it out again.
        Varko::Core::GameLinks::playSfx = [](const std::string&) {};
        // One set of item and bonus templates for every view (registering them again would replace them).
        prototype = Engine::GameObject::Create("Prototype")->AddComponent<Inventory::ItemOrBonusView>();
        FillTemplates(*prototype);
        // The builder runs at each instantiation and not here. It reads the prototype through this
        // fixture, so the prototype must be filled before a carrier is made.
        Engine::Templates::Register("Assets/Carriers/CarrierToHud.prefab", [this](Engine::GameObject& root) {
            auto* carrier = root.AddComponent<Inventory::ItemOrBonusCarrier>();
            carrier->itemOrBonusView = Engine::GameObject::Create("View", &root)->AddComponent<Inventory::ItemOrBonusView>();
            ShareTemplates(*carrier->itemOrBonusView.Get());
            carrier->SetPathType(Inventory::CarrierPathType::Line);
        });
        Engine::GameObject::Create("Avatar")->SetTag(std::string(Inventory::ItemOrBonusDelivery::LEVEL_AVATAR_TAG));
        Engine::Templates::Register("Assets/Varko/PopUp/LevelUpPopup.prefab", &LevelUpPopup::BuildTemplate);
    }
    ~LevelUpPopupTest() override {
        Varko::Core::GameLinks::Reset();
        // This fixture's members are destroyed before the base destructor runs, so the base's own
        // context is put back first. Otherwise, cleanup there could reach popupContext after its
        // end.
        Varko::Framework::GameBehaviour::SetContext(&widgets);
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(widgets);
    }

    /// A pop-up from the template with its reward views showing `rewards` and a delivery pop-up
    /// whose carriers fly to the HUD.
    LevelUpPopup& Open(const std::vector<ItemOrBonusPtr>& rewards) {
        Engine::GameObject* object = Engine::Templates::Instantiate("Assets/Varko/PopUp/LevelUpPopup.prefab");
        auto* popup = object->GetComponentInChildren<LevelUpPopup>(true);
        Step();  // its first repaint, without a model
        auto* row = popup->rewardView.Get();
        // The views get their templates before SetPack hands them rewards, since a view picks what
        // to show from those templates.
        for (const auto& view : row->itemOrBonusViews) ShareTemplates(*view.Get());
        // The rewards are copied into a shared list, so the row does not depend on the caller's
        // temporary vector.
        row->SetPack(std::make_shared<std::vector<ItemOrBonusPtr>>(rewards));
        auto templates = std::make_shared<Varko::Framework::Bundles::TemplateContainer>();
        auto carrierRow = std::make_shared<Varko::Framework::Bundles::TemplateData>();
        // The path must equal the one registered in the constructor, and the id is how the
        // delivery's container names this carrier.
        carrierRow->id = "CarrierToHud";
        carrierRow->templatePath = "Assets/Carriers/CarrierToHud.prefab";
        templates->items.push_back(carrierRow);
        auto* delivery = Engine::GameObject::Create("Delivery")->AddComponent<Inventory::ItemOrBonusDelivery>();
        delivery->carrierTemplates = templates;
        auto* deliveryPopup = delivery->GetGameObject().AddComponent<Inventory::ItemOrBonusDeliveryPopup>();
        deliveryPopup->itemOrBonusDelivery = delivery;
        popup->deliveryPopup = deliveryPopup;
        return *popup;
    }

    // Points a view at the prototype's templates instead of registering a new set, which would
    // replace the earlier ones for every other view.
    void ShareTemplates(Inventory::ItemOrBonusView& view) const {
        view.itemTemplates = prototype->itemTemplates;
        view.bonusTemplates = prototype->bonusTemplates;
    }

    Inventory::ItemOrBonusView* prototype = nullptr;
    // Declared before popupContext, whose initialiser takes a reference to it; the reverse order
    // of destruction also lets the offers outlive the context.
    RecordingOffers offers;
    PopupContext popupContext{context, widgets, offers};
};

TEST_F(LevelUpPopupTest, EachRewardFliesToTheHudAndCountsThereOnArrival) {
    std::vector<std::pair<ItemType, std::int64_t>> counted;
    std::vector<BonusType> synced;
    // An item reports its type and the added amount, while a bonus reports its type alone, so the
    // two kinds are collected in separate lists.
    effects.evSetCounter().Subscribe([&](ItemType type, std::int64_t added, float) { counted.emplace_back(type, added); });
    effects.evSyncBonus().Subscribe([&](BonusType type) { synced.push_back(type); });
    LevelUpPopup& popup = Open({Unit(ItemType::energy, 5), Bonus(BonusType::Premium, 60, 1)});
    Step();
    // The indices -1 and 7 lie outside the row and must be ignored without a crash. Index 0 is the
    // energy and 1 the Premium bonus, so exactly one entry is expected in each list below.
    popup.CollectReward(-1);
    popup.CollectReward(7);
    popup.CollectReward(0);
    popup.CollectReward(1);
    popup.CollectReward(2);  // a view without a reward
    // The long step carries the flight and the two short ones let the arrival be handled; checking
    // earlier could find both lists empty.
    Step(0.7);
    Step();
    Step();
    EXPECT_EQ(counted, (std::vector<std::pair<ItemType, std::int64_t>>{{ItemType::energy, 5}}));
    EXPECT_EQ(synced, (std::vector<BonusType>{BonusType::Premium}));
}

TEST_F(LevelUpPopupTest, ClosingFiresTheLevelUpOffersOnlyWithoutMinigames) {
    for (const bool pending : {true, false}) {
        SCOPED_TRACE(pending ? "a minigame is pending" : "no minigame");
        // Both rounds share one recorder, so it is emptied first. With the pending round running
        // before the other, a leftover trigger would otherwise blur the second result.
        offers.triggers.clear();
        // Set before the pop-up opens, so the value is in place whenever the pop-up reads it. One
        // pending minigame suppresses the offer and zero lets it through.
        context.counters.SetValue(Varko::Core::CounterID::NumPendingMinigames, pending ? 1 : 0);
        LevelUpPopup& popup = Open({});
        int deactivated = 0;
        popup.DeactivateEvent.Subscribe([&] { ++deactivated; });
        popup.Collect();  // no model: it only closes
        // Closing takes time, and four steps of 0.3 add up to 1.2. The count of 1 then shows both
        // that the pop-up finished closing and that the extra frames did not raise the event
        // again.
        for (int i = 0; i < 4; ++i) Step(0.3);
        EXPECT_EQ(deactivated, 1);
        EXPECT_EQ(offers.triggers, pending ? std::vector<OfferTrigger>{} : std::vector<OfferTrigger>{OfferTrigger::LevelUp});
    }
}

}  // namespace
}  // namespace VarkoTest
