#pragma once
// Stand-in of Google Play Games services: configuration, silent or interactive sign-in, server
// auth codes, sign-out and incremental achievements. Tests script each answer; by default every
// sign-in succeeds and every auth code is fresh and random.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/social/Deferred.h"

namespace Platform {

/// The platform's sign-in statuses.
enum class SignInStatus : int {
    Success = 0,
    UiSignInRequired = 1,
    DeveloperError = 2,
    NetworkError = 3,
    InternalError = 4,
    Canceled = 5,
    AlreadyInProgress = 6,
    Failed = 7,
    NotAuthenticated = 8,
};
[[nodiscard]] const char* ToString(SignInStatus status);

enum class SignInInteractivity : int {
    NoPrompt = 0,
    CanPromptAlways = 1,
};

struct PlayGamesClientConfiguration {
    bool requestServerAuthCode = false;
    bool forceRefresh = false;
};

struct PlayGamesAchievement {
    std::string id;
    double percentCompleted = 0;
};

/// Main thread only; every callback runs in a later frame.
class PlayGamesPlatform final {
public:
    static PlayGamesPlatform& Instance();

    void InitializeInstance(PlayGamesClientConfiguration configuration);
    void SetDebugLogEnabled(bool enabled) { m_debugLog = enabled; }
    void Activate() { m_activated = true; }

    void Authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> callback);
    [[nodiscard]] bool IsAuthenticated() const { return m_authenticated; }
    /// The code of the last sign-in (secret); empty unless signed in with codes requested.
    [[nodiscard]] std::string GetServerAuthCode() const { return m_authenticated ? m_authCode : std::string(); }
    /// A fresh code; empty when not signed in.
    void GetAnotherServerAuthCode(bool reAuthenticate, std::function<void(const std::string&)> callback);
    void SignOut() { m_authenticated = false; }

    void LoadAchievements(std::function<void(const std::vector<PlayGamesAchievement>&)> callback);
    void IncrementAchievement(const std::string& id, std::int32_t steps, std::function<void(bool)> callback);

    // Script ---------------------------------------------------------------------------------
    struct AuthenticateScript {
        SignInStatus silent = SignInStatus::Success;       ///< answer without a prompt
        SignInStatus interactive = SignInStatus::Success;  ///< answer with a prompt
        double delaySeconds = 0;
        bool emptyAuthCode = false;  ///< the platform hands out empty codes
    };
    void ScriptAuthenticate(AuthenticateScript script) { m_script = script; }
    void SetAuthenticated(bool authenticated);
    /// The platform's achievement list; `stepsPerAchievement` turns increments into percent.
    void SetAchievements(std::vector<PlayGamesAchievement> achievements, std::int32_t stepsPerAchievement = 5);
    void ScriptIncrementSuccess(bool success) { m_incrementSuccess = success; }

    // Inspection -----------------------------------------------------------------------------
    [[nodiscard]] const PlayGamesClientConfiguration& Configuration() const { return m_configuration; }
    [[nodiscard]] bool Initialized() const { return m_initialized; }
    [[nodiscard]] bool Activated() const { return m_activated; }
    [[nodiscard]] bool DebugLogEnabled() const { return m_debugLog; }
    [[nodiscard]] const std::vector<SignInInteractivity>& Authentications() const { return m_authentications; }
    struct Increment {
        std::string id;
        std::int32_t steps;
    };
    [[nodiscard]] const std::vector<Increment>& Increments() const { return m_increments; }
    [[nodiscard]] int AuthCodeRequests() const { return m_authCodeRequests; }

    void Reset();

private:
    void NewAuthCode();

    PlayGamesClientConfiguration m_configuration;
    bool m_initialized = false;
    bool m_activated = false;
    bool m_debugLog = true;
    bool m_authenticated = false;
    std::string m_authCode;
    AuthenticateScript m_script;
    std::vector<PlayGamesAchievement> m_achievements;
    std::int32_t m_stepsPerAchievement = 5;
    bool m_incrementSuccess = true;
    std::vector<SignInInteractivity> m_authentications;
    std::vector<Increment> m_increments;
    int m_authCodeRequests = 0;
};

}  // namespace Platform
