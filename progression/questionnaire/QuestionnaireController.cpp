/*
 * Decides when the survey is offered and keeps its bundle loaded in step with the server's hint. A
 * hint change enters OnChanged, which may start a load, raises EvChanged when the active state
 * flips, and schedules the unload when the hint ends. A finished load calls OnChanged again.
 * Reward-box events take a separate path through the action queue, and the answers leave through
 * SendResultsAndKillHint.
 */
#include "progression/questionnaire/QuestionnaireController.h"

#include <algorithm>

#include "assets/bundles/BundleManager.h"
#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/config/ClientConfigSection.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/json/Json.h"
#include "engine/routines/Routine.h"
#include "popups/factory/PopUpFactory.h"
#include "progression/player/PlayerData.h"
#include "progression/player/RewardBoxAspect.h"
#include "progression/player/RewardBoxStyle.h"
#include "progression/rewardbox/RewardBoxPopup.h"
#include "progression/tutorial/HintManager.h"
#include "services/analytics/Events.h"
#include "services/friends/FacebookFriends.h"
#include "services/logon/LogonHandler.h"

namespace Varko::Questionnaire {

QuestionnaireController::QuestionnaireController(Deps dependencies) : deps(std::move(dependencies)) {
    deps.client.RegisterClientConfigHandler(
        [this](const std::shared_ptr<const Client::ClientConfig>& config) { HandleClientConfig(config); });
    deps.hintManager.HintChanged.Subscribe([this](const std::string& key) { OnChanged(key); });
    deps.playerData.evRewardBoxReady.Subscribe([this] { OnRewardReady(); });
}

void QuestionnaireController::HandleClientConfig(const std::shared_ptr<const Client::ClientConfig>& config) {
    // Without the section the survey is never offered.
    if (!config || !config->HasSection(Client::ClientConfig::kQuestionnaire)) {
        clientConfig.reset();
        return;
    }
    clientConfig = Client::Section<QuestionnaireConfig>(*config, Client::ClientConfig::kQuestionnaire);
}

// Refuses until a configuration with the section has arrived. The sign-in demands add up: when
// both are set, the player needs Facebook and Apple together.
bool QuestionnaireController::AllowedByClientConfig() const {
    if (!clientConfig || !clientConfig->enabled) return false;
    if (clientConfig->fbConnectNeeded && !deps.logonHandler.IsFacebookLoggedIn()) return false;
    if (clientConfig->appleConnectNeeded && !deps.logonHandler.IsAppleLoggedIn()) return false;
    return true;
}

bool QuestionnaireController::NeedShowQuestionnaire() const {
    return AllowedByClientConfig() && deps.hintManager.CheckHintActive(HINT_KEY);
}

bool QuestionnaireController::ShowQuestionnaire() const {
    return NeedShowQuestionnaire() && deps.bundleManager.IsBundleLoaded(BUNDLE_NAME);
}

void QuestionnaireController::OnChanged(const std::string& hintKey) {
    if (hintKey != HINT_KEY) return;
    Engine::Log::Info("[QuestionnaireController] OnChanged HintQuestionnaire");
    const bool active = deps.hintManager.CheckHintActive(HINT_KEY);
    // Only NotLoaded starts a load, so a hint event during loading, or after a failure, does not
    // start another.
    if (NeedShowQuestionnaire() && bundleStatus == LoadStatus::NotLoaded) TryLoadBundle();
    // Read after TryLoadBundle on purpose. If the bundle is already there, that call re-enters
    // OnChanged, which raises the event and updates hintWasActive; this outer call then sees no
    // change and does not raise it twice.
    const bool was = hintWasActive;
    // Set before the event, so a load completing inside it sees the state of this change.
    hintWasActive = active;
    if (active != was) EvChanged.Invoke();
    // Runs only on the step from active to inactive, so repeated inactive events do not start
    // further unload routines.
    if (!active && was && deps.startRoutine) deps.startRoutine(DelayedUnloadBundle());
}

void QuestionnaireController::TryLoadBundle() {
    Engine::Log::Info("[QuestionnaireController] TryLoadBundle");
    if (bundleStatus != LoadStatus::NotLoaded) return;
    if (deps.bundleManager.IsBundleLoaded(BUNDLE_NAME)) {
        bundleStatus = LoadStatus::Success;
        OnChanged(HINT_KEY);
        return;
    }
    // Set before the request: a callback that ran inside LoadBundle would otherwise have its
    // Success or Fail overwritten.
    bundleStatus = LoadStatus::Loading;
    std::weak_ptr<bool> life = alive;
    deps.bundleManager.LoadBundle(BUNDLE_NAME, [this, life](const Framework::Bundles::BundleManagerResult&) {
        // The token expires with the controller, so this check must come before any use of a
        // member.
        if (life.expired()) return;
        // The manager's own state decides the outcome; the result argument is not used.
        if (deps.bundleManager.IsBundleLoaded(BUNDLE_NAME)) {
            bundleStatus = LoadStatus::Success;
            Engine::Log::Info("[QuestionnaireController] bundleStatus = LoadStatus.Success");
            OnChanged(HINT_KEY);
        } else {
            Engine::Log::Error("[QuestionnaireController] couldn't load bundle questionnaire");
            bundleStatus = LoadStatus::Fail;
        }
    });
}

Engine::Routine QuestionnaireController::DelayedUnloadBundle() {
    Engine::Log::Info("[QuestionnaireController] DelayedUnloadBundle");
    std::weak_ptr<bool> life = alive;
    // If the hint ends at 12.0 s, the routine goes on once the clock has passed 13.0 s.
    const double until = Engine::Time::TimeSinceStartAsDouble() + 1.0;
    // Named first: GCC 12 destroys a temporary inside co_await twice.
    auto wait = Engine::WaitUntil([until] { return Engine::Time::TimeSinceStartAsDouble() > until; });
    co_await std::move(wait);
    if (life.expired()) co_return;
    // A restart's bundle reset may have unloaded it already.
    if (bundleStatus == LoadStatus::Success && deps.bundleManager.IsBundleLoaded(BUNDLE_NAME)) {
        deps.bundleManager.UnloadBundle(BUNDLE_NAME);
    }
    // Also clears a Fail, so the next time the hint turns active a new load can be tried.
    bundleStatus = LoadStatus::NotLoaded;
}

void QuestionnaireController::OnRewardReady() {
    if (!deps.playerData.HasRewardBox()) return;
    for (Player::RewardBoxAspect* box : deps.playerData.RewardBoxAspects()) {
        if (box == nullptr || box->Style() != Player::ToString(Player::RewardBoxStyle::survey)) continue;
        Engine::Log::Info("[QuestionnaireController] OnRewardReady RewardBoxStyle.survey");
        Core::PopUpFactory* factory = &deps.popUpFactory;
        Player::PlayerData* player = &deps.playerData;
        // The action captures plain pointers and not the controller. The box pointer is only
        // compared until it is found among the held ones, and used after that.
        deps.actionQueue.Enqueue(0, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS, [factory, player, box] {
            // The box may have been claimed meanwhile: only a box still held is shown.
            const auto& held = player->RewardBoxAspects();
            if (std::find(held.begin(), held.end(), box) == held.end()) return;
            Player::View::RewardBoxPopup::Show(*factory, box->Rewards(), {}, [box] { box->Claim(); });
        });
    }
}

// Taken by value because the friend count is appended to the list, and only when the friends are
// ready; otherwise the key is absent, which differs from a count of 0.
void QuestionnaireController::SendResultsAndKillHint(std::vector<std::pair<std::string, std::string>> data) {
    deps.hintManager.KillHint(HINT_KEY);
    if (deps.facebookFriends.Ready()) {
        data.emplace_back("Facebook friends count", std::to_string(deps.facebookFriends.Friends.size()));
    }
    Engine::Json::Value object = Engine::Json::Value::object();
    // For a repeated key the last value wins. All values are written as strings, so 25 friends
    // become "25".
    for (const auto& [key, value] : data) object[key] = value;
    const std::string json = Engine::Json::Dump(object);
    Engine::Log::Info("[Questionnaire][GetQuestionarieData] serialized: " + json);
    deps.events.BackendUserReport(json, Analytics::BackendUserReportType::Survey);
}

}  // namespace Varko::Questionnaire
