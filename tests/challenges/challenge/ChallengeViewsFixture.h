/*
 * Gives view tests a complete environment in which pop-ups open without the real challenge module.
 * A test fills the public maps of the scripted module; views reach that module through the
 * context, by type through Require, and get the pop-up factory from it as well. The fixture owns
 * all of these objects, joins them with plain pointers and publishes them in process-wide
 * registers and links. Its constructor and destructor are therefore a pair: whatever is added to
 * the global setup needs a matching place in the teardown, after the scene is gone.
 */
#pragma once
// The challenge views over a scripted challenge module: records, reward table and actions are
// the test's; the pop-up factory serves the code-built challenge templates of one style.

#include <map>
#include <set>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "challenges/IChallengesViewContext.h"
#include "challenges/challenge/templates/ChallengeTemplates.h"
#include "core/features/IChallenges.h"
#include "core/features/NoChallenges.h"
#include "core/modules/ActorRegister.h"
#include "core/modules/IRequire.h"
#include "tests/popups/FactoryFixture.h"
#include "core/views/framework/Contexts.h"

namespace VarkoTest {

/// The challenge module as the views see it: records set by the test, actions recorded.
class ScriptedChallenges final : public Varko::Features::NoChallenges {
public:
    using ChallengeId = Varko::Features::ChallengeId;
    using Rows = std::vector<Varko::Features::ChallengeRewardRow>;

    ChallengeId LastNavigatedTo() override { return current; }
    // Navigation is only noted: no routine starts, the returned handle is a default one, and the
    // current challenge stays as it was.
    Engine::RoutineHandle NavigateToLocation(ChallengeId id) override {
        locations.push_back(id);
        return {};
    }
    Engine::RoutineHandle NavigateToBandit(ChallengeId id) override {
        bandits.push_back(id);
        return {};
    }
    // The three record getters share one contract through Find: the result tells whether the id is
    // scripted, and out is overwritten either way.
    bool ChallengeInfo(ChallengeId id, Varko::Features::ChallengeInfo& out) override { return Find(infos, id, out); }
    bool LocationInfo(ChallengeId id, Varko::Features::ChallengeLocationInfo& out) override { return Find(locationInfos, id, out); }
    bool RewardInfo(ChallengeId id, Varko::Features::ChallengeRewardInfo& out) override { return Find(rewards, id, out); }
    // The ids come from a map, so they are in ascending order whatever order the test entered them
    // in.
    std::vector<ChallengeId> ChallengesIds() override {
        std::vector<ChallengeId> ids;
        for (const auto& [value, info] : infos) ids.emplace_back(value);
        return ids;
    }
    bool RewardsAvailableToClaim(ChallengeId id) override { return claimable.contains(id.Value); }
    std::int32_t RewardTableSize(ChallengeId id) override {
        const auto found = tables.find(id.Value);
        return found != tables.end() ? static_cast<std::int32_t>(found->second.size()) : 0;
    }
    // The two range arguments are ignored and the full table is returned, so a caller asking for a
    // part still receives every row.
    Rows RewardTable(ChallengeId id, std::int32_t, std::int32_t) override {
        const auto found = tables.find(id.Value);
        return found != tables.end() ? found->second : Rows{};
    }
    const Varko::Features::IShopLot* BattlePassShopLotOrNull(ChallengeId) override { return lot; }
    bool BadgeAssetsAvailable(const std::string& style) override { return badgeStyles.contains(style); }
    std::int64_t MaxIdleTimeToOffer() override { return idleTimeToOffer; }
    bool BuildItem(ChallengeId id, Varko::Locations::FieldItemPosition position) override {
        builds.emplace_back(id.Value, position.Index());
        return true;
    }
    // Succeeds for any id and leaves tables and rewards untouched, so a claimed row stays
    // claimable until the test rewrites it. The bool in the recorded pair is the extended side.
    bool ClaimReward(ChallengeId id, bool extended) override {
        claims.emplace_back(id.Value, extended);
        return true;
    }
    // An empty style gives an empty path. Otherwise the folder is the one the fixture's
    // constructor uses for its bundle keys, which add ".prefab"; the two must change together.
    std::string ChallengeAssetPath(const std::string& style, const std::string& assetName) override {
        return style.empty() ? std::string() : "Assets/Varko/Challenges/" + style + "/" + assetName;
    }

    ChallengeId current;
    std::map<std::int32_t, Varko::Features::ChallengeInfo> infos;
    std::map<std::int32_t, Varko::Features::ChallengeLocationInfo> locationInfos;
    std::map<std::int32_t, Varko::Features::ChallengeRewardInfo> rewards;
    std::map<std::int32_t, Rows> tables;
    std::set<std::int32_t> claimable;
    // Not owned: a test that sets a lot has to keep it alive for as long as views may ask for it.
    const Varko::Features::IShopLot* lot = nullptr;
    std::set<std::string> badgeStyles;
    std::int64_t idleTimeToOffer = 0;
    std::vector<ChallengeId> locations;
    std::vector<ChallengeId> bandits;
    std::vector<std::pair<std::int32_t, int>> builds;
    std::vector<std::pair<std::int32_t, bool>> claims;

private:
    template <typename Record>
    static bool Find(const std::map<std::int32_t, Record>& records, ChallengeId id, Record& out) {
        const auto found = records.find(id.Value);
        // A miss resets out to a default record, so a caller reusing one variable never reads the
        // values of the previous id.
        out = found != records.end() ? found->second : Record{};
        return found != records.end();
    }
};

/// What the views reach: counters, the module registry (actors, challenges) and the factory.
class ChallengeViewContext final : public Varko::Framework::IViewContext,
                                   public Varko::Framework::IRequire,
                                   public Varko::Challenges::IChallengesViewContext {
public:
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return &counters; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }
    bool Require(std::type_index type, Varko::Framework::IModule*& module) override {
        // The comparison is on the exact interface type, so asking for a derived or concrete type
        // finds nothing. The cast to the module base is made from each typed pointer, so both
        // branches share one type and any base offset is applied. A known type whose pointer was
        // never set also reports false.
        module = type == std::type_index(typeid(Varko::Features::IChallenges))   ? static_cast<Varko::Framework::IModule*>(challenges)
                 : type == std::type_index(typeid(Varko::Framework::IActors)) ? static_cast<Varko::Framework::IModule*>(actors)
                                                                                : nullptr;
        return module != nullptr;
    }
    Varko::Tournament::TournamentController* TournamentOrNull() override { return nullptr; }
    Varko::MiniTournament::MiniTournamentController* MiniTournamentOrNull() override { return nullptr; }
    Varko::Features::IPersonalEvents* PersonalEventsOrNull() override { return nullptr; }
    Varko::Framework::Users::UserInfoManager* UserInfoManagerOrNull() override { return nullptr; }
    Varko::Core::PopUpFactory* ChallengesPopUpFactoryOrNull() override { return factory; }
    Varko::Competition::CompetitionManager* CompetitionManagerOrNull() override { return nullptr; }
    Varko::Features::IBonusHolder* ScoreBonusesOrNull() override { return nullptr; }
    Varko::Features::IPromoController* PromosOrNull() override { return nullptr; }
    Varko::Features::IShop* ChallengeShopOrNull() override { return shop; }
    Varko::Framework::ScreenTimeManager* ScreenTimeOrNull() override { return nullptr; }
    Varko::Ads::Interstitials* InterstitialsOrNull() override { return nullptr; }
    void NavigateBack() override {}

    // Owned here and handed by reference to the fixture's queue and factory, so views, queue and
    // factory all work on the same counters.
    Varko::Core::Counters counters;
    // These pointers own nothing. The fixture sets the first three in its constructor; the shop
    // stays null unless a test supplies one.
    Varko::Features::IChallenges* challenges = nullptr;
    Varko::Framework::IActors* actors = nullptr;
    Varko::Core::PopUpFactory* factory = nullptr;
    Varko::Features::IShop* shop = nullptr;
};

class ChallengeViewsTest : public EngineTest {
protected:
    // Used both for the bundle keys and for the challenge info in Enter. If the two differed, the
    // asset path built for a challenge would match no registered template.
    static constexpr const char* kStyle = "pirates";

    ChallengeViewsTest() {
        // The members are already constructed when this body runs, so their addresses can be
        // handed out here.
        world = std::make_unique<Engine::World>();
        world->AttachToPlayer(*player);
        Engine::World::SetDefault(world.get());
        context.challenges = &challenges;
        context.actors = &actors;
        context.factory = &factory;
        Varko::Framework::GameBehaviour::SetContext(&context);
        Varko::Framework::Contexts::Register<Varko::Framework::IRequire>(context);
        Varko::Framework::Contexts::Register<Varko::Challenges::IChallengesViewContext>(context);
        Varko::Core::GameLinks::popUpFactory = &factory;
        // Replaces the sound hook with one that does nothing, so views can play effects without an
        // audio setup.
        Varko::Core::GameLinks::playSfx = [](const std::string&) {};
        Varko::Core::PopUpTemplates::RegisterAll();
        Varko::Challenge::ChallengeTemplates::RegisterAll();
        for (const auto& style : Varko::Challenge::ChallengeTemplates::StyleTemplates()) {
            auto reference = std::make_shared<Varko::Framework::Bundles::TemplateReference>();
            reference->templatePath = std::string(style.templatePath);
            // Each template is stored under the full asset path of the style, so a template path
            // of "X" is found as "Assets/Varko/Challenges/pirates/X.prefab". The stored reference
            // carries only the path of the code-built template.
            bundles.assets["Assets/Varko/Challenges/" + std::string(kStyle) + "/" + std::string(style.path) + ".prefab"] = reference;
        }
    }
    ~ChallengeViewsTest() override {
        // The scene goes before the module, the register and the context its views point at.
        player.reset();
        Varko::Core::GameLinks::Reset();
        Varko::Framework::GameBehaviour::SetContext(nullptr);
        // The default pointer is cleared before the world is destroyed, so it never refers to a
        // dead world.
        Engine::World::SetDefault(nullptr);
        world.reset();
        Engine::Templates::Clear();
    }

    /// Challenge `value` of the style, active, the player in it.
    void Enter(std::int32_t value) {
        // Starts from a fresh info, so entering the same id again drops earlier changes to it.
        // Entering another id keeps the first challenge scripted and only moves the current one.
        Varko::Features::ChallengeInfo info;
        info.Active = true;
        info.Style = kStyle;
        info.TimerId = "Challenge_" + std::to_string(value);
        challenges.infos[value] = info;
        challenges.current = Varko::Features::ChallengeId(value);
    }

    /// The first live scene object with a component of type T.
    template <typename T>
    T* Find() {
        for (Engine::GameObject* root : Engine::SceneManager::RootObjects()) {
            // A destroyed object can stay in the scene until a later step. Skipping such roots
            // lets a test ask right after Destroy; the check covers the root only, not a child
            // that is being destroyed on its own.
            if (root->IsDestroyRequested()) continue;
            // Passing true includes inactive objects, so a hidden pop-up is found too.
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        }
        return nullptr;
    }

    std::unique_ptr<Engine::World> world;
    ChallengeViewContext context;
    ScriptedChallenges challenges;
    Varko::Framework::ActorRegister actors;
    TemplateBundles bundles;
    std::shared_ptr<Varko::Core::GameConfig> config = std::make_shared<Varko::Core::GameConfig>();
    Varko::Core::ActionQueue queue{context.counters};
    // Members are initialised in declaration order, so bundles, config, queue and context must
    // stay above the factory, and context above the queue. The lambda reads config at each call,
    // so a config replaced by a test is picked up.
    Varko::Core::PopUpFactory factory{bundles, [this] { return config; }, queue, context.counters};
};

}  // namespace VarkoTest
