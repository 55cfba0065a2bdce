/*
 * Adds the items of a simulated long-played account to a log-in, together with their descriptors.
 * A count of zero or less leaves both lists untouched.
 */
#include "tools/devserver/DevScale.h"

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Log.h"
#include "peers/items/LongPlayedAccount.h"

namespace Varko::DevServer {

void DevScale::AddItems(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& descriptors,
                        com::brisenkovald::core::protocol::MsgItems::ItemList& list, std::int32_t count, std::int64_t nowMs) {
    if (count <= 0) return;
    BrisenKovald::Peers::LongPlayedAccount::Describe(descriptors);
    BrisenKovald::Peers::LongPlayedAccount account;
    // Must match the number of locations the dev server has, since the generated items are spread
    // over them.
    account.locations = 3;  // DevLocations' three
    account.nowMs = nowMs;
    account.AddItems(list, count);
    Engine::Log::InfoF("[DevServer] [Game] {0} items of a long-played account added (ids from {1})", count, account.firstId);
}

}  // namespace Varko::DevServer
