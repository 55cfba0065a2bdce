/*
 * Links the player's game profile to a social account in a transaction with the server.
 * SocialLoginAsync drives the flow: StartSocialLogin signs in and opens the transaction, the
 * response fills the list of profiles, the player picks one if there are several, and
 * CompleteSocialLogin commits the choice. A successful commit stores the logon mode and then
 * restarts the game through the restart callback. At most one flow runs at a time, and an open
 * transaction has to be cleared before another can start.
 */
#include "progression/profiles/ProfileManager.h"

#include <limits>
#include <string>

#include "engine/Format.h"
#include "engine/Log.h"
#include "popups/factory/PopUpFactory.h"
#include "popups/windows/YesNoDialog.h"
#include "progression/profiles/ProfileSelectionForm.h"
#include "services/environment/MobileEnvironmentApi.h"
#include "services/logon/LogonHandler.h"
#include "services/storage/ExternalStorage.h"

namespace Varko::Profiles {

using Services::LogonMode;

namespace {

using BoolSource = std::shared_ptr<Engine::TaskCompletionSource<bool>>;

// Sends the request only if the credentials are of the type Connect and the method exists. On
// false, done has not been called and will not be, so the caller has to finish the waiting task
// itself.
template <typename Request, typename Connect>
bool SendRemap(const Services::MobileEnvironmentApi::Method<Request, Services::RemapResponse>& method,
               const std::shared_ptr<const Services::SocialConnect>& socialConnect,
               std::function<void(const Services::RemapResponse*)> done) {
    const auto* connect = dynamic_cast<const Connect*>(socialConnect.get());
    if (connect == nullptr || !method) return false;
    Request request;
    request.socialConnect = *connect;
    method->Do(request, std::move(done));
    return true;
}

}  // namespace

ProfileManager::ProfileManager(Services::ExternalStorage& externalStorage, Services::LogonHandler& logonHandler)
    : externalStorage(externalStorage), logonHandler(logonHandler) {}

ProfileManager::~ProfileManager() { *alive = false; }

void ProfileManager::Initialize(std::shared_ptr<const Services::MobileEnvironmentApi> env) {
    environmentApi = std::move(env);
    // Releases the lock that a successful login leaves set until this run begins.
    waitingLoginEnd = false;
    // The active profile is a copy, so it remains readable after Reset; without an environment it
    // is a default one.
    activeProfile = environmentApi ? environmentApi->UserDesc : Services::UserDesc{};
}

// From here on, StartSocialLogin and CompleteSocialLogin report false until Initialize supplies an
// environment.
void ProfileManager::Reset() { environmentApi.reset(); }

void ProfileManager::ShowWaiting() {
    if (popupFactory != nullptr) waitingPopup = popupFactory->ShowWaitingPopup("", {});
}

void ProfileManager::HideWaiting() {
    // The popup may never have been opened or may already be gone; both read as null here.
    if (auto* popup = waitingPopup.Get()) popup->HideAndDestroy();
    waitingPopup = nullptr;
}

Engine::Task<bool> ProfileManager::SocialLoginAsync(LogonMode logonMode) {
    // A second flow while one signs in would open a second transaction on top of the first.
    if (waitingLoginEnd) {
        Engine::Log::Warning("[ProfileManager] [SocialLoginAsync] : a social login is already in progress!");
        co_return false;
    }
    // The manager may be destroyed while the coroutine is suspended. This weak pointer lives in
    // the coroutine itself, so it can be tested after each wait before any member is touched.
    std::weak_ptr<bool> life = alive;
    waitingLoginEnd = true;
    ShowWaiting();
    const bool started = co_await StartSocialLogin(logonMode);
    if (life.expired()) co_return false;
    if (!started) {
        waitingLoginEnd = false;
        HideWaiting();
        co_return false;
    }
    std::int32_t index = 0;
    // A single profile needs no question and is committed as index 0. With two, choosing the
    // second sends index 1.
    if (profiles.size() >= 2) {
        // The waiting popup makes way for the selection form and returns for the commit.
        HideWaiting();
        index = co_await ShowProfileSelectionAsync(profiles);
        if (life.expired()) co_return false;
        // A negative index means no choice was made. The transaction is cleared, because
        // StartSocialLogin refuses to run while one is open.
        if (index < 0) {
            ClearRemapTransaction();
            waitingLoginEnd = false;
            co_return false;
        }
        ShowWaiting();
    }
    const bool completed = co_await CompleteSocialLogin(index, logonMode);
    if (life.expired()) co_return false;
    HideWaiting();
    if (!completed) {
        waitingLoginEnd = false;
        co_return false;
    }
    // Stays set until the next run's Initialize.
    if (restart) restart();
    co_return true;
}

// Turns the selection form's callback into a task. The callback's copy of the source completes the
// same task that is returned here.
Engine::Task<std::int32_t> ProfileManager::ShowProfileSelectionAsync(const std::vector<Services::UserDesc>& choices) {
    Engine::Log::Info("[ProfileManager] [ShowProfileSelectionAsync]");
    Engine::TaskCompletionSource<std::int32_t> source;
    if (popupFactory == nullptr) {
        // Without a factory no form can be shown; the lowest integer is negative, so the caller
        // treats it as no choice.
        source.SetResult(std::numeric_limits<std::int32_t>::min());
        return source.GetTask();
    }
    View::ProfileSelectionForm::Show(*popupFactory, choices, [source](std::int32_t index) mutable { source.TrySetResult(index); });
    return source.GetTask();
}

Engine::Task<bool> ProfileManager::StartSocialLogin(LogonMode logonMode) {
    auto task = std::make_shared<Engine::TaskCompletionSource<bool>>();
    if (!environmentApi) {
        Engine::Log::Warning("[ProfileManager] [StartSocialLogin] : EnvironmentApi is null!");
        task->SetResult(false);
        return task->GetTask();
    }
    // A second sign-in would overwrite the id of the open transaction, so it is refused before the
    // logon handler is called.
    if (remapTransactionId) {
        Engine::Log::Warning("[ProfileManager] [StartSocialLogin] : Remap Transaction Id is not null!");
        task->SetResult(false);
        return task->GetTask();
    }
    std::weak_ptr<bool> life = alive;
    logonHandler.SocialLogin(
        logonMode,
        [this, life, task, logonMode](std::shared_ptr<const Services::SocialConnect> connect, bool alreadySignedIn) {
            if (life.expired()) return;
            // Being signed in already is only logged: the credentials are still needed to open the
            // transaction.
            if (alreadySignedIn) {
                Engine::Log::WarningF("[ProfileManager] [StartSocialLogin] already login to {0}", Services::ToString(logonMode));
            }
            CreateRemapTransaction(task, logonMode, connect);
        },
        [life, task, logonMode](const std::string& error) {
            if (life.expired()) return;
            Engine::Log::WarningF("[ProfileManager] [StartSocialLogin] login to {0} failed: {1}", Services::ToString(logonMode), error);
            // No transaction exists yet at this point, so there is nothing to clear.
            task->TrySetResult(false);
        });
    return task->GetTask();
}

// Picks the request that matches the logon mode. The task is finished by the response if the
// request went out, and at the end of this method if it did not.
void ProfileManager::CreateRemapTransaction(const BoolSource& task, LogonMode logonMode,
                                            const std::shared_ptr<const Services::SocialConnect>& socialConnect) {
    std::weak_ptr<bool> life = alive;
    auto done = [this, life, task](const Services::RemapResponse* response) {
        if (life.expired()) return;
        OnCreateRemapTransactionResponse(task, response);
    };
    // Stays false for a mode without a case, for credentials of another type and for a method the
    // environment lacks.
    bool sent = false;
    switch (logonMode) {
        case LogonMode::GoogleGames:
            sent = SendRemap<Services::RemapGoogleGamesRequest, Services::GoogleGamesConnect>(
                environmentApi->RemapGoogleGamesCreateTransaction, socialConnect, done);
            break;
        case LogonMode::Apple:
            sent = SendRemap<Services::RemapAppleRequest, Services::AppleConnect>(environmentApi->RemapAppleCreateTransaction,
                                                                                  socialConnect, done);
            break;
        case LogonMode::Facebook:
            sent = SendRemap<Services::RemapFacebookRequest, Services::FacebookConnect>(
                environmentApi->RemapFacebookCreateTransaction, socialConnect, done);
            break;
        default: break;
    }
    if (sent) return;
    Engine::Log::ErrorF("[ProfileManager] [CreateRemapTransaction] Failed logonMode: {0}", Services::ToString(logonMode));
    ClearRemapTransaction();
    // No response will arrive for an unsent request; without this, SocialLoginAsync would wait for
    // ever with its lock set.
    task->TrySetResult(false);
}

void ProfileManager::OnCreateRemapTransactionResponse(const BoolSource& task, const Services::RemapResponse* response) {
    // A null response counts as a failed request.
    if (response == nullptr) {
        ClearRemapTransaction();
        task->TrySetResult(false);
        return;
    }
    remapTransactionId = response->transactionId;
    // The list keeps the response's order, because the position picked from it is what
    // CompleteSocialLogin sends back. Sorting or filtering it would commit another profile.
    profiles.clear();
    for (const auto& profile : response->profiles) profiles.emplace_back(&profile);
    Engine::Log::InfoF("[ProfileManager] [OnCreateRemapTransactionResponse] : Transaction='{0}' ProfileCount='{1}'",
                       response->transactionId, profiles.size());
    std::string list = Engine::Format("Profiles ({0}) :", profiles.size());
    for (const auto& profile : profiles) list += "\nName:'" + profile.Name + "' Avatar:'" + profile.AvatarUrl + "'";
    Engine::Log::Info(list);
    // A transaction without a profile has nothing to commit: index 0 of it names no one.
    if (profiles.empty()) {
        Engine::Log::Warning("[ProfileManager] [OnCreateRemapTransactionResponse] : no profile in the transaction");
        ClearRemapTransaction();
        task->TrySetResult(false);
        return;
    }
    task->TrySetResult(true);
}

// Commits the open transaction with the chosen profile. The index has to be a position in
// profiles, so the list must not change between the choice and this call.
Engine::Task<bool> ProfileManager::CompleteSocialLogin(std::int32_t profileIndex, LogonMode logonMode) {
    auto task = std::make_shared<Engine::TaskCompletionSource<bool>>();
    if (!environmentApi) {
        Engine::Log::Warning("[ProfileManager] [CompleteSocialLogin] : EnvironmentApi is null!");
        task->SetResult(false);
        return task->GetTask();
    }
    if (!remapTransactionId) {
        Engine::Log::Warning("[ProfileManager] [CompleteSocialLogin] : Remap Transaction Id is null!");
        task->SetResult(false);
        return task->GetTask();
    }
    Services::RemapSelection selection;
    selection.transactionId = *remapTransactionId;
    selection.selected = profileIndex;
    std::weak_ptr<bool> life = alive;
    environmentApi->RemapCompleteTransaction->Do(
        selection, [this, life, task, logonMode](const Services::NoReplyBody*, const std::string& status) {
            if (life.expired()) return;
            // Success is read from the status text alone; the reply body is not used, and another
            // status drops the transaction.
            if (status == "E_OK") {
                // Comes before the result is set: that result lets SocialLoginAsync go on to the
                // restart, and the logon mode has to be stored by then.
                OnRemapComplete(logonMode);
                task->TrySetResult(true);
            } else {
                ClearRemapTransaction();
                task->TrySetResult(false);
            }
        });
    return task->GetTask();
}

void ProfileManager::OnRemapComplete(LogonMode logonMode) {
    Engine::Log::Info("[ProfileManager] [CreateRemapTransaction] : Remap Complete");
    ClearRemapTransaction();
    // A player who logs on with Facebook keeps doing so; the new link only sets its own flag.
    if (externalStorage.GetEnumValue<LogonMode>(Services::LogonHandler::LogonModeKey) != LogonMode::Facebook) {
        externalStorage.SetEnumValue(Services::LogonHandler::LogonModeKey, logonMode);
    }
    externalStorage.SetInt(Services::LogonHandler::GetLogonKey(logonMode), 1);
}

// The id and the list belong together: clearing the id allows a new login, and clearing the list
// keeps old choices out of it.
void ProfileManager::ClearRemapTransaction() {
    remapTransactionId.reset();
    profiles.clear();
}

}  // namespace Varko::Profiles
