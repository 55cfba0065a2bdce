/*
 * Builds the whole build screen in code and replaces everything around it with recorders, so tests
 * can check what the screen shows, sends and asks for. BuildTest points one view context at the
 * managers, registers it under each interface the views look up, and registers the templates;
 * OpenScreen then creates the screen and its field. Calls that leave the screen end up in the
 * context's lists and counts, and pop-up callbacks are kept for the test to run. Contexts and
 * templates must be in place before a screen is opened, and the scene must be gone before the
 * context is destroyed.
 */
#pragma once
// The build screen over the location model's scripted link: a code-built screen (panel, card,
// flight, field from the program's field templates), a view context that records the
// navigation, the offers and the tutorial, and a pop-up recorder.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/bundles/Sprite.h"
#include "assets/config/FieldItemSetAsset.h"
#include "core/features/IHints.h"
#include "core/features/IPlayerData.h"
#include "core/views/framework/Contexts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "locations/build/BuildCard.h"
#include "locations/build/BuildPanel.h"
#include "locations/build/CardFlyFx.h"
#include "locations/build/IBuildPopUps.h"
#include "locations/build/IBuildScreenContext.h"
#include "locations/build/LocationBuildNew.h"
#include "locations/build/templates/BuildTemplates.h"
#include "locations/field/FieldController.h"
#include "locations/field/templates/FieldTemplates.h"
#include "locations/map/IMapContext.h"
#include "popups/windows/PopUp.h"
#include "tests/locations/model/LocationsFixture.h"

namespace VarkoTest {

using Varko::Locations::BuildCard;
using Varko::Locations::BuildPanel;
using Varko::Locations::BuildPanelState;
using Varko::Locations::CardFlyFx;
using Varko::Locations::FieldItemPosition;
using Varko::Locations::LocationBuildNew;

class RecordingBuildPopUps final : public Varko::Locations::IBuildPopUps {
public:
    struct Chest {
        Rewards rewards;
        int prizeIndex = 0;
        // Kept but not run: whatever the screen does after the chest goes on only when the test
        // calls this.
        std::function<void()> onComplete;
    };
    void ShowGiftForBuildingEffectNew(const Rewards& rewards, int prizeIndexFromEnd, std::function<void()> onComplete) override {
        chests.push_back({rewards, prizeIndexFromEnd, std::move(onComplete)});
    }
    void ShowLocationCompletePopup() override { ++completes; }
    void ShowCardsWheelPopup() override { ++wheels; }
    MoreDeliveries ShowDeliveryPopup(BrisenKovald::Enums::ItemType, Engine::Vector3, const std::string& carrierType,
                                     std::function<void()> onMoveStop) override {
        // With deliveryOpens off, the caller gets an empty function and nothing is recorded,
        // neither the carrier nor the landing callback.
        if (!deliveryOpens) return {};
        carriers.push_back(carrierType);
        landings.push_back(std::move(onMoveStop));
        // The first delivery and each further one add to both lists together, so landings[i]
        // belongs to carriers[i]. The function captures this recorder and must not be called after
        // it is gone.
        return [this](const std::string& carrier, std::function<void()> landed) {
            carriers.push_back(carrier);
            landings.push_back(std::move(landed));
        };
    }

    std::vector<Chest> chests;
    std::vector<std::string> carriers;
    std::vector<std::function<void()>> landings;
    int completes = 0;
    int wheels = 0;
    bool deliveryOpens = true;
};

class FakePlayer final : public Varko::Features::IPlayerData {
public:
    // The cost is ignored: one switch answers for any price, whatever the coin amount below says.
    [[nodiscard]] bool CanSpend(const BrisenKovald::Server::ItemUnit&) const override { return canSpend; }
    // The same amount is returned for every item type, not just for coins.
    [[nodiscard]] std::int64_t GetConsumableItemCount(std::int32_t) const override { return coins; }
    bool canSpend = true;
    std::int64_t coins = 1'000'000;
};

class FakeHints final : public Varko::Features::IHints {
public:
    [[nodiscard]] bool CheckHintActive(std::string_view key) const override { return active.count(std::string(key)) != 0; }
    void KillHint(std::string_view key) override {
        // The key is recorded even when the hint was not active, and repeats are kept, so the list
        // shows each call; the erase then simply finds nothing.
        killed.emplace_back(key);
        active.erase(std::string(key));
    }
    std::set<std::string> active;
    std::vector<std::string> killed;
};

/// The view context of the location tests plus what the build screen reaches.
class BuildViewContext : public LocationsViewContext,
                               public Varko::Locations::IBuildScreenContext,
                               public Varko::Locations::IMapContext {
public:
    // This member comes from the base context, while the other pointers are declared below. They
    // stay null until a fixture sets them, and the getters pass that null on.
    Varko::Core::Counters* CountersOrNull() override { return counters; }
    Varko::Core::ConfigManager* ConfigManagerOrNull() override { return nullptr; }
    Varko::Locations::LocationManager* LocationManagerOrNull() override { return locations; }
    Varko::Locations::FieldItemManager* FieldItemManagerOrNull() override { return fieldItems; }
    Varko::Features::IPlayerData* FeaturePlayerDataOrNull() override { return &player; }
    Varko::Features::IHints* HintsOrNull() override { return &hints; }
    Engine::Event<const std::string&>* HintChangedOrNull() override { return &hintChanged; }
    Varko::Core::ActionQueue* ActionQueueOrNull() override { return queue; }
    Varko::Core::GameSpeedupController* GameSpeedupOrNull() override { return speedup; }
    Varko::Framework::ScreenTimeManager* ScreenTimeOrNull() override { return nullptr; }
    Varko::Locations::IBuildPopUps* BuildPopUpsOrNull() override { return &popUps; }
    void TutorialOnPurchase() override { ++purchases; }
    void NavigateBack() override { ++backs; }
    // The trigger is recorded whether or not an offer shows; offerShows only decides the answer
    // the screen gets. Calls to TriggerOffer go to a separate list, so the two kinds can be told
    // apart.
    bool TriggerOfferSync(Varko::Features::OfferTrigger trigger) override {
        offers.push_back(trigger);
        return offerShows;
    }
    void SetMenuHeaderState(Engine::GameObject& screen, bool shown) override {
        // State and screen are pushed together, so headers[i] is the state asked for on
        // headerScreens[i].
        headers.push_back(shown);
        headerScreens.emplace_back(&screen);
    }
    void HideHintObject(Engine::GameObject&) override { ++hintsHidden; }
    Varko::Core::Timers* TimersOrNull() override { return timers; }
    void NavigateToField() override { ++fields; }
    void TriggerOffer(Varko::Features::OfferTrigger trigger) override { triggers.push_back(trigger); }
    void ShowLockedLocationPopup() override { ++locked; }
    // The callback is dropped, so anything that waits for this pop-up to finish does not go on in
    // these tests.
    void ShowDefendedLocationBonusAwaitPopup(std::int32_t id, std::function<void()>) override { defended.push_back(id); }
    // Only the shown state is kept, in call order; which object it was for is not recorded.
    void SetHintObjectShown(Engine::GameObject&, bool shown) override { markers.push_back(shown); }

    Varko::Core::Timers* timers = nullptr;
    Varko::Core::ActionQueue* queue = nullptr;
    Varko::Locations::LocationManager* locations = nullptr;
    Varko::Locations::FieldItemManager* fieldItems = nullptr;
    // BuildTest leaves this null, so its screens run without a speed-up controller unless a test
    // sets one.
    Varko::Core::GameSpeedupController* speedup = nullptr;
    // The views' source of spendable items. It is unrelated to the fixture's own player, which
    // drives the frames and holds the scene.
    FakePlayer player;
    FakeHints hints;
    Engine::Event<const std::string&> hintChanged;
    RecordingBuildPopUps popUps;
    std::vector<Varko::Features::OfferTrigger> offers;
    std::vector<bool> headers;
    /// The screen each header change was meant for.
    std::vector<Engine::Ref<Engine::GameObject>> headerScreens;
    std::vector<Varko::Features::OfferTrigger> triggers;
    std::vector<std::int32_t> defended;
    std::vector<bool> markers;
    int fields = 0;
    int locked = 0;
    int purchases = 0;
    int backs = 0;
    int hintsHidden = 0;
    bool offerShows = false;
};

class BuildTest : public LocationsTest {
protected:
    static constexpr const char* kScreen = Varko::Locations::BuildTemplates::SCREEN;
    static constexpr std::int32_t kLocation = 0;
    // Equals 786432, a 3 above eighteen zero bits; Building writes it as the cost type of each
    // item.
    static constexpr std::int32_t kCoinsPacked = 3 << 18;

    static std::shared_ptr<Engine::AnimatorController> Parameters(const char* name, std::initializer_list<const char*> bools,
                                                                  std::initializer_list<const char*> triggers = {}) {
        return Varko::Locations::BuildTemplates::Parameters(name, bools, triggers);
    }

    BuildTest() {
        Engine::TweenManager::Default().AttachToPlayer(*player);
        Varko::Locations::FieldTemplates::RegisterAll();
        build.counters = &context.counters;
        build.timers = &timers;
        build.queue = &queue;
        build.locations = &locations;
        build.fieldItems = &fieldItems;
        // The context is set globally and then registered once per interface, all for the same
        // object, so a view that asks for any of them reaches the same records.
        Varko::Framework::GameBehaviour::SetContext(&build);
        Varko::Framework::Contexts::Register<Varko::Framework::IWidgetContext>(build);
        Varko::Framework::Contexts::Register<Varko::Locations::ILocationsViewContext>(build);
        Varko::Framework::Contexts::Register<Varko::Locations::IBuildScreenContext>(build);
        Varko::Framework::Contexts::Register<Varko::Locations::IMapContext>(build);
        Varko::Locations::BuildTemplates::RegisterAll();
        Configure({"Harbour"}, true);
    }
    // The screens suspend and disable through the view context below: the scene goes first.
    ~BuildTest() override { player.reset(); }

    /// Levels 0 … 3 per slot 1 … 3, each level with a preview and two decoration previews.
    static std::shared_ptr<Varko::Locations::FieldItemSetAsset> Set(int slots = 3) {
        auto set = std::make_shared<Varko::Locations::FieldItemSetAsset>();
        // Positions start at 1, so slot 0 has no entry. The default of three slots gives 3 * 4 =
        // 12 level configs.
        for (int position = 1; position <= slots; ++position) {
            Varko::Locations::FieldItemAsset entry;
            entry.position = FieldItemPosition{position};
            for (int level = 0; level < 4; ++level) {
                Varko::Locations::FieldItemLevelConfig config;
                // The two pawn paths differ only in the last argument, false for the intact
                // building and true for the damaged one.
                config.pawnNormal = Varko::Locations::FieldTemplates::PawnPath(position, level, false);
                config.pawnDamaged = Varko::Locations::FieldTemplates::PawnPath(position, level, true);
                config.preview = Sprite("level" + std::to_string(level));
                // The name ends in level and decoration, so "decor21" is the second decoration of
                // level 2 and a test can tell from the name which preview is shown.
                for (int d = 0; d < 2; ++d) config.decorPreviews.push_back(Sprite("decor" + std::to_string(level) + std::to_string(d)));
                entry.levels.push_back(config);
            }
            set->entries.push_back(entry);
        }
        return set;
    }

    static std::shared_ptr<Varko::Framework::Bundles::Sprite> Sprite(const std::string& name) {
        // A new sprite each time, with just a name and a size. Compare by name, since two calls
        // with the same name give different objects.
        auto sprite = std::make_shared<Varko::Framework::Bundles::Sprite>();
        sprite->name = name;
        sprite->width = 64;
        sprite->height = 32;
        return sprite;
    }

    /// A building of the location with a cost of 5 (nominal) coins and 3 as the effective cost.
    LocItems::Item& Building(LocItems::ItemList& list, std::int32_t id, std::int32_t index, StateFlags flags, std::int32_t level,
                             const std::string& table, std::int32_t decorations = 0) {
        // The base class must be named here because this method hides the inherited one. The
        // location is fixed to kLocation, which is why callers pass only the slot index.
        LocItems::Item& item = LocationsTest::Building(list, id, kLocation, index, flags, level, table);
        Named(item, "buildCostType", kCoinsPacked);
        Named(item, "nextCost", 5);
        // Kept different from the nominal 5 so that a test notices when the wrong one of the two
        // costs is used.
        Named(item, "effectiveNextCost", 3);
        Named(item, "decorations", decorations);
        return item;
    }

    /// The screen with the location active, its field built, after its first frame.
    LocationBuildNew& OpenScreen(std::shared_ptr<Varko::Locations::FieldItemSetAsset> set = Set()) {
        // The location is made active before the screen exists, so the screen finds it from its
        // first frame on.
        locations.ActivateLocation(kLocation);
        Engine::GameObject* root = Engine::Object::Instantiate(*Engine::Templates::Find(kScreen));
        auto* screen = root->GetComponent<LocationBuildNew>();
        // The field is created under the screen's own container, so it belongs to the screen's
        // part of the scene and goes away with it.
        Engine::GameObject* field = Engine::Object::Instantiate(*Engine::Templates::Find(Varko::Locations::FieldTemplates::FIELD),
                                                               screen->FieldContainer.Get());
        auto* renderer = field->GetComponent<Varko::Locations::FieldController>();
        // The building set, the field and its object are all handed over before any frame runs;
        // the screen's first frame relies on them being there.
        renderer->Configure(std::move(set));
        screen->Field = renderer;
        screen->FieldObject = field;
        // The screen's first frame makes the cards and the flight; theirs follows.
        Frame(1.0 / 30.0, 2);
        return *screen;
    }

    [[nodiscard]] std::int64_t Counter(Varko::Core::CounterID id) const { return context.counters.GetValue(id); }

    /// The item actions sent on `itemId` so far.
    std::vector<std::int32_t> ActionsOn(std::int32_t itemId) {
        std::vector<std::int32_t> choices;
        // The choices keep the order of sending, repeats included; an item without actions gives
        // an empty list.
        for (const auto& [item, choice] : SentActions()) {
            if (item == itemId) choices.push_back(choice);
        }
        return choices;
    }

    // As a member of the derived class this would be destroyed before the inherited scene, whose
    // screens still call it while they go down. That is why the destructor resets the player
    // first.
    BuildViewContext build;
};

}  // namespace VarkoTest
