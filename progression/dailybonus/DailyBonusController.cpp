/*
 * Connects the server's daily bonus data to the rest of the game. Actor callbacks maintain the
 * single held `aspect`, the shared configuration fills the reward tables, and notifications become
 * `EvRewardReceived`. These three inputs are independent: an item may be held while the tables are
 * still empty, and the reverse. Claiming only sends the action; the results come back through the
 * update callback and the notification.
 */
#include "progression/dailybonus/DailyBonusController.h"

#include <algorithm>

#include "core/client/ServerClient.h"
#include "core/items.pb.h"
#include "engine/Log.h"
#include "game/config.pb.h"
#include "progression/tutorial/HintManager.h"
#include "server/items/Item.h"

namespace Varko::DailyBonus {

using BrisenKovald::Server::ItemOrBonus;
namespace MsgConfig = com::brisenkovald::game::protocol::MsgConfig;
namespace MsgItems = com::brisenkovald::core::protocol::MsgItems;

namespace {

const char* Bool(bool value) { return value ? "True" : "False"; }

// Keeps the order of the messages, which the notification and the views rely on for nothing but
// display; an empty field gives an empty list.
template <typename Protos>
RewardList FromProtos(const Protos& protos) {
    RewardList rewards;
    rewards.reserve(static_cast<std::size_t>(protos.size()));
    for (const auto& proto : protos) rewards.push_back(ItemOrBonus::fromProto(&proto));
    return rewards;
}

}  // namespace

DailyBonusController::DailyBonusController(Client::ServerClient& client, Tutorial::HintManager& hintManager)
    : hintManager(hintManager) {
    // The registered callbacks capture `this`, so the controller has to stay alive, at the same
    // address, for as long as the client may call them; copying is deleted in the header.
    client.RegisterActor<DailyBonusAspect>(this);
    client.RegisterNotificationHandler(
        [this](BrisenKovald::Enums::NotificationType type, const MsgItems::ItemNotify& notify) { HandleNotification(type, notify); });
    client.RegisterSharedConfigHandler([this](const MsgConfig::SharedConfig& config) { HandleSharedConfig(config); });
}

// Leaves `aspect` alone: the held item is released only through `OnRemove`.
void DailyBonusController::Reset() {
    regularRewards.clear();
    extraRewards.clear();
}

bool DailyBonusController::HasRewardToClaim() const { return aspect != nullptr && aspect->HasRewardToClaim(); }
std::int32_t DailyBonusController::RegularRewardProgress() const { return aspect != nullptr ? aspect->ChainIndex() : 0; }
std::int32_t DailyBonusController::ExtraRewardProgress() const { return aspect != nullptr ? aspect->ExtraRewardProgress() : 0; }

void DailyBonusController::ClaimReward() {
    if (aspect != nullptr) aspect->ClaimReward();
}

bool DailyBonusController::CanShowDailyBonusScreen() const {
    // The null check must stay first, as the later terms depend on it.
    return aspect != nullptr && aspect->HasRewardToClaim() && !hintManager.CheckHintActive(HintKey);
}

void DailyBonusController::HandleSharedConfig(const MsgConfig::SharedConfig& config) {
    regularRewards.clear();
    std::int32_t day = 0;
    // The day is the position in the configuration, not a sent value: three entries become days 0,
    // 1 and 2, the same zero-based count as `ChainIndex`. Reordering the entries would therefore
    // renumber the days.
    for (const auto& variant : config.daily_bonus_regular_reward()) regularRewards.emplace_back(day++, FromProtos(variant.rewards()));
    extraRewards.clear();
    // Each chest carries its own threshold from `daysnum`. The order is kept as sent, and the
    // track widget takes the last entry as the full length of the track.
    for (const auto& variant : config.daily_bonus_extra_reward()) extraRewards.emplace_back(variant.daysnum(), FromProtos(variant.rewards()));
}

void DailyBonusController::HandleNotification(BrisenKovald::Enums::NotificationType type, const MsgItems::ItemNotify& notify) {
    if (type != BrisenKovald::Enums::NotificationType::DailyBonusReward) return;
    // The counts are the server's word on what follows in `args`: the split reads only the
    // entries present, and a negative count reads none.
    const std::int64_t present = notify.args_size();
    const std::int64_t regularEnd = std::clamp<std::int64_t>(notify.arg1(), 0, present);
    // With 5 entries, `arg1` 2 and `arg2` 9, regular covers 0 to 1 and the sum 11 is cut to 5, so
    // extra covers 2 to 4. With `arg1` -1 and `arg2` 2, regular is empty and extra covers 0 to 1.
    const std::int64_t extraEnd = std::clamp<std::int64_t>(regularEnd + std::max<std::int64_t>(notify.arg2(), 0), regularEnd, present);
    RewardList regular;
    RewardList extra;
    for (std::int64_t i = 0; i < regularEnd; ++i) regular.push_back(ItemOrBonus::Unpack(notify.args(static_cast<int>(i))));
    for (std::int64_t i = regularEnd; i < extraEnd; ++i) extra.push_back(ItemOrBonus::Unpack(notify.args(static_cast<int>(i))));
    const DailyBonusRewards rewards(std::move(regular), std::move(extra));
    // Subscribers get a reference to a local object, valid only during this call; one that needs
    // the rewards later must copy them.
    EvRewardReceived.Invoke(rewards);
}

void DailyBonusController::OnCreate(DailyBonusAspect* created) {
    ActorBase::OnCreate(created);
    // A second item does not replace the first: the held one stays until its own removal. Creation
    // raises no `EvUpdated`.
    if (aspect != nullptr) {
        Engine::Log::Error("[DailyBonusController][OnCreate] Aspect is not null");
        return;
    }
    aspect = created;
}

void DailyBonusController::OnUpdate(DailyBonusAspect* updated) {
    ActorBase::OnUpdate(updated);
    if (aspect == nullptr) {
        Engine::Log::Error("[DailyBonusController][OnUpdate] Aspect is null");
        return;
    }
    // Identity is the pointer, not the item id. Another aspect's update is logged and stops here,
    // so `EvUpdated` speaks only for the held item.
    if (updated != aspect) {
        Engine::Log::ErrorF("[DailyBonusController][OnUpdate] Unknown aspect. Expected: {0}. Received: {1}", aspect->Item().Id(),
                            updated->Item().Id());
        return;
    }
    Engine::Log::InfoF("[DailyBonusController][OnUpdate] HasRewardToClaim: {0}", Bool(aspect->HasRewardToClaim()));
    Engine::Log::InfoF("[DailyBonusController][OnUpdate] ChainIndex: {0}", aspect->ChainIndex());
    Engine::Log::InfoF("[DailyBonusController][OnUpdate] ExtraRewardProgress: {0}", aspect->ExtraRewardProgress());
    EvUpdated.Invoke();
}

void DailyBonusController::OnRemove(DailyBonusAspect* removed) {
    ActorBase::OnRemove(removed);
    if (aspect == nullptr) {
        Engine::Log::Error("[DailyBonusController][OnRemove] Aspect is null");
        return;
    }
    if (removed != aspect) {
        Engine::Log::ErrorF("[DailyBonusController][OnRemove] Unknown aspect. Expected: {0}. Received: {1}", aspect->Item().Id(),
                            removed->Item().Id());
        return;
    }
    // After this the getters fall back to false or 0, and a new item can be accepted by
    // `OnCreate`. The reward tables stay and no event is raised.
    aspect = nullptr;
}

}  // namespace Varko::DailyBonus
