#pragma once

// The developer console's commands as cheat messages (MsgCheats.Spawn / MsgCheats.Cheat): the
// mapping of console operations to type and argument, and the typed "spawn" and "cheat"
// commands. Typed arguments are the developer's input: anything that does not parse sends nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf {
class Message;
} // namespace google::protobuf

namespace BrisenKovald::Protocol {

enum class CheatOperation {
    SpawnCoins, SpawnEnergy, SpawnStars, SpawnShield, SpawnDiamonds, SpawnToolRepair, SpawnToolAttackFactor,
    SpawnToolRaidFactor, SpawnToolCollectRestart, SpawnToolLocationShield, SpawnJackpot, SpawnToken,
    DestroyChallengeLocation, CheatFieldController, NextLocationCheat, AttackLocationCheat, GiftLocationCheat,
    CardsLocationCheat, FullLocationCheat, ResetLocationCheat, DefendedGiftLocationCheat,
    GradeAdditionLocationCheat, GradeFlushitionLocationCheat, VarkoWheel, Offer, ResetPersonalEvent,
    AdvancePersonalEvent, SwitchPersonalEvent, ExtraBonusPersonalEvent,
};

struct CheatCommand {
    enum class Kind { Spawn, Cheat };
    Kind kind = Kind::Cheat;
    int32_t typeId = 0;         // ItemType
    std::optional<int32_t> num; // none: a cheat without argument (num stays 0 on the wire)
    friend bool operator==(const CheatCommand&, const CheatCommand&) = default;

    /// A new MsgCheats.Spawn or MsgCheats.Cheat.
    [[nodiscard]] std::unique_ptr<google::protobuf::Message> ToMessage() const;
    /// "[Cheats] spawn {type name} {num}", "[Cheats] cheat {type name} {num}" or "[Cheats] cheat {type name}".
    [[nodiscard]] std::string LogLine() const;
};

class CheatCommands final {
public:
    CheatCommands() = delete;

    /// The command of a console button: count is the button's count, locationId the id of the
    /// location selected in the console (used by the location cheats only).
    [[nodiscard]] static CheatCommand ForOperation(CheatOperation operation, int32_t count, int32_t locationId);

    /// The cheats that finish the selected location after its entry gift is taken, in the order
    /// they are sent one frame apart: the full-location cheat, then the next-location cheat.
    [[nodiscard]] static std::vector<CheatCommand> TakePrizeAndFinishLocation(int32_t locationId);

    /// Typed "spawn": args are the words after the command, [type name, amount]. The name is an
    /// ItemType in any letter case; the amount a 64-bit integer clamped to int32, for coins divided
    /// by 1000. Fewer than two words, an unknown type or a non-number: nothing.
    [[nodiscard]] static std::optional<CheatCommand> ParseSpawn(const std::vector<std::string>& args);

    /// Typed "cheat": [type name] or [type name, int32 argument].
    [[nodiscard]] static std::optional<CheatCommand> ParseCheat(const std::vector<std::string>& args);

    /// A decimal integer with an optional sign, surrounding spaces allowed.
    [[nodiscard]] static bool TryParseInt64(std::string_view text, int64_t& value);
};

} // namespace BrisenKovald::Protocol
