/*
 * Writes the received text, unparsed and uncut, to the publisher SDK's own log.
 */
#include "services/publisher/LoadServerDataDelegate.h"

#include "platform/publisher/Kvol.h"

namespace Varko::KVOL {

void LoadServerDataDelegate::OnServerData(const std::string& json) const {
    Platform::Publisher::Kvol::Instance().Log("Received server data: " + json);
}

}  // namespace Varko::KVOL
