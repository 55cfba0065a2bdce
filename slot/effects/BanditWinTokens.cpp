/*
 * Flies won tokens to the challenge header while the header's counter adds them up. `Init` stores
 * the win and finds the header, so it must run before the `ItemAppeared` animation event, which
 * compares the win with the bet and picks a short row of tokens or a burst. Either way a counting
 * routine runs beside the visual one, and the two share nothing but timing. Landing callbacks hold
 * a reference to the effect and check it, because a token may land after the effect is gone. The
 * "hide" animation is played once the last token of a row, or the whole burst, has landed.
 */
#include "slot/effects/BanditWinTokens.h"

#include <algorithm>
#include <cmath>

#include "core/features/IChallengeTokenCounter.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/FlyRules.h"

namespace Varko::FX {

namespace {

constexpr const char* kBanditTag = "Varko/UI/Bandit";
constexpr std::int32_t kMaxBurstParts = 20;

}  // namespace

// Copies the authored fields and the bases; the animator, header, win and counters start at their
// defaults, so a clone needs its own `Awake` and `Init`.
BanditWinTokens::BanditWinTokens(const BanditWinTokens& other)
    : WinEffectBase(other), IBanditEffect(other), BanditWinTokensAuthored(other) {}

void BanditWinTokens::Awake() {
    WinEffectBase::Awake();
    animator = GetComponent<Engine::Animator>();
}

void BanditWinTokens::Init(const Varko::Bandit::BanditWinInfo& info, Engine::GameObject*) {
    winInfo = info;
    tokens = winInfo.tokensAdded;
    // With `maxCount` 3, a win of 8 flies 3 tokens and a win of 2 flies 2.
    animsTotal = std::min(tokens, maxCount);
    pointOrNull = Engine::GameObject::FindWithTag(Features::IChallengeTokenCounter::TAG);
}

void BanditWinTokens::Start() {
    WinEffectBase::Start();
    FlyRules::Sound("BanditWinGoldBar");
}

void BanditWinTokens::ItemAppeared() {
    // With a bet of 5, 5 tokens still fly in a row and 6 burst. `flyDuration` is raised before the
    // routines start because `AnimateBoom` times its flights by it.
    if (winInfo.bet < tokens) {
        flyDuration = 1;
        StartRoutine(AnimateCount(0.7F, 1));
        StartRoutine(AnimateBoom());
        return;
    }
    // Counting is delayed by one flight time, so it begins about when the first token lands.
    StartRoutine(AnimateCount(FlyRules::CountingTime(flyFrequency, flyDuration, animsTotal), flyDuration));
    StartRoutine(Animate());
}

Engine::Routine BanditWinTokens::AnimateCount(float time, float delay) {
    co_await Engine::WaitForSeconds(delay);
    // Read after the wait, so a header that disappeared meanwhile is skipped.
    Engine::GameObject* header = pointOrNull.Get();
    if (auto* counter = header != nullptr ? header->GetComponent<Features::IChallengeTokenCounter>() : nullptr) {
        counter->AddCountAnimated(tokens, time);
    }
}

Engine::Vector3 BanditWinTokens::Target() const {
    const Engine::GameObject* header = pointOrNull.Get();
    return header != nullptr ? Framework::Inventory::TransformSpace::WorldPosition(*header) : Engine::Vector3{};
}

Engine::Routine BanditWinTokens::Animate() {
    for (std::int32_t i = 1;; ++i) {
        // With `animsTotal` 3, two copies leave `flyFrequency` apart and the third launch is the
        // last one. A total of 1 or less goes straight to the last token, whose landing plays
        // "hide".
        if (i >= animsTotal) {
            FlyObj(true);
            if (animsTotal < tokens) ShowCountValue();
            co_return;
        }
        FlyObj(false);
        co_await Engine::WaitForSeconds(flyFrequency);
    }
}

void BanditWinTokens::FlyObj(bool isLast) {
    FlyRules::Sound("BanditJackpotFly");
    // The last token is the template's own object; the others are instantiated.
    Engine::GameObject* piece = isLast ? flyObject.Get() : Engine::Templates::Instantiate(oneUnitTemplate, &GetGameObject());
    if (piece == nullptr) return;
    piece->SetActive(true);
    FlyRules::Flight flight;
    flight.to = Target();
    flight.seconds = flyDuration;
    flight.scaleTo = 0.3F;
    flight.bezierPower = -0.15F;
    flight.ease = Engine::Ease::InQuad;
    Engine::Ref<BanditWinTokens> self(this);
    FlyRules::Fly(*piece, flight, [self, isLast, to = flight.to] {
        BanditWinTokens* effect = self.Get();
        if (effect == nullptr) return;
        FlyRules::Vibrate("Selection");
        if (Engine::GameObject* splash = FlyRules::SplashAt(effect->dotsSplashEffectTemplate, &effect->GetGameObject(), to)) {
            splash->SetActive(true);
        }
        if (!isLast) return;
        // The closing sound needs a header and the full amount: 5 of 5 plays it, 3 of 5 does not.
        if (effect->winInfo.addedNum.Num() >= effect->winInfo.fullNum.Num() && effect->pointOrNull.Get() != nullptr) {
            FlyRules::Sound("BanditJackpotFlyEnd");
        }
        if (Engine::Animator* anim = effect->animator.Get()) anim->Play("hide");
    });
}

void BanditWinTokens::ShowCountValue() {
    Engine::GameObject* header = pointOrNull.Get();
    if (header == nullptr) return;
    if (Engine::GameObject* splash = FlyRules::CountSplash(countSplashTemplate, header->Parent(), winInfo.tokensAdded)) {
        FlyRules::PlaceAt(*splash, Target());
    }
}

Engine::Routine BanditWinTokens::AnimateBoom() {
    if (Engine::GameObject* burst = explosion.Get()) burst->SetActive(true);
    FlyRules::Sound("BanditTokenExplosion");
    co_await Engine::WaitForSeconds(0.2F);
    if (Engine::GameObject* last = flyObject.Get()) last->SetActive(false);
    // 50 tokens give 20 pieces and 7 give 7; the counter still receives the full number.
    burstParts = std::max(1, std::min(kMaxBurstParts, tokens));
    // Shared with the flights, which may end after the effect.
    auto arrived = std::make_shared<std::int32_t>(0);
    // One clock for all pieces keeps splashes more than 0.1 s apart; it starts at launch, so a
    // landing within the first 0.1 s shows none.
    auto splashClock = std::make_shared<float>(Engine::Time::TimeSinceStart());
    Engine::Ref<BanditWinTokens> self(this);
    for (std::int32_t part = 0; part < burstParts; ++part) {
        Engine::GameObject* piece = Engine::Templates::Instantiate(explosionUnitTemplate, &GetGameObject());
        if (piece == nullptr) {
            // A piece that could not be made counts as landed; otherwise the wait for all arrivals
            // below would never end.
            ++*arrived;
            continue;
        }
        piece->SetActive(true);
        FlyRules::Flight flight;
        flight.to = Target();
        // Around the 1 s set in `ItemAppeared` this gives 0.5 to 1.5 s, so the pieces land spread
        // out. A base below 0.5 could turn negative.
        flight.seconds = flyDuration + Engine::Random::Range(-0.5F, 0.5F);
        flight.scaleTo = 0.5F;
        // The burst's own ease is a plain one here: the tweens have no flash curve.
        flight.ease = Engine::Ease::Linear;
        flight.shrinkSeconds = 0.01F;
        flight.path = GetBezierBoom(Framework::Inventory::TransformSpace::WorldPosition(*piece), flight.to);
        Engine::Ref<Engine::GameObject> token(piece);
        FlyRules::Fly(*piece, flight, [self, arrived, splashClock, token] {
            ++*arrived;
            BanditWinTokens* effect = self.Get();
            if (effect == nullptr) return;
            if (*arrived == 1) {
                FlyRules::Vibrate("Selection");
                FlyRules::Sound("BanditJackpotFlyEnd");
            }
            const float now = Engine::Time::TimeSinceStart();
            if (now > *splashClock + 0.1F && token.Get() != nullptr) {
                *splashClock = now;
                // Taken from the piece, not from `Target()`, because `GetBezierBoom` scatters the
                // end points around the header.
                const Engine::Vector3 at = Framework::Inventory::TransformSpace::WorldPosition(*token.Get());
                if (Engine::GameObject* splash = FlyRules::SplashAt(effect->dotsSplashEffectTemplate, &effect->GetGameObject(), at)) {
                    splash->SetActive(true);
                }
            }
        });
    }
    co_await Engine::WaitForSeconds(flyDuration);
    ShowCountValue();
    co_await Engine::WaitForSeconds(0.5F);
    const std::int32_t parts = burstParts;
    // The slowest piece needs about 1.5 s, as long as the two waits above, so this covers the
    // stragglers before "hide" plays.
    auto allArrived = [arrived, parts] { return *arrived >= parts; };
    auto wait = Engine::WaitUntil(allArrived);
    co_await std::move(wait);
    if (Engine::Animator* anim = animator.Get()) anim->Play("hide");
}

// The end point keeps a fifth of the random start offset. From (0, 0) to (100, 500) with offsets
// 50 and -20, the points are (50, -20), (70, 70), (50, 180) and (110, 496).
std::vector<Engine::Vector3> BanditWinTokens::GetBezierBoom(Engine::Vector3 from, Engine::Vector3 to) {
    const float r1 = Engine::Random::Range(-70.0F, 70.0F);
    const float r2 = Engine::Random::Range(-60.0F, 30.0F);
    const Engine::Vector3 p0{from.x + r1, from.y + r2, 0};
    return {p0, {p0.x * 1.4F, from.y + 70, 0}, {p0.x, from.y + 180, 0}, {to.x + r1 / 5, to.y + r2 / 5, 0}};
}

void BanditWinTokens::AnimateBanditExternal() {
    Engine::GameObject* bandit = Engine::GameObject::FindWithTag(kBanditTag);
    if (auto* anim = bandit != nullptr ? bandit->GetComponent<Engine::Animator>() : nullptr) anim->SetTrigger("AnimateWin");
}

void BanditWinTokens::OnAnimationComplete() { Complete(); }

void BanditWinTokens::DestroySelf() {
    // Completing first means the effect reports its end even if `OnAnimationComplete` was never
    // raised.
    Complete();
    Engine::Object::Destroy(&GetGameObject());
}

void BanditWinTokens::OnCloned(const Engine::CloneMap& map) {
    WinEffectBase::OnCloned(map);
    // The copied references still point at the source's objects; mapping moves them to the clone's
    // own.
    explosion = map.Map(explosion);
    flyObject = map.Map(flyObject);
}

}  // namespace Varko::FX
