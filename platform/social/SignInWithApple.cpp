/*
 * Answers log-ins and credential queries from a script, through `Deferred::Run`. The two meet in
 * `m_states`: a successful log-in enters its user id there, and `GetCredentialState` looks ids up
 * in it at delivery. The script is copied when `Login` is called, so a later `ScriptLogin` affects
 * later log-ins only.
 */
#include "platform/social/SignInWithApple.h"

#include "platform/social/RandomToken.h"

namespace Platform {

SignInWithApple& SignInWithApple::Instance() {
    static SignInWithApple instance;
    return instance;
}

void SignInWithApple::Login(std::function<void(const AppleSignInResult&)> callback) {
    ++m_loginCount;
    const LoginScript script = m_script;
    Deferred::Run(script.delaySeconds, [this, script, callback = std::move(callback)] {
        AppleSignInResult result;
        switch (script.outcome) {
            case SocialOutcome::Succeed:
                // Drawn at the first success and kept until `Reset`, so repeated log-ins without a
                // scripted id return the same user.
                if (m_localUserId.empty()) m_localUserId = RandomToken("apple.");
                result.Success = true;
                result.UserId = script.userId.empty() ? m_localUserId : script.userId;
                result.Name = script.name;
                // `try_emplace` keeps an existing entry: an id set to `Revoked` through
                // `SetCredentialState` stays revoked after a log-in.
                m_states.try_emplace(result.UserId, AppleCredentialState::Authorized);
                break;
            case SocialOutcome::Cancel:
                result.Error = "Canceled";
                break;
            case SocialOutcome::Fail:
                result.Error = script.error;
                break;
        }
        if (callback) callback(result);
    });
}

void SignInWithApple::GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> callback) {
    ++m_credentialQueries;
    Deferred::Run(0, [this, userId, callback = std::move(callback)] {
        // Looked up at delivery, so a state set after the query was made still counts.
        const auto it = m_states.find(userId);
        const AppleCredentialState state = it == m_states.end() ? AppleCredentialState::NotFound : it->second;
        if (callback) callback(state);
    });
}

void SignInWithApple::Reset() {
    // Keeps a waiting log-in from entering its id into the fresh state.
    Deferred::DropPending();
    *this = SignInWithApple();
}

const char* ToString(AppleCredentialState state) {
    switch (state) {
        case AppleCredentialState::Revoked: return "Revoked";
        case AppleCredentialState::Authorized: return "Authorized";
        case AppleCredentialState::NotFound: return "NotFound";
        case AppleCredentialState::Transferred: return "Transferred";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

}  // namespace Platform
