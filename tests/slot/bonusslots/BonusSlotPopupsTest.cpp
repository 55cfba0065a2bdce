#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/text/TextFormatEntity.h"
#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "engine/Player.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "popups/context/GameLinks.h"
#include "popups/factory/PopUpFactory.h"
#include "slot/bonuses/BonusHolder.h"
#include "slot/bonusslots/BonusSlotLinks.h"
#include "slot/bonusslots/BonusSlotPopups.h"
#include "slot/bonusslots/IBonusSlotReels.h"
#include "slot/bonusslots/NewBanditTokenAnimation.h"
#include "tests/slot/machine/BanditFixture.h"

namespace VarkoTest {
namespace {

using Varko::Bandit::BonusSlotPopups;

struct PopUpContext final : Varko::Framework::IViewContext {
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return counters; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    Varko::Core::Counters* counters = nullptr;
};

/// A slot screen that records the drops.
struct FakeReels final : Engine::Component, Varko::Bandit::IBonusSlotReels {
    ENGINE_CLONEABLE(FakeReels)
    [[nodiscard]] std::vector<Engine::Vector3> GetDrumsPositions() const override { return {{-200, 0, 0}, {0, 0, 0}, {200, 0, 0}}; }
    void AnimateDrumsToEmpty(BrisenKovald::Enums::BanditSlot symbol, const Engine::SpritePtr&, int reel, float) override {
        drops.push_back({symbol, reel});
    }
    std::vector<std::pair<BrisenKovald::Enums::BanditSlot, int>> drops;
};

class BonusSlotPopupsTest : public BanditTest {
protected:
    BonusSlotPopupsTest() {
        context.counters = &counters;
        Varko::Framework::GameBehaviour::SetContext(&context);
        Varko::Core::GameLinks::playSfx = [](const std::string&) {};
        BonusSlotPopups::RegisterTemplates();
        Varko::Bandit::BonusSlotLinks::Current() = {&holder, bandit.get(), nullptr};
        Start({TypeDescriptor(ItemType::bandit, ItemClass::bandit).Text("barrel", "Coin,Diamond,Cards,ToolCollectRestart,VarkoBoxStd,AttackX3"),
               TypeDescriptor(ItemType::bonusBanditAddDiamonds, ItemClass::bonus),
               TypeDescriptor(ItemType::bonusBanditAddCards, ItemClass::bonus),
               TypeDescriptor(ItemType::bonusBanditAddToolCollectRestart, ItemClass::bonus),
               TypeDescriptor(ItemType::bonusBanditAddVarkoBox, ItemClass::bonus),
               TypeDescriptor(ItemType::bonusBanditMultiAttack, ItemClass::bonus)});
        SendSlot(kMain);
    }
    ~BonusSlotPopupsTest() override {
        Varko::Bandit::BonusSlotLinks::Current() = {};
        Varko::Core::GameLinks::Reset();
        Varko::Framework::GameBehaviour::SetContext(nullptr);
        Engine::SceneManager::ClearScenes();
    }

    void SendBonus(std::int32_t id, ItemType type, BrisenKovald::Enums::BonusType bonus, bool isNew,
                   std::int64_t durationMs = 1'859'000, std::int32_t factor = 1000) {
        Send([&](ItemList& list) {
            auto& record = Record(list, id, type);
            record.set_num1(static_cast<std::int32_t>(bonus));
            record.set_num2(factor);
            record.set_bit(isNew);
            NamedLong(record, "timeTo", client.TimeContext().GameTime() + durationMs);
            NamedLong(record, "duration", durationMs);
        });
    }
    void FourNewSymbols() {
        using BrisenKovald::Enums::BonusType;
        SendBonus(60, ItemType::bonusBanditAddDiamonds, BonusType::BanditAddDiamonds, true);
        SendBonus(61, ItemType::bonusBanditAddCards, BonusType::BanditAddCards, true);
        SendBonus(62, ItemType::bonusBanditAddToolCollectRestart, BonusType::BanditAddToolCollectRestart, true);
        SendBonus(63, ItemType::bonusBanditMultiAttack, BonusType::BanditMultiAttacks, true, 600'000, 2000);
    }
    /// Engine frames on the same clock as the link.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.02) {
            clock->Advance(0.02);
            enginePlayer.RunFrame();
        }
    }

    Engine::Player enginePlayer{clock};
    PopUpContext context;
    Varko::Bonuses::BonusHolder holder{client, timers};
};

TEST_F(BonusSlotPopupsTest, NewSymbolsAreMarkedReadAndThreeFallOntoTheReels) {
    FourNewSymbols();
    Engine::GameObject* screen = Engine::GameObject::Create("Screen");
    screen->SetTag(Varko::Bandit::IBonusSlotReels::TAG);
    auto* reels = screen->AddComponent<FakeReels>();
    Engine::GameObject* window =
        Engine::Templates::Instantiate(Varko::Core::PopUpFactory::BundleTemplatePath(BonusSlotPopups::BONUS_SLOT));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(counters.GetValue(Varko::Core::CounterID::NumImportantAnimations), 1);
    Run(1.6);
    auto* popup = window->GetComponent<Varko::Bandit::BonusSlotPopup>();
    ASSERT_EQ(popup->BonusTypes().size(), 3U);
    DeliverActions();
    std::size_t marked = 0;
    for (const auto& action : SentActions()) marked += action.choice == static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::MarkRead) ? 1 : 0;
    EXPECT_EQ(marked, 4U) << "all four are marked read";
    std::vector<float> xs;
    for (const auto& token : popup->Items()) xs.push_back(token.Get()->GetGameObject().GetTransform().localPosition.x);
    EXPECT_EQ(xs, (std::vector<float>{-65, 0, 65}));
    auto* time = window->Find("Time")->GetComponent<Varko::Framework::TextFormatEntity>();
    std::int64_t minutes = -1;
    for (const auto& item : time->GetFormatItems()) {
        if (item.id == "minutes") minutes = item.numval1;
    }
    EXPECT_EQ(minutes, 30) << "30 min 59 s shows 30";
    EXPECT_EQ(counters.GetValue(Varko::Core::CounterID::NumImportantAnimations), 1) << "held while the pop-up lives";
    Run(3.0);
    ASSERT_EQ(reels->drops.size(), 3U);
    EXPECT_EQ(reels->drops[0], (std::pair{BrisenKovald::Enums::BanditSlot::Diamond, 0}));
    EXPECT_EQ(reels->drops[2], (std::pair{BrisenKovald::Enums::BanditSlot::ToolCollectRestart, 2}));
    EXPECT_EQ(counters.GetValue(Varko::Core::CounterID::NumImportantAnimations), 0) << "released when the window goes";
}

TEST_F(BonusSlotPopupsTest, TheInformationListScalesAtSevenAndStopsAtNine) {
    using BrisenKovald::Enums::BonusType;
    for (int i = 0; i < 10; ++i) SendBonus(70 + i, ItemType::bonusBanditAddDiamonds, BonusType::BanditAddDiamonds, false);
    Engine::GameObject* window = Engine::Templates::Instantiate(Varko::Core::PopUpFactory::BundleTemplatePath(BonusSlotPopups::INFO));
    Run(0.1);
    auto* info = window->GetComponent<Varko::Bandit::BonusSlotInfoPopup>();
    EXPECT_EQ(info->EntryCount(), 9);
    EXPECT_FLOAT_EQ(info->container.Get()->GetTransform().localScale.x, 0.85F);
}

TEST_F(BonusSlotPopupsTest, AMultiAttackRowFollowsItsFactor) {
    using BrisenKovald::Enums::BonusType;
    SendBonus(80, ItemType::bonusBanditMultiAttack, BonusType::BanditMultiAttacks, false, 600'000, 2000);
    Engine::GameObject* window = Engine::Templates::Instantiate(Varko::Core::PopUpFactory::BundleTemplatePath(BonusSlotPopups::INFO));
    auto* info = window->GetComponent<Varko::Bandit::BonusSlotInfoPopup>();
    Varko::Bonuses::BonusAspectBase* bonus = nullptr;
    ASSERT_TRUE(holder.TryGetOneBonus(BonusType::BanditMultiAttacks, bonus));
    Varko::Bandit::BanditBonusSlotInfo row;
    ASSERT_TRUE(info->TryGetBonusSlotInfOrNull(*dynamic_cast<Varko::Bonuses::BonusSimpleAspect*>(bonus), row));
    EXPECT_EQ(row.type, BrisenKovald::Enums::BanditSlot::AttackX3);
}

}  // namespace
}  // namespace VarkoTest
