/*
 * Plays the extra-symbol pop-ups through from bonus records to windows, reel drops and notices.
 * The fixture publishes its holder, factory and queue through global links, which the windows use,
 * and advances link and engine on one clock. Some tests instantiate a window directly from its
 * template; others go through the factory or the action queue, where counters of open pop-ups
 * decide when it may show. The links must be set before a window is made and cleared before the
 * fixture's members are destroyed.
 */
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
#include "slot/bonusslots/ExtraSlotPopupQueue.h"
#include "slot/bonusslots/IBonusSlotReels.h"
#include "slot/bonusslots/NewBanditTokenAnimation.h"
#include "core/actions/ActionQueue.h"
#include "tests/popups/FactoryFixture.h"
#include "tests/slot/machine/BanditFixture.h"

namespace VarkoTest {
namespace {

using Varko::Bandit::BonusSlotPopups;

// Offers the counters and answers null for the other services, so the views under test run without
// focus, channels or prices. The pointer is filled in by the fixture and not owned.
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
    // Keeps the symbol and reel of a drop and ignores the sprite and the float. Nothing is
    // animated, so a test sees which drops were asked for and in what order, through the indexes
    // of the list.
    void AnimateDrumsToEmpty(BrisenKovald::Enums::BanditSlot symbol, const Engine::SpritePtr&, int reel, float) override {
        drops.push_back({symbol, reel});
    }
    std::vector<std::pair<BrisenKovald::Enums::BanditSlot, int>> drops;
};

class BonusSlotPopupsTest : public BanditTest {
protected:
    BonusSlotPopupsTest() {
        // The context, the silent sound hook and the templates have to be in place before a window
        // is instantiated. Templates are registered first and their paths then shipped to the
        // bundles that the factory is built on.
        context.counters = &counters;
        Varko::Framework::GameBehaviour::SetContext(&context);
        Varko::Core::GameLinks::playSfx = [](const std::string&) {};
        BonusSlotPopups::RegisterTemplates();
        bundles.Ship(BonusSlotPopups::TemplatePaths());
        Varko::Bandit::BonusSlotLinks::Current() = {&holder, bandit.get(), &factory, &queue};
        // The bandit's "barrel" text lists the symbols on its strip; AttackX3 is among them, which
        // the triple attack tests rely on. The remaining descriptors let the client accept one
        // bonus item type per extra symbol and one for the multi attack.
        Start({TypeDescriptor(ItemType::bandit, ItemClass::bandit).Text("barrel", "Coin,Diamond,Cards,ToolCollectRestart,VarkoBoxStd,AttackX3"),
               TypeDescriptor(ItemType::bonusBanditAddDiamonds, ItemClass::bonus),
               TypeDescriptor(ItemType::bonusBanditAddCards, ItemClass::bonus),
               TypeDescriptor(ItemType::bonusBanditAddToolCollectRestart, ItemClass::bonus),
               TypeDescriptor(ItemType::bonusBanditAddVarkoBox, ItemClass::bonus),
               TypeDescriptor(ItemType::bonusBanditMultiAttack, ItemClass::bonus)});
        SendSlot(kMain);
    }
    ~BonusSlotPopupsTest() override {
        // The global links hold addresses of this fixture's members, so they are reset here in the
        // destructor body, which runs before those members are destroyed. The scenes are cleared
        // in the same body, while the holder, queue and factory still exist.
        Varko::Bandit::BonusSlotLinks::Current() = {};
        Varko::Core::GameLinks::Reset();
        Varko::Framework::GameBehaviour::SetContext(nullptr);
        Engine::SceneManager::ClearScenes();
    }

    // One length serves as both the duration and the distance to the end, so the bonus has just
    // begun. The default of 1'859'000 ms is 30 min 59 s, chosen to show that the minutes are cut,
    // not rounded up.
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
    // One more than the window displays: three added symbols, then a multi attack with factor 2000
    // and a shorter time. The order matters, as the first three are expected on the reels from
    // left to right.
    void FourNewSymbols() {
        using BrisenKovald::Enums::BonusType;
        SendBonus(60, ItemType::bonusBanditAddDiamonds, BonusType::BanditAddDiamonds, true);
        SendBonus(61, ItemType::bonusBanditAddCards, BonusType::BanditAddCards, true);
        SendBonus(62, ItemType::bonusBanditAddToolCollectRestart, BonusType::BanditAddToolCollectRestart, true);
        SendBonus(63, ItemType::bonusBanditMultiAttack, BonusType::BanditMultiAttacks, true, 600'000, 2000);
    }
    template <typename T>
    T* Find() {
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            // A destroyed root stays in the list until the engine removes it, so a closed window
            // would still be found without this check. Windows needs the same test for its count.
            if (root->IsDestroyRequested()) continue;
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        }
        return nullptr;
    }
    /// Engine frames on the same clock as the link.
    void Run(double seconds) {
        // The clock moves before the frame that reads it. The sum of 0.02 steps is not exact in a
        // double, so a run may differ by one frame from the plain quotient; leave some slack when
        // choosing the seconds.
        for (double t = 0; t < seconds; t += 0.02) {
            clock->Advance(0.02);
            enginePlayer.RunFrame();
        }
    }

    /// The live windows of a template, by the template's name.
    std::size_t Windows(std::string_view name) {
        std::size_t found = 0;
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            // Matches part of the name, so a short name also counts longer ones:
            // "BonusSlotAttackPopup" counts a "BonusSlotAttackPopup3x" window too.
            found += !root->IsDestroyRequested() && root->Name().find(name) != std::string::npos ? 1 : 0;
        }
        return found;
    }

    Engine::Player enginePlayer{clock};
    PopUpContext context;
    Varko::Bonuses::BonusHolder holder{client, timers};
    TemplateBundles bundles;
    // The queue comes before the factory, which is built from it as well as from the bundles and
    // counters. Keep this order: it also makes the factory go first on destruction.
    Varko::Core::ActionQueue queue{counters};
    Varko::Core::PopUpFactory factory{bundles, [] { return std::make_shared<Varko::Core::GameConfig>(); }, queue, counters};
};

TEST_F(BonusSlotPopupsTest, NewSymbolsAreMarkedReadAndThreeFallOntoTheReels) {
    FourNewSymbols();
    // The tagged screen is created before the window so that the window has reels to drop its
    // tokens onto. Without such a screen it closes after showing them, as the triple attack test
    // shows.
    Engine::GameObject* screen = Engine::GameObject::Create("Screen");
    screen->SetTag(Varko::Bandit::IBonusSlotReels::TAG);
    auto* reels = screen->AddComponent<FakeReels>();
    Engine::GameObject* window =
        Engine::Templates::Instantiate(Varko::Core::PopUpFactory::BundleTemplatePath(BonusSlotPopups::BONUS_SLOT));
    ASSERT_NE(window, nullptr);
    // Checked before a frame has run: creating the window is enough to raise the counter. It stays
    // at 1 through the token display and returns to 0 once the drops are done and the window is
    // gone.
    EXPECT_EQ(counters.GetValue(Varko::Core::CounterID::NumImportantAnimations), 1);
    Run(1.6);
    auto* popup = window->GetComponent<Varko::Bandit::BonusSlotPopup>();
    ASSERT_EQ(popup->BonusTypes().size(), 3U);
    DeliverActions();
    std::size_t marked = 0;
    // The window shows three symbols but must report four bonuses as read; otherwise the fourth
    // would still count as new.
    for (const auto& action : SentActions()) marked += action.choice == static_cast<std::int32_t>(BrisenKovald::Enums::ActionChoice::MarkRead) ? 1 : 0;
    EXPECT_EQ(marked, 4U) << "all four are marked read";
    std::vector<float> xs;
    for (const auto& token : popup->Items()) xs.push_back(token.Get()->GetGameObject().GetTransform().localPosition.x);
    // Three tokens stand 65 apart and centred on zero.
    EXPECT_EQ(xs, (std::vector<float>{-65, 0, 65}));
    auto* time = window->Find("Time")->GetComponent<Varko::Framework::TextFormatEntity>();
    // Starts at -1, so an absent "minutes" item fails the check with a value that real minutes
    // can't give. The 30 comes from the three symbols with the default length; the multi attack
    // has just 10 minutes.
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

TEST_F(BonusSlotPopupsTest, ANewTripleAttackOpensTheTripleNoticeWhenTheWindowGoes) {
    using BrisenKovald::Enums::BonusType;
    // Factor 2000 is what selects the triple attack, seen first as the AttackX3 symbol and later
    // as the notice that opens.
    SendBonus(63, ItemType::bonusBanditMultiAttack, BonusType::BanditMultiAttacks, true, 600'000, 2000);
    BonusSlotPopups::ShowBonusSlotPopup(factory);
    Run(0.1);
    auto* popup = Find<Varko::Bandit::BonusSlotPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->BonusTypes().size(), 1U);
    EXPECT_EQ(popup->BonusTypes()[0].type, BrisenKovald::Enums::BanditSlot::AttackX3) << "the symbol on the strip";
    Run(5.0);  // no slot screen: the window closes after the tokens showed
    EXPECT_EQ(Find<Varko::Bandit::BonusSlotPopup>(), nullptr);
    // Read the two counts together. The shorter name matches the triple notice as well, so a count
    // of 1 for both means a plain notice did not open beside it.
    EXPECT_EQ(Windows("BonusSlotAttackPopup3x"), 1U);
    EXPECT_EQ(Windows("BonusSlotAttackPopup"), 1U) << "only the triple notice";
}

TEST_F(BonusSlotPopupsTest, ANewExtraSymbolQueuesOnePopUpAtTheLowestPriority) {
    using BrisenKovald::Enums::BonusType;
    Varko::Bandit::ExtraSlotPopupQueue extra(holder, queue, factory, BonusSlotPopups::DefaultRows());
    int stops = 0;
    extra.onQueued = [&] { ++stops; };
    // Starts with a type that the call is not expected to leave, so the next check proves that a
    // negative answer overwrites the argument with Premium.
    BonusType found = BonusType::BanditAddCards;
    EXPECT_FALSE(extra.HasNewExtraSlot(found));
    EXPECT_EQ(found, BonusType::Premium);
    SendBonus(60, ItemType::bonusBanditAddDiamonds, BonusType::BanditAddDiamonds, false);
    extra.OnBanditBonusSlotChanged(BonusType::BanditAddDiamonds);
    EXPECT_EQ(queue.Count(), 0U) << "an announced bonus queues nothing";
    SendBonus(61, ItemType::bonusBanditAddCards, BonusType::BanditAddCards, true);
    SendBonus(62, ItemType::bonusBanditAddToolCollectRestart, BonusType::BanditAddToolCollectRestart, true);
    ASSERT_TRUE(extra.HasNewExtraSlot(found));
    EXPECT_EQ(found, BonusType::BanditAddCards) << "the first listed row";
    // Two new bonuses and two triggers must give one entry and one onQueued call: while a pop-up
    // is awaited, a further change adds nothing.
    extra.CheckOnEnter();
    extra.OnBanditBonusSlotChanged(BonusType::BanditAddToolCollectRestart);
    EXPECT_EQ(queue.Count(), 1U);
    EXPECT_EQ(stops, 1);
    // An open pop-up is simulated by its counter. The first Bump must leave the entry waiting, the
    // second, after the counter is back to 0, opens the window and ends the wait, so a later
    // symbol can queue.
    counters.Increment(Varko::Core::CounterID::NumActivePopUps, 1);
    queue.Bump();
    EXPECT_EQ(Windows("BonusSlotPopup"), 0U) << "waits for the pop-ups to close";
    counters.Decrement(Varko::Core::CounterID::NumActivePopUps, 1);
    queue.Bump();
    EXPECT_EQ(Windows("BonusSlotPopup"), 1U);
    EXPECT_FALSE(extra.ExtraSlotPopupAwait());
}

TEST_F(BonusSlotPopupsTest, AQueuedPopUpWhoseBonusEndedShowsNothingAndBlocksNothing) {
    using BrisenKovald::Enums::BonusType;
    Varko::Bandit::ExtraSlotPopupQueue extra(holder, queue, factory, BonusSlotPopups::DefaultRows());
    SendBonus(61, ItemType::bonusBanditAddCards, BonusType::BanditAddCards, true);
    extra.OnBanditBonusSlotChanged(BonusType::BanditAddCards);
    // The bonus ends between queueing and running. The queued entry must then finish without a
    // window and clear the awaiting flag; the count of 1 at the end is the new entry alone, which
    // shows that the stale one has left the queue.
    Send([](ItemList& list) { list.add_deleted(61); });
    queue.Bump();
    EXPECT_EQ(Windows("BonusSlotPopup"), 0U);
    EXPECT_FALSE(extra.ExtraSlotPopupAwait()) << "the next new symbol may queue again";
    SendBonus(62, ItemType::bonusBanditAddCards, BonusType::BanditAddCards, true);
    extra.OnBanditBonusSlotChanged(BonusType::BanditAddCards);
    EXPECT_EQ(queue.Count(), 1U);
}

TEST_F(BonusSlotPopupsTest, TheInformationListScalesAtSevenAndStopsAtNine) {
    using BrisenKovald::Enums::BonusType;
    // Ten bonuses, one above the limit, under separate ids 70 to 79 but of the same type: the list
    // counts bonuses, not distinct symbols. Nine entries are kept, and the container is scaled to
    // 0.85.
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
    // The row is asked for directly from the aspect, so no frame has to run first. Factor 2000
    // must turn the multi attack into the AttackX3 symbol, the same choice as in the pop-up for
    // new symbols.
    ASSERT_TRUE(info->TryGetBonusSlotInfOrNull(*dynamic_cast<Varko::Bonuses::BonusSimpleAspect*>(bonus), row));
    EXPECT_EQ(row.type, BrisenKovald::Enums::BanditSlot::AttackX3);
}

}  // namespace
}  // namespace VarkoTest
