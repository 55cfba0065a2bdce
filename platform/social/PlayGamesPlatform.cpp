/*
 * Plays sign-in, server auth codes and achievements from scripted answers, delivered through
 * `Deferred::Run`. `m_authenticated` gates the rest: without it, codes and achievement lists come
 * back empty and increments fail. A successful sign-in goes through `SetAuthenticated`, which also
 * draws a code, so `InitializeInstance` has to request codes before that moment for one to be
 * there.
 */
#include "platform/social/PlayGamesPlatform.h"

#include <algorithm>

#include "platform/social/RandomToken.h"

namespace Platform {

PlayGamesPlatform& PlayGamesPlatform::Instance() {
    static PlayGamesPlatform instance;
    return instance;
}

void PlayGamesPlatform::InitializeInstance(PlayGamesClientConfiguration configuration) {
    m_configuration = configuration;
    m_initialized = true;
}

void PlayGamesPlatform::NewAuthCode() {
    m_authCode = m_script.emptyAuthCode || !m_configuration.requestServerAuthCode ? std::string()
                                                                                   : RandomToken("pg-");
}

void PlayGamesPlatform::SetAuthenticated(bool authenticated) {
    m_authenticated = authenticated;
    // Signing out leaves the old code in `m_authCode`, but `GetServerAuthCode` then hides it.
    if (authenticated) NewAuthCode();
}

void PlayGamesPlatform::Authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> callback) {
    m_authentications.push_back(interactivity);
    // The status is fixed at the call; `emptyAuthCode` is read only at delivery, in `NewAuthCode`.
    const SignInStatus status =
        interactivity == SignInInteractivity::NoPrompt ? m_script.silent : m_script.interactive;
    Deferred::Run(m_script.delaySeconds, [this, status, callback = std::move(callback)] {
        if (status == SignInStatus::Success) {
            SetAuthenticated(true);
        } else if (status != SignInStatus::AlreadyInProgress) {
            // `AlreadyInProgress` leaves the session alone; any other failure ends even a session
            // that was signed in.
            m_authenticated = false;
        }
        if (callback) callback(status);
    });
}

void PlayGamesPlatform::GetAnotherServerAuthCode(bool, std::function<void(const std::string&)> callback) {
    ++m_authCodeRequests;
    Deferred::Run(m_script.delaySeconds, [this, callback = std::move(callback)] {
        // The session is checked at delivery, so a `SignOut` during the delay yields an empty
        // code. A fresh code also replaces the one `GetServerAuthCode` returns.
        if (m_authenticated) NewAuthCode();
        if (callback) callback(m_authenticated ? m_authCode : std::string());
    });
}

void PlayGamesPlatform::SetAchievements(std::vector<PlayGamesAchievement> achievements, std::int32_t stepsPerAchievement) {
    m_achievements = std::move(achievements);
    // At least 1, because `IncrementAchievement` divides by it.
    m_stepsPerAchievement = std::max(stepsPerAchievement, 1);
}

void PlayGamesPlatform::LoadAchievements(std::function<void(const std::vector<PlayGamesAchievement>&)> callback) {
    Deferred::Run(0, [this, callback = std::move(callback)] {
        // A copy, so the callback may call `SetAchievements` without changing the list it is
        // reading.
        const std::vector<PlayGamesAchievement> list = m_authenticated ? m_achievements : std::vector<PlayGamesAchievement>{};
        if (callback) callback(list);
    });
}

void PlayGamesPlatform::IncrementAchievement(const std::string& id, std::int32_t steps, std::function<void(bool)> callback) {
    m_increments.push_back({id, steps});
    // Settled at the call: signing out before delivery does not undo the increment. Refused
    // increments have been recorded above as well.
    const bool success = m_incrementSuccess && m_authenticated;
    Deferred::Run(0, [this, id, steps, success, callback = std::move(callback)] {
        if (success) {
            for (auto& achievement : m_achievements) {
                if (achievement.id != id) continue;
                // With 5 steps per achievement, 2 steps add 40 percent: 30 becomes 70, and 80
                // stops at 100. The factor 100.0 keeps the division in floating point.
                achievement.percentCompleted =
                    std::min(100.0, achievement.percentCompleted + 100.0 * steps / m_stepsPerAchievement);
            }
        }
        if (callback) callback(success);
    });
}

void PlayGamesPlatform::Reset() {
    // Keeps a waiting sign-in from marking the fresh instance as authenticated.
    Deferred::DropPending();
    *this = PlayGamesPlatform();
}

const char* ToString(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success: return "Success";
        case SignInStatus::UiSignInRequired: return "UiSignInRequired";
        case SignInStatus::DeveloperError: return "DeveloperError";
        case SignInStatus::NetworkError: return "NetworkError";
        case SignInStatus::InternalError: return "InternalError";
        case SignInStatus::Canceled: return "Canceled";
        case SignInStatus::AlreadyInProgress: return "AlreadyInProgress";
        case SignInStatus::Failed: return "Failed";
        case SignInStatus::NotAuthenticated: return "NotAuthenticated";
    }
    // Reached only by a value outside the enumerators.
    return "Failed";
}

}  // namespace Platform
