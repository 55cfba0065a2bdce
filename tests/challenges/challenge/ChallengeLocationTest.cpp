// The challenge's location and build HUD over a code-built field and a scripted module: the
// buildings' looks, the build widgets and token flights, the attack variants' rockets and their
// automatic fire.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/config/ConfigManager.h"
#include "assets/config/FieldItemSetAsset.h"
#include "assets/config/LocationConfig.h"
#include "challenges/challenge/location/ChallengeAttackButton.h"
#include "challenges/challenge/location/ChallengeBanditButton.h"
#include "challenges/challenge/location/ChallengeBuildHud.h"
#include "challenges/challenge/location/ChallengeFieldLook.h"
#include "challenges/challenge/location/ChallengeLocation.h"
#include "challenges/challenge/views/ChallengePopUps.h"
#include "engine/tween/Tween.h"
#include "assets/text/TextFormatEntity.h"
#include "locations/build/BuildWidget.h"
#include "locations/field/FieldController.h"
#include "locations/field/FieldFx.h"
#include "locations/field/templates/FieldTemplates.h"
#include "tests/challenges/challenge/ChallengeViewsFixture.h"
#include "widgets/delivery/TransformSpace.h"

namespace VarkoTest {
namespace {

using Varko::Challenge::ChallengeBuildHud;
using Varko::Challenge::ChallengeFieldLook;
using Varko::Challenge::ChallengeLocation;
using Varko::Challenge::EChallengeType;
using Varko::Features::ChallengeFieldItemDesc;
using Varko::Features::ChallengeId;
using Varko::Locations::FieldController;
using Varko::Locations::FieldItemPosition;
using Varko::Locations::FieldTemplates;

// The Common cases fit three levels to a pawn: 3 is pawn 1 with two decorations, 4 starts pawn 2
// with none, and 15 ends pawn 5, whose look 17 keeps. In Reverse the decorations shrink as the
// level grows: pawn 1 has two at level 3 and none at level 5.
TEST(ChallengeFieldLookTest, LevelsGiveThePawnAndDecorationsOfTheirVariant) {
    struct Case {
        EChallengeType type;
        std::int32_t level, pawn, decorations;
    };
    for (const Case& c : {Case{EChallengeType::Common, 0, 0, 0}, Case{EChallengeType::Common, 3, 1, 2}, Case{EChallengeType::Common, 4, 2, 0},
                          Case{EChallengeType::Common, 15, 5, 2}, Case{EChallengeType::Common, 17, 5, 2},
                          Case{EChallengeType::Reverse, 3, 1, 2}, Case{EChallengeType::Reverse, 5, 1, 0},
                          Case{EChallengeType::ReverseTeam, 16, 5, 0}}) {
        EXPECT_EQ(ChallengeFieldLook::PawnLevel(c.type, c.level), c.pawn) << static_cast<int>(c.type) << " " << c.level;
        EXPECT_EQ(ChallengeFieldLook::Decorations(c.type, c.level), c.decorations) << static_cast<int>(c.type) << " " << c.level;
    }
    // 16 and 17 both lie past level 15, where the look stays the same. From 3 to 4 the pawn
    // changes, and from 17 to 17 there is no upgrade at all.
    EXPECT_TRUE(ChallengeFieldLook::UpgradeWithoutNewLook(16, 17));
    EXPECT_FALSE(ChallengeFieldLook::UpgradeWithoutNewLook(3, 4));
    EXPECT_FALSE(ChallengeFieldLook::UpgradeWithoutNewLook(17, 17));
}

class ChallengeLocationTest : public ChallengeViewsTest {
protected:
    ChallengeLocationTest() {
        // Ties the tweens to this test's player, so they advance with the test's own steps.
        Engine::TweenManager::Default().AttachToPlayer(*player);
        Varko::Core::GameLinks::playSfx = [this](const std::string& id) { sounds.push_back(id); };
        // Open looks up the field template and dereferences the result, so the templates have to
        // be registered by then.
        FieldTemplates::RegisterAll();
        Enter(7);
    }
    // Default() is shared between tests. A tween left running would go on into the next one and
    // act on objects that are gone.
    ~ChallengeLocationTest() override { Engine::TweenManager::Default().KillAll(); }

    /// The screen of the variant, over a field whose buildings have every level.
    ChallengeLocation& Open(EChallengeType type) {
        auto config = std::make_shared<Varko::Locations::LocationConfig>();
        config->Type = static_cast<std::int32_t>(type);
        // Put in place before the screen is instantiated, so the variant can be found as soon as
        // the location looks for it.
        bundles.assets[Varko::Core::ConfigManager::LocationConfigPath(kStyle)] = config;
        Engine::GameObject& screen = *Engine::Object::Instantiate(
            Varko::Challenge::View::ChallengePopUps::StyleTemplate(factory, challenges, kStyle, "Location/Location"));
        auto* location = screen.GetComponent<ChallengeLocation>();
        Engine::GameObject* fieldObject = Engine::Object::Instantiate(*Engine::Templates::Find(FieldTemplates::FIELD), &screen);
        field = fieldObject->GetComponent<FieldController>();
        auto set = std::make_shared<Varko::Locations::FieldItemSetAsset>();
        // Positions count from 1, so the loop includes PLACES, while levels count from 0 and stop
        // short of LEVELS. A level's place in the list is its number, so the order of the pushes
        // matters.
        for (int position = 1; position <= FieldTemplates::PLACES; ++position) {
            Varko::Locations::FieldItemAsset entry;
            entry.position = FieldItemPosition{position};
            for (int level = 0; level < FieldTemplates::LEVELS; ++level) {
                Varko::Locations::FieldItemLevelConfig levelConfig;
                levelConfig.pawnNormal = FieldTemplates::PawnPath(position, level, false);
                levelConfig.pawnDamaged = FieldTemplates::PawnPath(position, level, true);
                entry.levels.push_back(levelConfig);
            }
            set->entries.push_back(entry);
        }
        field->Configure(set);
        // Set by hand before the first frame, so the location finds a field that is already
        // configured.
        location->Field = field;
        Step();
        return *location;
    }
    // Replaces the challenge's location record and tells the observers. Positions follow from the
    // order of the pairs: Field(30, {{1, 10}, {4, 20}}) gives position 1 level 1 at cost 10 and
    // position 2 level 4 at cost 20.
    void Field(std::int32_t tokens, std::vector<std::pair<std::int32_t, std::int32_t>> levelsAndCosts) {
        Varko::Features::ChallengeLocationInfo info;
        info.Tokens = tokens;
        for (std::size_t i = 0; i < levelsAndCosts.size(); ++i) {
            info.FieldItems.push_back({FieldItemPosition{static_cast<std::int32_t>(i + 1)}, levelsAndCosts[i].first, levelsAndCosts[i].second});
        }
        // Copied before the entry is overwritten, so observers can compare old and new. The first
        // call has no old record and passes null, which marks a first drawing.
        auto prev = challenges.locationInfos.contains(7)
                        ? std::make_shared<const Varko::Features::ChallengeLocationInfo>(challenges.locationInfos[7])
                        : nullptr;
        challenges.locationInfos[7] = info;
        Tell(std::make_shared<const Varko::Features::ChallengeLocationInfo>(info), prev);
    }
    // The previous record is null in each call, so a listener cannot take the gain in score from
    // this message alone.
    void Score(std::int32_t score) {
        challenges.rewards[7].Score = score;
        Tell(std::make_shared<const Varko::Features::ChallengeRewardInfo>(challenges.rewards[7]), std::shared_ptr<const Varko::Features::ChallengeRewardInfo>());
    }
    // Record is deduced from both arguments, so they must be pointers of the same type; this is
    // why Score passes a typed empty pointer and not nullptr. Only observers of exactly this key
    // and record type are told.
    template <typename Record>
    void Tell(const std::shared_ptr<const Record>& record, const std::shared_ptr<const Record>& prev) {
        actors.ForEach<Varko::Framework::IDataObserver<ChallengeId, std::shared_ptr<const Record>>>(
            [&](auto& observer) { observer.OnDataChanged(ChallengeId(7), record, prev); });
    }
    /// Live upgrade effects under the field (each lasts `EFFECT_SECONDS`, longer than the test).
    [[nodiscard]] std::size_t Upgrades() const {
        const std::string name = Engine::Templates::Find(FieldTemplates::UPGRADE_FX)->Name() + "(Clone)";
        const auto& children = field->GetGameObject().Children();
        // An object whose destruction was requested can still be among the children until the
        // frame ends, so it is left out of the count.
        return static_cast<std::size_t>(std::count_if(children.begin(), children.end(), [&](const Engine::GameObject* child) {
            return child->Name() == name && !child->IsDestroyRequested();
        }));
    }
    /// The token flyers in flight (copies of the HUD's hidden "Flyer").
    [[nodiscard]] std::vector<Engine::GameObject*> Flyers(ChallengeLocation& location) const {
        std::vector<Engine::GameObject*> flyers;
        for (Engine::GameObject* child : location.challengeBuildHud.Get()->GetGameObject().Children()) {
            if (child->Name() == "Flyer(Clone)" && !child->IsDestroyRequested()) flyers.push_back(child);
        }
        return flyers;
    }

    FieldController* field = nullptr;
    std::vector<std::string> sounds;
};

TEST_F(ChallengeLocationTest, CommonBuildingsTakeTheirLooksAndOnlyALevelBeyondTheLastStagePlaysTheUpgrade) {
    ChallengeLocation& location = Open(EChallengeType::Common);
    Field(0, {{3, 10}, {16, 10}});
    Step();
    EXPECT_EQ(field->SlotOrNull(FieldItemPosition{1})->Desc.Level.value, 1);
    EXPECT_EQ(Upgrades(), 0u) << "the first drawing of a slot plays nothing";

    Field(0, {{3, 10}, {17, 10}});
    Step();
    EXPECT_EQ(field->SlotOrNull(FieldItemPosition{2})->Desc.Level.value, 5);
    EXPECT_EQ(Upgrades(), 1u) << "16 to 17 looks the same: the upgrade plays all the same";

    // Slot 1 goes from pawn 1 with two decorations to pawn 2 with none, hence the mask for 0. The
    // effect from slot 2 is still live, so the count rises to 2.
    Field(0, {{4, 10}, {17, 10}});
    Step();
    EXPECT_EQ(field->SlotOrNull(FieldItemPosition{1})->Desc.Level.value, 2);
    EXPECT_EQ(field->SlotOrNull(FieldItemPosition{1})->Desc.DecorMask, Varko::Locations::FieldItemDecorMask::Generate(0));
    EXPECT_EQ(Upgrades(), 2u) << "3 to 4 is a new look, which the field upgrades by itself";
    EXPECT_EQ(location.challengeBuildHud.Get()->Widgets().size(), 2u);
}

TEST_F(ChallengeLocationTest, AScoreGainAfterABuildFliesAtMostThreeTokensFromTheBuiltSlot) {
    ChallengeLocation& location = Open(EChallengeType::Common);
    Field(30, {{1, 10}, {1, 10}});
    Step();
    std::vector<Engine::GameObject*> widgets = location.challengeBuildHud.Get()->Widgets();
    ASSERT_EQ(widgets.size(), 2u);
    // The second widget belongs to position 2, but the build carries the index 1: indexes count
    // from 0 and positions from 1.
    widgets[1]->GetComponent<Varko::Locations::BuildWidget>()->OnClick();
    ASSERT_EQ(challenges.builds.size(), 1u);
    EXPECT_EQ(challenges.builds[0], std::make_pair(7, 1)) << "the build goes to the server with the slot's index";

    const Engine::Vector3 slot = field->GetFieldItemSlotCoords(FieldItemPosition{2});
    // Comes after the build on purpose: the flyers leave from the slot built last.
    Score(5);
    Step();
    ASSERT_EQ(Flyers(location).size(), 1u);
    EXPECT_NEAR(Varko::Framework::Inventory::TransformSpace::WorldPosition(*Flyers(location)[0]).x, slot.x, 5.0F)
        << "one frame after leaving the built slot";
    // 0.25 s apart, each in flight for 0.4 s: every flyer is seen, and each lands and goes.
    std::set<int> seen;
    // Two seconds in all, while the third flyer starts about 0.5 s after the first and lands about
    // 0.4 s later. Steps of 0.05 s are short enough to catch each one, and the set keeps a flyer
    // seen in several frames from counting twice.
    for (int frame = 0; frame < 40; ++frame) {
        for (const Engine::GameObject* flyer : Flyers(location)) seen.insert(flyer->InstanceId());
        Step(0.05, 1);
    }
    EXPECT_EQ(seen.size(), 3u) << "five points, three flyers";
    EXPECT_TRUE(Flyers(location).empty());
    // One sound for each flyer, not for each of the five points.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "BanditJackpotFly"), 3);
}

TEST_F(ChallengeLocationTest, ReverseTeamShowsTheSlotMachineButtonWhileTheTokensOnlyEqualTheCost) {
    ChallengeLocation& location = Open(EChallengeType::ReverseTeam);
    // Ten tokens against a cost of 10 are not enough for the attack button, which needs more than
    // the cost. With 11 the two buttons change places.
    Field(10, {{5, 10}});
    Score(0);
    Step();
    EXPECT_TRUE(location.banditButton.Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(location.attackButton.Get()->GetGameObject().ActiveSelf());
    Field(11, {{5, 10}});
    Score(1);
    Step();
    EXPECT_FALSE(location.banditButton.Get()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(location.attackButton.Get()->GetGameObject().ActiveSelf());
}

TEST_F(ChallengeLocationTest, ConfirmedHitsAreAnimatedADelayApart) {
    ChallengeLocation& location = Open(EChallengeType::Reverse);
    Field(100, {{9, 10}});
    Step();
    // Triggered before any answer has come: each build is sent at once, while its hit waits until
    // a new record confirms it.
    for (int i = 0; i < 3; ++i) location.OnBuildWidgetTrigger(1);
    EXPECT_EQ(challenges.builds.size(), 3u);
    EXPECT_EQ(location.PendingHits(), 3u);
    // The server took three stages off: the three hits land 0.1 s apart, the first at once.
    Field(70, {{0, 10}});
    // The first hit lands in this frame. The next frame is only 0.05 s later and brings none, the
    // one after it is 0.11 s past the first hit and brings the second, and a further 0.11 s brings
    // the third.
    Step(0.05, 1);
    EXPECT_EQ(location.PendingHits(), 2u);
    Step(0.05, 1);
    EXPECT_EQ(location.PendingHits(), 2u);
    Step(0.06, 1);
    EXPECT_EQ(location.PendingHits(), 1u);
    Step(0.11, 1);
    EXPECT_EQ(location.PendingHits(), 0u);
    EXPECT_EQ(field->SlotOrNull(FieldItemPosition{1})->Desc.Level.value, 0);
}

TEST_F(ChallengeLocationTest, AutoFireShortensItsIntervalAndStopsWhenTheTokensNoLongerSuffice) {
    ChallengeLocation& location = Open(EChallengeType::Reverse);
    Field(100, {{5, 10}});
    Step();
    // Fires the first shot at once, which is why the list of shots starts with 1.
    location.OnLongClick();
    std::vector<std::size_t> shots{challenges.builds.size()};
    // Each round stops 0.01 s short of the interval and expects nothing new, then goes 0.01 s past
    // it and expects one shot. The intervals shrink by half a second from 3.0 to 0.5, so six shots
    // follow the first.
    for (const double wait : {3.0, 2.5, 2.0, 1.5, 1.0, 0.5}) {
        Step(wait - 0.01, 1);
        EXPECT_EQ(challenges.builds.size(), shots.back()) << "not before " << wait << " s";
        Step(0.02, 1);
        shots.push_back(challenges.builds.size());
    }
    EXPECT_EQ(shots, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7}));
    // Written to the record without telling the observers, so the stop shows that the tokens are
    // read again when the next shot is due. Ten tokens against a cost of 10 do not suffice.
    challenges.locationInfos[7].Tokens = 10;  // no longer more than the first cost
    Step(0.51, 1);
    EXPECT_FALSE(location.AutoFire());
    // Three more seconds, several times the shortest interval, show that the firing does not
    // resume.
    Step(1.0, 3);
    EXPECT_EQ(challenges.builds.size(), 7u);
}

TEST_F(ChallengeLocationTest, AnEndedChallengeShowsNoWidgetsAndHidesTheSlotMachineButton) {
    // Set before the screen is opened, so the location finds the challenge ended from its first
    // frame.
    challenges.infos[7].Active = false;
    challenges.infos[7].Disabled = true;
    ChallengeLocation& location = Open(EChallengeType::Common);
    // With 30 tokens against a cost of 10 the build would be affordable, so the missing widget is
    // due to the challenge having ended.
    Field(30, {{1, 10}});
    Step();
    EXPECT_TRUE(location.challengeBuildHud.Get()->Widgets().empty());
    EXPECT_FALSE(location.banditButton.Get()->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace VarkoTest
