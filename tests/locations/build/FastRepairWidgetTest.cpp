// The fast repair widget over the real location registry, a scripted player and a recording shop.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "core/features/IPlayerData.h"
#include "core/features/IShopWindows.h"
#include "core/views/framework/Contexts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "locations/build/FastRepairWidget.h"
#include "locations/build/IFastRepairContext.h"
#include "tests/locations/model/LocationsFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemType;
// Stands for a location in need of repair; the fixture's constructor gives it to location 0.
constexpr StateFlags kDamaged{.mark = true};

// Player whose stock is a plain map, so a missing entry and an entry of zero stay different:
// ToolExists is false for the first and true for the second, while ToolAmount gives 0 for both.
class ToolPlayer final : public Varko::Features::IPlayerData {
public:
    bool CanSpend(const BrisenKovald::Server::ItemUnit&) const override { return false; }
    std::int64_t GetConsumableItemCount(std::int32_t) const override { return 0; }
    bool ToolExists(ItemType type) const override { return tools.contains(type); }
    std::int64_t ToolAmount(ItemType type) const override { return tools.contains(type) ? tools.at(type) : 0; }
    // Stores the amount before raising the event, so a listener that reads ToolAmount from its
    // handler gets the new value. The event takes the amount first and the type second, the
    // reverse of this method's parameters.
    void Set(ItemType type, std::int64_t amount) {
        tools[type] = amount;
        EvToolsChanged.Invoke(amount, type);
    }
    std::map<ItemType, std::int64_t> tools;
};

// Keeps a record of special popups only. Ordinary page requests leave no trace, and the completion
// callback is dropped without being called.
class RecordingShop final : public Varko::Features::IShopWindows {
public:
    void ShowShopOrSelectPage(Varko::Features::ShopPageType) override {}
    void ShowSpecialShopPopup(const std::string& groupId, const std::string& titleTextId, float,
                              std::function<void(bool)>) override {
        // Group and title are joined into one string, so a test compares both at once, as in
        // "shop.repair|ui.shop.title.repair".
        opened.push_back(groupId + "|" + titleTextId);
    }
    std::string RepairToolGroupId() const override { return "shop.repair"; }
    std::vector<std::string> opened;
};

// One object serves as view context, widget context and repair context, so whichever way the
// widget asks, it reaches the same player, effects and shop. Services these tests do not supply
// are returned as null.
class RepairContext final : public Varko::Framework::IViewContext,
                            public Varko::Framework::IWidgetContext,
                            public Varko::Locations::IFastRepairContext {
public:
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return counters; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    Varko::Framework::Localization::LocalizationManager* LocalizationOrNull() override { return nullptr; }
    Varko::Effects::EffectSystem* EffectSystemOrNull() override { return &effects; }
    Varko::Locations::LocationManager* LocationManagerOrNull() override { return locations; }
    Varko::Features::IPlayerData* FeaturePlayerDataOrNull() override { return &player; }
    Varko::Features::IShopWindows* ShopWindowsOrNull() const override { return shop; }

    // Counters, locations and shop are borrowed pointers that stay null until the fixture's
    // constructor fills them; the effects and the player are owned here.
    Varko::Core::Counters* counters = nullptr;
    Varko::Effects::EffectSystem effects;
    Varko::Locations::LocationManager* locations = nullptr;
    ToolPlayer player;
    RecordingShop* shop = nullptr;
};

// Puts the widget on top of a registry holding one damaged location. A test sets the tool stock
// first, then calls Open(), and reads the result from the child objects, the shop record or the
// sent actions.
class FastRepairWidgetTest : public LocationsTest {
protected:
    FastRepairWidgetTest() {
        repair.counters = &context.counters;
        repair.locations = &locations;
        repair.shop = &shop;
        // The context is complete and registered before the widget is created, so no lookup by the
        // widget can come too early.
        Varko::Framework::GameBehaviour::SetContext(&repair);
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(repair);
        Varko::Framework::Contexts::Register<Varko::Locations::IFastRepairContext>(repair);
        auto list = List();
        Location(*list, 0, kDamaged).set_bit(true);  // completed before, damaged now
        Send(list);
        locations.ActivateLocation(0);

        Engine::GameObject* object = Engine::GameObject::Create("FastRepair");
        object->AddComponent<Engine::RectTransform>();
        // The object stays inactive while its parts are wired up, and Open() activates it only
        // once the references below are set.
        object->SetActive(false);
        widget = object->AddComponent<Varko::Locations::FastRepairWidget>();
        Engine::GameObject* rootObject = Engine::GameObject::Create("Root", object);
        widget->root = rootObject;
        Engine::GameObject* labelObject = Engine::GameObject::Create("Label", rootObject);
        widget->label = labelObject->AddComponent<Varko::Framework::TextFormatEntity>();
        // Plus hangs beside root, not inside it, so hiding root leaves plus visible. The label is
        // inside root and disappears with it.
        Engine::GameObject* plusObject = Engine::GameObject::Create("Plus", object);
        widget->plus = plusObject;
        // The button sits on the widget's own object, which lets a tap arrive even while root is
        // hidden, as the shop test needs.
        widget->button = object->AddComponent<Engine::Button>();
    }

    // The scene's views end before the context and the managers they listen to.
    ~FastRepairWidgetTest() override { Engine::Object::DestroyImmediate(&widget->GetGameObject()); }

    void Open() { widget->GetGameObject().SetActive(true); }

    RepairContext repair;
    RecordingShop shop;
    Varko::Locations::FastRepairWidget* widget = nullptr;
};

TEST_F(FastRepairWidgetTest, ThreeToolsShowTheCountAndATapRepairs) {
    repair.player.Set(ItemType::toolRepair, 3);
    Open();
    EXPECT_TRUE(widget->root->ActiveSelf());
    EXPECT_TRUE(widget->label->GetGameObject().ActiveSelf());
    EXPECT_FALSE(widget->plus->ActiveSelf());
    widget->button->Click();
    // The whole list is compared, so the tap must send exactly one action.
    EXPECT_EQ(SentActions(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{100, 2}}));
    EXPECT_TRUE(shop.opened.empty());
}

TEST_F(FastRepairWidgetTest, AnEmptyToolEntryShowsPlusAndATapOpensTheRepairShop) {
    // Zero is stored as an entry, so the tool exists with nothing left, which is not the same as
    // never having set it.
    repair.player.Set(ItemType::toolRepair, 0);
    Open();
    EXPECT_FALSE(widget->root->ActiveSelf());
    EXPECT_TRUE(widget->plus->ActiveSelf());
    widget->button->Click();
    EXPECT_EQ(shop.opened, (std::vector<std::string>{"shop.repair|ui.shop.title.repair"}));
    EXPECT_TRUE(SentActions().empty());
}

TEST_F(FastRepairWidgetTest, NothingPossibleHidesRootAndKeepsPlus) {
    repair.player.Set(ItemType::toolRepair, 2);
    // With no location active there is nothing to repair, even though two tools are in stock.
    locations.ActivateLocation(-1);
    // Shown by hand beforehand, so the check below would notice if the widget hid it.
    widget->plus->SetActive(true);
    Open();
    EXPECT_FALSE(widget->root->ActiveSelf());
    EXPECT_TRUE(widget->plus->ActiveSelf());
}

TEST_F(FastRepairWidgetTest, ToolChangesWaitWhileTheBarsAreBlocked) {
    repair.player.Set(ItemType::toolRepair, 0);
    Open();
    repair.effects.BlockBars();
    // The stock is already 3 here, but the view must keep showing the state for 0 until the bars
    // are released.
    repair.player.Set(ItemType::toolRepair, 3);
    EXPECT_FALSE(widget->root->ActiveSelf());
    repair.effects.UnblockBars();
    EXPECT_TRUE(widget->root->ActiveSelf());
    repair.effects.BlockBars();
    repair.player.Set(ItemType::toolRepair, 0);
    EXPECT_TRUE(widget->root->ActiveSelf());
    // The bars are still blocked at this point: the counter animation for the tool is what lets
    // the change from 3 to 0 through, without an unblock.
    repair.effects.AnimateCounter(ItemType::toolRepair, -3, -1);
    EXPECT_FALSE(widget->root->ActiveSelf());
}

}  // namespace
}  // namespace VarkoTest
