// The jackpot's views in the composed client: the map's HUD carries the jackpot bar, its tap opens
// the information window, a card's spin opens the roulette, and a jackpot played before reopens
// when play begins.

#include "tests/game/GameTestFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/config.pb.h"
#include "hud/navigation/NavigationManager.h"
#include "engine/scene/SceneManager.h"
#include "slot/jackpot/views/JackpotBarRoulette.h"
#include "slot/jackpot/views/JackpotInfoPopup.h"
#include "slot/jackpot/views/JackpotMinigame.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
constexpr std::int32_t kActive = 7;

class JackpotWiringTest : public GameTest {
protected:
    void StartWithJackpot(std::int32_t rolls) {
        descriptors = Descriptors({{ItemType::coins, ItemClass::coins},
                                   TypeDescriptor(ItemType::jackpotB1, ItemClass::jackpot)
                                       .Flag("active", true, kActive)
                                       .Flag("active", false)
                                       .Text("visualStyle", "gold")
                                       .Number("sortIndex", 1)});
        initialItems = [=](com::brisenkovald::core::protocol::MsgItems::ItemList& list) {
            Record(list, 2, ItemType::coins).set_num3(7);
            auto& jackpot = Record(list, 14, ItemType::jackpotB1);
            jackpot.set_num1(140);
            jackpot.set_num2(1);
            jackpot.set_state(kActive);
            NamedLong(jackpot, "timeTo", 3'600'000);
            NamedLong(jackpot, "duration", 7'200'000);
            NamedInt(jackpot, "rolls", rolls);
            NamedInt(jackpot, "rollsMax", 3);
        };
        StartGame();
        ASSERT_TRUE(RunUntil([&] { return Logged("Gameplay loop started"); })) << Dump();
        com::brisenkovald::game::protocol::MsgConfig::SharedConfig shared;
        shared.add_locations("Harbour");
        auto* chain = shared.add_jackpot();
        chain->set_type_id(static_cast<std::int32_t>(ItemType::jackpotB1));
        for (const std::int32_t limit : {0, 100, 250}) {
            auto* stage = chain->add_roulette();
            stage->set_limit(limit);
            auto* sector = stage->add_sector()->mutable_item();
            sector->set_packed_type(static_cast<std::int32_t>(ItemType::energy));
            sector->set_num(10);
        }
        peer->Send(shared);
        Frame();
        Frame();
    }
    [[nodiscard]] Engine::GameObject* OnTop(const char* path) const {
        const auto& stack = Context().NavigationManager().ContentStack();
        Engine::GameObject* top = stack.empty() ? nullptr : stack.back().contentObject.Get();
        return top != nullptr ? top->Find(path) : nullptr;
    }
    template <typename T>
    [[nodiscard]] static T* Find() {
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            if (auto* found = root->GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }
};

TEST_F(JackpotWiringTest, TheHudsBarShowsTheJackpotAndItsTapLeadsToTheRoulette) {
    StartWithJackpot(0);
    Engine::GameObject* bar = OnTop("HUD/JackpotBar");
    ASSERT_NE(bar, nullptr) << Dump();
    EXPECT_NE(Engine::GameObject::FindWithTag("Varko/UI/JackpotBar"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return bar->GetComponentInChildren<Varko::Jackpot::JackpotBarRoulette>()->CurrentCount() == 140.0; }));
    EXPECT_EQ(Find<Varko::Jackpot::JackpotMinigame>(), nullptr) << "not played before: nothing reopens";

    ASSERT_TRUE(bar->Find("ButtonJackpot")->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([&] { return Find<Varko::Jackpot::JackpotInfoPopup>() != nullptr; })) << Dump();
    auto* window = Find<Varko::Jackpot::JackpotInfoPopup>();
    Frame();
    ASSERT_TRUE(window->GetGameObject().Find("Cards/Card0/ButtonSpin")->GetComponent<Engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([&] { return Find<Varko::Jackpot::JackpotMinigame>() != nullptr; })) << Dump();
    EXPECT_TRUE(Logged("[PopUpFactory] [ShowJackpot]"));
}

TEST_F(JackpotWiringTest, AJackpotPlayedBeforeReopensWhenPlayBegins) {
    StartWithJackpot(1);
    ASSERT_TRUE(RunUntil([&] { return Find<Varko::Jackpot::JackpotMinigame>() != nullptr; })) << Dump();
    EXPECT_TRUE(Logged("[JackpotMinigame] START"));
}

}  // namespace
}  // namespace VarkoTest
