/*
 * Each record lists its JSON keys once, in a static `Fields` template that hands a visitor every
 * key together with a reference to its member. `FaceBookFriendsReply` is the root and holds one
 * page: the friends, the paging data and, after a failure, the error. `Self` is deduced, so the
 * one list serves const records for writing and mutable ones for reading.
 */
#pragma once
// The Graph API's reply to "/me/friends", as JSON records (keys as the Graph API names them).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/web/JsonRecord.h"

namespace Varko::Services {

struct FacebookFriendInfo {
    std::string name;
    std::string id;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("name", s.name);
        f("id", s.id);
    }
};

struct FacebookFriendsPagingCursors {
    std::string before;
    std::string after;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("before", s.before);
        f("after", s.after);
    }
};

struct FacebookFriendsPaging {
    FacebookFriendsPagingCursors cursors;
    std::string next;  ///< the next page's address; empty on the last page
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("cursors", s.cursors);
        f("next", s.next);
    }
};

struct FacebookError {
    std::string message;
    std::string type;
    std::int32_t code = 0;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("message", s.message);
        f("type", s.type);
        f("code", s.code);
    }
};

struct FacebookDebugMessage {
    std::string type;
    std::string link;
    std::string message;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("type", s.type);
        f("link", s.link);
        f("message", s.message);
    }
};

struct FacebookDebug {
    std::vector<FacebookDebugMessage> messages;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) { f("messages", s.messages); }
};

// The key strings are the wire format and the member names are not: `debug` travels as
// "__debug__". A member can be renamed freely, a key cannot.
struct FaceBookFriendsReply {
    std::vector<FacebookFriendInfo> data;
    FacebookFriendsPaging paging;
    // Optional, so a reply without an error differs from one whose error has empty texts and code
    // 0.
    std::optional<FacebookError> error;
    FacebookDebug debug;
    template <typename Self, typename F>
    static void Fields(Self& s, F&& f) {
        f("data", s.data);
        f("paging", s.paging);
        f("error", s.error);
        f("__debug__", s.debug);
    }
};

}  // namespace Varko::Services
