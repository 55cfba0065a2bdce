/*
 * Recognises the two developer console messages by their runtime type and logs them. A `Cheat`
 * changes nothing even when cheats are granted; a granted `Spawn` of one of four resources is
 * passed to the wallet. The result tells whether the message was one of the two, not whether it
 * had an effect.
 */
#include "tools/devserver/DevCheats.h"

#include "engine/Log.h"
#include "game/cheats.pb.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevWallet.h"

namespace Varko::DevServer {

namespace MsgCheats = ::com::brisenkovald::game::protocol::MsgCheats;
using BrisenKovald::Enums::ItemType;

bool DevCheats::Answer(const google::protobuf::Message& message, DevWallet& wallet, ItemList& answer) {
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
    // A refused `Spawn` still counts as answered.
    if (!granted) return true;
    // Coins, energy, diamonds and shields only, as before (the wallet also holds the tools).
    const bool resource = type == ItemType::coins || type == ItemType::energy || type == ItemType::diamonds || type == ItemType::shield;
    // The wallet check comes before `Grant`, so a permitted type that the wallet does not hold
    // ends here with a log line.
    if (!resource || wallet.Find(type) == nullptr) {
        Engine::Log::Info("[DevServer] [Cheats] no item of that type here: nothing changes");
        return true;
    }
    wallet.Grant(type, spawn->num(), answer);
    return true;
}

}  // namespace Varko::DevServer
