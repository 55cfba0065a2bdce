/*
 * Drives the slot's win effects frame by frame and checks what they show, which sounds they play
 * and what they ask of the counters. An effect is made from a registered template, receives its
 * win through Init and is then started by its own clip or by an animation message, such as
 * "ItemAppeared", sent from the test. Results are read back from the recorded counter requests and
 * sound ids, and from fake bars that the effects find on the scene by tag, so a bar has to be
 * tagged before Init. The hooks behind these records are global and are taken down with the
 * fixture. Time is simulated in small steps, so checks of a moment allow a margin of a few frames.
 * The flight arithmetic is also tested on its own, without a scene.
 */
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "assets/animation/AnimatorExtensions.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RichTextLabel.h"
#include "popups/context/GameLinks.h"
#include "server/items/ItemUnit.h"
#include "slot/effects/BanditActionFx.h"
#include "slot/effects/BanditCollectFx.h"
#include "slot/effects/BanditWinFX.h"
#include "slot/effects/BanditWinTokens.h"
#include "core/features/IChallengeTokenCounter.h"
#include "slot/effects/CoinsWinFxController.h"
#include "slot/effects/EffectLinks.h"
#include "slot/effects/EnergyEffectController.h"
#include "slot/effects/PersonalEventFX.h"
#include "slot/effects/PersonalEventFX2.h"
#include "slot/effects/ShieldFX_Controller.h"
#include "slot/effects/WinEffectTemplates.h"
#include "core/features/BanditWinInfo.h"
#include "widgets/counters/ViewTicker.h"
#include "widgets/effects/FlyRules.h"
#include "widgets/effects/IShieldIcons.h"
#include "tests/widgets/WidgetTestFixture.h"
#include "tests/support/assets/GroupShown.h"
#include "slot/effects/BanditRaidAvatarFx.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::BanditSlot;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Server::ItemUnit;
using Varko::Bandit::BanditWinInfo;
using Varko::FX::WinEffectTemplates;

// One raising of the counter event as the fixture saw it. `seconds` is how long the counter is
// asked to run, while `at` is the simulated time at which the request came, so a test can check
// the length of a count and its start separately.
struct CounterRequest {
    ItemType type;
    std::int64_t delta;
    float seconds;
    float at;
};

/// A shields bar whose icons stand 10 apart on x.
struct ShieldIcons final : Engine::Component, Varko::Effects::IShieldIcons {
    ENGINE_CLONEABLE(ShieldIcons)
    [[nodiscard]] Engine::Vector3 GetGlobalPos(int index) const override { return {10.0F * static_cast<float>(index), 0, 0}; }
    [[nodiscard]] int PaintedShields() const override { return painted; }
    // Icons lit before the win arrives. The shield test sets this to 1 for each case, so its wins
    // never start from an empty row.
    int painted = 0;
};

/// An event bar that records its counts.
struct EventBar final : Varko::Bandit::ViewTicker {
    ENGINE_CLONEABLE(EventBar)
    void AnimateCount(std::int64_t count, float animTime) override {
        // Recorded before the call goes on to the base ticker, so the arguments are kept exactly
        // as the effect passed them, a time of zero included, and the real count still runs.
        counts.emplace_back(count, animTime);
        ViewTicker::AnimateCount(count, animTime);
    }
    std::vector<std::pair<std::int64_t, float>> counts;
};

/// A challenge header that records what it was asked to count.
struct TokenHeader final : Engine::Component, Varko::Features::IChallengeTokenCounter {
    ENGINE_CLONEABLE(TokenHeader)
    void AddCountAnimated(std::int32_t tokensToAdd, float animTime) override { counts.emplace_back(tokensToAdd, animTime); }
    // Each call stays an entry of its own rather than being added to a sum, so a header that is
    // asked twice for the same tokens fails the size check.
    std::vector<std::pair<std::int32_t, float>> counts;
};

class WinEffectsTest : public WidgetTest {
protected:
    // Registration comes first because Make looks templates up by path. Both hooks capture `this`
    // and write into the members below, so they must not outlive the fixture.
    WinEffectsTest() {
        WinEffectTemplates::RegisterAll();
        Varko::Core::GameLinks::playSfx = [this](const std::string& id) { sounds.push_back(id); };
        counterId = effects.evSetCounter().Subscribe([this](ItemType type, std::int64_t delta, float seconds) {
            requests.push_back({type, delta, seconds, Now()});
        });
    }
    // Undoes what would outlive this object: two hooks that point at it, the effect links, in
    // which a test may have put its own lambda, and the objects still in the scenes, which a later
    // test could otherwise find by tag or among the root objects.
    ~WinEffectsTest() override {
        effects.evSetCounter().Unsubscribe(counterId);
        Varko::Core::GameLinks::Reset();
        Varko::FX::EffectLinks::Current() = {};
        Engine::SceneManager::ClearScenes();
    }

    // Reads the clock that the steps move, so the difference of two readings is simulated time and
    // does not depend on how fast the test runs. Run rounds to whole frames: 0.35 s becomes 35
    // steps.
    [[nodiscard]] float Now() const { return static_cast<float>(clock->MonotonicSeconds()); }
    /// Frames of 10 ms.
    void Run(double seconds) { Step(0.01, static_cast<int>(seconds / 0.01 + 0.5)); }
    // Puts a tagged object on the scene as the target of a flight. It carries no bar component; a
    // test that needs one adds it to the returned object. The position is off the origin, so a
    // flight from there covers a real distance.
    Engine::GameObject* Bar(const char* tag) {
        Engine::GameObject* bar = Engine::GameObject::Create(tag);
        bar->SetTag(tag);
        bar->GetTransform().localPosition = {100, 200, 0};
        return bar;
    }
    // Creates the template at `path` and hands its object back through `root`, since most checks
    // look at the children as well as the component. T must sit on the root itself: the result of
    // GetComponent is dereferenced without a check.
    template <typename T>
    T& Make(const char* path, Engine::GameObject*& root) {
        root = Engine::Templates::Instantiate(path);
        return *root->GetComponent<T>();
    }
    // Counts direct children only, by a part of the name, so copies whose names carry something
    // extra still match. Children already asked to go are left out, because they stay in the list
    // until the destruction is carried out.
    static std::size_t Named(const Engine::GameObject& parent, std::string_view name) {
        return static_cast<std::size_t>(std::count_if(parent.Children().begin(), parent.Children().end(), [name](const Engine::GameObject* child) {
            return child->Name().find(name) != std::string::npos && !child->IsDestroyRequested();
        }));
    }
    [[nodiscard]] std::size_t Sounds(const std::string& id) const { return static_cast<std::size_t>(std::count(sounds.begin(), sounds.end(), id)); }
    // Compares the whole message, so a trailing space matters, as in "No sprite in dictionary for
    // Coin ".
    [[nodiscard]] bool Logged(const std::string& text) const {
        return std::any_of(log.entries.begin(), log.entries.end(), [&](const auto& entry) { return entry.message == text; });
    }
    // Builds a win in which everything was added: the added and the full amount are equal. Tests
    // of a partial win overwrite `fullNum` or pass the smaller amount as `count`.
    static BanditWinInfo Win(ItemType type, std::int64_t count, std::int32_t bet = 1) {
        BanditWinInfo info;
        info.addedNum = ItemUnit::FromCount(type, std::nullopt, count);
        info.fullNum = info.addedNum;
        info.bet = bet;
        return info;
    }

    std::vector<std::string> sounds;
    // Tests that run several cases clear this at the start of each one, because they go on to
    // expect exactly one request or to add up the deltas.
    std::vector<CounterRequest> requests;
    Engine::SubscriptionId counterId = 0;
};

// Gold ----------------------------------------------------------------------------------------------------

// A clone takes every field the template set: the authored fields are copied whole, and the one
// that points into the copied tree points at the copy's part.
TEST_F(WinEffectsTest, AClonedWinEffectCarriesEveryAuthoredField) {
    Engine::GameObject* root = Engine::GameObject::Create("GoldBars");
    auto* effect = root->AddComponent<Varko::FX::BanditWinFX>();
    // The piece has to be a child of the effect's object. Only a reference into the copied tree
    // can be turned to the matching part of the copy.
    Engine::GameObject* piece = Engine::GameObject::Create("Piece", root);
    Varko::FX::BanditWinFXAuthored authored;
    authored.textIdToWriteInScore = "ui.win";
    authored.oneUnitTemplate = "Unit";
    authored.dotsSplashEffectTemplate = "Dots";
    authored.flyObject = Engine::Ref<Engine::GameObject>(piece);
    authored.jackpotCountSplashTemplate = "Count";
    authored.flyDuration = 1.5F;
    authored.flyDurationLastPiece = 2.5F;
    authored.maxCount = 4;
    authored.finDelay = 0.7F;
    authored.minTimeBetweenSplashes = 0.6F;
    authored.minTimeBetweenSounds = 0.55F;
    authored.scaleTo = 0.9F;
    authored.maxAnimTime = 3;
    authored.minFreq = 0.15F;
    authored.maxFreq = 0.45F;
    // The cast assigns just the authored base part, leaving the rest of the component as
    // AddComponent made it.
    static_cast<Varko::FX::BanditWinFXAuthored&>(*effect) = authored;

    Engine::GameObject* copy = Engine::Object::Instantiate(*root);
    const auto& copied = static_cast<const Varko::FX::BanditWinFXAuthored&>(*copy->GetComponent<Varko::FX::BanditWinFX>());
    // Everything is expected unchanged but the one reference, which is looked up by name in the
    // copy. A field that is added to the authored part but missed in cloning shows up here only if
    // it is also given a value above and takes part in the comparison.
    Varko::FX::BanditWinFXAuthored expected = authored;
    expected.flyObject = Engine::Ref<Engine::GameObject>(copy->Find("Piece"));
    // Without this stop a copy that lost its child could pass the comparison, null against null.
    ASSERT_NE(expected.flyObject.Get(), nullptr);
    EXPECT_TRUE(copied == expected);
    EXPECT_NE(copied.flyObject.Get(), piece) << "the copy's own piece";
}

TEST_F(WinEffectsTest, GoldBarsFlyTheirPiecesThenTheLastAndAskTheBarToCount) {
    // The template's rates: pieces 0.05-0.25 s apart spread over at most 1 s, each flying 0.3 s; the
    // bar counts from the first landing until the last piece has landed.
    struct Case {
        std::int64_t won;
        // One less than the win and never below zero, because the last piece is the template's own
        // FlyObject and not a copy. That is why a win of 1 and a win of 0 both expect no copies.
        std::size_t ordinary;
        bool countSplash;
        // One second divided by the number won, held between 0.05 and 0.25: 8 gives 0.125 and 5
        // gives 0.2, while 3 would give 0.33 and is cut to 0.25. With nothing won the longest
        // interval applies.
        float interval;
        // One interval for each ordinary piece plus a flight of 0.3 s: 8 won makes 7 × 0.125 + 0.3
        // = 1.175, and 1 won leaves just the 0.3. A win of zero does not follow this sum and
        // counts for 0.25 s.
        float countSeconds;
    };
    Engine::GameObject* bar = Bar("Varko/UI/JackpotBar");
    for (const Case c : {Case{3, 2, false, 0.25F, 0.8F}, Case{1, 0, false, 0.25F, 0.3F}, Case{0, 0, false, 0.25F, 0.25F},
                         Case{8, 7, true, 0.125F, 1.175F}, Case{5, 4, false, 0.2F, 1.1F}}) {
        requests.clear();
        Engine::GameObject* root = nullptr;
        auto& effect = Make<Varko::FX::BanditWinFX>(WinEffectTemplates::GOLD_BAR, root);
        effect.Init(Win(ItemType::goldbar, c.won), nullptr);
        const float interval = effect.FlyFrequency();
        EXPECT_FLOAT_EQ(interval, c.interval) << c.won;
        Step(0.01);
        const float start = Now();
        Engine::AnimationEvents::SendMessage(*root, "ItemAppeared");
        Run(0.01);
        EXPECT_EQ(Named(*root, "GoldBarPiece"), c.ordinary > 0 ? 1U : 0U) << c.won << ": the first piece at once";
        // Runs past the launch of the last ordinary piece. For 8 won this is 0.875 s and the
        // margin, by which time the first piece has long landed after its 0.3 s, yet all seven are
        // still counted below. Landed pieces therefore have to stay children of the effect.
        Run(interval * static_cast<float>(c.ordinary) + 0.05F);
        EXPECT_EQ(Named(*root, "GoldBarPiece"), c.ordinary) << c.won;
        if (c.ordinary > 0) {
            EXPECT_TRUE(GroupShown(root->Find("Bars"))) << c.won << ": the won bars until the last piece";
        }
        Run(effect.finDelay + effect.flyDurationLastPiece + 0.2F);
        EXPECT_TRUE(root->Find("FlyObject")->ActiveSelf()) << c.won << ": the last piece always flies";
        EXPECT_TRUE(GroupHidden(root->Find("Bars"))) << c.won << ": its flight hides the won bars";
        ASSERT_EQ(requests.size(), 1U) << c.won;
        EXPECT_EQ(requests[0].type, ItemType::goldbar);
        EXPECT_EQ(requests[0].delta, c.won);
        // The request comes one flight after the message whatever was won, even when no ordinary
        // piece flew. The tolerance is two frames.
        EXPECT_NEAR(requests[0].at - start, effect.flyDuration, 0.02);
        EXPECT_FLOAT_EQ(requests[0].seconds, c.countSeconds) << c.won;
        EXPECT_EQ(Named(*bar, "CountSplash"), c.countSplash ? 1U : 0U) << c.won << ": \"+N\" only above five pieces";
        if (c.countSplash) {
            // Sent once more by hand: the splash is already out, and a repeat must not add a
            // second.
            Engine::AnimationEvents::SendMessage(*root, "TryShowCounter");
            EXPECT_EQ(Named(*bar, "CountSplash"), 1U) << "once";
            // The splash is the child added to the bar last, which is why the label is looked for
            // under the back of the list.
            auto* label = bar->Children().back()->GetComponentInChildren<Engine::RichTextLabel>(true);
            EXPECT_EQ(label->Text(), "+8");
        }
        // The message has to complete the effect at once, while `effect` can still be read; the
        // object itself goes with a later step.
        Engine::AnimationEvents::SendMessage(*root, "DestroySelf");
        EXPECT_TRUE(effect.Completed());
        Step(0.01);
        // Walks a copy of the list, since destroying children may change the original. The bar is
        // shared by all cases, and a "+8" left from one would be counted in the next, which
        // expects none.
        for (Engine::GameObject* child : std::vector<Engine::GameObject*>(bar->Children())) Engine::Object::Destroy(child);
        Step(0.01);
    }
}

TEST_F(WinEffectsTest, GoldWithoutABarLogsAndStillCountsAndALowerWinPlaysNoEnd) {
    Engine::GameObject* root = nullptr;
    auto& effect = Make<Varko::FX::BanditWinFX>(WinEffectTemplates::GOLD_BAR, root);
    BanditWinInfo info = Win(ItemType::goldbar, 2);
    // Only 2 of the full 5 were added. The counter is asked for the added 2, and the difference
    // between the two amounts is what keeps the end sound silent.
    info.fullNum = ItemUnit::FromCount(ItemType::goldbar, std::nullopt, 5);
    effect.Init(info, nullptr);
    EXPECT_TRUE(Logged("[BanditWinFX] NO BAR ON SCENE"));
    EXPECT_EQ(effect.BarOrNull(), nullptr);
    // The two arrivals come 0.57 s apart.
    effect.minTimeBetweenSplashes = 0.7F;
    Run(1.0);
    EXPECT_EQ(Sounds("BanditWinGoldBar"), 1U);
    Engine::AnimationEvents::SendMessage(*root, "ItemAppeared");
    Run(1.5);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].delta, 2);
    EXPECT_EQ(Sounds("BanditJackpotFlyEnd"), 0U) << "added below full";
    EXPECT_EQ(Named(*root, "DotsSplash"), 1U) << "two arrivals within the throttle make one splash";
    // A second way to complete the effect, besides the "DestroySelf" used in the test above.
    Engine::AnimationEvents::SendMessage(*root, "OnAnimationComplete");
    EXPECT_TRUE(effect.Completed());
}

// Coins and the minigame symbols ------------------------------------------------------------------------

TEST_F(WinEffectsTest, TheCoinEffectSoundsByCombinationShowsTheChainAndCompletesOnItsWay) {
    struct Case {
        std::array<BanditSlot, 3> combination;
        // One sound for bags and one for coins, each naming its count, with bags first even where
        // a coin stands on the first reel. Other symbols add nothing, and three coins expect no
        // sound at all.
        std::vector<std::string> played;
    };
    for (const Case& c : {Case{{BanditSlot::Bag, BanditSlot::Coin, BanditSlot::Bag}, {"BanditWin2Bags", "BanditWin1Coins"}},
                          Case{{BanditSlot::Coin, BanditSlot::Coin, BanditSlot::Coin}, {}},
                          Case{{BanditSlot::Coin, BanditSlot::Bag, BanditSlot::Energy}, {"BanditWin1Bags", "BanditWin1Coins"}}}) {
        sounds.clear();
        Engine::GameObject* root = nullptr;
        auto& effect = Make<Varko::FX::Bandit::CoinsWinFxController>(WinEffectTemplates::COINS_C, root);
        BanditWinInfo info = Win(ItemType::coins, 5000);
        info.combination = c.combination;
        info.chainFactor = 1;
        info.chainIndex = -1;
        effect.Init(info, nullptr);
        // Becomes null when the object is destroyed. The raw `root` would go on pointing at freed
        // memory and could not tell.
        Engine::Ref<Engine::GameObject> alive(root);
        Step(0.01);
        EXPECT_EQ(sounds, c.played);
        EXPECT_EQ(Named(*root, "CoinsCombo"), 0U) << "no chain: no badge";
        // Completion comes with the delay, two frames of margin included, but the object stays
        // until its particles are done, so the two are checked one after the other.
        Run(effect.animDelay + 0.02);
        EXPECT_TRUE(effect.Completed());
        Run(1.0);
        EXPECT_EQ(alive.Get(), nullptr) << "gone with its particles";
        Step(0.01);
    }
    // A chain of factor 3 at its first step: the badge shows 3 and 2 and its delay.
    Engine::GameObject* root = nullptr;
    auto& effect = Make<Varko::FX::Bandit::CoinsWinFxController>(WinEffectTemplates::COINS_C, root);
    BanditWinInfo info = Win(ItemType::coins, 5000);
    info.chainFactor = 3;
    info.chainIndex = 0;
    effect.Init(info, nullptr);
    ASSERT_EQ(Named(*root, "CoinsCombo"), 1U);
    EXPECT_FLOAT_EQ(effect.animDelay, 1.5F);
    // Destroyed before its delay: it completes on the way out, once.
    int completions = 0;
    // Counts instead of setting a flag, so that a completion raised both by the destruction and by
    // the delay would be noticed.
    effect.OnAnimationCompleteEvent().AddListener([&] { ++completions; });
    Engine::Object::Destroy(root);
    Step(0.01);
    EXPECT_EQ(completions, 1);
}

TEST_F(WinEffectsTest, AttackAndRaidEffectsMoveAboveTheScreenKeepingTheirPlaceAndShowTheChain) {
    Engine::GameObject* parent = Engine::GameObject::Create("ScreenParent");
    // The offsets add up in the check below: the effect at (5, 5) under a screen at (0, 30) must
    // read (5, 35) once it hangs directly under the parent. The parent's own 50 on x stays out of
    // the local position, so the place on screen does not change.
    parent->GetTransform().localPosition = {50, 0, 0};
    Engine::GameObject* screen = Engine::GameObject::Create("Screen", parent);
    screen->GetTransform().localPosition = {0, 30, 0};
    for (const char* path : {WinEffectTemplates::ATTACK, WinEffectTemplates::RAID}) {
        Engine::GameObject* root = Engine::Templates::Instantiate(path, screen);
        root->GetTransform().localPosition = {5, 5, 0};
        auto* effect = root->GetComponent<Varko::FX::Bandit::BanditActionFx>();
        BanditWinInfo info = Win(ItemType::coins, 0);
        info.chainFactor = 3;
        info.chainIndex = 0;
        effect->Init(info, parent);
        EXPECT_EQ(root->Parent(), parent);
        EXPECT_EQ(root->GetTransform().localPosition, (Engine::Vector3{5, 35, 0})) << path;
        auto* animator = root->GetComponent<Engine::Animator>();
        EXPECT_TRUE(animator->GetBool("Combo"));
        // The animator's parameter is set at once, but the badge's group follows it only after the
        // animator has been stepped.
        Step(0.05);
        EXPECT_TRUE(GroupShown(root->Find("Combo"))) << path << ": the chain's badge";
        std::vector<Varko::Framework::TextFormatItem> items;
        effect->comboCount.Get()->GetFormatItems(items);
        // Starts at a value no badge shows, so a missing "count" item fails the check below
        // instead of passing by chance. Factor 3 at step 0 gives 2.
        std::int64_t count = -1;
        for (const auto& item : items) count = item.id == "count" ? item.numval1 : count;
        EXPECT_EQ(count, 2) << path;
        effect->AnimationOnNextScreen();
        EXPECT_FALSE(animator->GetBool("Combo"));
        Step(0.05);
        EXPECT_TRUE(GroupHidden(root->Find("Combo"))) << path << ": the badge stays on the slot screen";
    }
    Engine::GameObject* root = Engine::Templates::Instantiate(WinEffectTemplates::ATTACK, screen);
    BanditWinInfo info = Win(ItemType::coins, 0);
    info.chainFactor = 1;
    root->GetComponent<Varko::FX::Bandit::BanditActionFx>()->Init(info, parent);
    EXPECT_FALSE(root->GetComponent<Engine::Animator>()->GetBool("Combo")) << "factor 1: no chain";
    Step(0.05);
    EXPECT_TRUE(GroupHidden(root->Find("Combo"))) << "no chain: no badge";
}

// The raid win's avatar shows its factors only when the bet or the chain is above one.
TEST_F(WinEffectsTest, TheRaidAvatarShowsItsFactorsOnlyAboveOne) {
    Engine::GameObject* root = Engine::Templates::Instantiate(WinEffectTemplates::RAID_AVATAR);
    auto* avatar = root->GetComponent<Varko::FX::Bandit::BanditRaidAvatarFx>();
    Engine::GameObject* factors = root->Find("Factors");
    // One object is set up again for each row, so Init has to replace what the previous call left.
    // Either value above one is enough to show the factors.
    for (const auto& [bet, chain, shown] : {std::tuple{1, 1, false}, std::tuple{2, 1, true}, std::tuple{1, 3, true}}) {
        avatar->Init(5, 100, bet, chain);
        Step(0.05);
        EXPECT_EQ(GroupShown(factors), shown) << bet << "×" << chain;
        // Asked as well as the check above, so a group that is neither fully shown nor fully
        // hidden fails one of the two.
        EXPECT_EQ(GroupHidden(factors), !shown) << bet << "×" << chain;
    }
}

TEST_F(WinEffectsTest, TheCollectEffectCompletesAtEveryCallAndReportsItsPlace) {
    Engine::GameObject* root = nullptr;
    auto& effect = Make<Varko::FX::Bandit::BanditCollectFx>(WinEffectTemplates::COLLECT, root);
    EXPECT_EQ(root->Tag(), "Varko/FX/ActionIcon");
    int completions = 0;
    // A counter, because this effect raises the event at each message, unlike the energy effect,
    // which raises it once.
    effect.OnAnimationCompleteEvent().AddListener([&] { ++completions; });
    Engine::AnimationEvents::SendMessage(*root, "OnAnimationComplete");
    Engine::AnimationEvents::SendMessage(*root, "OnAnimationComplete");
    EXPECT_EQ(completions, 2) << "kept as it is: the collect game listens at each";
    int placed = 0;
    effect.AfterPlaceEvent.Subscribe([&](Varko::FX::Bandit::BanditCollectFx&) { ++placed; });
    // Placing starts the move and the "OnPlaced" message ends it; over both the event must come
    // exactly once.
    effect.Place();
    Engine::AnimationEvents::SendMessage(*root, "OnPlaced");
    EXPECT_EQ(placed, 1);
    Engine::AnimationEvents::SendMessage(*root, "DestroySelf");
    EXPECT_TRUE(root->IsDestroyRequested());
}

// Energy and shields --------------------------------------------------------------------------------------

TEST_F(WinEffectsTest, EnergyFliesOneIconFewerThanTheBetAndCountsAfterTheFlight) {
    Bar("Varko/UI/EnergyBar");
    // The bar counts 0.6 s, plus the template's interval (1 s spread over the bet's pieces: 0.2 s for
    // five) for each icon past the first.
    struct Case {
        std::int32_t bet;
        bool manual;
        std::size_t icons;
        // For a bet of 5 this is 0.6 + 4 × 0.2 = 1.4. Bets of 1, 0 and -3 have no icon past the
        // first and keep the plain 0.6, yet they still ask for all 7 units.
        float countSeconds;
    };
    for (const Case c : {Case{1, false, 0, 0.6F}, Case{1, true, 0, 0.6F}, Case{5, false, 4, 1.4F}, Case{0, false, 0, 0.6F},
                         Case{-3, false, 0, 0.6F}}) {
        requests.clear();
        Engine::GameObject* root = nullptr;
        auto& effect = Make<Varko::FX::EnergyEffectController>(WinEffectTemplates::ENERGY, root);
        if (c.manual) {
            effect.InitManually(1, 7);
        } else {
            effect.Init(Win(ItemType::energy, 7, c.bet), nullptr);
        }
        int completions = 0;
        effect.OnAnimationCompleteEvent().AddListener([&] { ++completions; });
        Engine::Ref<Engine::GameObject> alive(root);
        // Copied now because the clip destroys the effect inside the loop below, and the value is
        // needed after that.
        const float flight = effect.flyDuration;
        // The template's clip: the icons fly once it has appeared (0.3 s), and its "hide", played
        // after the last icon, completes the effect and then destroys it.
        const float start = Now();
        std::size_t icons = 0;
        // `alive` is tested before `root` is used again, as any step may destroy it. The highest
        // number seen is kept, since no single moment is known to have all the icons, and the 2 s
        // limit ends the loop if the clip never destroys the effect.
        while (alive && Now() - start < 2.0F) {
            icons = std::max(icons, Named(*root, "EnergyPiece"));
            Step(0.01);
        }
        EXPECT_EQ(icons, c.icons) << c.bet;
        EXPECT_EQ(alive.Get(), nullptr) << "destroyed by its clip " << c.bet;
        EXPECT_EQ(completions, 1) << "completed by its clip " << c.bet;
        ASSERT_EQ(requests.size(), 1U);
        EXPECT_EQ(requests[0].type, ItemType::energy);
        EXPECT_EQ(requests[0].delta, 7);
        EXPECT_NEAR(requests[0].at - start, 0.3F + flight, 0.03) << c.bet;
        EXPECT_FLOAT_EQ(requests[0].seconds, c.countSeconds) << c.bet;
    }
    // A second completion from the animation raises the event once.
    Engine::GameObject* root = nullptr;
    auto& effect = Make<Varko::FX::EnergyEffectController>(WinEffectTemplates::ENERGY, root);
    int completions = 0;
    effect.OnAnimationCompleteEvent().AddListener([&] { ++completions; });
    // Both messages arrive on one frame, before anything can be destroyed, so the effect itself
    // has to remember that it has completed.
    Engine::AnimationEvents::SendMessage(*root, "OnAnimationComplete");
    Engine::AnimationEvents::SendMessage(*root, "OnAnimationComplete");
    EXPECT_EQ(completions, 1) << "raised once";
    Engine::AnimationEvents::SendMessage(*root, "DestroySelf");
    Step(0.01);
}

TEST_F(WinEffectsTest, ShieldsFillTheFreeIconsFailTheRestAndCountTheSpinsBack) {
    Engine::GameObject* bar = Bar("Varko/UI/ShieldsBar");
    auto* icons = bar->AddComponent<ShieldIcons>();
    struct Case {
        std::int64_t won;
        std::int64_t fit;
        std::int32_t spinsBack;
        std::size_t ordinary;
        // Shields the counter is asked to light, added up over all requests. Where 3 were won and
        // 1 fits it is 1; a win of 10 that fits completely still lights only 7.
        std::int64_t lit;
    };
    for (const Case c : {Case{3, 3, 0, 2, 3}, Case{3, 1, 4, 2, 1}, Case{10, 10, 0, 6, 7}}) {
        requests.clear();
        icons->painted = 1;
        Engine::GameObject* root = nullptr;
        auto& effect = Make<Varko::FX::ShieldFX_Controller>(WinEffectTemplates::SHIELD, root);
        // The amounts are split on purpose: the added one is what fits and the full one, set next,
        // is what was won. Their difference decides whether shields fail.
        BanditWinInfo info = Win(ItemType::shield, c.fit);
        info.fullNum = ItemUnit::FromCount(ItemType::shield, std::nullopt, c.won);
        info.returnEnergy = c.spinsBack;
        effect.Init(info, nullptr);
        Engine::Ref<Engine::GameObject> alive(root);
        bool completed = false;
        // The shadow's state when the effect completes: taken away at once when every shield fits.
        std::string shadow;
        auto* animator = root->GetComponent<Engine::Animator>();
        Engine::Ref<Engine::GameObject> shadowObject(root->Find("Shadow"));
        effect.OnAnimationCompleteEvent().AddListener([&] {
            completed = true;
            shadow = animator->GetCurrentAnimatorStateInfo(animator->GetLayerIndex("Shadow")).name;
            // In any state but "Shown" the shadow object must already be switched off when the
            // event comes, not a frame later.
            if (shadow != "Shown") {
                EXPECT_FALSE(shadowObject->ActiveSelf()) << shadow;
            }
        });
        // The template's clip: the base shield appears at 0.3 s, the appearance ends at 0.6 s.
        Run(0.35);
        EXPECT_EQ(Named(*root, "ShieldPiece"), 1U);
        Run(2.5);
        std::int64_t lit = 0;
        // Requests of other types are passed over, because the spins back use the same event with
        // the energy type.
        for (const auto& request : requests) lit += request.type == ItemType::shield ? request.delta : 0;
        EXPECT_EQ(lit, c.lit) << c.won << " won, " << c.fit << " fit";
        if (c.spinsBack == 0) {
            EXPECT_TRUE(completed) << c.won;
            EXPECT_EQ(shadow, c.fit >= c.won ? "Hidden" : "Shown");
            Step(0.01);
            EXPECT_EQ(alive.Get(), nullptr) << "destroyed with its completion";
            continue;
        }
        EXPECT_FALSE(completed) << "waits for the spins back, which the appearance's end shows";
        Engine::GameObject* notice = nullptr;
        // The notice is looked for among the root objects, as it is not a child of the effect.
        for (Engine::GameObject* object : Engine::SceneManager::RootObjects()) {
            if (object->Name().find("SpinsReturn") != std::string::npos) notice = object;
        }
        ASSERT_NE(notice, nullptr);
        // The notice reads "+2" while the counter request further down carries the 4 set in
        // `returnEnergy`, so the two numbers must not be taken for each other.
        EXPECT_EQ(notice->GetComponentInChildren<Engine::RichTextLabel>(true)->Text(), "+2");
        // Stands for the end of the notice's animation. This call is what sends the energy request
        // and lets the effect, which has been waiting, complete.
        notice->GetComponent<Varko::Framework::Animation::AnimatorExtensions>()->OnAnimationComplete();
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests.back().type, ItemType::energy);
        EXPECT_EQ(requests.back().delta, 4);
        Run(0.05);
        EXPECT_TRUE(completed);
        EXPECT_EQ(shadow, "FadedOut") << "not all fit: the shadow fades with the spins back";
        EXPECT_EQ(alive.Get(), nullptr);
        Engine::Object::Destroy(notice);
        Step(0.01);
    }
}

// Personal event ------------------------------------------------------------------------------------------

TEST_F(WinEffectsTest, ThePersonalEventEffectSpreadsItsPiecesAndCountsToTheEventScore) {
    Engine::GameObject* barObject = Bar("Varko/UI/EventBar");
    auto* bar = barObject->AddComponent<EventBar>();
    // The score comes through this link, so the bar is expected to count to 40 and not to the 4
    // pieces given to Init.
    Varko::FX::EffectLinks::Current().personalEventScores = [] { return std::int64_t{40}; };
    Engine::GameObject* root = nullptr;
    auto& effect = Make<Varko::FX::PersonalEventFX>(WinEffectTemplates::EVENT, root);
    effect.Init(4, BanditSlot::Coin);
    EXPECT_FLOAT_EQ(effect.FlyFrequency(), 0.25F);
    EXPECT_TRUE(Logged("No sprite in dictionary for Coin ")) << "no sprites in the template";
    Engine::Ref<Engine::GameObject> alive(root);
    Step(0.01);
    const float start = Now();
    Engine::AnimationEvents::SendMessage(*root, "ItemAppeared");
    Run(0.32);
    ASSERT_EQ(bar->counts.size(), 1U);
    EXPECT_EQ(bar->counts[0].first, 40);
    // Three intervals of 0.25 s plus one flight of 0.3 s. The count starts with the first arrival,
    // just before this check at 0.32 s.
    EXPECT_FLOAT_EQ(bar->counts[0].second, 1.05F);
    Run(0.4);
    EXPECT_EQ(Named(*barObject, "CountSplash"), 1U) << "\"+N\" at 0.7 s";
    EXPECT_EQ(Named(*root, "EventPiece"), 3U);
    EXPECT_FALSE(effect.Completed());
    // Counted from the start of the flight: 0.75 s is the launch of the fourth piece after three
    // intervals, 0.72 s is what has already been run, and 0.05 s is margin. This leaves 0.70 s to
    // run.
    Run(0.75 + 0.42 + 0.2 - 0.72 + 0.05);
    EXPECT_TRUE(effect.Completed()) << "at the last arrival, " << Now() - start << " s in";
    Run(0.95);
    EXPECT_EQ(alive.Get(), nullptr) << "0.9 s later";

    // Nothing gained: no "+N", the last piece still flies and completes. No ordinary piece flies,
    // so the bar counts over the flight less the interval (the longest, 0.25 s); a flight shorter
    // than the interval takes the score at once rather than over the bar's own default time.
    struct NothingGained {
        float flyDuration;
        float countingTime;
    };
    for (const NothingGained& c : {NothingGained{0.3F, 0.05F}, NothingGained{0.1F, 0.0F}}) {
        bar->counts.clear();
        auto& none = Make<Varko::FX::PersonalEventFX>(WinEffectTemplates::EVENT, root);
        // Set before Init and the flight, which use it. With no pieces the sum is the flight less
        // 0.25 s: 0.3 gives 0.05, and 0.1 would give -0.15 and is held at zero.
        none.flyDuration = c.flyDuration;
        none.Init(0, BanditSlot::Coin);
        Step(0.01);
        Engine::AnimationEvents::SendMessage(*root, "ItemAppeared");
        Run(1.0);
        EXPECT_TRUE(none.Completed()) << c.flyDuration;
        // The one splash is still that of the first effect. These effects add none, or the count
        // would be 2.
        EXPECT_EQ(Named(*barObject, "CountSplash"), 1U);
        ASSERT_EQ(bar->counts.size(), 1U) << c.flyDuration;
        EXPECT_NEAR(bar->counts[0].second, c.countingTime, 1e-6F) << c.flyDuration;
    }
}

TEST_F(WinEffectsTest, TheSecondPersonalEventEffectFliesFromEachReelWithTheSymbol) {
    Engine::GameObject* barObject = Bar("Varko/UI/EventBar");
    auto* bar = barObject->AddComponent<EventBar>();
    struct Case {
        std::vector<BanditSlot> combination;
        std::size_t flights;
        // One sound for the whole effect, not one for each flight: two coins still expect a single
        // sound, and no coin expects silence.
        std::size_t sounds;
    };
    for (const Case& c : {Case{{BanditSlot::Coin, BanditSlot::Energy, BanditSlot::Coin}, 2, 1}, Case{{BanditSlot::Bag, BanditSlot::Energy, BanditSlot::Raid}, 0, 0}}) {
        sounds.clear();
        bar->counts.clear();
        Engine::GameObject* root = nullptr;
        auto& effect = Make<Varko::FX::PersonalEventFX2>(WinEffectTemplates::EVENT2, root);
        // One position for each reel, in the order of the combination. With coins on the first and
        // third reels, pieces start from -100 and 100, the second shortly after the first.
        effect.Init({{-100, 0, 0}, {0, 0, 0}, {100, 0, 0}}, c.combination, BanditSlot::Coin, 3, 43);
        Step(0.01);
        EXPECT_EQ(Named(*root, "EventPiece"), c.flights > 0 ? 1U : 0U);
        Run(0.06);
        EXPECT_EQ(Named(*root, "EventPiece"), c.flights);
        EXPECT_EQ(Sounds("BanditJackpotFly"), c.sounds);
        Run(0.26);
        EXPECT_EQ(Sounds("BanditJackpotFlyEnd"), c.sounds);
        ASSERT_EQ(bar->counts.size(), 1U) << "the bar counts in every case";
        // The bar is sent to 43 over 0.3 s in both cases, so the score is brought up to date even
        // when nothing flew.
        EXPECT_EQ(bar->counts[0], (std::pair<std::int64_t, float>{43, 0.3F}));
        Run(0.2);
        EXPECT_TRUE(effect.Completed());
        Run(1.0);
        for (Engine::GameObject* child : std::vector<Engine::GameObject*>(barObject->Children())) Engine::Object::Destroy(child);
        Step(0.01);
    }
}

TEST(FlyRulesTest, CountsSaturateAndIntervalsStayWithinTheirBounds) {
    using Varko::FX::FlyRules;
    EXPECT_EQ(FlyRules::PieceCount(5'000'000'000LL, 10), 10);
    // Together with the check above this gives both ends of the range: 5,000,000,000 does not fit
    // 32 bits and must be cut to the limit of 10 rather than wrap around.
    EXPECT_EQ(FlyRules::PieceCount(-4, 10), 0) << "a negative count flies nothing";
    EXPECT_EQ(FlyRules::Saturate(5'000'000'000LL), 2'147'483'647);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the literal with a
    // minus sign would have a wider type.
    EXPECT_EQ(FlyRules::Saturate(-5'000'000'000LL), -2'147'483'647 - 1);
    // The arguments are the shortest and longest interval, the total time and the count. A count
    // of 0 takes the longest without dividing, 100 would give 0.01 and is raised to 0.05, and 8
    // gives 1 / 8 = 0.125.
    EXPECT_FLOAT_EQ(FlyRules::Interval(0.05F, 0.25F, 1, 0), 0.25F);
    EXPECT_FLOAT_EQ(FlyRules::Interval(0.05F, 0.25F, 1, 100), 0.05F);
    EXPECT_FLOAT_EQ(FlyRules::Interval(0.05F, 0.25F, 1, 8), 0.125F);
    // The path leaves out its start and holds the bend and the end. The bend lies at the middle
    // (5, 0), moved sideways by half of the length 10, which gives (5, 5).
    const auto path = FlyRules::BentPath({0, 0, 0}, {10, 0, 0}, 0.5F);
    ASSERT_EQ(path.size(), 2U);
    EXPECT_EQ(path[0], (Engine::Vector3{5, 5, 0}));
    EXPECT_EQ(path[1], (Engine::Vector3{10, 0, 0}));
}


// Tokens ------------------------------------------------------------------------------------------------------

TEST_F(WinEffectsTest, TokensFlyOneByOneOrBurstAndTheHeaderCountsEveryWonToken) {
    struct Case {
        std::int32_t bet;
        std::int32_t tokens;
        bool burst;
        std::int32_t pieces;
        float countAt;
        // In single flights this is an interval of 0.25 s for each piece after the first, plus a
        // flight of 0.3 s: 2 pieces give 0.55 and 3 give 0.8. Both bursts expect the same 0.7,
        // whatever their size.
        float countSeconds;
        bool plusSplash;
    };
    Engine::GameObject* header = Bar(Varko::Features::IChallengeTokenCounter::TAG);
    auto* counter = header->AddComponent<TokenHeader>();
    for (const Case c : {Case{5, 2, false, 2, 0.3F, 0.55F, false}, Case{5, 5, false, 3, 0.3F, 0.8F, true},
                         Case{1, 5, true, 5, 1.0F, 0.7F, true}, Case{1, 50, true, 20, 1.0F, 0.7F, true}}) {
        counter->counts.clear();
        // The bet matters here: 5 tokens fly as 3 pieces at a bet of 5 but burst into 5 at a bet
        // of 1. A burst of 50 is cut to 20 pieces, while the header still receives all 50.
        BanditWinInfo win = Win(ItemType::coins, 0, c.bet);
        win.tokensAdded = c.tokens;
        Engine::GameObject* root = nullptr;
        auto& effect = Make<Varko::FX::BanditWinTokens>(WinEffectTemplates::TOKENS, root);
        const Engine::Ref<Engine::GameObject> held(root);
        effect.Init(win, nullptr);
        Run(0.3);  // the appear clip calls ItemAppeared
        // Stops 0.05 s short of the expected arrival, and the next run ends 0.05 s after it, so
        // the count is caught between the two.
        Run(c.countAt - 0.05);
        EXPECT_TRUE(counter->counts.empty()) << "the count waits for the first arrival " << c.tokens;
        Run(0.1);
        ASSERT_EQ(counter->counts.size(), 1U) << c.tokens;
        EXPECT_EQ(counter->counts[0].first, c.tokens) << "every won token is counted";
        EXPECT_NEAR(counter->counts[0].second, c.countSeconds, 1e-4) << c.tokens;
        // A normal flight copies all but its last token (the template's own); a burst copies each.
        EXPECT_EQ(Named(*root, "TokenPiece"), std::size_t(c.burst ? c.pieces : c.pieces - 1)) << c.tokens;
        EXPECT_EQ(c.burst ? effect.BurstParts() : effect.AnimsTotal(), c.pieces) << c.tokens;
        Run(2.5);
        // The header stands at the top level, so its "+N" splash does too.
        const auto roots = Engine::SceneManager::RootObjects();
        EXPECT_EQ(std::any_of(roots.begin(), roots.end(),
                              [](const Engine::GameObject* object) {
                                  return object->Name().find("CountSplash") != std::string::npos && !object->IsDestroyRequested();
                              }),
                  c.plusSplash)
            << c.tokens;
        EXPECT_EQ(held.Get(), nullptr) << "the hide clip ends and destroys it " << c.tokens;
        // The splashes hang under no effect or bar, so nothing else removes them before the next
        // case searches the root objects.
        for (Engine::GameObject* object : Engine::SceneManager::RootObjects()) {
            if (object->Name().find("CountSplash") != std::string::npos) Engine::Object::Destroy(object);
        }
        Run(0.05);
    }
}

}  // namespace
}  // namespace VarkoTest
