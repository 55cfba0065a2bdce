#pragma once
// The in-game survey: when it is offered, its bundle, its reward boxes and where its answers go.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "progression/questionnaire/QuestionnaireConfig.h"

namespace Engine {
class Routine;
}
namespace Varko::Analytics {
class Events;
}
namespace Varko::Client {
class ServerClient;
struct ClientConfig;
}
namespace Varko::Core {
class ActionQueue;
class PopUpFactory;
}
namespace Varko::Framework::Bundles {
class BundleManager;
}
namespace Varko::Player {
class PlayerData;
}
namespace Varko::Services {
class FacebookFriends;
class LogonHandler;
}
namespace Varko::Tutorial {
class HintManager;
}

namespace Varko::Questionnaire {

enum class LoadStatus : std::int32_t { NotLoaded = 0, Loading = 1, Success = 2, Fail = 3 };

/// Offered while the client configuration allows it (with the Facebook and Apple sign-ins it
/// asks for) and the server's hint "hintQuestionnaire" is active; shown while offered and its
/// bundle "questionnaire" is loaded. The bundle is loaded when the hint turns active and
/// unloaded about 1 s after it ends. The answers go as one JSON object in a backend user report
/// of type `Survey`, and the hint is ended. Every reward-box event queues the reward-box pop-up
/// of each survey box present (so a box not yet claimed is offered again).
///
/// Made once by the game context; it has no reset: its state follows the hint across restarts.
/// Main thread only.
class QuestionnaireController final {
public:
    static constexpr const char* BUNDLE_NAME = "questionnaire";
    static constexpr const char* HINT_KEY = "hintQuestionnaire";
    using RoutineStarter = std::function<void(Engine::Routine)>;

    struct Deps {
        Client::ServerClient& client;
        Analytics::Events& events;
        Tutorial::HintManager& hintManager;
        Services::LogonHandler& logonHandler;
        Player::PlayerData& playerData;
        Core::ActionQueue& actionQueue;
        Core::PopUpFactory& popUpFactory;
        Framework::Bundles::BundleManager& bundleManager;
        Services::FacebookFriends& facebookFriends;
        /// `Game.StartRoutine`: the persistent host.
        RoutineStarter startRoutine;
    };

    explicit QuestionnaireController(Deps deps);
    QuestionnaireController(const QuestionnaireController&) = delete;
    QuestionnaireController& operator=(const QuestionnaireController&) = delete;

    void HandleClientConfig(const std::shared_ptr<const Client::ClientConfig>& config);
    [[nodiscard]] bool AllowedByClientConfig() const;
    [[nodiscard]] bool NeedShowQuestionnaire() const;
    [[nodiscard]] bool ShowQuestionnaire() const;
    [[nodiscard]] LoadStatus BundleStatus() const { return bundleStatus; }

    void OnChanged(const std::string& hintKey);
    void TryLoadBundle();
    void OnRewardReady();
    /// Ends the hint and sends the answers (pairs in order) as the survey report.
    void SendResultsAndKillHint(std::vector<std::pair<std::string, std::string>> data);

    Engine::Event<> EvChanged;

private:
    Engine::Routine DelayedUnloadBundle();

    Deps deps;
    std::optional<QuestionnaireConfig> clientConfig;
    LoadStatus bundleStatus = LoadStatus::NotLoaded;
    bool hintWasActive = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Varko::Questionnaire
