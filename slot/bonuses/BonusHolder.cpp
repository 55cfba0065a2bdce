#include "slot/bonuses/BonusHolder.h"

#include <algorithm>
#include <atomic>

#include "core/client/ServerClient.h"
#include "core/timers/GameTimer.h"
#include "core/timers/Timers.h"
#include "server/items/Item.h"
#include "slot/bonuses/BonusShopCostAspect.h"

namespace Varko::Bonuses {

BonusHolder::BonusHolder(Client::ServerClient& client, Core::Timers& timers)
    : timers(timers), timeContext(client.TimeContext()) {
    Revise();
    client.RegisterActor<BonusSimpleAspect>(this);
    client.RegisterActor<BonusShopCostAspect>([this](Client::ActorBuilder<BonusShopCostAspect>& actor) {
        actor.OnCreate([this](BonusShopCostAspect* a) { AddBonus(a); })
            .OnUpdate([this](BonusShopCostAspect* a) { UpdateBonus(a); })
            .OnRemove([this](BonusShopCostAspect* a) { RemoveBonus(a); });
    });
}

bool BonusHolder::TryGetOneBonus(BonusType type, BonusAspectBase*& bonus) const {
    const auto found = index.find(type);
    if (found == index.end()) {
        bonus = nullptr;
        return false;
    }
    bonus = found->second.front();  // a listed type never has an empty list
    return true;
}

bool BonusHolder::TryGetBonuses(BonusType type, const std::vector<BonusAspectBase*>*& list) const {
    const auto found = index.find(type);
    list = found != index.end() ? &found->second : nullptr;
    return list != nullptr;
}

bool BonusHolder::ContainsBonus(BonusType type) const { return index.contains(type); }

bool BonusHolder::Holds(const BonusAspectBase* bonus) const {
    if (bonus == nullptr) return false;
    for (const auto& [type, list] : index) {
        for (const BonusAspectBase* filed : list) {
            if (filed == bonus) return true;
        }
    }
    return false;
}

bool BonusHolder::IsNewInSession(const BonusSimpleAspect* bonus) const {
    const auto found = bonusesIsNew.find(bonus);
    return found != bonusesIsNew.end() && found->second;
}

void BonusHolder::Revise() {
    // One count for every holder of the process.
    static std::atomic<std::uint64_t> last{0};
    removals = ++last;
}

void BonusHolder::SetTimer(const BonusAspectBase& aspect) {
    // An end time of 0 removes the name: a bonus without "timeTo" has no countdown.
    timers.Set(aspect.TimerId(), Client::GameTimer(aspect.Timer(), timeContext));
}

void BonusHolder::AddBonus(BonusAspectBase* aspect) {
    SetTimer(*aspect);
    const BonusType type = aspect->BonusType();
    index[type].push_back(aspect);
    evAdded.Invoke(type);
}

void BonusHolder::UpdateBonus(BonusAspectBase* aspect) {
    SetTimer(*aspect);
    // Only a bonus whose first update comes flagged counts as new, and only until a later update
    // clears the flag.
    const auto [entry, added] = bonusesIsNew.try_emplace(aspect, aspect->IsNew());
    if (!added && entry->second) entry->second = aspect->IsNew();
    evChanged.Invoke(aspect->BonusType());
}

void BonusHolder::RemoveBonus(BonusAspectBase* aspect) {
    Revise();
    timers.Unset(aspect->TimerId());
    const BonusType type = aspect->BonusType();
    // The type may have changed with the last update: look the aspect up in every list.
    for (auto it = index.begin(); it != index.end();) {
        std::erase(it->second, aspect);
        it = it->second.empty() ? index.erase(it) : std::next(it);
    }
    bonusesIsNew.erase(aspect);
    evRemoved.Invoke(type);
}

}  // namespace Varko::Bonuses
