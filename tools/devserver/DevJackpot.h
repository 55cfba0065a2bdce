#pragma once
// The dev server's personal jackpot: one gold jackpot that can be played.

#include <cstdint>
#include <random>

#include "tools/devserver/DevMessagesFwd.h"
#include "core/items.pb.h"
#include "tools/devserver/DevFeature.h"

namespace Varko::DevServer {

/// A gold jackpot past its first stage and active, with three spins and two more for an advert;
/// its period ends in a day. No jackpot rules are played: a spin (`Activate` with spins left) uses
/// one spin and answers a seeded sector of the stage's wheel, the advert adds its spins, `Collect`
/// removes the jackpot.
class DevJackpot final : public DevFeature {
public:
    using ItemList = com::brisenkovald::core::protocol::MsgItems::ItemList;

    static constexpr std::int32_t ItemId = 14;
    /// The stage's wheel: the dev chains have an energy and a coins sector per stage.
    static constexpr std::int32_t Sectors = 2;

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

private:
    [[nodiscard]] com::brisenkovald::core::protocol::MsgItems::Item JackpotItem(std::int64_t nowMs) const;

    std::mt19937 random;
    std::int64_t periodEndMs = 0;
    std::int32_t rolls = 0;
    std::int32_t rollsAdded = 0;
    std::int32_t addByAd = 2;
    bool collected = false;
};

}  // namespace Varko::DevServer
