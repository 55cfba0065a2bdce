// The tournament score effect and the mini-tournament token effect, frame by frame: the boosts
// flying in one after the other, the tokens flown, the missing HUD target.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "challenges/minitournament/MiniTournamentTokenFX.h"
#include "challenges/tournament/TournamentScoresEffect.h"
#include "core/features/IBonusHolder.h"
#include "core/features/IPromoController.h"
#include "core/features/IPromoIcon.h"
#include "core/features/IScoresBooster.h"
#include "core/views/framework/Contexts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "popups/context/GameLinks.h"
#include "tests/challenges/ChallengesViewContext.h"
#include "tests/support/EngineTestFixture.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Server::ItemUnit;
using Varko::MiniTournament::MiniTournamentTokenFX;
using Varko::Tournament::TournamentScoresEffect;

// Runs the score effect and the token effect in small time steps and checks the numbers shown, the
// tokens flown and the moment each reports its end. Small fakes supply the boosts: a factor here,
// a promo in Promos, both off until a test sets them. The fixture puts them into the view context,
// where the effects look for them, so boosts and tagged HUD icons must be in place before Init().
// After that only Step() moves time.
class ScoreBonuses final : public Varko::Features::IBonusHolder {
public:
    // Says yes to any type once a factor is set; TryGetOneBonus() is the one that looks at the
    // type.
    [[nodiscard]] bool HasBonus(BrisenKovald::Enums::BonusType) const override { return factor.has_value(); }
    [[nodiscard]] std::optional<Varko::Features::BonusInfo> TryGetOneBonus(BrisenKovald::Enums::BonusType type) const override {
        if (!factor || type != BrisenKovald::Enums::BonusType::ScoresFactor) return std::nullopt;
        Varko::Features::BonusInfo info;
        info.Type = type;
        info.Simple = true;
        info.Factor = *factor;
        return info;
    }
    [[nodiscard]] std::vector<Varko::Features::BonusInfo> TryGetBonuses(BrisenKovald::Enums::BonusType) const override { return {}; }
    // Empty means no bonus at all, which differs from a bonus whose factor is 0.
    std::optional<float> factor;
};

class BoostPromo final : public Varko::Features::IPromo {
public:
    [[nodiscard]] std::string Style() const override { return "promo_tournament_boost"; }
    // Works as a percentage on top: 80 points become 120.
    [[nodiscard]] std::int32_t CustomValue() const override { return 50; }
};

class Promos final : public Varko::Features::IPromoController {
public:
    // Gives a pointer to this object's own member, valid as long as Promos lives, or null while
    // the promo is off or another style is asked for.
    [[nodiscard]] const Varko::Features::IPromo* GetActivePromo(std::string_view style) const override {
        return active && style == "promo_tournament_boost" ? &promo : nullptr;
    }
    [[nodiscard]] Engine::Event<const Varko::Features::IPromo&>& evOnPromoChanged() override { return changed; }
    [[nodiscard]] Engine::Event<const Varko::Features::IPromo&>& evOnPromoDeleted() override { return deleted; }
    bool active = false;
    BoostPromo promo;
    Engine::Event<const Varko::Features::IPromo&> changed;
    Engine::Event<const Varko::Features::IPromo&> deleted;
};

/// The HUD's booster and promo badge as the effect finds them: each notes, when it plays, the
/// number the effect shows.
class Booster final : public Engine::Component, public Varko::Features::IScoresBooster {
public:
    ENGINE_CLONEABLE(Booster)
    void AnimateBooster() override { played.push_back(effect != nullptr ? effect->Shown() : -1); }
    // Linked by the test once the effect exists. A play before that is noted as -1, a value the
    // expected lists do not contain.
    TournamentScoresEffect* effect = nullptr;
    std::vector<std::int64_t> played;
};
class Badge final : public Engine::Component, public Varko::Features::IPromoIcon {
public:
    ENGINE_CLONEABLE(Badge)
    void Animate() override { played.push_back(effect != nullptr ? effect->Shown() : -1); }
    TournamentScoresEffect* effect = nullptr;
    std::vector<std::int64_t> played;
};

class ScoreEffectsTest : public EngineTest {
protected:
    // The tween manager is attached to the test's player so that Step() drives the flights too.
    // One context object is registered under both interfaces, so whichever the effects ask for,
    // they see the same bonuses and promos.
    ScoreEffectsTest() {
        Engine::TweenManager::Default().AttachToPlayer(*player);
        viewContext.bonuses = &bonuses;
        viewContext.promos = &promos;
        Varko::Framework::GameBehaviour::SetContext(&viewContext);
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(viewContext);
        Varko::Framework::Contexts::Register<Varko::Challenges::IChallengesViewContext>(viewContext);
        // The callback captures this fixture, so it must be taken out again before the fixture
        // goes.
        Varko::Core::GameLinks::playSfx = [this](const std::string& id) { sounds.push_back(id); };
    }
    // Running tweens are killed first, while the objects they use still exist. The links and the
    // context are global and point into this fixture, so leaving them set would hand the next test
    // dangling pointers.
    ~ScoreEffectsTest() override {
        Engine::TweenManager::Default().KillAll();
        Varko::Core::GameLinks::Reset();
        Varko::Framework::GameBehaviour::SetContext(nullptr);
    }

    // The states get names only, which lets a test decide which ones an effect can find. Both
    // parameters are added whatever the states are, so one helper serves both effects. The
    // animator belongs to the object it is added to.
    static Engine::Animator* AnimatorWith(Engine::GameObject& object, std::initializer_list<const char*> states) {
        auto controller = Engine::AnimatorController::Create("Effect");
        auto& layer = controller->AddLayer("Base");
        for (const char* state : states) layer.AddState(state);
        controller->AddParameter("complete", Engine::AnimatorControllerParameterType::Bool);
        controller->AddParameter("bubble", Engine::AnimatorControllerParameterType::Trigger);
        auto* animator = object.AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        return animator;
    }

    ScoreBonuses bonuses;
    Promos promos;
    ChallengesViewContext viewContext;
    std::vector<std::string> sounds;
};

TEST_F(ScoreEffectsTest, BoostsFlyInOneAfterTheOther) {
    bonuses.factor = 2.0F;
    promos.active = true;
    Engine::GameObject* bonusIcon = Engine::GameObject::Create("ScoresBonus");
    // The effect finds its icons by tag, so both are tagged before Init() is called.
    bonusIcon->SetTag(TournamentScoresEffect::SCORES_BONUS_TAG);
    auto* booster = bonusIcon->AddComponent<Booster>();
    Engine::GameObject* promoIcon = Engine::GameObject::Create("PromoIcon");
    promoIcon->SetTag(TournamentScoresEffect::PROMO_TAG);
    auto* badge = promoIcon->AddComponent<Badge>();
    auto* root = Engine::GameObject::Create("ScoreFx");
    auto* effect = root->AddComponent<TournamentScoresEffect>();
    booster->effect = effect;
    badge->effect = effect;
    effect->animator = AnimatorWith(*root, {"anim1", "anim2", "anim3"});
    bool completed = false;
    // 120 is the final sum with both boosts in it. Taken back through the factor 2 and the extra
    // 50 percent it gives 120 / 1.5 / 2 = 40, from where the effect counts up to 80 and then 120.
    effect->Init(120, [&] { completed = true; });
    EXPECT_EQ(effect->Shown(), 40) << "the points before both boosts";
    EXPECT_STREQ(effect->StateName(), "anim3");
    Step();
    // Sets the boosts off. The number is still 40 right after the call, as a boost counts only
    // when it lands.
    effect->OnShowBooster();
    std::vector<std::int64_t> shown{effect->Shown()};
    // 40 steps of 0.05 s cover 2 s. Only changes are recorded, so the list is the exact series of
    // numbers a player sees, and a value in between or a wrong order would show up in it.
    for (int frame = 0; frame < 40; ++frame) {
        Step(0.05);
        if (shown.back() != effect->Shown()) shown.push_back(effect->Shown());
    }
    EXPECT_EQ(shown, (std::vector<std::int64_t>{40, 80, 120}));
    // Each icon plays once, as its own boost sets off: the booster at the base, the badge once the
    // booster's boost has landed.
    EXPECT_EQ(booster->played, (std::vector<std::int64_t>{40}));
    EXPECT_EQ(badge->played, (std::vector<std::int64_t>{80}));
    // Both boosts have landed, yet the callback waits: the end is tied to the effect's removal and
    // not to its last number.
    EXPECT_FALSE(completed);
    Engine::Object::Destroy(root);
    Step();
    EXPECT_TRUE(completed) << "reported once the effect goes";
}

TEST_F(ScoreEffectsTest, WithoutBoostsTheFullPointsStay) {
    auto* root = Engine::GameObject::Create("ScoreFx");
    auto* effect = root->AddComponent<TournamentScoresEffect>();
    effect->animator = AnimatorWith(*root, {"anim1"});
    // An empty callback is allowed here.
    effect->Init(120, {});
    EXPECT_STREQ(effect->StateName(), "anim1");
    EXPECT_EQ(effect->Shown(), 120);
    // The bonus now exists but has factor 0. Dividing 120 by it would give no usable base, so it
    // has to leave the points as they are.
    bonuses.factor = 0.0F;
    // This effect gets no animator, so Init() must also manage without one.
    auto* zero = Engine::GameObject::Create("ZeroFactor")->AddComponent<TournamentScoresEffect>();
    zero->Init(120, {});
    EXPECT_EQ(zero->Shown(), 120) << "a factor of 0 counts as 1";
}

TEST_F(ScoreEffectsTest, TokensFlyToTheIconAndOnlyTheLastForOneToken) {
    auto* icon = Engine::GameObject::Create("Icon");
    icon->SetTag(MiniTournamentTokenFX::ICON_TAG);
    icon->GetTransform().localPosition = {100, 50, 0};
    struct Case {
        std::int64_t won;
        std::int32_t flown;
    };
    // As many tokens fly as were won, up to ten: 1 gives 1, 4 gives 4, but 40 gives 10.
    for (const Case c : {Case{1, 1}, Case{4, 4}, Case{40, 10}}) {
        auto* root = Engine::GameObject::Create("TokenFx");
        auto* fx = root->AddComponent<MiniTournamentTokenFX>();
        fx->animator = AnimatorWith(*root, {"Idle"});
        const ItemUnit tokens = ItemUnit::FromCount(BrisenKovald::Enums::ItemType::miniTournament, std::nullopt, c.won);
        fx->Init(tokens, tokens);
        // The target is the tagged icon's position, set to x = 100 above.
        EXPECT_EQ(fx->PointToFly().x, 100);
        fx->ItemAppeared();
        // Stops as soon as the effect completes. The limit of 120 steps, 6 s, makes a stuck effect
        // fail the check below and not hang the test.
        for (int frame = 0; frame < 120 && !fx->Completed(); ++frame) Step(0.05);
        EXPECT_TRUE(fx->Completed()) << c.won;
        EXPECT_EQ(fx->Flown(), c.flown) << c.won;
        // Removed before the next case, which builds its own effect from scratch.
        Engine::Object::Destroy(root);
    }
}

TEST_F(ScoreEffectsTest, WithoutAHudTargetTheTokensStillComplete) {
    // Recording must begin before Init(), which is where the missing icon is logged.
    LogRecorder log;
    auto* root = Engine::GameObject::Create("TokenFx");
    auto* fx = root->AddComponent<MiniTournamentTokenFX>();
    int completions = 0;
    fx->OnAnimationCompleteEvent().AddListener([&] { ++completions; });
    // No icon is tagged in this test and the token count is 0, so the missing target and the empty
    // win are tried together.
    fx->Init(ItemUnit::FromCount(BrisenKovald::Enums::ItemType::miniTournament, std::nullopt, 0), ItemUnit::EMPTY);
    EXPECT_EQ(fx->FlyFrequency(), fx->maxFreq) << "no token: the longest gap, no division by zero";
    bool noBar = false;
    for (const auto& entry : log.entries) noBar = noBar || entry.message == "[MiniTournamentTokenFX] NO BAR ON SCENE";
    EXPECT_TRUE(noBar);
    fx->ItemAppeared();
    // Two seconds are enough here, with no target to reach; completion must not depend on the HUD.
    for (int frame = 0; frame < 40; ++frame) Step(0.05);
    EXPECT_TRUE(fx->Completed());
    // The effect has completed by itself already. A second call must not raise the event again, or
    // a listener would handle the same win twice.
    fx->MarkComplete();
    EXPECT_EQ(completions, 1) << "once only";
}

}  // namespace
}  // namespace VarkoTest
