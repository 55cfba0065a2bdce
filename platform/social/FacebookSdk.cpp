/*
 * Answers log-in, refresh and friends requests from scripted state through `Deferred::Run`, so a
 * result arrives after the request has returned. `m_token` is the shared session: log-in and
 * refresh write it at delivery, `LogOut` clears it at once, and the friends pages need it. Log-in
 * and refresh scripts are copied when the request is made, whereas the friends and their error are
 * read at delivery.
 */
#include "platform/social/FacebookSdk.h"

#include <algorithm>

#include "platform/social/RandomToken.h"

namespace Platform {

FacebookSdk& FacebookSdk::Instance() {
    static FacebookSdk sdk;
    return sdk;
}

void FacebookSdk::Init(std::function<void()> onInitComplete) {
    Deferred::Run(0, [this, onInitComplete = std::move(onInitComplete)] {
        // Set first, so that `onInitComplete` already sees `IsInitialized` as true.
        m_initialized = true;
        if (onInitComplete) onInitComplete();
    });
}

void FacebookSdk::LogInWithReadPermissions(std::vector<std::string> permissions,
                                           std::function<void(const FacebookLoginResult&)> callback) {
    ++m_logInCount;
    m_lastPermissions = permissions;
    const LogInScript script = m_logInScript;
    Deferred::Run(script.delaySeconds, [this, script, permissions = std::move(permissions),
                                        callback = std::move(callback)] {
        FacebookLoginResult result;
        switch (script.outcome) {
            case SocialOutcome::Succeed: {
                FacebookAccessToken token;
                token.TokenString = RandomToken("fb-");
                // A log-in over a live session keeps its user id; after `LogOut` a new random one
                // is made.
                token.UserId = m_token ? m_token->UserId : RandomToken("fbuser-");
                token.Permissions = script.grantedPermissions.empty() ? permissions : script.grantedPermissions;
                // Must precede the move below, which empties `token`. Cancel and Fail leave an
                // earlier session in place.
                m_token = token;
                result.AccessToken = std::move(token);
                break;
            }
            case SocialOutcome::Cancel:
                result.Cancelled = true;
                break;
            case SocialOutcome::Fail:
                result.Error = script.error;
                break;
        }
        if (callback) callback(result);
    });
}

void FacebookSdk::LogOut() { m_token.reset(); }

void FacebookSdk::RefreshCurrentAccessToken(std::function<void(const FacebookRefreshResult&)> callback) {
    const RefreshScript script = m_refreshScript;
    Deferred::Run(script.delaySeconds, [this, script, callback = std::move(callback)] {
        // `keepLoggedIn` false ends the session even when an error is scripted. Otherwise an error
        // leaves the token as it was, and a success replaces only `TokenString`.
        if (!script.keepLoggedIn) {
            m_token.reset();
        } else if (m_token && script.error.empty()) {
            m_token->TokenString = RandomToken("fb-");
        }
        if (callback) callback(FacebookRefreshResult{script.error});
    });
}

void FacebookSdk::SetFriends(std::vector<FacebookFriend> friends, std::size_t pageSize) {
    m_friends = std::move(friends);
    // A page size of 0 would give empty pages whose `NextCursor` never advances.
    m_pageSize = std::max<std::size_t>(pageSize, 1);
}

void FacebookSdk::GetFriendsPage(const std::string& cursor, std::function<void(const FacebookFriendsPage&)> callback) {
    Deferred::Run(0, [this, cursor, callback = std::move(callback)] {
        FacebookFriendsPage page;
        if (!m_token) {
            page.Error = "Not logged in";
        } else if (!m_friendsError.empty()) {
            page.Error = m_friendsError;
        } else {
            // The cursor is the index of the page's first friend; anything else starts over.
            std::size_t first = 0;
            if (!cursor.empty()) {
                try {
                    first = std::min<std::size_t>(std::stoul(cursor), m_friends.size());
                } catch (...) {
                    first = 0;
                }
            }
            // With 60 friends and pages of 25, the cursors run empty, 25, 50 and the pages hold
            // 25, 25 and 10, the last without a `NextCursor`. A cursor of 99 was cut to 60 above
            // and gives an empty last page.
            const std::size_t last = std::min(first + m_pageSize, m_friends.size());
            page.Friends.assign(m_friends.begin() + static_cast<std::ptrdiff_t>(first),
                                m_friends.begin() + static_cast<std::ptrdiff_t>(last));
            if (last < m_friends.size()) page.NextCursor = std::to_string(last);
        }
        if (callback) callback(page);
    });
}

void FacebookSdk::Reset() {
    Deferred::DropPending();
    *this = FacebookSdk();
}

}  // namespace Platform
