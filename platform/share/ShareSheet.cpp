/*
 * Appends each request to one process-wide list, which grows until `ClearRequests` empties it.
 */
#include "platform/share/ShareSheet.h"

#include <utility>

namespace Platform {

ShareSheet& ShareSheet::Instance() {
    static ShareSheet sheet;
    return sheet;
}

void ShareSheet::Share(ShareRequest request) { m_requests.push_back(std::move(request)); }

}  // namespace Platform
