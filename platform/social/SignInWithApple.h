#pragma once
// Stand-in of Sign in with Apple: the interactive log-in and the credential state of a user id.
// Tests script each answer; by default a log-in succeeds with a stable local user id.

#include <functional>
#include <map>
#include <string>

#include "platform/social/Deferred.h"

namespace Platform {

struct ApplePersonName {
    std::string GivenName, MiddleName, FamilyName, NamePrefix, NameSuffix, Nickname;
};

struct AppleSignInResult {
    bool Success = false;
    std::string Error;  ///< set unless successful
    std::string UserId;
    ApplePersonName Name;
};

enum class AppleCredentialState : int {
    Revoked = 0,
    Authorized = 1,
    NotFound = 2,
    Transferred = 3,
};

/// Main thread only; every callback runs in a later frame.
class SignInWithApple final {
public:
    static SignInWithApple& Instance();

    void Login(std::function<void(const AppleSignInResult&)> callback);
    void GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> callback);

    // Script --------------------------------------------------------------------------------
    struct LoginScript {
        SocialOutcome outcome = SocialOutcome::Succeed;
        double delaySeconds = 0;
        std::string error = "Sign in with Apple failed";
        std::string userId;  ///< empty: one random id per process, stable within it
        ApplePersonName name;
    };
    void ScriptLogin(LoginScript script) { m_script = std::move(script); }
    /// The state answered for `userId`; ids signed in through `Login` are authorised, others
    /// not found, unless set here.
    void SetCredentialState(const std::string& userId, AppleCredentialState state) { m_states[userId] = state; }
    [[nodiscard]] int LoginCount() const { return m_loginCount; }
    [[nodiscard]] int CredentialQueries() const { return m_credentialQueries; }

    void Reset();

private:
    LoginScript m_script;
    std::string m_localUserId;
    std::map<std::string, AppleCredentialState> m_states;
    int m_loginCount = 0;
    int m_credentialQueries = 0;
};

[[nodiscard]] const char* ToString(AppleCredentialState state);

}  // namespace Platform
