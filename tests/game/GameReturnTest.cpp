// A screen left and restored shows what it showed before: the composed client walks away from
// the map (to the slot screen) and back, and what the player sees and can press on the map and
// its HUD must be the same after as before, a running bonus's booster among it.

#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/config.pb.h"
#include "hud/navigation/NavigationManager.h"
#include "peers/items/StateFlags.h"
#include "tests/game/GameTestFixture.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;

/// For every object of the tree that a player meets as a part (one with a button or a canvas
/// group): whether it is active, seen and pressable.
void Snapshot(const Engine::GameObject& object, const std::string& path, std::map<std::string, std::string>& into) {
    const std::string here = path.empty() ? object.Name() : path + "/" + object.Name();
    if (object.GetComponent<Engine::Button>() != nullptr || object.GetComponent<Engine::CanvasGroup>() != nullptr) {
        const bool active = object.ActiveInHierarchy();
        const bool seen = active && Engine::CanvasGroup::EffectiveAlpha(object) > 0.001F;
        const bool pressable = active && Engine::CanvasGroup::AllowsInteraction(object) && Engine::CanvasGroup::AllowsRaycasts(object);
        into[here] = std::string(active ? "active" : "inactive") + (seen ? " seen" : "") + (pressable ? " pressable" : "");
    }
    for (const Engine::GameObject* child : object.Children()) Snapshot(*child, here, into);
}

class GameReturnTest : public GameTest {
protected:
    void StartToTheMap() {
        TypeDescriptor location(ItemType::fieldLocation, ItemClass::fieldLocation);
        BrisenKovald::Peers::StateFlags::Describe(location.desc);
        descriptors = Descriptors({location, {ItemType::coins, ItemClass::coins}, {static_cast<ItemType>(200), ItemClass::bonus}});
        initialItems = [](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
            Record(list, 1, ItemType::fieldLocation);
            Record(list, 2, ItemType::coins).set_num3(7);
            RunningCoinBonus(list, 7);
        };
        StartGame();
        ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
        com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
        shared.add_locations("Harbour");
        peer->Send(shared);
        Frames(10);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    bool Idle() {
        return RunUntil([&] { return !Context().NavigationManager().NavigationGuard(); });
    }
    Engine::GameObject* Top() const {
        const auto& stack = Context().NavigationManager().ContentStack();
        return stack.empty() ? nullptr : stack.back().contentObject.Get();
    }
    static std::string Differences(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after) {
        std::string report;
        for (const auto& [path, state] : before) {
            const auto it = after.find(path);
            const std::string now = it == after.end() ? "gone" : it->second;
            if (now != state) report += "\n  " + path + ": " + state + " -> " + now;
        }
        for (const auto& [path, state] : after) {
            if (before.count(path) == 0) report += "\n  " + path + ": new, " + state;
        }
        return report;
    }
};

TEST_F(GameReturnTest, TheMapAndItsHudShowTheSameAfterTheSlotScreenAndBack) {
    StartToTheMap();
    Engine::GameObject* map = Top();
    ASSERT_NE(map, nullptr) << Dump();
    Engine::GameObject* booster = OnTop("HUD/CoinsBooster");
    ASSERT_NE(booster, nullptr) << Dump();
    ASSERT_TRUE(booster->ActiveInHierarchy() && Engine::CanvasGroup::EffectiveAlpha(*booster) > 0.001F)
        << "the running bonus's booster shows before the walk";
    std::map<std::string, std::string> before;
    Snapshot(*map, "", before);

    for (int visit = 1; visit <= 2; ++visit) {
        auto* slot = OnTop<Engine::Button>("ButtonBandit");
        ASSERT_NE(slot, nullptr) << Dump();
        ASSERT_TRUE(slot->Click());
        ASSERT_TRUE(Idle()) << Dump();
        ASSERT_NE(Top(), map) << "the slot screen is on top";
        Frames(5);
        auto* back = OnTop<Engine::Button>("ButtonBack");
        ASSERT_NE(back, nullptr) << Dump();
        ASSERT_TRUE(back->Click());
        ASSERT_TRUE(Idle()) << Dump();
        Frames(10);
        ASSERT_EQ(Top(), map);
        std::map<std::string, std::string> after;
        Snapshot(*map, "", after);
        EXPECT_EQ(Differences(before, after), "") << "visit " << visit << ": what the map shows changed";
    }
}

}  // namespace
}  // namespace VarkoTest
