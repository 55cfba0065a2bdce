/*
 * Keeps a map from challenge id to badge in step with the challenge module's records. Enabling
 * registers the container as an actor and runs a full pass over the badges; between passes, single
 * challenges are updated or removed by id. Both routes use Wanted to decide whether a badge
 * belongs and UpdateBadge to create it if needed and refresh it. Badges stay in the map while the
 * container is disabled, and the next enabling drops those no longer wanted.
 */
#include "challenges/challenge/views/ChallengeBadgesContainer.h"

#include <exception>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "challenges/challenge/views/ChallengeBadge.h"
#include "challenges/challenge/views/ChallengeModules.h"
#include "challenges/challenge/views/ChallengePopUps.h"
#include "core/features/IChallenges.h"
#include "core/modules/IActors.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"

namespace Varko::Challenge::View {

using Features::ChallengeStatus;

std::vector<Framework::ActorDeclaration> ChallengeBadgesContainer::ActorDecl() {
    return {{std::type_index(typeid(IChallengeBadgeContainer)), static_cast<IChallengeBadgeContainer*>(this)}};
}

void ChallengeBadgesContainer::Awake() {
    const ChallengeModules modules = ChallengeModules::Installed();
    actors = modules.actors;
    challenges = modules.challenges;
}

void ChallengeBadgesContainer::OnEnable() {
    // The flag keeps register and unregister calls paired, so enabling twice in a row registers
    // once.
    if (actors != nullptr && !registered) {
        actors->RegisterActors(*this);
        registered = true;
    }
    UpdateView();
}

void ChallengeBadgesContainer::OnDisable() {
    if (actors != nullptr && registered) actors->UnregisterActors(*this);
    registered = false;
}

// Also fills `info`, which callers go on to use when the result is true. A null module gives
// false, and that is what lets UpdateBadge and AddBadge use `challenges` without a check of their
// own.
bool ChallengeBadgesContainer::Wanted(Features::ChallengeId id, Features::ChallengeInfo& info) {
    if (challenges == nullptr || !challenges->ChallengeInfo(id, info)) return false;
    return info.Status() == ChallengeStatus::Active || info.Status() == ChallengeStatus::Ended;
}

void ChallengeBadgesContainer::UpdateView() {
    if (challenges == nullptr) return;
    // The keys are copied first because DeleteBadge erases from `badges`, which would invalidate
    // the iterator of a loop running over the map itself.
    std::vector<std::int32_t> keys;
    for (const auto& [value, badge] : badges) keys.push_back(value);
    Features::ChallengeInfo info;
    for (const std::int32_t value : keys) {
        if (!Wanted(Features::ChallengeId(value), info)) DeleteBadge(Features::ChallengeId(value));
    }
    for (const Features::ChallengeId id : challenges->ChallengesIds()) {
        // Missing assets hold back creation and refresh here, but do not remove a badge that
        // already exists.
        if (Wanted(id, info) && challenges->BadgeAssetsAvailable(info.Style)) UpdateBadge(id, info);
    }
}

void ChallengeBadgesContainer::UpdateChallengeBadge(Features::ChallengeId id) {
    Features::ChallengeInfo info;
    if (Wanted(id, info)) {
        UpdateBadge(id, info);
    } else {
        DeleteBadge(id);
    }
}

void ChallengeBadgesContainer::UpdateBadge(Features::ChallengeId id, const Features::ChallengeInfo& info) {
    if (GetBadgeByAspectOrNull(id) == nullptr) AddBadge(id, info);
    // Looked up again because AddBadge logs its failures instead of passing them on; a null here
    // means that no badge could be made.
    ChallengeBadge* badge = GetBadgeByAspectOrNull(id);
    if (badge == nullptr) return;
    Features::ChallengeLocationInfo location;
    Features::ChallengeRewardInfo reward;
    challenges->LocationInfo(id, location);
    challenges->RewardInfo(id, reward);
    // Attention stays on for an unplayed challenge and for an ended one. For a played, active one
    // it needs an idle time strictly above the limit: with a limit of 1000 ms, 1000 gives false
    // and 1001 gives true. Without an idle timer the time counts as 0.
    bool attention = true;
    // A challenge played already asks for attention again only once it has been idle long enough.
    const bool played = location.Tokens != 0 || reward.Score != 0;
    if (played && info.Status() == ChallengeStatus::Active) {
        const std::int64_t idle = info.IdleTimerOrNull ? info.IdleTimerOrNull->ElapsedTimeMs() : 0;
        attention = idle > challenges->MaxIdleTimeToOffer();
    }
    badge->SetAttention(attention);
    badge->SetStatus(info.Status());
}

void ChallengeBadgesContainer::AddBadge(Features::ChallengeId id, const Features::ChallengeInfo& info) {
    // An exception is caught per badge, so one broken style does not stop UpdateView from handling
    // the remaining challenges.
    try {
        Core::PopUpFactory* popUps = ChallengeModules::Installed().popUps;
        if (popUps == nullptr) throw std::runtime_error("no pop-up factory");
        const Engine::GameObject& original = ChallengePopUps::StyleTemplate(*popUps, *challenges, info.Style, "HUD/Badge");
        Engine::GameObject* object = Engine::Object::Instantiate(original, iconsContainer.Get());
        auto* badge = object->GetComponent<ChallengeBadge>();
        if (badge == nullptr) {
            // The copy already sits under the icons container and is not in the map yet, so it has
            // to be destroyed here or nothing would remove it.
            Engine::Object::Destroy(object);
            throw std::runtime_error("HUD/Badge has no ChallengeBadge");
        }
        badge->Init(id, info.Style, info.TimerId);
        // Assignment, not insertion: an entry whose reference has gone null counts as missing in
        // GetBadgeByAspectOrNull and is overwritten here.
        badges[id.Value] = Engine::Ref<ChallengeBadge>(badge);
    } catch (const std::exception& error) {
        Engine::Log::ErrorF("[ChallengeBadgesContainer] [UpdateOffer] {0}", error.what());
    }
}

void ChallengeBadgesContainer::RemoveChallengeBadge(Features::ChallengeId id) { DeleteBadge(id); }

void ChallengeBadgesContainer::DeleteBadge(Features::ChallengeId id) {
    const auto found = badges.find(id.Value);
    if (found == badges.end()) return;
    // The whole badge object goes, not just its component. If the reference is already null, only
    // the map entry is left to erase.
    if (ChallengeBadge* badge = found->second.Get()) Engine::Object::Destroy(&badge->GetGameObject());
    badges.erase(found);
}

ChallengeBadge* ChallengeBadgesContainer::GetBadgeByAspectOrNull(Features::ChallengeId id) const {
    const auto found = badges.find(id.Value);
    return found != badges.end() ? found->second.Get() : nullptr;
}

}  // namespace Varko::Challenge::View
