#pragma once
// The one service that knows how to open every pop-up of the game.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/actions/ActionPriority.h"
#include "core/counters/CounterQuery.h"
#include "popups/windows/DialogCompleteState.h"
#include "core/counters/CounterQueryItem.h"
#include "engine/Event.h"
#include "engine/scene/GameObject.h"
namespace BrisenKovald::Server {
class ItemOrBonus;
}

namespace Varko::Framework::Bundles {
class IAssetProvider;
}

namespace Varko::Util {
enum class ComingSoonType : std::int32_t;
}

namespace Varko::Core {

class ActionQueue;
class ConfigManager;
class Counters;
class DialogWindowView;
class GameConfig;
struct GameConfigTemplate;
class WaitingPopup;
class WindowBaseView;

/// Opens the pop-ups of every feature: one `Show` method per pop-up, each following the same
/// steps (log "[PopUpFactory] [<tag>]", take the template, instantiate it, set up its view, hook
/// the completion callbacks, send the "offer_showed:" event of offers, return the view where the
/// method has a result). Also owns the named counter conditions that keep pop-ups, notices,
/// minigames and animations from colliding; features of every subsystem pass them to
/// `ActionQueue::Enqueue`.
///
/// Templates come from the loaded bundles (a template reference at "Assets/Varko/<path>.prefab";
/// a missing one throws `AssetNotFoundException`, which reaches the caller and the log) or from a
/// field of the game configuration (an empty field throws `std::invalid_argument`). A new pop-up
/// counts itself before its `Show` method returns, and a window opens itself on its first frame.
///
/// The catalogue below holds the windows of this layer and below. A window of a higher layer (a
/// service's view, a feature's window) gets its `Show` function and its template in its own
/// layer, built from the shared steps of the "Shared steps" section; the composition root's
/// catalogue (game/popups/PopUpCatalogue) registers those templates beside these.
///
/// Made once by the game context; not reset on restart (queued pop-ups live in the action queue,
/// which a restart clears). Main thread only.
class PopUpFactory {
public:
    /// Where the bundle template paths are rooted, and the object-template extension.
    static constexpr std::string_view TEMPLATE_ROOT = "Assets/Varko/";
    static constexpr std::string_view TEMPLATE_EXTENSION = ".prefab";

    /// The game configuration in force (`ConfigManager::GetGameConfig`).
    using GameConfigSource = std::function<std::shared_ptr<GameConfig>()>;
    using Callback = std::function<void()>;
    using DialogCallback = std::function<void(DialogCompleteState)>;

    // Named counter conditions: each item holds while its counter is below 1 ------------------------
    [[nodiscard]] static constexpr CounterQueryItem Below1(CounterID counter) {
        return {counter, CounterCompareOp::Less, 1};
    }
    // (inline, so they are built before any other static of a file that includes this header)
    static inline const CounterQuery NOT_ANIMATING{Below1(CounterID::NumNavigationTasks),
                                                   Below1(CounterID::NumImportantAnimations)};
    static inline const CounterQuery NO_PUPUPS{Below1(CounterID::NumActivePopUps)};
    static inline const CounterQuery NOT_ANIMATING_NO_PUPUPS = CounterQuery::Combine({NOT_ANIMATING, NO_PUPUPS});
    static inline const CounterQuery NOT_ANIMATING_NO_PUPUPS_NO_NOTIFICATIONS =
        CounterQuery::Combine({NOT_ANIMATING_NO_PUPUPS, CounterQuery{Below1(CounterID::NumActiveNotifications)}});
    static inline const CounterQuery NOT_ANIMATING_NO_PUPUPS_NO_MINIGAMES = CounterQuery::Combine(
        {NOT_ANIMATING_NO_PUPUPS,
         CounterQuery{Below1(CounterID::NumPendingMinigames), Below1(CounterID::NumActiveMinigames)}});
    static inline const CounterQuery NOT_ANIMATING_NO_PUPUPS_NO_MINIGAMES_NO_NOTIFICATIONS = CounterQuery::Combine(
        {NOT_ANIMATING_NO_PUPUPS_NO_MINIGAMES, CounterQuery{Below1(CounterID::NumActiveNotifications)}});
    /// The gate of the contextual offers.
    static inline const CounterQuery OFFER_CONDITIONS_OUT_OF_RES{
        Below1(CounterID::NumActiveAutoOffers), Below1(CounterID::NumActiveNotifications),
        Below1(CounterID::NumPendingMinigames), Below1(CounterID::NumNavigationTasks),
        Below1(CounterID::NumImportantAnimations), Below1(CounterID::NumAdWindow),
        Below1(CounterID::NumWaitingAdRewards)};
    /// The gate of the scheduled offer windows: that of the contextual offers and no pop-up open. A
    /// minigame's screen under way does not hold them back (only one still pending does): they open
    /// over it and the game goes on once they are closed.
    static inline const CounterQuery OFFER_CONDITIONS_NO_POPUPS{
        Below1(CounterID::NumActiveAutoOffers), Below1(CounterID::NumActiveNotifications),
        Below1(CounterID::NumPendingMinigames), Below1(CounterID::NumNavigationTasks),
        Below1(CounterID::NumImportantAnimations), Below1(CounterID::NumActivePopUps),
        Below1(CounterID::NumAdWindow), Below1(CounterID::NumWaitingAdRewards)};

    PopUpFactory(Framework::Bundles::IAssetProvider& bundleManager, ConfigManager& configManager,
                 ActionQueue& popUpQueue, Counters& counters);
    /// The same with the game configuration taken from a function (tests, tools).
    PopUpFactory(Framework::Bundles::IAssetProvider& bundleManager, GameConfigSource gameConfig,
                 ActionQueue& popUpQueue, Counters& counters);
    PopUpFactory(const PopUpFactory&) = delete;
    PopUpFactory& operator=(const PopUpFactory&) = delete;

    // Catalogue: start-up, connection and system dialogs ------------------------------------------

    /// PopUp/PopUpConnect; restarts the game (`Reconnect`) when it has hidden.
    void ShowReconnectPopUp();
    /// PopUp/PopUpMaintenance; restarts the game (`Reconnect`) when it has hidden.
    void ShowMaintenancePopup();
    /// PopUp/PopUpUpdateInProcess; restarts the game (`Reconnect`) when it has hidden.
    void ShowUpdateInProcessPopup();
    /// PopUp/PopUpNewVersion; the first `OpenURLButton` below it opens `url`.
    void ShowNewVersionPopup(const std::string& url);
    /// PopUp/PanicPopup, kept across scene loads, showing the hidden message. Without bundles (a
    /// panic before they load) the template registered by the program at the same path.
    void ShowPanicPopup(const std::string& hiddenMessage);
    /// PopUp/ReportSentPopup (tag SimpleDialog): the label "success" stays active only on
    /// success, the label "fail" only otherwise.
    void ReportDialog(bool success);
    /// PopUp/ExitRequest; `hideAction` (when given) receives the closing button.
    void ShowExitRequestPopup(DialogCallback hideAction);
    /// Configured `YesNoPopup` (no log line): shows the text id; closes itself with `CLOSE` when
    /// `visibilityChecker` answers false on `evVisibilityChanged`; `hideAction` (when given)
    /// receives the closing button. The change event must outlive the dialog or its hiding.
    void ShowYesNoPopup(const std::string& textId, DialogCallback hideAction, Engine::Event<>* evVisibilityChanged,
                        std::function<bool()> visibilityChecker);
    /// Configured `WaitingPopup` showing the text id; `hideAction` (when given) when it has hidden.
    WaitingPopup* ShowWaitingPopup(const std::string& textId, Callback hideAction);
    /// Configured `SettingsPopup`.
    void ShowSettingsPopup();
    /// PopUp/LanguageChosePopup; `oncomplete` (required) when it has hidden.
    void ShowLanguageChoser(Callback oncomplete);
    /// PopUp/AccountDeletion.
    void ShowAccountDeletion();
    /// Configured `ComingSoonCup` for `Cup`; other types open nothing. With a window, `theAction`
    /// (when given) runs when it has hidden.
    void ShowComingSoonPopup(Util::ComingSoonType type, Callback theAction);
    /// Configured `RateAppPopup`; calls `onShow` (required) at once; event RateApp.
    void ShowRateAppPopup(Callback onShow);
    /// PopUp/NoShopLots; only when a callback is given, it receives the closing button once the
    /// dialog has hidden.
    void ShowNoShopLotsDialog(DialogCallback callback);

    // Catalogue: resources, advertising and offers --------------------------------------------------

    /// Configured `WaitingAdsPopup`; returns its dialog.
    DialogWindowView* ShowWaitingAdsPopup();
    /// Configured `NoAdsPopup`; `hideAction` (when given) when it has hidden.
    void ShowNoAdsPopup(Callback hideAction);
    // (the offerwall rewards window opens through `Ads::OfferwallRewardPopup::Show`: the window
    // and its template belong to the widget layer, which sits above this one)

    // Catalogue: tournaments ---------------------------------------------------------------------------

    /// The configured windows of a finished tournament's rewards, of a locked tournament, of the
    /// next tournament, of the rules and of a rank change. Each logs its line; a client without
    /// the template logs a warning that the window is missing.
    void ShowTournamentResultPopup();
    void ShowTournamentLockedPopup();
    void ShowNextTournamentPopup();
    void ShowTournamentRulesPopup();
    void ShowTournamentNotification();

    // Catalogue: the shuffle duel ------------------------------------------------------------------

    /// The configured refusals of a chip purchase or a duel start, and the duel's rules.
    void ShowNoCoinsPopup();
    void ShowNoDiamondsPopup();
    void ShowNoChipsPopup();
    void ShowShuffleRulesPopup();

    // Shared steps ------------------------------------------------------------------------------------

    /// Logs "[PopUpFactory] [<tag>]".
    static void LogShow(std::string_view tag);
    /// "Assets/Varko/" + the relative path + ".prefab".
    [[nodiscard]] static std::string BundleTemplatePath(std::string_view relativePath);
    /// The registered template of a bundle template reference; throws `AssetNotFoundException`
    /// when no loaded bundle holds the path or the reference names no registered template.
    [[nodiscard]] Engine::GameObject& GetBundleTemplate(std::string_view relativePath);
    /// The same, or null when it is missing.
    [[nodiscard]] Engine::GameObject* GetBundleTemplateOrNull(std::string_view relativePath);
    /// The game configuration; taken at each call.
    [[nodiscard]] std::shared_ptr<GameConfig> GetGameConfig();
    /// The template of a game-configuration field; throws `std::invalid_argument` for a field
    /// that names no template.
    [[nodiscard]] static Engine::GameObject& GetConfigTemplate(const GameConfigTemplate& field);
    /// A new scene object copied from the template (its pop-up counted, its hooks run).
    static Engine::GameObject& Instantiate(const Engine::GameObject& original);

    /// Queues the opening of a pop-up: `open` runs on the first `ActionQueue::Bump` at which the
    /// condition holds. Higher priorities first, then in the order queued; a pop-up opened by one
    /// action holds back every later action of the same bump that waits for no pop-ups.
    void EnqueuePopUp(std::int32_t priority, const CounterQuery& conditions, std::function<void()> open);

    /// Appends the design event "offer_showed:" + the offer name with value 0.
    static void SendOfferShowed(std::string_view offerName);
    /// Looks up, instantiates and sets up an offer that may fail. Any exception is caught and
    /// logged as "[PopupFactory] [<tag>] <exception>"; an instance already made is removed at
    /// once, so nothing stays on screen or counted, and null is answered (the caller then sends
    /// no event). Answers the new object otherwise.
    static Engine::GameObject* TryShowOffer(std::string_view tag,
                                            const std::function<const Engine::GameObject&()>& lookUp,
                                            const std::function<void(Engine::GameObject&)>& setUp);
    /// An offer's whole showing: `TryShowOffer`, then "offer_showed:" + `offerName` only when the
    /// offer is on screen. Answers the new object or null.
    static Engine::GameObject* ShowOffer(std::string_view tag, std::string_view offerName,
                                         const std::function<const Engine::GameObject&()>& lookUp,
                                         const std::function<void(Engine::GameObject&)>& setUp);

    /// Completion callbacks. `WhenHidden` subscribes a handler that calls the callback (when
    /// given) once the window has hidden; with `unsubscribes` the handler first removes itself.
    static void WhenHidden(WindowBaseView& window, Callback callback, bool unsubscribes = false);
    /// A handler that removes itself, then passes the dialog's `DialogState` to the callback (when
    /// given), read when the window has hidden.
    static void WhenHiddenWithState(DialogWindowView& dialog, DialogCallback callback);
    /// The view of a new object (on its root or below); throws `GamePanicException` when the
    /// template lacks it.
    template <typename T>
    static T& Require(Engine::GameObject& object) {
        T* view = object.GetComponentInChildren<T>(true);
        if (view == nullptr) ThrowMissingView(object);
        return *view;
    }

    /// Kept for features that need them; the factory's own methods do not read the counters.
    [[nodiscard]] Framework::Bundles::IAssetProvider& BundleManager() const { return bundleManager; }
    [[nodiscard]] ActionQueue& PopUpQueue() const { return actionQueue; }
    [[nodiscard]] Counters& GetCounters() const { return counters; }

private:
    [[noreturn]] static void ThrowMissingView(const Engine::GameObject& object);
    /// Logs the tag and instantiates the configured template of the field; a client without it
    /// logs a warning that the window is missing.
    void ShowConfiguredWindow(std::string_view tag, GameConfigTemplate GameConfig::*field);
    /// A dialog from a bundle template that restarts the game once it has hidden.
    void ShowRestartDialog(std::string_view tag, std::string_view relativePath);

    Framework::Bundles::IAssetProvider& bundleManager;
    GameConfigSource configManager;
    ActionQueue& actionQueue;
    Counters& counters;
};

}  // namespace Varko::Core
