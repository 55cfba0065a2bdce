/*
 * Shows the count view and the profile view in a small scene and reads back the text and colour of
 * their labels. Diamond counts go from the server through the player data into the table, and a
 * view draws them when the scene runs a frame, so the label checks follow a frame. The views reach
 * the player, the counters and the texts through `ProfileContext`, which the fixture sets as the
 * one global context of `GameBehaviour`.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/localization/LocalizationManager.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Player.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "progression/profiles/ConsumableItemView.h"
#include "progression/profiles/ProfileView.h"
#include "progression/tutorial/TutorialViewContext.h"
#include "server/items/ItemUnit.h"
#include "tests/support/assets/EnglishStrings.h"
#include "tests/support/assets/InMemoryAssets.h"
#include "tests/support/progression/PlayerStateFixture.h"
#include "widgets/WidgetContext.h"
#include "widgets/items/ItemSpriteContainer.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Server::ItemUnit;
using Varko::Profiles::VIew::ConsumableItemView;
using Varko::Profiles::VIew::ProfileView;

// Serves as all three contexts a view may ask for. It keeps references and owns nothing, so the
// counters, the player data and the localization must outlive it. Every other service is null, so
// a view tested with it has to cope without them.
class ProfileContext final : public Varko::Framework::IViewContext,
                             public Varko::Framework::IWidgetContext,
                             public Varko::Tutorial::IProgressionViewContext {
public:
    ProfileContext(Varko::Core::Counters& counters, Varko::Player::PlayerData& player,
                   Varko::Framework::Localization::LocalizationManager& localization)
        : counters(counters), player(player), localization(localization) {}

    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return &counters; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    Varko::Framework::Localization::LocalizationManager* LocalizationOrNull() override { return &localization; }
    Varko::Effects::EffectSystem* EffectSystemOrNull() override { return nullptr; }
    Varko::Tutorial::TutorialManager* TutorialOrNull() override { return nullptr; }
    Varko::Tutorial::HintManager* HintManagerOrNull() override { return nullptr; }
    Varko::Core::ActionQueue* ActionQueueOrNull() override { return nullptr; }
    Varko::Player::PlayerData* PlayerOrNull() override { return &player; }
    Varko::Features::IOfferTrigger* OffersOrNull() override { return nullptr; }
    Varko::Core::PopUpFactory* PopUpFactoryOrNull() override { return nullptr; }

    Varko::Core::Counters& counters;
    Varko::Player::PlayerData& player;
    Varko::Framework::Localization::LocalizationManager& localization;
};

class ProfileViewsTest : public PlayerStateTest {
protected:
    static constexpr auto kDiamonds = static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::diamonds);

    ProfileViewsTest() {
        Varko::Testing::LoadEnglishStrings(assets, localization, {{"ui.anonymous", "Anonymous"}});
        // This is a static pointer to a member of the fixture; without the reset in the destructor
        // it would dangle after the test.
        Varko::Framework::GameBehaviour::SetContext(&context);
        Start({{ItemType::diamonds, ItemClass::diamonds}});
    }
    ~ProfileViewsTest() override {
        Varko::Framework::GameBehaviour::SetContext(nullptr);
        // The scene is destroyed by hand while the localization and the context are still alive.
        // As the first member declared here it would otherwise go last, after the objects its
        // views use.
        scene.reset();
    }

    /// One frame of the link and of the scene.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The link runs first so that a count arriving in this frame is already in the table
            // when the views draw.
            Frame();
            scene->RunFrame();
        }
    }
    void SendDiamonds(std::int32_t count) {
        Send([count](ItemList& list) { Record(list, 4, ItemType::diamonds).set_num1(count); });
        scene->RunFrame();
    }

    // Builds a view for one packed type. The object stays inactive until the type and the label
    // are set, so the view never becomes active half filled.
    ConsumableItemView& MakeCountView(std::int32_t packedType) {
        Engine::GameObject* object = Engine::GameObject::Create("Diamonds");
        object->SetActive(false);
        auto* view = object->AddComponent<ConsumableItemView>();
        view->packedType = packedType;
        view->countText = object->AddComponent<Engine::TextLabel>();
        object->SetActive(true);
        return *view;
    }
    static std::string Shown(const ConsumableItemView& view) { return view.countText.Get()->Text(); }

    std::unique_ptr<Engine::Player> scene = std::make_unique<Engine::Player>(clock);
    Varko::Testing::InMemoryAssets assets;
    Engine::StoredSettings settings;
    Varko::Framework::Localization::LocalizationManager localization{
        assets, settings, Varko::Framework::Localization::SystemLanguage::English};
    ProfileContext context{counters, player, localization};
};

TEST_F(ProfileViewsTest, AHeldBackRewardStaysHiddenUntilTheBoxCloses) {
    ConsumableItemView& view = MakeCountView(kDiamonds);
    scene->RunFrame();
    EXPECT_EQ(Shown(view), "0");  // exposed before any count: nothing mirrored
    SendDiamonds(120);
    EXPECT_EQ(Shown(view), "120");

    // The reward is held back before the server's new count arrives. The count then reads 170 - 50
    // = 120, so the label does not give the reward away while the box is open; the reset lets the
    // full 170 through.
    view.AddLocalDelta(ItemUnit::FromPackedType(kDiamonds, 50));
    SendDiamonds(170);
    EXPECT_EQ(view.Count(), 120);
    EXPECT_EQ(Shown(view), "120");
    view.ResetLocalDelta();
    scene->RunFrame();
    EXPECT_EQ(Shown(view), "170");
}

TEST_F(ProfileViewsTest, OnlyAUnitOfTheViewsTypeIsHeldBackAndOnlyTheLastAmount) {
    ConsumableItemView& view = MakeCountView(kDiamonds);
    SendDiamonds(120);
    view.AddLocalDelta(ItemUnit::FromPackedType(static_cast<std::int32_t>(BrisenKovald::Enums::ItemType::energy), 50));
    EXPECT_EQ(view.Count(), 120);
    view.AddLocalDelta(ItemUnit::FromPackedType(kDiamonds, 50));
    // The second amount replaces the first: 120 - 20 = 100, where taking off both would give 50.
    view.AddLocalDelta(ItemUnit::FromPackedType(kDiamonds, 20));
    EXPECT_EQ(view.Count(), 100);
}

TEST_F(ProfileViewsTest, TheCountsColourAndIconComeFromTheTables) {
    ConsumableItemView& view = MakeCountView(kDiamonds);
    auto colors = std::make_shared<Varko::Framework::Inventory::ItemColorContainer>();
    view.itemColors = colors;
    view.InvalidateState();
    scene->RunFrame();
    EXPECT_EQ(view.countText.Get()->GetColor(), (Engine::Color{1, 1, 1, 1}));  // no entry: white

    auto row = std::make_shared<Varko::Framework::Inventory::PackedTypeColor>();
    row->SetId(kDiamonds);
    row->color = Engine::Color{0, 0, 1, 1};
    colors->items.push_back(row);
    // The row goes straight into `items`, so the index is rebuilt before the view looks the colour
    // up by id. The new count then makes the view redraw without a call to `InvalidateState`.
    colors->RefreshIndex();
    SendDiamonds(1'234'567);
    EXPECT_EQ(view.countText.Get()->GetColor(), (Engine::Color{0, 0, 1, 1}));
    EXPECT_NE(Shown(view), "1234567");  // three digits: shortened
}

TEST_F(ProfileViewsTest, ANamelessProfileShowsTheAnonymousText) {
    Engine::GameObject* object = Engine::GameObject::Create("Profile");
    auto* view = object->AddComponent<ProfileView>();
    Engine::GameObject* name = Engine::GameObject::Create("Name", object);
    Engine::GameObject* level = Engine::GameObject::Create("Level", object);
    view->nameLabel = name->AddComponent<Engine::TextLabel>();
    view->levelLabel = level->AddComponent<Engine::TextLabel>();
    // An empty profile and no profile differ in the level alone: a default `UserDesc` shows 0,
    // while nullopt shows an empty text. Both use the anonymous name.
    view->SetProfile(Varko::Services::UserDesc{});
    scene->RunFrame();
    EXPECT_EQ(view->nameLabel.Get()->Text(), "Anonymous");
    EXPECT_EQ(view->levelLabel.Get()->Text(), "0");

    Varko::Services::UserDesc profile;
    profile.Name = "Ann";
    profile.Level = 12;
    view->SetProfile(profile);
    scene->RunFrame();
    EXPECT_EQ(view->nameLabel.Get()->Text(), "Ann");
    EXPECT_EQ(view->levelLabel.Get()->Text(), "12");

    // Set after a named profile, so it also shows that the old name and level are cleared.
    view->SetProfile(std::nullopt);
    scene->RunFrame();
    EXPECT_EQ(view->nameLabel.Get()->Text(), "Anonymous");
    EXPECT_EQ(view->levelLabel.Get()->Text(), "");
}

}  // namespace
}  // namespace VarkoTest
