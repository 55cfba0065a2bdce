/*
 * Tracks one bundle load until `Complete` hands it to the waiting handlers; from then on progress
 * is 1 and late handlers bypass the queue.
 */
#include "assets/bundles/BundleOperation.h"

#include "engine/Log.h"
#include "engine/http/Http.h"

namespace Varko::Framework::Bundles {

float BundleOperation::Progress() const {
    if (m_done) return 1.0F;
    if (m_kind == Kind::Download && requestId != 0) return Engine::Http::Progress(requestId);
    return 0.0F;
}

void BundleOperation::AddCompleted(Handler handler) {
    if (!handler) return;
    if (m_done) {
        handler(*this);
        return;
    }
    m_handlers.push_back(std::move(handler));
}

void BundleOperation::Complete() {
    if (m_done) return;
    m_done = true;
    requestId = 0;
    // Iterates over a moved-out list, so a handler may call `AddCompleted` or `Abandon` without
    // disturbing this loop.
    auto handlers = std::move(m_handlers);
    m_handlers.clear();
    for (auto& handler : handlers) {
        try {
            handler(*this);
        } catch (const std::exception& e) {
            Engine::Log::Exception(e);
        }
    }
}

}  // namespace Varko::Framework::Bundles
