// The build panel's cards and states, the new-cards flight, the build plan's columns and the
// progress bar, frame by frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "core/features/ISlotResults.h"
#include "core/speedup/GameSpeedupController.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "locations/build/BuildCardsInfoColumn.h"
#include "locations/build/BuildGiftBar.h"
#include "locations/build/BuildInfoCard.h"
#include "locations/model/FieldItemAspect.h"

#include "tests/locations/build/BuildFixture.h"
#include "tests/support/assets/GroupShown.h"
#include "assets/text/TextFormatEntity.h"

namespace VarkoTest {
namespace {

using Varko::Core::CounterID;

// The action expected for a building as soon as its new cards have been taken into a flight.
constexpr std::int32_t kMarkRead = 5;

class BuildViewsTest : public BuildTest {
protected:
    BuildCard& Card(LocationBuildNew& screen, int position = 1) { return *screen.buildPanel->GetCard(FieldItemPosition{position}); }
    // Reads the count as the player sees it, which during a flight differs from the number of
    // cards the model holds.
    static std::string Shown(const BuildCard& card) { return card.starsText->Text(); }
};

// One row of the table below: the building's state as sent, then the picture and the number of
// cards its card must offer. `decorations` is how many decorations of the current level are built,
// not the index of one.
struct OfferedCase {
    const char* name;
    std::int32_t level;
    std::int32_t decorations;
    StateFlags flags;
    const char* table;
    const char* picture;
    std::int32_t cards;
};

TEST_F(BuildViewsTest, ACardOffersTheNextDecorationLevelOrRepair) {
    // "102030;4000" reads as level 1 with "10", its decorations with "20" and "30", then level 2
    // with "40". With no decoration built, the first is offered for 2 cards; with one built, the
    // second for 3; with both built, level 2 for 4. Damage overrides this: the level itself is
    // offered again, with the 2 cards of the leading "20" in its own table.
    const OfferedCase cases[] = {
        // Level 1 has two decorations (2 and 3 cards); with B built, decoration B is offered.
        {"decoration 0", 1, 0, {}, "102030;4000", "decor10", 2},
        {"decoration 1", 1, 1, {}, "102030;4000", "decor11", 3},
        {"next level", 1, 2, {}, "102030;4000", "level2", 4},
        {"last level fully decorated", 2, 2, {}, "10;402030", "level2", 4},
        {"damaged", 1, 0, {.mark = true}, "202030;4000", "level1", 2},
    };
    // Each row opens a screen of its own and destroys it at the end, with a frame to carry the
    // destruction out, so that a card painted for one row cannot satisfy the next.
    for (const OfferedCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = List();
        Location(*list, kLocation, {});
        Building(*list, 11, 0, c.flags, c.level, c.table, c.decorations);
        Send(list);
        LocationBuildNew& screen = OpenScreen();
        const BuildCard& card = Card(screen);
        // What the card's image draws, at the picture's size.
        ASSERT_NE(card.image.Get(), nullptr);
        ASSERT_TRUE(card.image->GetSprite());
        EXPECT_EQ(card.image->GetSprite()->name, c.picture);
        EXPECT_EQ(card.image->GetRectTransform()->SizeDelta(), (Engine::Vector2{64, 32}));
        EXPECT_EQ(card.CardsCount(), c.cards);
        Frame();
        EXPECT_TRUE(GroupShown(&card.price->GetGameObject())) << "a building still to build shows its price";
        // The full price shows, crossed out, only when the price asked is another.
        const bool sale = card.price->GetFormatItems().Get(0).ToString() != card.priceFull->GetFormatItems().Get(0).ToString();
        EXPECT_EQ(GroupShown(&card.priceFull->GetGameObject()), sale);
        EXPECT_EQ(GroupHidden(&card.priceFull->GetGameObject()), !sale);
        Engine::Object::Destroy(&screen.GetGameObject());
        Frame();
    }
}

TEST_F(BuildViewsTest, ACardWithoutCardsIsGreyedAndItsTapOpensTheCardsWheel) {
    auto list = List();
    Location(*list, kLocation, {});
    Building(*list, 11, 0, {}, 1, "10;00");
    // Like the first building, this one holds no cards, but it is damaged. That difference alone
    // must keep its picture ungreyed and its tap working.
    Building(*list, 12, 1, {.mark = true}, 1, "00;00");
    Send(list);
    LocationBuildNew& screen = OpenScreen();
    BuildCard& empty = Card(screen, 1);
    EXPECT_FLOAT_EQ(empty.ImageMaterial()->GetFloat("_Power"), 1.0F);
    EXPECT_EQ(empty.ImageMaterial()->GetColor("_Color"), (Engine::Color{0.5F, 0.5F, 0.5F, 1}));
    EXPECT_TRUE(empty.GetComponent<Engine::Animator>()->GetBool("NoCards"));
    // The two cards need different grey settings at the same moment, which a shared material could
    // not hold.
    EXPECT_NE(empty.ImageMaterial(), Card(screen, 2).ImageMaterial()) << "each card draws with its own copy";
    // The panel is hidden first, so finding it in the `Panel` state afterwards shows that the tap
    // brought it back.
    screen.buildPanel->SetPanelState(BuildPanelState::Hided);
    empty.OnClick();
    EXPECT_EQ(build.popUps.wheels, 1);
    EXPECT_EQ(screen.buildPanel->State(), BuildPanelState::Panel);
    EXPECT_TRUE(ActionsOn(11).empty());

    BuildCard& damaged = Card(screen, 2);
    EXPECT_FLOAT_EQ(damaged.ImageMaterial()->GetFloat("_Power"), 0.0F);
    damaged.OnClick();
    // The tap sends the same action code as an ordinary build, although the card holds 0 cards.
    EXPECT_EQ(ActionsOn(12), (std::vector<std::int32_t>{3})) << "a repair builds without cards";
    damaged.OnClick();
    EXPECT_EQ(ActionsOn(12).size(), 1U) << "nothing while it waits for the server";
    // Position 1 is the building without cards, whose card did open the wheel above. A tap on the
    // building itself must not, so the number of wheels stays at 1.
    screen.OnPawnClick(FieldItemPosition{1});
    EXPECT_EQ(build.popUps.wheels, 1) << "a tap on the building only bounces the card";
}

// One row of the look table: what is sent, then which named children of the card must be visible.
// `empty` is the "Stars/Empty" child and `buildMark` the "BuildMark" child.
struct LookCase {
    const char* name;
    bool locationCompleted;
    StateFlags flags;
    const char* table;
    bool stars, empty, repair, buildMark;
};

TEST_F(BuildViewsTest, ACardShowsItsCountOnlyWhereCardsAreNeededAndMarksRepairAndBuild) {
    // The first and last rows send the same "10;00", with no card for level 2. They differ in
    // whether cards are needed at all: if so, the empty count shows and the build mark does not;
    // if not, the count disappears and the build mark shows. A damaged building keeps its count
    // but shows the repair mark in place of the build mark.
    const LookCase cases[] = {
        {"cards needed, none held", false, {}, "10;00", true, true, false, false},
        {"damaged, none held", false, {.mark = true}, "00;00", true, true, true, false},
        {"cards held", false, {}, "102030;4000", true, false, false, true},
        {"cards not needed", true, {}, "10;00", false, false, false, true},
    };
    for (const LookCase& c : cases) {
        // Names the row in any failure message, since the expectations below are the same lines
        // for every row.
        SCOPED_TRACE(c.name);
        // Completed before, and the configuration asks no cards for completed locations.
        Configure({"Harbour"}, !c.locationCompleted);
        auto list = List();
        Location(*list, kLocation, {}).set_bit(c.locationCompleted);
        Building(*list, 11, 0, c.flags, 1, c.table);
        Send(list);
        LocationBuildNew& screen = OpenScreen();
        Frame();
        Engine::GameObject& card = Card(screen).GetGameObject();
        EXPECT_EQ(GroupShown(card.Find("Stars")), c.stars);
        EXPECT_EQ(GroupShown(card.Find("Stars/Empty")), c.empty);
        EXPECT_EQ(GroupShown(card.Find("Repair")), c.repair);
        EXPECT_EQ(GroupHidden(card.Find("Repair")), !c.repair);
        EXPECT_EQ(GroupShown(card.Find("BuildMark")), c.buildMark);
        EXPECT_EQ(GroupHidden(card.Find("BuildMark")), !c.buildMark);
        Engine::Object::Destroy(&screen.GetGameObject());
        Frame();
    }
}

TEST_F(BuildViewsTest, DragsMoveThePanelBetweenItsStates) {
    auto list = List();
    Location(*list, kLocation, {});
    Building(*list, 11, 0, {}, 1, "10;00");
    Send(list);
    LocationBuildNew& screen = OpenScreen();
    BuildPanel& panel = *screen.buildPanel;
    ASSERT_EQ(panel.State(), BuildPanelState::Panel);
    // The row takes presses in the row and the plan, the plan only in the plan, neither when hidden.
    const auto parts = [&](bool cards, bool plan) {
        Frame();
        // The field rises above the card row and the plan, and comes down without them.
        EXPECT_FLOAT_EQ(screen.FieldContainer->GetTransform().localPosition.y,
                        cards ? Varko::Locations::BuildTemplates::FIELD_RAISED_Y : 0.0F);
        EXPECT_EQ(GroupShown(panel.container.Get()), cards);
        EXPECT_EQ(GroupHidden(panel.container.Get()), !cards);
        EXPECT_EQ(GroupShown(panel.infoPanelsContainer.Get()), plan);
        EXPECT_EQ(GroupHidden(panel.infoPanelsContainer.Get()), !plan);
    };
    parts(true, false);
    EXPECT_TRUE(GroupShown(panel.GetGameObject().Find("GiftBar"))) << "a location never completed shows its progress";
    // The states form a ladder, `Hided`, `Panel`, `Window`, and a drag moves one step along it. Up
    // from `Panel` gives `Window` and a second drag up stays there; two drags down pass through
    // `Panel` to `Hided`, where a third changes nothing.
    panel.OnDragUp();
    EXPECT_EQ(panel.State(), BuildPanelState::Window);
    EXPECT_TRUE(Logged("[BuildPanel] [PaintBigInfo] "));
    parts(true, true);
    panel.OnDragUp();
    EXPECT_EQ(panel.State(), BuildPanelState::Window);
    panel.OnDragDown();
    panel.OnDragDown();
    EXPECT_EQ(panel.State(), BuildPanelState::Hided);
    parts(false, false);
    panel.OnDragDown();
    EXPECT_EQ(panel.State(), BuildPanelState::Hided);
    // `MovedAway` lies outside the ladder: a drag up from it leads to `Hided`, not to `Panel`. The
    // animator's integer must follow the state.
    panel.SetPanelState(BuildPanelState::MovedAway);
    panel.OnDragUp();
    EXPECT_EQ(panel.State(), BuildPanelState::Hided);
    EXPECT_EQ(panel.GetComponent<Engine::Animator>()->GetInteger("State"), 1);
    EXPECT_EQ(build.headers.back(), false);
    // Every header change, the first (set while the screen was being built) too, is the screen's own.
    ASSERT_FALSE(build.headerScreens.empty());
    // Checks every recorded change, not just the last, because the first is made before the screen
    // is fully built and must already name it.
    for (const auto& meant : build.headerScreens) EXPECT_EQ(meant.Get(), &screen.GetGameObject());
}

TEST_F(BuildViewsTest, NewCardsFlyOneFlyerEachAndCountUpNeverAboveTheCards) {
    auto list = List();
    Location(*list, kLocation, {});
    // Level 1 done; level 2: 3 cards of which 2 new, its decoration 0 holds 1 new card.
    Building(*list, 11, 0, {}, 1, "10;321120", 0);
    Send(list);
    LocationBuildNew& screen = OpenScreen();
    BuildCard& card = Card(screen);
    CardFlyFx* flight = screen.buildPanel->Flight();
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->TotalCounter(), 3);
    // The cards are marked as read as soon as the screen opens, before the flight has been shown.
    EXPECT_EQ(ActionsOn(11), (std::vector<std::int32_t>{kMarkRead}));
    EXPECT_TRUE(card.CardsFlyEffect());
    EXPECT_EQ(Shown(card), "1") << "cards in flight are not counted yet";

    // The show waits while a pop-up is open.
    context.counters.Increment(CounterID::NumActivePopUps, 1);
    queue.Bump();
    EXPECT_EQ(Counter(CounterID::NumImportantAnimations), 0);
    context.counters.Decrement(CounterID::NumActivePopUps, 1);
    queue.Bump();
    EXPECT_EQ(Counter(CounterID::NumImportantAnimations), 1);
    // Called by hand to start the flyers, in place of the end of the flight's appearing.
    flight->OnShowed();
    Frame(0.01F);
    EXPECT_EQ(Shown(card), "2");
    // Three flyers land 0.15 × 2 + 0.5 s after the first start.
    Frame(0.7F);
    EXPECT_EQ(Shown(card), "3");
    EXPECT_FALSE(flight->Completed());
    Frame(0.1F);
    EXPECT_TRUE(flight->Completed());
    // Counting one for each of the three flyers would give 1 + 3 = 4, but the level has 3 cards,
    // so the label stops at 3.
    EXPECT_EQ(Shown(card), "3");
    EXPECT_EQ(Counter(CounterID::NumImportantAnimations), 0);
    EXPECT_FALSE(card.CardsFlyEffect());
}

TEST_F(BuildViewsTest, TheFlightOrderIsAUniformShuffle) {
    // A bare flight of three flyers whose card has gone: only the shuffle runs.
    Engine::Random::InitState(62);
    constexpr int kRuns = 24000;
    std::map<std::array<std::size_t, 3>, int> orders;
    for (int run = 0; run < kRuns; ++run) {
        Engine::GameObject* root = Engine::GameObject::Create("Flight");
        auto* flight = root->AddComponent<CardFlyFx>();
        flight->cardFlyer1 = Engine::GameObject::Create("Flyer1", root);
        flight->cardFlyer2 = Engine::GameObject::Create("Flyer2", root);
        Engine::GameObject* cardObject = Engine::GameObject::Create("Card");
        auto* card = cardObject->AddComponent<BuildCard>();
        for (int i = 0; i < 3; ++i) flight->Add(*card);
        // This is a copy, taken before the shuffle, so it keeps the order in which the flyers were
        // added and serves as the reference for the flown order.
        const std::vector<Engine::GameObject*> added = flight->Flyers();
        // The card goes before `OnShowed`, so that the flight has no card to animate or count on.
        // Immediate destruction is needed because the loop runs no frames that could carry out a
        // deferred one, and 24000 runs would pile up objects.
        Engine::Object::DestroyImmediate(cardObject);
        flight->OnShowed();
        const std::vector<Engine::GameObject*> flown = flight->Flyers();
        ASSERT_EQ(flown.size(), 3U);
        std::array<std::size_t, 3> order{};
        for (std::size_t i = 0; i < 3; ++i) {
            // Turns the flown order into indices of the added order. If the third flyer goes
            // first, then the first and then the second, the key is {2, 0, 1}.
            order[i] = static_cast<std::size_t>(std::find(added.begin(), added.end(), flown[i]) - added.begin());
        }
        ++orders[order];
        Engine::Object::DestroyImmediate(root);
    }
    // Three flyers have 3 x 2 x 1 = 6 possible orders. An order that never came up would have no
    // entry in the map, so the loop below could not notice it.
    ASSERT_EQ(orders.size(), 6U) << "every order occurs";
    // 4000 each; a shuffle biased as the naive one (every position drawn from all three) is
    // 11 % off on four orders.
    for (const auto& [order, count] : orders) {
        // The tolerance is 4000 x 6 / 100 = 240. The standard deviation of each count is about 58,
        // so a uniform shuffle stays well inside it, while a bias of 11 %, about 440, falls
        // outside.
        EXPECT_NEAR(count, kRuns / 6, kRuns / 6 * 6 / 100) << order[0] << order[1] << order[2];
    }
}

TEST_F(BuildViewsTest, ATapSpeedsTheGameUpUntilTheFlightEnds) {
    // The controller needs a source of slot results. This one is never raised, so the speed-up
    // seen here comes from the tap alone.
    struct SlotResults final : Varko::Features::ISlotResults {
        Engine::Event<>& SlotResultEvent() override { return results; }
        Engine::Event<> results;
    } slots;
    Varko::Core::GameSpeedupController speedup(client, slots);
    // The controller lives on the test's stack while `build` belongs to the fixture, hence the
    // reset to null at the end of the test.
    build.speedup = &speedup;
    auto list = List();
    Location(*list, kLocation, {});
    Building(*list, 11, 0, {}, 1, "10;321120", 0);
    Send(list);
    LocationBuildNew& screen = OpenScreen();
    CardFlyFx* flight = screen.buildPanel->Flight();
    ASSERT_NE(flight, nullptr);
    // A reference that tells whether the flight still exists. It is checked at the end to show
    // that completion took the speed-up back, and not the destruction of the flight.
    const Engine::Ref<CardFlyFx> alive(flight);
    queue.Bump();
    flight->OnShowed();
    EXPECT_FLOAT_EQ(speedup.ExternalSpeedupFactor(), 1.0F);
    flight->OnClick();
    EXPECT_FLOAT_EQ(speedup.ExternalSpeedupFactor(), CardFlyFx::TAP_SPEEDUP);
    EXPECT_FLOAT_EQ(CardFlyFx::TAP_SPEEDUP, 1.5F);
    Frame(0.1F);
    EXPECT_FALSE(flight->Completed());
    EXPECT_FLOAT_EQ(speedup.ExternalSpeedupFactor(), 1.5F) << "the speed-up lasts while the flight runs";
    // The flyers land 0.15 × 2 + 0.5 s after the first start (sooner at 1.5 times the speed).
    for (int frame = 0; frame < 20 && !flight->Completed(); ++frame) Frame(0.05F);
    ASSERT_TRUE(flight->Completed());
    EXPECT_TRUE(alive) << "the flight is still hiding";
    EXPECT_FLOAT_EQ(speedup.ExternalSpeedupFactor(), 1.0F) << "the flight's end takes the speed-up back";
    // The time scale is static engine state that outlives the test, so it is put back for the
    // tests that follow.
    Engine::Time::SetTimeScale(1.0F);
    build.speedup = nullptr;
}

TEST_F(BuildViewsTest, ADestroyedFlightReleasesItsImportantAnimation) {
    auto list = List();
    Location(*list, kLocation, {});
    Building(*list, 11, 0, {}, 1, "10;1100", 0);
    // The pair "11" is one card, and new, which makes a flight of a single flyer. The screen goes
    // before `OnShowed` has been called, so the count has to be released by the flight's
    // destruction and not by its normal end.
    Send(list);
    LocationBuildNew& screen = OpenScreen();
    queue.Bump();
    ASSERT_EQ(Counter(CounterID::NumImportantAnimations), 1);
    Engine::Object::Destroy(&screen.GetGameObject());
    Frame();
    EXPECT_EQ(Counter(CounterID::NumImportantAnimations), 0);
}

TEST_F(BuildViewsTest, ThePlanListsLevelsAndDecorationsWithSeparatorsAndTheFixTemplate) {
    Engine::GameObject* root = Engine::GameObject::Create("Column");
    auto* column = root->AddComponent<Varko::Locations::BuildCardsInfoColumn>();
    Engine::GameObject* templates = Engine::GameObject::Create("Templates", root);
    // The templates sit under an inactive parent, so they are not live themselves; the copies made
    // from them go under `content`.
    templates->SetActive(false);
    const auto cardTemplate = [&](const char* name) {
        Engine::GameObject* object = Engine::GameObject::Create(name, templates);
        return object->AddComponent<Varko::Locations::BuildInfoCard>();
    };
    column->fixTemplate = cardTemplate("fix");
    column->builtTemplate = cardTemplate("built");
    column->canBuildTemplate = cardTemplate("can");
    column->noCardsTemplate = cardTemplate("none");
    column->separatorTemplate = Engine::GameObject::Create("sep", templates);
    column->content = Engine::GameObject::Create("Content", root);
    const auto names = [&] {
        std::vector<std::string> out;
        for (Engine::GameObject* child : column->content->Children()) {
            // Cutting the name at the bracket turns "built(Clone)" into "built", so a child can be
            // traced to its template. Children already marked for destruction are skipped, because
            // those of an earlier `Paint` can remain until the end of the frame.
            if (!child->IsDestroyRequested()) out.push_back(child->Name().substr(0, child->Name().find('(')));
        }
        return out;
    };
    auto list = List();
    Location(*list, kLocation, {});
    // Level 1 and one decoration are built, giving two "built" cards. The second decoration has
    // the pair "10", one card, so it can be built; level 2 has "00" and becomes "none". A
    // separator follows every card, the last included.
    Building(*list, 11, 0, {}, 1, "001010;00", 1);
    Building(*list, 12, 1, {.mark = true}, 0, "10;00");
    Send(list);
    const auto set = Set();
    Varko::Locations::FieldItemAspect* aspect = nullptr;
    ASSERT_TRUE(fieldItems.TryGetItem(aspect, kLocation, FieldItemPosition{1}));
    column->Paint(*aspect, set->entries[0], true);
    EXPECT_EQ(names(), (std::vector<std::string>{"built", "sep", "built", "sep", "can", "sep", "none", "sep"}));
    // Two built cards come before the one that can be built next, so the focus lies two card
    // heights down, less 40.
    EXPECT_FLOAT_EQ(column->FocusPos(), column->cardHeight * 2 - 40);

    ASSERT_TRUE(fieldItems.TryGetItem(aspect, kLocation, FieldItemPosition{2}));
    column->Paint(*aspect, set->entries[1], true);
    Frame();
    const auto damaged = names();
    ASSERT_FALSE(damaged.empty());
    EXPECT_EQ(damaged.front(), "fix") << "a damaged level-0 building's first card";
}

TEST_F(BuildViewsTest, ThePlansCardsShowTheirPictures) {
    auto list = List();
    Location(*list, kLocation, {});
    Building(*list, 11, 0, {}, 1, "001010;00", 1);
    Send(list);
    LocationBuildNew& screen = OpenScreen();
    // The plan is wanted in the `Window` state, so the panel is moved there and given a frame
    // before its column is searched for.
    screen.buildPanel->SetPanelState(BuildPanelState::Window);
    Frame();
    auto* column = screen.buildPanel->infoPanelsContainer->GetComponentInChildren<Varko::Locations::BuildCardsInfoColumn>();
    ASSERT_NE(column, nullptr);
    std::vector<std::string> pictures;
    for (Engine::GameObject* child : column->content->Children()) {
        const auto* card = child->GetComponent<Varko::Locations::BuildInfoCard>();
        // Separators are children of the same content but carry no `BuildInfoCard`, so they drop
        // out here together with children waiting to be destroyed.
        if (card == nullptr || child->IsDestroyRequested()) continue;
        ASSERT_NE(card->image.Get(), nullptr);
        const auto& drawn = card->image->GetSprite();
        // A card without a sprite is recorded as "none" and not skipped, so a missing picture
        // shows up at its place in the list.
        pictures.push_back(drawn ? drawn->name : "none");
        if (drawn) {
            EXPECT_EQ(card->image->GetRectTransform()->SizeDelta(), (Engine::Vector2{64, 32}));
        }
    }
    // The order is that of building: the level, its two decorations, then the next level. Cards
    // already built show their pictures as well as the one with no cards.
    EXPECT_EQ(pictures, (std::vector<std::string>{"level1", "decor10", "decor11", "level2"}));
}

TEST_F(BuildViewsTest, TheProgressBarMarksEachThresholdStillToComeAndHidesAReceivedOne) {
    auto list = List();
    auto& location = Location(*list, kLocation, {});
    // Deliberately above 100, to check further down that the bar stops at its full width.
    Named(location, "currentProgressReward", 120);
    for (int i = 0; i < 4; ++i) Named(location, "nextProgressReward" + std::to_string(i), 25 * (i + 1));
    Building(*list, 11, 0, {}, 1, "10;00");
    Send(list);
    LocationBuildNew& screen = OpenScreen();
    auto* bar = screen.buildPanel->GetGameObject().GetComponentInChildren<Varko::Locations::BuildGiftBar>();
    ASSERT_NE(bar, nullptr);

    ASSERT_EQ(bar->Prizes().size(), 4U);
    int image = 0;
    for (const auto& [threshold, shown] : bar->Prizes()) {
        SCOPED_TRACE(threshold);
        // A threshold is a percentage of the bar: 25 puts the marker at a quarter of `baseWidth`,
        // and 100 at its end.
        EXPECT_FLOAT_EQ(shown->GetTransform().localPosition.x, bar->baseWidth * 0.01F * static_cast<float>(threshold));
        EXPECT_TRUE(GroupShown(shown.Get()));
        // One chest look per marker, drawn by its image.
        for (int look = 0; look < 4; ++look) {
            Engine::GameObject* child = shown->Find("Image" + std::to_string(look));
            ASSERT_NE(child, nullptr);
            // `image` counts the markers visited, so the marker for 25 must show Image0, the one
            // for 50 Image1, and so on, with the other three looks switched off.
            EXPECT_EQ(child->ActiveSelf(), look == image);
        }
        auto* drawn = shown->Find("Image" + std::to_string(image))->GetComponent<Engine::Image>();
        ASSERT_NE(drawn, nullptr);
        EXPECT_TRUE(drawn->GetSprite());
        ++image;
    }
    EXPECT_FLOAT_EQ(bar->BarWidth(), bar->baseWidth) << "120 draws a full bar";
    // Both markers are fetched before the reward arrives, because the entry for 25 then leaves
    // `Prizes` while its object is still needed to check that it hides.
    Engine::GameObject* first = bar->Prizes().at(25).Get();
    Engine::GameObject* second = bar->Prizes().at(50).Get();
    auto reward = List();
    auto& notify = Notify(*reward, BrisenKovald::Enums::NotificationType::LocationProgressReward);
    notify.set_arg1(kLocation);
    // The second argument is the threshold that was reached, which selects the marker to remove;
    // the first names the location it belongs to.
    notify.set_arg2(25);
    Send(reward);
    Frame(0.1, 5);
    EXPECT_EQ(bar->Prizes().count(25), 0U);
    EXPECT_TRUE(GroupHidden(first)) << "the received chest's marker hides";
    EXPECT_TRUE(GroupShown(second)) << "the next chest is still to come";
}

}  // namespace
}  // namespace VarkoTest
