/*
 * Turns console buttons and typed words into CheatCommand values, and those values into protobuf
 * messages or log text. ForOperation maps a button straight to a command, while ParseSpawn and
 * ParseCheat check their words first and return nothing when one does not parse. All three build
 * their result through the local Spawn and Cheat helpers, so the kind and the numeric type id are
 * set in one place. Nothing here sends: ToMessage hands the caller a new message to own.
 */
#include "server/protocol/CheatCommands.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/Format.h"
#include "game/cheats.pb.h"
#include "server/protocol/Enums.h"

namespace BrisenKovald::Protocol {
namespace {

namespace MsgCheats = com::brisenkovald::game::protocol::MsgCheats;
using Enums::ItemType;

constexpr int32_t Type(ItemType type) { return static_cast<int32_t>(type); }

CheatCommand Spawn(ItemType type, int32_t num) { return {CheatCommand::Kind::Spawn, Type(type), num}; }
CheatCommand Cheat(ItemType type, std::optional<int32_t> num) { return {CheatCommand::Kind::Cheat, Type(type), num}; }

// Strips spaces and tabs only, by narrowing the view; the result still points into the caller's
// text, and a blank text ends up empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::unique_ptr<google::protobuf::Message> CheatCommand::ToMessage() const {
    if (kind == Kind::Spawn) {
        auto message = std::make_unique<MsgCheats::Spawn>();
        message->set_type_id(typeId);
        message->set_num(num.value_or(0));
        return message;
    }
    auto message = std::make_unique<MsgCheats::Cheat>();
    message->set_type_id(typeId);
    message->set_num(num.value_or(0));
    return message;
}

std::string CheatCommand::LogLine() const {
    const std::string type = Enums::ToString(static_cast<ItemType>(typeId));
    if (kind == Kind::Spawn) {
        return Engine::Format("[Cheats] spawn {0} {1}", type, num.value_or(0));
    }
    // A missing argument stays visible here, whereas ToMessage writes 0 for it: a cheat typed with
    // 0 logs the 0, one typed without an argument logs just the type.
    return num ? Engine::Format("[Cheats] cheat {0} {1}", type, *num) : Engine::Format("[Cheats] cheat {0}", type);
}

CheatCommand CheatCommands::ForOperation(CheatOperation operation, int32_t count, int32_t locationId) {
    using Op = CheatOperation;
    // There is no default label, so a compiler can warn when a new enumerator lacks a case.
    switch (operation) {
    case Op::SpawnCoins: return Spawn(ItemType::coins, count);
    case Op::SpawnEnergy: return Spawn(ItemType::energy, count);
    case Op::SpawnStars: return Spawn(ItemType::stars, count);
    case Op::SpawnShield: return Spawn(ItemType::shield, count);
    case Op::SpawnDiamonds: return Spawn(ItemType::diamonds, count);
    case Op::SpawnToolRepair: return Spawn(ItemType::toolRepair, count);
    case Op::SpawnToolAttackFactor: return Spawn(ItemType::toolAttackFactorBonus, count);
    case Op::SpawnToolRaidFactor: return Spawn(ItemType::toolRaidFactorBonus, count);
    case Op::SpawnToolCollectRestart: return Spawn(ItemType::toolCollectRestart, count);
    case Op::SpawnToolLocationShield: return Spawn(ItemType::toolLocationShield, count);
    case Op::SpawnJackpot: return Spawn(ItemType::goldbar, count);
    // Goes out as a cheat, not a spawn; the argument is what separates it from
    // DestroyChallengeLocation, which uses the same type.
    case Op::SpawnToken: return Cheat(ItemType::challengeLocation, count);
    case Op::DestroyChallengeLocation: return Cheat(ItemType::challengeLocation, std::nullopt);
    case Op::CheatFieldController: return Cheat(ItemType::fieldController, count);
    // The location cheats share one type and differ by an offset added to the id: for location 7,
    // next sends 7, attack 107, full 407 and defended gift 1107.
    case Op::NextLocationCheat: return Cheat(ItemType::fieldController, locationId);
    case Op::AttackLocationCheat: return Cheat(ItemType::fieldController, locationId + 100);
    case Op::GiftLocationCheat: return Cheat(ItemType::fieldController, locationId + 200);
    case Op::CardsLocationCheat: return Cheat(ItemType::fieldController, locationId + 300);
    case Op::FullLocationCheat: return Cheat(ItemType::fieldController, locationId + 400);
    case Op::ResetLocationCheat: return Cheat(ItemType::fieldController, locationId + 1000);
    case Op::DefendedGiftLocationCheat: return Cheat(ItemType::fieldController, locationId + 1100);
    case Op::GradeAdditionLocationCheat: return Cheat(ItemType::fieldController, locationId + 2000);
    case Op::GradeFlushitionLocationCheat: return Cheat(ItemType::fieldController, locationId + 2100);
    case Op::VarkoWheel: return Cheat(ItemType::varkoWheel, std::nullopt);
    case Op::Offer: return Cheat(ItemType::offerConversionEnergy, std::nullopt);
    // The personal event operations share a type too: -1 resets, no argument advances, 1 switches.
    case Op::ResetPersonalEvent: return Cheat(ItemType::personalEventChain, -1);
    case Op::AdvancePersonalEvent: return Cheat(ItemType::personalEventChain, std::nullopt);
    case Op::SwitchPersonalEvent: return Cheat(ItemType::personalEventChain, 1);
    case Op::ExtraBonusPersonalEvent: return Cheat(ItemType::personalEventChainTimeBonus, std::nullopt);
    }
    return Cheat(ItemType::none, std::nullopt);
}

std::vector<CheatCommand> CheatCommands::TakePrizeAndFinishLocation(int32_t locationId) {
    return {ForOperation(CheatOperation::FullLocationCheat, 0, locationId),
            ForOperation(CheatOperation::NextLocationCheat, 0, locationId)};
}

bool CheatCommands::TryParseInt64(std::string_view text, int64_t& value) {
    text = Trim(text);
    // from_chars takes a minus but not a plus, so the plus is removed here; without the inner test
    // "+-5" would then read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return false;
        }
    }
    if (text.empty()) {
        return false;
    }
    int64_t parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Stopping early means trailing characters, so "12abc" fails as a whole; value is left
    // untouched on every failure.
    if (error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    value = parsed;
    return true;
}

std::optional<CheatCommand> CheatCommands::ParseSpawn(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        return std::nullopt;
    }
    ItemType type{};
    int64_t amount = 0;
    if (!Enums::TryParse(args[0], type, true) || !TryParseInt64(args[1], amount)) {
        return std::nullopt;
    }
    // Clamping has to come before the cast and the division: 3000000000 becomes 2147483647, and
    // for coins then 2147483.
    auto num = static_cast<int32_t>(std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    if (type == ItemType::coins) {
        // Integer division drops the remainder, so 5999 gives 5 and 999 gives 0.
        num /= 1000; // coins travel in thousands
    }
    return Spawn(type, num);
}

std::optional<CheatCommand> CheatCommands::ParseCheat(const std::vector<std::string>& args) {
    if (args.empty()) {
        return std::nullopt;
    }
    ItemType type{};
    if (!Enums::TryParse(args[0], type, true)) {
        return std::nullopt;
    }
    if (args.size() < 2) {
        return Cheat(type, std::nullopt);
    }
    int64_t argument = 0;
    // Out-of-range arguments are refused here, not clamped as in ParseSpawn: 3000000000 yields no
    // command.
    if (!TryParseInt64(args[1], argument) || argument < std::numeric_limits<int32_t>::min() ||
        argument > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return Cheat(type, static_cast<int32_t>(argument));
}

} // namespace BrisenKovald::Protocol
