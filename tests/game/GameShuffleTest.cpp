// The shuffle duel in the composed client: a duel met at log-in opens its screen by itself once
// play begins, the screen reads the context's duel and counts itself among the minigames; the
// HUD menu's duel button and the shop's views read whether the duel is offered.

#include <gtest/gtest.h>

#include "core/counters/CounterID.h"
#include "core/counters/Counters.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "game/config.pb.h"
#include "hud/menu/MainMenuController.h"
#include "hud/menu/MainMenuFunctions.h"
#include "hud/navigation/NavigationManager.h"
#include "minigames/shuffle/ShuffleController.h"
#include "minigames/shuffle/view/ShuffleScreen.h"
#include "tests/game/GameTestFixture.h"
#include "tests/minigames/shuffle/ShuffleDescriptor.h"
#include "shop/IShopViewContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "widgets/users/UserWidget.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;

// Nothing in the test navigates: the duel is already matching in the initial items, so the screen
// has to be opened by the start-up itself.
TEST_F(GameTest, ADuelRunningAtLogInOpensItsScreen) {
    descriptors = Descriptors({DuelDescriptor()});
    initialItems = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
        auto& duel = Record(list, 41, ItemType::shuffle);
        duel.set_state(static_cast<std::int32_t>(BrisenKovald::Enums::ItemStates::ShuffleFSM_matching));
        NamedInt(duel, "StockedChips1", 12);
    };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Started(); })) << Dump();
    EXPECT_TRUE(Context().Shuffle().WaitingMatch());
    // Reads the top of the content stack afresh on each call and gives null for an empty stack, a
    // content object that is gone or another screen on top, so it can be polled while navigation
    // is still running.
    const auto screenOnTop = [this]() -> Varko::Shuffle::View::ShuffleScreen* {
        const auto& stack = Context().NavigationManager().ContentStack();
        if (stack.empty() || stack.back().contentObject.Get() == nullptr) return nullptr;
        return stack.back().contentObject.Get()->GetComponent<Varko::Shuffle::View::ShuffleScreen>();
    };
    // The guard has to be down as well, since the screen can be on the stack before its navigation
    // has ended. The next wait dereferences the screen without a null check and relies on this one
    // having passed.
    ASSERT_TRUE(RunUntil([&] { return screenOnTop() != nullptr && !Context().NavigationManager().NavigationGuard(); })) << Dump();
    ASSERT_TRUE(RunUntil([&] { return screenOnTop()->PlayedState() == "Matching"; })) << Dump();
    // A duel that is matching counts as active and not as pending, so the single duel gives 0 here
    // and 1 below.
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::NumPendingMinigames), 0);
    EXPECT_EQ(Context().GetCounters().GetValue(Varko::Core::CounterID::NumActiveMinigames), 1);
    EXPECT_FALSE(Logged("Unexpected ItemClass"));
}

TEST_F(GameTest, TheMenusDuelButtonShowsWhileTheDuelIsOffered) {
    constexpr std::int32_t kHint = 61;
    // The hint's "active" flag is true in state 1 and false otherwise, which is why hint(1) below
    // hides the button and hint(0) brings it back.
    descriptors = Descriptors({DuelDescriptor(), TypeDescriptor(ItemType::hintHideShuffle, ItemClass::hint)
                                                     .Text("key", "hintHideShuffle")
                                                     .Flag("active", true, 1)
                                                     .Flag("active", false)});
    initialItems = [](MsgItems::ItemList& list) {
        // The duel stays in its disabled state throughout the test, so each change of the button
        // comes from the configuration or the hint.
        Record(list, 41, ItemType::shuffle).set_state(static_cast<std::int32_t>(BrisenKovald::Enums::ItemStates::ShuffleFSM_disabled));
        Record(list, kHint, ItemType::hintHideShuffle);
    };
    StartGame();
    ASSERT_TRUE(RunUntil([this] { return Logged("Gameplay loop started"); })) << Dump();
    Engine::GameObject* button = nullptr;
    for (auto* object : Engine::SceneManager::RootObjects()) {
        // The first menu that has a ButtonShuffle wins; a menu without one leaves the pointer null
        // and the search goes on.
        if (auto* menu = object->GetComponentInChildren<Varko::Hud::MainMenuFunctions>(true); menu != nullptr && button == nullptr) {
            button = menu->GetGameObject().Find("ButtonShuffle");
        }
    }
    ASSERT_NE(button, nullptr) << Dump();
    // A fixed five frames let the message just sent arrive and reach the button; the checks after
    // it read the state once and do not poll.
    const auto settle = [this] {
        for (int i = 0; i < 5; ++i) Frame();
    };
    const auto configure = [&](const char* json) {
        com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
        shared.set_client_config(json);
        peer->Send(shared);
        settle();
    };
    // The list carries the hint alone, under the id it had at log-in. The duel is left out and
    // must still be offered afterwards, as the check after hint(0) shows.
    const auto hint = [&](std::int32_t state) {
        MsgItems::ItemList list;
        list.set_game_time(2000);
        list.set_system_time(1'700'000'000'000);
        Record(list, kHint, ItemType::hintHideShuffle).set_state(state);
        peer->Send(list);
        settle();
    };
    EXPECT_FALSE(button->ActiveSelf()) << "no configuration yet";
    configure(R"({"shuffle": {"enabled": true}})");
    EXPECT_TRUE(button->ActiveSelf());
    // The shop's views (the resource offer's duel button) read the same duel.
    Varko::Shop::IShopViewContext* shopViews = Varko::Shop::InstalledShopContextOrNull();
    ASSERT_NE(shopViews, nullptr);
    ASSERT_NE(shopViews->ShopShuffleOrNull(), nullptr);
    EXPECT_TRUE(shopViews->ShopShuffleOrNull()->IsFeatureAvailable());
    hint(1);
    EXPECT_FALSE(button->ActiveSelf()) << "the hint hides the duel";
    hint(0);
    EXPECT_TRUE(button->ActiveSelf());
    // The hint is back at 0 by now, so the configuration alone accounts for the button and the
    // shop's answer turning off.
    configure(R"({"shuffle": {"enabled": false}})");
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_FALSE(shopViews->ShopShuffleOrNull()->IsFeatureAvailable());
}

// The screen in the client draws the phase's panel alone: the roulette while matching (the
// character idling by it), then the duel with the opponent's name and picture; the chat, not enabled by the configuration, offers
// neither its button nor its messages.
TEST_F(GameTest, TheDuelScreenShowsThePhasesPanelTheOpponentAndNoChatWhileItIsDisabled) {
    descriptors = Descriptors({DuelDescriptor()});
    // Both the log-in list and the later message write item 41 through this, so the second moves
    // the same duel on. The opponent's user id travels in num3, with 0 while there is none.
    const auto duelIn = [](MsgItems::ItemList& list, BrisenKovald::Enums::ItemStates state, std::int64_t opponent) {
        auto& duel = Record(list, 41, ItemType::shuffle);
        duel.set_state(static_cast<std::int32_t>(state));
        duel.set_num3(opponent);
        NamedInt(duel, "StockedChips1", 12);
        NamedInt(duel, "Chip1", 3);
    };
    initialItems = [&](MsgItems::ItemList& list) { duelIn(list, BrisenKovald::Enums::ItemStates::ShuffleFSM_matching, 0); };
    StartGame();
    Varko::Shuffle::View::ShuffleScreen* screen = nullptr;
    // The predicate also sets the screen pointer; once the wait passes it is non-null, and the
    // rest of the test uses it unchecked.
    ASSERT_TRUE(RunUntil([&] {
        const auto& stack = Context().NavigationManager().ContentStack();
        if (stack.empty() || stack.back().contentObject.Get() == nullptr) return false;
        screen = stack.back().contentObject.Get()->GetComponent<Varko::Shuffle::View::ShuffleScreen>();
        return screen != nullptr && screen->PlayedState() == "Matching" && !Context().NavigationManager().NavigationGuard();
    })) << Dump();
    // A part counts as seen only if it is active, not fully transparent and open to interaction,
    // so a panel hidden through its canvas group alone is unseen. A path that finds nothing also
    // gives false, so the paths in the negative checks must match the screen's object names.
    const auto seen = [&](const char* path) {
        const Engine::GameObject* part = screen->GetGameObject().Find(path);
        return part != nullptr && part->ActiveInHierarchy() && Engine::CanvasGroup::EffectiveAlpha(*part) > 0.0F &&
               Engine::CanvasGroup::AllowsInteraction(*part);
    };
    ASSERT_TRUE(RunUntil([&] { return seen("Matching"); })) << Dump();
    EXPECT_FALSE(seen("Lobby"));
    EXPECT_FALSE(seen("Duel"));
    const Engine::GameObject* figure = screen->GetGameObject().Find("Character/Skeleton");
    ASSERT_NE(figure, nullptr) << "the character has a skeleton";
    EXPECT_TRUE(seen("Character/Skeleton"));
    const auto* character = figure->GetComponent<Engine::SkeletonAnimation>();
    ASSERT_NE(character, nullptr);
    // Track 0 has no current entry when nothing plays on it, hence the null check before the name
    // and loop are read.
    const auto idling = character->GetAnimationState()->GetCurrent(0);
    ASSERT_NE(idling, nullptr);
    EXPECT_EQ(idling->Animation().name, "idle");
    EXPECT_TRUE(idling->Loop());

    constexpr std::int64_t kOpponent = 2001;
    MsgItems::ItemList list;
    list.set_game_time(2000);
    list.set_system_time(1'700'000'000'000);
    // One message changes both the state and the opponent, from matching with 0 to gameRound with
    // 2001, and the screen already open has to follow it.
    duelIn(list, BrisenKovald::Enums::ItemStates::ShuffleFSM_gameRound, kOpponent);
    peer->Send(list);
    ASSERT_TRUE(RunUntil([&] { return seen("Duel"); })) << Dump();
    EXPECT_FALSE(seen("Matching"));
    const auto* user = screen->GetGameObject().Find("Duel/Enemy/Avatar")->GetComponent<Varko::Framework::Users::UserWidget>();
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(user->Format().has_value());
    EXPECT_EQ(user->Format()->UserId, kOpponent);
    // The id in the format shows only whom the widget was told to display; a repaint count above
    // zero shows that it was drawn, which may take further frames.
    EXPECT_TRUE(RunUntil([&] { return user->repaints > 0; })) << "the client paints the opponent";

    EXPECT_FALSE(seen("Duel/Chat/ButtonChat")) << "the chat is not enabled";
    EXPECT_FALSE(seen("Duel/Chat/Panel"));
    // The click is made directly on a slot inside the unseen panel and must be refused, so hiding
    // the chat also has to stop its input.
    EXPECT_FALSE(screen->GetGameObject().Find("Duel/Chat/Panel/Slot0")->GetComponent<Engine::Button>()->Click());
}

}  // namespace
}  // namespace VarkoTest
