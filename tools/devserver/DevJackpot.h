#pragma once
// The dev server's personal jackpot: one gold jackpot that can be played.

#include <array>
#include <cstdint>
#include <random>

#include "tools/devserver/DevMessagesFwd.h"
#include "core/items.pb.h"
#include "tools/devserver/DevFeature.h"

namespace Varko::DevServer {

/// A gold jackpot past its first stage and active, with three spins and two more for an advert;
/// its period ends in a day. Each answered spin of the main slot machine adds `GoldPerBet` gold
/// bars a bet unit (a line of jackpot symbols its gold on top), and the stage (num2) is the last
/// whose limit the gold has reached: a rise is logged and told with the stage notification. A roulette spin (`Activate` with spins left) uses
/// one spin and answers a seeded sector of the stage's wheel, the advert adds its spins, `Collect`
/// removes the jackpot. Main thread only.
class DevJackpot final : public DevFeature {
public:
    using ItemList = com::brisenkovald::core::protocol::MsgItems::ItemList;

    static constexpr std::int32_t ItemId = 14;
    /// The stage's wheel: the dev chains have an energy and a coins sector per stage.
    static constexpr std::int32_t Sectors = 2;
    /// The gold-bar limits of the jackpot's stages, stage 0 first (the shared configuration's chain).
    static constexpr std::array<std::int32_t, 3> StageLimits = {0, 100, 250};
    /// The gold bars the jackpot holds at log-in (stage 1).
    static constexpr std::int32_t StartGold = 140;
    /// Gold bars a bet unit of a main slot machine spin adds: the third spin at bet 1 reaches
    /// stage 2.
    static constexpr std::int32_t GoldPerBet = 40;

    explicit DevJackpot(std::uint32_t seed) : random(seed) {}

    void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& list) const;
    void AddItems(ItemList& list, std::int64_t nowMs) const;
    /// Whether the action was the jackpot's.
    bool Answer(const com::brisenkovald::core::protocol::MsgItems::ApplyAction& action, ItemList& answer, std::int64_t nowMs);
    /// The same, at the reply's game time.
    bool Answer(const com::brisenkovald::core::protocol::MsgItems::ApplyAction& action,
                com::brisenkovald::core::protocol::MsgItems::ItemList& answer) override {
        return Answer(action, answer, answer.game_time());
    }
    /// A spin of the main slot machine that was answered with its result adds its gold bars.
    void Follow(const com::brisenkovald::core::protocol::MsgItems::ApplyAction& action,
                com::brisenkovald::core::protocol::MsgItems::ItemList& reply) override;

    /// The stage `gold` gold bars have reached.
    [[nodiscard]] static std::int32_t StageOf(std::int32_t gold);

private:
    [[nodiscard]] com::brisenkovald::core::protocol::MsgItems::Item JackpotItem(std::int64_t nowMs) const;

    std::mt19937 random;
    std::int64_t periodEndMs = 0;
    std::int32_t rolls = 0;
    std::int32_t rollsAdded = 0;
    std::int32_t addByAd = 2;
    std::int32_t gold = StartGold;
    bool collected = false;
};

}  // namespace Varko::DevServer
