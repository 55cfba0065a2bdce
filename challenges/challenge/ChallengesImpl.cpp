/*
 * Keeps the client's state of all challenges and drives their badges, popups and screens. Item
 * updates pass through three data modules, which make immutable records and then notify observers,
 * this class among them; it sets timers, loads badge bundles and queues the way home. Look-ups
 * read those records, while actions and reward tables use the live aspects. `navStack` names the
 * challenges whose screens are built and decides whether a popup or a return home concerns the
 * player. Records that change before the modules are initialised are stored but reach no observer.
 */
#include "challenges/challenge/ChallengesImpl.h"

#include <algorithm>
#include <stdexcept>

#include "assets/bundles/BundleManager.h"
#include "assets/bundles/Sprite.h"
#include "assets/utils/AssetName.h"
#include "challenges/challenge/ChallengeRewardTables.h"
#include "challenges/challenge/IChallengeBadgeContainer.h"
#include "core/actions/ActionQueue.h"
#include "core/client/ServerClient.h"
#include "core/config/ClientConfig.h"
#include "core/config/ClientConfigSection.h"
#include "core/features/IChallengeNavigation.h"
#include "core/features/IShopCatalog.h"
#include "core/items.pb.h"
#include "core/modules/IActors.h"
#include "core/timers/Timers.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/config.pb.h"
#include "core/features/ILocationMode.h"
#include "popups/factory/PopUpFactory.h"
#include "server/protocol/NotificationReaders.h"

namespace Varko::Challenge {

namespace Enums = BrisenKovald::Enums;
using Engine::Log;
using Features::ChallengeStatus;

namespace {

// Handed out for an unknown challenge, so that a caller's reused record is overwritten and does
// not keep another challenge's data.
const Features::ChallengeInfo kDefaultInfo{};
const Features::ChallengeLocationInfo kDefaultLocationInfo{};
const Features::ChallengeRewardInfo kDefaultRewardInfo{};

// Turns a module's shared record into a copy of the caller's own, which later updates do not
// replace. The result tells whether the key is known; a known key with a null record would still
// give true, with the fallback copied.
template <typename Record, typename Data>
bool CopyOut(Data& data, Features::ChallengeId id, Record& out, const Record& fallback) {
    typename Data::Record record;
    const bool found = data.Value(id, record, nullptr);
    out = found && record ? *record : fallback;
    return found;
}

}  // namespace

// The modules are created before they are registered, because RegisterActor gets raw pointers to
// them. The handlers and two of the selectors capture `this`, so this object has to live for as
// long as the client may call them.
ChallengesImpl::ChallengesImpl(Client::ServerClient& client, Core::Timers& timers, Core::ActionQueue& actions,
                               Framework::Bundles::BundleManager& bundles, const Features::IShopCatalog& shop,
                               Features::IChallengeNavigation& navigation, std::function<bool()> tutorialActive)
    : client(client),
      timers(timers),
      actions(actions),
      bundles(bundles),
      shop(shop),
      navigation(navigation),
      tutorialActive(std::move(tutorialActive)),
      rewardTables(std::make_unique<ChallengeRewardTables>()) {
    // The challenge selector keeps a reference to this context and uses it at each item update,
    // long after the constructor has ended, so the context must outlive the module.
    const auto& timeContext = client.TimeContext();
    challengesInfo = std::make_unique<ChallengeData>(
        [](const ChallengeAspect& aspect) { return aspect.ChallengeId(); },
        [this, &timeContext](const ChallengeAspect& aspect) {
            auto info = std::make_shared<Features::ChallengeInfo>();
            const ChallengeId id = aspect.ChallengeId();
            info->Active = aspect.Active();
            info->Disabled = aspect.Disabled();
            info->Style = aspect.Style();
            info->TimerId = ChallengeTimerId(id);
            info->IdleTimerId = IdleTimerId(id);
            info->TimerOrNull = std::make_shared<const Client::GameTimer>(aspect.Timer(), timeContext);
            info->IdleTimerOrNull = std::make_shared<const Client::GameTimer>(aspect.IdleTime(), timeContext);
            // Fixed when the record is made: a client configuration that arrives later rebuilds no
            // record, so the flag changes only with the next update of the item.
            info->Reversed = GetReversedForStyle(info->Style);
            return InfoRecord(std::move(info));
        });
    locationsInfo = std::make_unique<LocationData>(
        [](const ChallengeLocationAspect& aspect) { return aspect.ChallengeId(); },
        [](const ChallengeLocationAspect& aspect) {
            auto info = std::make_shared<Features::ChallengeLocationInfo>();
            info->Tokens = aspect.Tokens();
            info->FieldItems = aspect.FieldItems();
            return LocationRecord(std::move(info));
        });
    rewardsInfo = std::make_unique<RewardData>(
        [](const ChallengeRewardAspect& aspect) { return aspect.ChallengeId(); },
        [this](const ChallengeRewardAspect& aspect) {
            auto info = std::make_shared<Features::ChallengeRewardInfo>();
            info->Level = aspect.Level();
            info->Score = aspect.Score();
            info->StartScore = aspect.StartScore();
            info->NextScore = aspect.NextScore();
            info->BattlePass = aspect.IsBattlePassPurchased();
            // A record keeps the factor that was current when its item last changed.
            info->BattlePassRewardFactor = battlePassTokenFactor;
            return RewardRecord(std::move(info));
        });

    client.RegisterSharedConfigHandler([this](const SharedConfig& shared) { HandleSharedConfig(shared); });
    client.RegisterClientConfigHandler(
        [this](const std::shared_ptr<const Client::ClientConfig>& clientConfig) { HandleClientConfig(*clientConfig); });
    client.RegisterActor<ChallengeAspect>(challengesInfo.get());
    client.RegisterActor<ChallengeLocationAspect>(locationsInfo.get());
    client.RegisterActor<ChallengeRewardAspect>(rewardsInfo.get());
    client.RegisterNotificationHandler(
        [this](Enums::NotificationType type, const ItemNotify& notify) { HandleNotification(type, notify); });
}

// Defined here, where ChallengeRewardTables is a complete type, as its unique_ptr needs in order
// to delete it.
ChallengesImpl::~ChallengesImpl() = default;

// Clearing the modules notifies no one, so OnDataRemoved does not run and the state tied to the
// records has to be dropped here as well. The client configuration and the token factor stay in
// place.
void ChallengesImpl::Reset() {
    challengesInfo->Clear();
    locationsInfo->Clear();
    rewardsInfo->Clear();
    rewardTables->Clear();
    badgeBundles.clear();
    overPopupShown.clear();
    autoNavigateScheduled = false;
    // The restart takes every screen away, so the player is in no challenge.
    navStack.clear();
    // A badge load begun before the restart may finish after it, when the same challenge is
    // perhaps loading again. The new number makes the old callback return without touching the new
    // status.
    ++generation;
}

// Module ---------------------------------------------------------------------------------------------

std::vector<Framework::ModuleDeclaration> ChallengesImpl::ModuleDecl() {
    std::vector<Framework::ModuleDeclaration> declarations{
        Framework::ModuleDeclaration(std::type_index(typeid(Features::IChallenges)), this)};
    // The data modules' own declarations are passed on with this one, so that others can require
    // the records directly through IData.
    for (auto* module : std::initializer_list<Framework::IModuleImpl*>{challengesInfo.get(), locationsInfo.get(), rewardsInfo.get()}) {
        for (auto& declaration : module->ModuleDecl()) declarations.push_back(declaration);
    }
    return declarations;
}

void ChallengesImpl::ModuleInit(Framework::IRequire& require) {
    actors = &require.Require<Framework::IActors>();
    actors->RegisterActors(*this);
}

void ChallengesImpl::ModuleExit() {
    if (actors != nullptr) actors->UnregisterActors(*this);
}

std::vector<Framework::ActorDeclaration> ChallengesImpl::ActorDecl() {
    using InfoObserver = Framework::IDataObserver<ChallengeId, InfoRecord>;
    using LocationObserver = Framework::IDataObserver<ChallengeId, LocationRecord>;
    using RewardObserver = Framework::IDataObserver<ChallengeId, RewardRecord>;
    // One object serves as the observer of all three record types, so the same actor pointer
    // stands in each declaration.
    Framework::IActor* self = static_cast<InfoObserver*>(this);
    return {Framework::ActorDeclaration(std::type_index(typeid(InfoObserver)), self),
            Framework::ActorDeclaration(std::type_index(typeid(LocationObserver)), self),
            Framework::ActorDeclaration(std::type_index(typeid(RewardObserver)), self)};
}

// Look-ups -------------------------------------------------------------------------------------------

Features::ChallengeId ChallengesImpl::LastNavigatedTo() { return navStack.empty() ? ChallengeId::Zero : navStack.back(); }

bool ChallengesImpl::ChallengeInfo(ChallengeId id, Features::ChallengeInfo& info) {
    return CopyOut(*challengesInfo, id, info, kDefaultInfo);
}

bool ChallengesImpl::LocationInfo(ChallengeId id, Features::ChallengeLocationInfo& info) {
    return CopyOut(*locationsInfo, id, info, kDefaultLocationInfo);
}

bool ChallengesImpl::RewardInfo(ChallengeId id, Features::ChallengeRewardInfo& info) {
    return CopyOut(*rewardsInfo, id, info, kDefaultRewardInfo);
}

// Includes ended and disabled challenges, in the order in which they were first seen.
std::vector<Features::ChallengeId> ChallengesImpl::ChallengesIds() { return challengesInfo->Keys(); }

std::vector<std::pair<Features::ChallengeId, Features::ChallengeInfo>> ChallengesImpl::ActiveChallenges() {
    std::vector<std::pair<ChallengeId, Features::ChallengeInfo>> active;
    for (const auto& [id, info] : challengesInfo->Data()) {
        // An active challenge stays out of the list until its badge bundle is loaded. LoadBadge
        // therefore raises evActiveChallengesChanged once more after loading, which is the moment
        // for listeners to ask again.
        if (info && info->Status() == ChallengeStatus::Active && BadgeAssetsAvailable(info->Style)) active.emplace_back(id, *info);
    }
    return active;
}

// Gives the replacement style, or the style itself when no unit matches. An empty result means
// that a name is unusable, and every name builder below passes that on. The original style is
// tested too, so a valid replacement does not rescue an unusable one.
std::string ChallengesImpl::GetMappedStyle(const std::string& style) const {
    const ChallengeStyleMapUnit* unit = config.UnitOrNull(style);
    const std::string& mapped = unit != nullptr ? unit->mappedKey : style;
    return Util::IsUsableAssetName(style) && Util::IsUsableAssetName(mapped) ? mapped : std::string();
}

bool ChallengesImpl::GetReversedForStyle(const std::string& style) const {
    const ChallengeStyleMapUnit* unit = config.UnitOrNull(style);
    return unit != nullptr && unit->reversed;
}

// Also the key under which the clock is stored in `timers`, hence the different prefixes:
// challenge 7 has "Challenge_7" for its end and "ChallengeIdle_7" for its idleness.
std::string ChallengesImpl::ChallengeTimerId(ChallengeId id) { return Engine::Format("Challenge_{0}", id.Value); }

std::string ChallengesImpl::IdleTimerId(ChallengeId id) { return Engine::Format("ChallengeIdle_{0}", id.Value); }

namespace {
// Keeps an empty style empty, so that callers can test the whole name and never meet a path with a
// hole in it. With the style "lava" mapped to "volcano", the badge bundle is
// "challenges/volcano/badge".
std::string Under(const std::string& mapped, std::string_view prefix, std::string_view suffix) {
    return mapped.empty() ? std::string() : std::string(prefix) + mapped + std::string(suffix);
}
}  // namespace

std::string ChallengesImpl::ChallengeBundleName(const std::string& style) {
    return Under(GetMappedStyle(style), "challenges/", "/bulk");
}

std::string ChallengesImpl::BadgeBundleName(const std::string& style) {
    return Under(GetMappedStyle(style), "challenges/", "/badge");
}

std::string ChallengesImpl::OfferBundleName(const std::string& style) {
    return Under(GetMappedStyle(style), "challenges/", "/offer");
}

std::string ChallengesImpl::ChallengeAssetPath(const std::string& style, const std::string& assetName) {
    return Under(GetMappedStyle(style), "Assets/Varko/Challenges/", "/" + assetName);
}

// None covers a challenge never tried as well as one whose load could not start, since LoadBadge
// erases the entry in that case.
ChallengesImpl::BundleStatus ChallengesImpl::BadgeStatus(ChallengeId id) const {
    const auto found = badgeBundles.find(id.Value);
    return found != badgeBundles.end() ? found->second : BundleStatus::None;
}

// Asks the bundle manager by name and not `badgeBundles` by id, so challenges whose styles map to
// the same assets get the same answer.
bool ChallengesImpl::BadgeAssetsAvailable(const std::string& style) {
    const std::string name = BadgeBundleName(style);
    return !name.empty() && bundles.IsBundleLoaded(name);
}

// Searches the catalog anew at each call. An unknown challenge and one without a matching lot both
// give null.
const Features::IShopLot* ChallengesImpl::BattlePassShopLotOrNull(ChallengeId id) {
    ChallengeAspect* aspect = challengesInfo->Aspect(id);
    return aspect != nullptr ? aspect->GetBattlePassLotOrNull(shop) : nullptr;
}

std::vector<Features::ChallengeOffer> ChallengesImpl::Offers() {
    std::vector<Features::ChallengeOffer> offers;
    // An empty callback counts as no tutorial.
    if (tutorialActive && tutorialActive()) return offers;
    for (const auto& [id, info] : challengesInfo->Data()) {
        if (!info || info->Status() != ChallengeStatus::Active) continue;
        LocationRecord location;
        RewardRecord reward;
        // A challenge's location and reward come from items of their own, so either can be absent
        // while the challenge is known; it is not offered until both are there.
        if (!locationsInfo->Value(id, location, nullptr) || !rewardsInfo->Value(id, reward, nullptr)) continue;
        const bool neverPlayed = location->Tokens == 0 && reward->Score == 0;
        const std::int64_t idle = info->IdleTimerOrNull ? info->IdleTimerOrNull->ElapsedTimeMs() : 0;
        // A challenge without tokens or score is offered whatever its idle time. Otherwise the
        // time must be exceeded: with a limit of 86,400,000 ms, a day of exactly that length is
        // not enough, one millisecond more is. A limit of 0 lets any positive idle time pass.
        if (!neverPlayed && idle <= config.idleTimeToOffer) continue;
        std::string bundle = OfferBundleName(info->Style);
        if (bundle.empty()) continue;  // a style outside the name rule has no offer assets
        offers.push_back({id, info->Style, std::move(bundle)});
    }
    return offers;
}

// Reward tables ----------------------------------------------------------------------------------------

bool ChallengesImpl::RewardsAvailableToClaim(ChallengeId id) {
    // Progress is read from the live aspect because the reward selector copies no committed counts
    // into the record.
    ChallengeRewardAspect* aspect = rewardsInfo->Aspect(id);
    return aspect != nullptr && rewardTables->AnyClaimable(aspect->Progress());
}

std::int32_t ChallengesImpl::RewardTableSize(ChallengeId id) {
    ChallengeRewardAspect* aspect = rewardsInfo->Aspect(id);
    return aspect != nullptr ? rewardTables->Size(aspect->Progress()) : 0;
}

// A negative count means all rows from `start` on. With 30 rows, start 25 returns rows 25 to 29
// for a count of -1 or 5 and throws for 6; start 30 with -1 gives an empty list. An unknown
// challenge gives an empty list before any range is checked.
std::vector<Features::ChallengeRewardRow> ChallengesImpl::RewardTable(ChallengeId id, std::int32_t start, std::int32_t count) {
    std::vector<Features::ChallengeRewardRow> rows;
    ChallengeRewardAspect* aspect = rewardsInfo->Aspect(id);
    if (aspect == nullptr) return rows;
    const RewardProgress progress = aspect->Progress();
    const std::int64_t size = rewardTables->Size(progress);
    if (start < 0 || start > size) throw std::out_of_range("start");
    // Counted in 64 bits, so `start` plus a very large count cannot wrap round and slip under the
    // size.
    const std::int64_t rowCount = count < 0 ? size - start : std::int64_t(count);
    if (start + rowCount > size) throw std::out_of_range("count");
    rows.reserve(static_cast<std::size_t>(rowCount));
    for (std::int64_t i = start; i < start + rowCount; ++i) rows.push_back(rewardTables->Row(progress, static_cast<std::int32_t>(i)));
    return rows;
}

// Actions ----------------------------------------------------------------------------------------------

bool ChallengesImpl::BuildItem(ChallengeId id, Locations::FieldItemPosition position) {
    Log::InfoF("[Challenges] [Build] id: {0}, pos: {1}, pos.Index: {2}", id.ToString(), position.ToString(), position.Index());
    ChallengeLocationAspect* aspect = locationsInfo->Aspect(id);
    if (aspect == nullptr) return false;
    aspect->Build(position);
    return true;
}

bool ChallengesImpl::ClaimReward(ChallengeId id, bool extended) {
    Log::InfoF("[Challenges] [ClaimReward] id: {0}, extended: {1}", id.ToString(), extended ? "True" : "False");
    ChallengeRewardAspect* aspect = rewardsInfo->Aspect(id);
    if (aspect == nullptr) return false;
    aspect->ClaimReward(extended);
    return true;
}

bool ChallengesImpl::Archive(ChallengeId id) {
    Log::InfoF("[Challenges] [Archive] id: {0}", id.ToString());
    ChallengeAspect* aspect = challengesInfo->Aspect(id);
    if (aspect == nullptr) return false;
    aspect->Archive();
    return true;
}

// Navigation -------------------------------------------------------------------------------------------

Engine::GameObject* ChallengesImpl::InstantiateAsset(const std::string& style, const std::string& assetName) {
    // Object templates are stored under their path with the template extension.
    const std::string path = ChallengeAssetPath(style, assetName) + ".prefab";
    // The bundle supplies only a template path. The object is cloned from the template registered
    // in the program under that path, so a screen or popup needs both.
    const auto reference = bundles.GetAsset<Framework::Bundles::TemplateReference>(path);
    Engine::GameObject* original = Engine::Templates::Find(reference->templatePath);
    // A reference to a template the program never registered is as missing as no reference.
    if (original == nullptr) throw Framework::Bundles::AssetNotFoundException(path);
    return Engine::Object::Instantiate(*original);
}

Engine::RoutineHandle ChallengesImpl::NavigateToLocation(ChallengeId id) {
    // The location needs two bundles, the challenge's bulk bundle and one named by the mapped
    // style alone; the bandit screen below uses just the first.
    return Navigate(
        id, [this](const std::string& style) { return std::vector<std::string>{ChallengeBundleName(style), GetMappedStyle(style)}; },
        [this](const std::string& style, Framework::Bundles::BundleManager&) {
            Engine::GameObject* screen = InstantiateAsset(style, "Location/Location");
            // The component is optional. It receives the challenge's own style, not the mapped
            // one.
            if (auto* mode = screen->GetComponent<Features::ILocationMode>()) mode->InstantiateField(style);
            return screen;
        },
        true);
}

Engine::RoutineHandle ChallengesImpl::NavigateToBandit(ChallengeId id) {
    return Navigate(
        id, [this](const std::string& style) { return std::vector<std::string>{ChallengeBundleName(style)}; },
        [this](const std::string& style, Framework::Bundles::BundleManager&) { return InstantiateAsset(style, "Bandit/Bandit"); },
        false);
}

// The common path of both screens. An unknown challenge or an unusable style returns an empty
// handle, and nothing is navigated or pushed. Otherwise the stack changes only inside the two
// callbacks: the first pushes when the screen is built, the second pops when it goes.
Engine::RoutineHandle ChallengesImpl::Navigate(ChallengeId id, const BundlesOf& bundlesOf, ContentOf content, bool enterLocation) {
    Log::InfoF("[Challenges] [Navigate] id: {0}", id.ToString());
    InfoRecord record;
    if (!challengesInfo->Value(id, record, nullptr) || !record) {
        Log::ErrorF("[Challenges] [Navigate] Challenge {0} does not exist", id.ToString());
        return {};
    }
    if (record->Style.empty()) {
        Log::ErrorF("[Challenges] [Navigate] Challenge {0} style is empty", id.ToString());
        return {};
    }
    // A copy, because the record can be replaced or removed while the bundles load and the
    // callback still needs the style then.
    const std::string style = record->Style;
    if (GetMappedStyle(style).empty()) {
        Log::ErrorF("[Challenges] [Navigate] Challenge {0} style is not a usable name", id.ToString());
        return {};
    }
    // On the stack only once the navigation builds the screen (just before, so that the screen's
    // own parts find their challenge): a refused request, or one whose routine stops before the
    // screen exists (a bundle that fails to load, a restart behind the curtain), leaves the stack
    // naming only screens that exist.
    Engine::RoutineHandle handle = navigation.Navigate(
        bundlesOf(style),
        [this, id, style, content = std::move(content), enterLocation](Framework::Bundles::BundleManager& manager) {
            navStack.push_back(id);
            Engine::GameObject* screen = nullptr;
            try {
                screen = content(style, manager);
            } catch (...) {
                // No screen: the pop that would take it off never comes.
                if (!navStack.empty() && navStack.back() == id) navStack.pop_back();
                throw;
            }
            // Called only after the screen exists, so a build that throws raises no enter event
            // and queues no popup.
            OnChallengeEnter(id, enterLocation);
            return screen;
        },
        [this] {
            // Reset may have emptied the stack before this callback runs.
            if (navStack.empty()) return;
            const ChallengeId popped = navStack.back();
            // Taken off before the exit handler, which may archive the challenge. If its removal
            // followed at once, InChallenge would otherwise still find this screen and queue a
            // needless way home.
            navStack.pop_back();
            OnChallengeExit(popped);
        });
    return handle;
}

bool ChallengesImpl::InChallenge(ChallengeId id) const {
    // The whole stack counts, not only its top. One challenge can be on it twice, for instance as
    // location and bandit, and stays "in" until both are popped.
    return std::find(navStack.begin(), navStack.end(), id) != navStack.end();
}

void ChallengesImpl::OnChallengeEnter(ChallengeId id, bool enterLocation) {
    Log::InfoF("[Challenges] [OnChallengeEnter] id: {0}", id.ToString());
    InfoRecord record;
    if (!challengesInfo->Value(id, record, nullptr) || !record) {
        Log::ErrorF("[Challenges] [OnChallengeEnter] Challenge {0} does not exist", id.ToString());
        return;
    }
    if (enterLocation) evChallengeLocationEnter.Invoke(record->Status());
    if (record->Status() != ChallengeStatus::Ended) return;
    const std::string style = record->Style;
    actions.Enqueue(kOverPopupPriority, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS, [this, id, style] {
        // Marked when the popup's turn comes, not when it is queued. OnChallengeExit archives only
        // with this mark, so a player who leaves before the popup appears does not lose the
        // challenge unseen.
        overPopupShown.insert(id.Value);
        InstantiateAsset(style, "Popups/ChallengeOver");
    });
}

void ChallengesImpl::OnChallengeExit(ChallengeId id) {
    Log::InfoF("[Challenges] [OnChallengeExit] id: {0}", id.ToString());
    InfoRecord record;
    // The aspect is needed as well as the record, since archiving goes through it. After a removal
    // both are absent and nothing is archived.
    if (challengesInfo->Aspect(id) == nullptr || !challengesInfo->Value(id, record, nullptr) || !record) return;
    // Leaving an ended challenge with nothing left to claim archives it.
    if (record->Status() == ChallengeStatus::Ended && overPopupShown.contains(id.Value) && !RewardsAvailableToClaim(id)) {
        challengesInfo->Aspect(id)->Archive();
    }
}

void ChallengesImpl::OnChallengeEndedOrRemoved(ChallengeId id) {
    Log::InfoF("[Challenges] [OnChallengeEndedOrRemoved] id: {0}", id.ToString());
    // The flag allows one pending way home: a challenge that ends and is then removed while the
    // action waits queues only the first. Challenges that are not on the stack leave the player
    // where they are.
    if (!InChallenge(id) || autoNavigateScheduled) return;
    autoNavigateScheduled = true;
    actions.Enqueue(kNavigateHomePriority, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS, [this] {
        // Cleared before navigating, so that a later end can queue a new action even if this call
        // throws.
        autoNavigateScheduled = false;
        navigation.NavigateHome();
    });
}

// Records ------------------------------------------------------------------------------------------------

void ChallengesImpl::OnDataChanged(const ChallengeId& id, const InfoRecord& data, const InfoRecord& prevOrDefault) {
    if (!data) return;
    // Set even when the record has no clock, so that the timer of an earlier record does not stay
    // under the id.
    timers.Set(data->TimerId, data->TimerOrNull ? *data->TimerOrNull : Client::GameTimer());
    timers.Set(data->IdleTimerId, data->IdleTimerOrNull ? *data->IdleTimerOrNull : Client::GameTimer());
    Log::InfoF("[Challenges] [OnDataChanged] id: {0}, style: {1}, status: {2}, {3}: {4}", id.ToString(), data->Style,
               static_cast<std::int32_t>(data->Status()), data->TimerId,
               timers.Contains(data->TimerId) ? Engine::Format("{0} s", timers.GetTimeRestMs(data->TimerId) / 1000)
                                              : std::string("none"));
    // Only None starts a load. While Loading, the callback will update the containers itself, and
    // after Failed later changes do not try again.
    switch (BadgeStatus(id)) {
        case BundleStatus::Loaded:
            if (actors) actors->ForEach<IChallengeBadgeContainer>([&](IChallengeBadgeContainer& c) { c.UpdateChallengeBadge(id); });
            break;
        case BundleStatus::None: LoadBadge(id, data->Style); break;
        case BundleStatus::Loading:
        case BundleStatus::Failed: break;
    }
    // True for the step into Ended only: Active to Ended counts, a further update of an ended
    // challenge does not. Without this, each such update could send the player home again.
    const bool endedNow = data->Status() == ChallengeStatus::Ended && (!prevOrDefault || prevOrDefault->Status() != data->Status());
    // A first record takes this path whatever its status; the call has an effect only if the
    // challenge is already on the stack.
    if (!prevOrDefault || endedNow) OnChallengeEndedOrRemoved(id);
    evActiveChallengesChanged.Invoke(id);
}

void ChallengesImpl::LoadBadge(ChallengeId id, const std::string& style) {
    const std::string name = BadgeBundleName(style);
    if (name.empty()) {
        Log::ErrorF("[Challenges] couldn't load badge bundle: style of {0} is not a usable name", id.ToString());
        badgeBundles[id.Value] = BundleStatus::Failed;
        return;
    }
    // Set before LoadBundle is called: a callback that ran during that call would otherwise find
    // no Loading status and drop its result.
    badgeBundles[id.Value] = BundleStatus::Loading;
    const auto loaded = [this, id, name, loadGeneration = generation](const Framework::Bundles::BundleManagerResult& result) {
        // The generation rejects a load from before a restart, the status one that has already
        // been settled.
        if (loadGeneration != generation || BadgeStatus(id) != BundleStatus::Loading) return;
        if (!result.Success()) {
            badgeBundles[id.Value] = BundleStatus::Failed;
            Log::Error("[Challenges] couldn't load badge bundle");
            return;
        }
        badgeBundles[id.Value] = BundleStatus::Loaded;
        Log::InfoF("[Challenges] badge bundle {0} loaded for {1}", name, id.ToString());
        if (actors) actors->ForEach<IChallengeBadgeContainer>([&](IChallengeBadgeContainer& c) { c.UpdateChallengeBadge(id); });
        evActiveChallengesChanged.Invoke(id);
    };
    try {
        bundles.LoadBundle(name, loaded);
    } catch (const std::exception& error) {
        // No bundle list yet: the next change of the record tries again. The other observers of
        // the record are told all the same.
        badgeBundles.erase(id.Value);
        Log::WarningF("[Challenges] badge bundle {0} not loaded yet: {1}", name, error.what());
    }
}

void ChallengesImpl::OnDataRemoved(const ChallengeId& id, const InfoRecord& data) {
    if (data) {
        // The module erased its entry before this call, so the record passed in is the only source
        // left for the timer names and the style.
        timers.Unset(data->TimerId);
        timers.Unset(data->IdleTimerId);
    }
    const BundleStatus status = BadgeStatus(id);
    if (status != BundleStatus::None && data) {
        const std::string name = BadgeBundleName(data->Style);
        if (!name.empty()) bundles.UnloadBundle(name);
        // Containers are asked to update a badge only in the Loaded state, so only then is there
        // one to take away.
        if (status == BundleStatus::Loaded && actors) {
            actors->ForEach<IChallengeBadgeContainer>([&](IChallengeBadgeContainer& c) { c.RemoveChallengeBadge(id); });
        }
    }
    // Runs while the challenge may still be on the stack, and so brings a player home from a
    // challenge that no longer exists.
    OnChallengeEndedOrRemoved(id);
    evActiveChallengesChanged.Invoke(id);
}

// Server inputs ------------------------------------------------------------------------------------------

void ChallengesImpl::HandleSharedConfig(const SharedConfig& shared) {
    // New tables take effect at the next size or row request, as rows are worked out on demand.
    // The token factor differs: it reaches only the reward records made from now on.
    rewardTables->Set(shared.challenges_rewards());
    battlePassTokenFactor = shared.battle_pass_token_factor();
}

void ChallengesImpl::HandleClientConfig(const Client::ClientConfig& clientConfig) {
    // The section is replaced as a whole. Bundle names and the idle limit follow it from the next
    // call on, with no merging of old style units.
    config = Client::Section<ChallengesClientConfig>(clientConfig, Client::ClientConfig::kChallenges);
}

void ChallengesImpl::HandleNotification(Enums::NotificationType type, const ItemNotify& notify) {
    if (type != Enums::NotificationType::ChallengeNoTokens) return;
    const auto noTokens = BrisenKovald::Protocol::Notifications::ChallengeNoTokensNotify::Read(notify);
    const ChallengeId id(noTokens.challengeId);
    Log::InfoF("[Challenges] [OnNotEnoughTokens] id: {0}, numTokensShort: {1}", id.ToString(), noTokens.missing);
    // Evaluated when a queued action runs, not now, because the player may have left the challenge
    // or opened another in the meantime. Both actions hold a copy, since this local is gone by
    // then.
    const auto onTop = [this, id] { return !navStack.empty() && navStack.back() == id; };
    actions.Enqueue(0, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS, [this, id, onTop] {
        InfoRecord record;
        // The record is fetched again for the same reason: it may have been removed or given
        // another style while the action waited.
        if (!onTop() || !challengesInfo->Value(id, record, nullptr) || !record) return;
        InstantiateAsset(record->Style, "Popups/NoTokens");
    });
    // An action of its own, so that the stack and the reward record are checked afresh at its
    // turn. A battle pass bought in the meantime cancels the offer.
    actions.Enqueue(0, Core::PopUpFactory::NOT_ANIMATING_NO_PUPUPS, [this, id, onTop] {
        RewardRecord reward;
        if (!onTop() || !rewardsInfo->Value(id, reward, nullptr) || !reward || reward->BattlePass) return;
        if (battlePassOffer) {
            // The factor comes from the reward record and is therefore the one that was current
            // when the reward item last changed.
            battlePassOffer(*this, id, reward->BattlePassRewardFactor);
        } else {
            Log::WarningF("[Challenges] [OnNotEnoughTokens] no battle-pass offer for {0}", id.ToString());
        }
    });
}

}  // namespace Varko::Challenge
