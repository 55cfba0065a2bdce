#pragma once

// Pairing the friends' social ids with the game's user ids from a ResolveSocialIdReply.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace com::brisenkovald::game::protocol::MsgSocial {
class ResolveSocialIdReply;
} // namespace com::brisenkovald::game::protocol::MsgSocial

namespace BrisenKovald::Protocol {

class SocialIds final {
public:
    SocialIds() = delete;

    /// The friends of the request the reply maps, in request order, each with its user id.
    /// Lists of different lengths pair up to the shorter (with a warning); a social id the reply
    /// names twice keeps its first user id; ids the request did not carry are ignored.
    [[nodiscard]] static std::vector<std::pair<std::string, int64_t>> Resolve(
        const std::vector<std::string>& requested,
        const com::brisenkovald::game::protocol::MsgSocial::ResolveSocialIdReply& reply);
};

} // namespace BrisenKovald::Protocol
