/*
 * Joins the requested social ids with the two parallel lists of a reply. The reply is first loaded
 * into a hash map, then the request is walked in order, so the output follows the request and not
 * the reply.
 */
#include "server/protocol/SocialIds.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/Log.h"
#include "game/social.pb.h"

namespace BrisenKovald::Protocol {

std::vector<std::pair<std::string, int64_t>> SocialIds::Resolve(
    const std::vector<std::string>& requested,
    const com::brisenkovald::game::protocol::MsgSocial::ResolveSocialIdReply& reply) {
    if (reply.social_id_size() != reply.user_id_size()) {
        Engine::Log::WarningF("[SocialIds] Reply pairs {0} social ids with {1} user ids; the shorter list is used",
                              reply.social_id_size(), reply.user_id_size());
    }
    const int pairs = std::min(reply.social_id_size(), reply.user_id_size());
    std::unordered_map<std::string, int64_t> mapped;
    for (int i = 0; i < pairs; ++i) {
        mapped.emplace(reply.social_id(i), reply.user_id(i));
    }
    std::vector<std::pair<std::string, int64_t>> friends;
    std::unordered_set<std::string> added;
    for (const std::string& socialId : requested) {
        const auto it = mapped.find(socialId);
        // The id is marked as added only once it is found, and a repeat in the request is skipped.
        // A request of b, a, b yields b, then a.
        if (it != mapped.end() && added.insert(socialId).second) {
            friends.emplace_back(socialId, it->second);
        }
    }
    return friends;
}

} // namespace BrisenKovald::Protocol
