#include "tools/devserver/DevCheats.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "game/cheats.pb.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevBandit.h"

namespace Varko::DevServer {

namespace MsgCheats = ::com::brisenkovald::game::protocol::MsgCheats;
using BrisenKovald::Enums::ItemType;

namespace {
/// Adds without leaving the 32-bit range or going below 0.
std::int32_t Added(std::int32_t value, std::int32_t num) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + num;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

void DevCheats::Keep(const Item& shieldItem, const Item& diamondsItem) {
    shield = shieldItem;
    diamonds = diamondsItem;
}

bool DevCheats::Answer(const google::protobuf::Message& message, DevBandit* bandit, ItemList& answer) {
    if (const auto* cheat = dynamic_cast<const MsgCheats::Cheat*>(&message)) {
        Engine::Log::InfoF("[DevServer] [Cheats] Cheat {0} {1}{2}", BrisenKovald::Enums::ToString(static_cast<ItemType>(cheat->type_id())),
                           cheat->num(), granted ? "" : " refused: cheats are not granted");
        return true;
    }
    const auto* spawn = dynamic_cast<const MsgCheats::Spawn*>(&message);
    if (spawn == nullptr) return false;
    const auto type = static_cast<ItemType>(spawn->type_id());
    Engine::Log::InfoF("[DevServer] [Cheats] Spawn {0} {1}{2}", BrisenKovald::Enums::ToString(type), spawn->num(),
                       granted ? "" : " refused: cheats are not granted");
    if (!granted) return true;
    Item* item = nullptr;
    if (type == ItemType::shield) item = &shield;
    if (type == ItemType::diamonds) item = &diamonds;
    if ((type == ItemType::coins || type == ItemType::energy) && bandit != nullptr) item = bandit->ResourceOrNull(type);
    if (item == nullptr) {
        Engine::Log::Info("[DevServer] [Cheats] no item of that type here: nothing changes");
        return true;
    }
    // Coins travel in thousands (num3); the other resources count in num1.
    if (type == ItemType::coins) {
        item->set_num3(std::max<std::int64_t>(0, item->num3() + spawn->num()));
    } else {
        item->set_num1(Added(item->num1(), spawn->num()));
    }
    *answer.add_changed() = *item;
    return true;
}

}  // namespace Varko::DevServer
