// The attack screen: targets and rockets on entry, the refused taps, a shot from the tap to the
// impact and the next rocket, the result window when the reward is ready, the HUD and its buttons,
// and the friends window.

#include <string>

#include <gtest/gtest.h>

#include "assets/config/FieldItemSetAsset.h"
#include "assets/text/TextFormatEntity.h"
#include "core/lists/ScrollableWidgetListBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ObjectLookup.h"
#include "engine/ui/Button.h"
#include "locations/attack/AttackFriendWidget.h"
#include "locations/attack/AttackFriendsPopup.h"
#include "locations/attack/AttackHud.h"
#include "locations/attack/AttackTarget.h"
#include "locations/attack/LocationAttack.h"
#include "locations/attack/MinigameResultTemplates.h"
#include "locations/attack/templates/AttackTemplates.h"
#include "locations/build/templates/BuildTemplates.h"
#include "locations/field/FieldController.h"
#include "locations/field/templates/FieldTemplates.h"
#include "widgets/users/UserWidget.h"
#include "services/friends/FacebookFriends.h"
#include "services/friends/IFacebookGraph.h"
#include "widgets/delivery/TransformSpace.h"
#include "widgets/effects/RewardAndComboView.h"
#include "tests/locations/attack/MinigameScreenFixture.h"
#include "tests/support/assets/GroupShown.h"
#include "locations/raid/templates/RaidTemplates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"

namespace VarkoTest {
namespace {

using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;
using Varko::Core::CounterID;
using Varko::Locations::AttackShotResult;
using Varko::Locations::AttackTarget;
using Varko::Locations::FieldItemPosition;
using Varko::Locations::LocationAttack;
using AttackInfo = com::brisenkovald::game::protocol::MsgActionShared::AttackInfo;

constexpr std::int32_t kAttackItem = 50;
// The action choice that marks a shot; ShotsSent counts by it, so other actions on the same item,
// such as a bonus request, do not show up as shots.
constexpr std::int32_t kActivate = 2;
constexpr std::int64_t kTarget = 5;
// The action choice expected when a friend is picked as the target; it travels with the friend's
// user id in arg3 and the friend's name id.
constexpr std::int32_t kCollect = 4;

// Never logged in, and Get drops its callback without calling it. No friend can therefore arrive
// through the graph, and the friends window test fills the list by hand.
struct NoGraph final : Varko::Services::IFacebookGraph {
    [[nodiscard]] bool IsLoggedIn() const override { return false; }
    void Get(const std::string&, const std::map<std::string, std::string>&, Callback) override {}
};

/// Levels 0 … 3 on slots 1 … 3 of the program's field.
std::shared_ptr<Varko::Locations::FieldItemSetAsset> Buildings() {
    auto set = std::make_shared<Varko::Locations::FieldItemSetAsset>();
    // Positions count from 1, while a level is the index into the entry's levels. Three positions
    // with four levels cover the field used by Attack, whose highest level is 3, the last one
    // configured here.
    for (int position = 1; position <= 3; ++position) {
        Varko::Locations::FieldItemAsset entry;
        entry.position = FieldItemPosition{position};
        for (int level = 0; level < 4; ++level) {
            Varko::Locations::FieldItemLevelConfig config;
            // Each level needs both pictures, the normal one and the damaged one; the last
            // argument of PawnPath selects between them.
            config.pawnNormal = Varko::Locations::FieldTemplates::PawnPath(position, level, false);
            config.pawnDamaged = Varko::Locations::FieldTemplates::PawnPath(position, level, true);
            entry.levels.push_back(config);
        }
        set->entries.push_back(entry);
    }
    return set;
}

// Fixture that runs the real screen against the scripted server. A test usually calls Attack, then
// Open, taps through OnBuildingClick, answers with Shot and lets PlayShot run the animations
// before it checks the result.
class AttackScreenTest : public MinigameScreenTest {
protected:
    // The templates are registered here, before a test can open the screen, because Open asks for
    // the screen by its template path.
    AttackScreenTest() {
        Varko::Locations::FieldTemplates::RegisterAll();
        Varko::Locations::AttackTemplates::RegisterAll();
        Configure({"Harbour"}, true);
    }

    /// The attack item: `fired` of `shots` shots fired, bet 2, chain 3.
    LocItems::Item& AttackItem(LocItems::ItemList& list, StateFlags flags, std::int32_t shots, std::int32_t fired) {
        LocItems::Item& item = Add(list, kAttackItem, kAttackType, flags);
        item.set_num3(kTarget);
        Named(item, "bet", 2);
        Named(item, "chainFactor", 3);
        // The shots left are shots minus shotsFired, and they decide the rockets: with 4 and 0
        // there is one ready rocket and three waiting, with 1 and 0 just the ready one.
        Named(item, "shots", shots);
        Named(item, "shotsFired", fired);
        Named(item, "baseRewardType", Packed(ItemType::coins, 0));
        Named(item, "baseRewardCount", 100);
        return item;
    }

    /// An attack under way on buildings of levels 2, 0 and 3.
    void Attack(StateFlags flags, std::int32_t shots, std::int32_t fired = 0) {
        // The item must be there before the attack info, which does not start an attack on its
        // own. Both go out before Open, because the screen lays its targets and rockets from this
        // state on entry.
        auto list = List();
        AttackItem(*list, flags, shots, fired);
        Send(list);
        Receive(TargetInfo<AttackInfo>(0, {2, 0, 3}));
    }

    LocationAttack& Open() { return OpenScreen<LocationAttack>(Varko::Locations::AttackTemplates::SCREEN, Buildings()); }

    /// The server's answer to a shot at slot `index`: the result, the building's new level and
    /// the item update of the same batch (`fired` shots fired, the reward ready when `claim`).
    void Shot(AttackShotResult result, std::int32_t index, std::int32_t newLevel, std::int32_t shots, std::int32_t fired,
              bool claim = false) {
        // The result and the item update share one list, so the screen gets the new shot count and
        // the claim flag along with the shot. `index` counts from 0: a tap on position 3 is
        // answered with index 2.
        auto list = List();
        auto& notify = Notify(*list, NotificationType::ActionAttackResult, {newLevel, 1});
        notify.set_arg1(static_cast<std::int32_t>(result));
        notify.set_arg2(index);
        notify.set_item(Packed(ItemType::coins, 0));
        notify.set_arg3(7);
        AttackItem(*list, {.claim = claim, .active = true}, shots, fired);
        Send(list);
    }

    // Gives the slots of the shots sent so far, in sending order and counted from 0. The list is
    // never reset within a test, so an unchanged size after a tap means that the tap was refused.
    [[nodiscard]] std::vector<std::int32_t> ShotsSent() {
        std::vector<std::int32_t> slots;
        for (const Sent& sent : SentOn(kAttackItem)) {
            if (sent.choice == kActivate) slots.push_back(sent.arg1);
        }
        return slots;
    }
    // The animator can only be asked whether it is in a named state, so the six possible names are
    // tried in turn. An empty string means there was no animator and "?" an unlisted state, which
    // keeps the two apart in a failure message.
    [[nodiscard]] static std::string State(Engine::Animator* anim) {
        if (anim == nullptr) return "";
        const auto info = anim->GetCurrentAnimatorStateInfo(0);
        for (int i = 0; i <= 2; ++i) {
            for (const char* kind : {"appearWithDelay", "idle"}) {
                const std::string name = "AttackMode_Rocket_" + std::to_string(i) + "_" + kind;
                if (info.IsName(name)) return name;
            }
        }
        return "?";
    }
    /// A HUD panel in its shown state, seen and taking presses.
    [[nodiscard]] static bool PanelShown(Engine::GameObject* panel) {
        // A null panel, or one without an Animator, counts as not shown. The state alone is not
        // enough: the group must also be visible and take presses, which GroupShown checks.
        auto* anim = panel != nullptr ? panel->GetComponent<Engine::Animator>() : nullptr;
        return anim != nullptr && anim->GetCurrentAnimatorStateInfo(anim->GetLayerIndex("Panel")).IsName("Shown") && GroupShown(panel);
    }
    /// The active copy of a screen template's child.
    [[nodiscard]] static Engine::GameObject* Active(const std::string& name) {
        // Instantiated objects carry the "(Clone)" suffix, so that name is tried first; the plain
        // name is the fallback for an object that kept its own.
        Engine::GameObject* found = Engine::ObjectLookup::FindByName(name + "(Clone)");
        return found != nullptr ? found : Engine::ObjectLookup::FindByName(name);
    }
    /// Plays the shot through: zoom in, impact, zoom back and the pause before the next rocket.
    void PlayShot() { Frame(0.1, 30); }
};

TEST_F(AttackScreenTest, EntryLaysTargetsOnBuiltBuildingsAndLinesUpTheRowBehindTheReadyRocket) {
    // Four shots with none fired, on buildings of levels 2, 0 and 3. That gives targets on
    // positions 1 and 3 and three rockets waiting behind the ready one.
    Attack({.active = true}, 4);
    LocationAttack& screen = Open();
    EXPECT_EQ(Counter(CounterID::NumActiveMinigames), 1);
    ASSERT_NE(screen.TargetOrNull(FieldItemPosition{1}), nullptr);
    EXPECT_EQ(screen.TargetOrNull(FieldItemPosition{2}), nullptr) << "level 0 gets no target";
    ASSERT_NE(screen.TargetOrNull(FieldItemPosition{3}), nullptr);
    EXPECT_TRUE(screen.TargetOrNull(FieldItemPosition{3})->Showed());
    // The delay follows the position and not the order of the targets: position 3 waits three
    // intervals although it holds only the second target.
    EXPECT_FLOAT_EQ(screen.TargetOrNull(FieldItemPosition{3})->targetView->GetFloat("Delay"), 3 * LocationAttack::TARGET_INTERVAL);

    ASSERT_NE(screen.IdleRocketOrNull(), nullptr);
    ASSERT_EQ(screen.WaitingRockets(), 3U) << "shots left − 1";
    Frame();
    for (std::size_t i = 0; i < 3; ++i) {
        // Place 0 belongs to the ready rocket, so the row starts at 1. The states stop at 2 while
        // the Index parameter goes on: places 1, 2 and 3 play states 1, 2 and 2 but carry indexes
        // 1, 2 and 3.
        const int place = static_cast<int>(i) + 1;
        EXPECT_EQ(State(screen.WaitingRocketOrNull(i)), "AttackMode_Rocket_" + std::to_string(std::min(place, 2)) + "_appearWithDelay");
        EXPECT_EQ(screen.WaitingRocketOrNull(i)->GetInteger("Index"), place);
        // The row stands beside the ready rocket, one step a place, rather than on top of it.
        EXPECT_FLOAT_EQ(screen.WaitingRocketOrNull(i)->GetGameObject().GetTransform().localPosition.x,
                        static_cast<float>(place) * Varko::Locations::AttackTemplates::ROCKET_SPACING);
    }
    Varko::Locations::AttackHud& hud = *screen.attackHud;
    EXPECT_TRUE(PanelShown(hud.topPanel.Get()));
    EXPECT_FALSE(PanelShown(hud.bottomPanel.Get())) << "the bottom panel waits for the result";
    EXPECT_TRUE(GroupShown(&screen.TargetOrNull(FieldItemPosition{3})->GetGameObject()));
    ASSERT_TRUE(hud.userwidget->Format().has_value());
    EXPECT_EQ(hud.userwidget->Format()->UserId, kTarget);
    EXPECT_TRUE(hud.rewardMultiplierView->animator->GetBool("Visibility")) << "bet 2, chain 3";
}

TEST_F(AttackScreenTest, TapsAreRefusedUnlessTheScreenAndTheGameAreQuiet) {
    Attack({.active = true}, 3);
    LocationAttack& screen = Open();
    const FieldItemPosition first{1};
    // Raises a counter and returns the call that lowers it again. The id is captured by value
    // because the parameter is gone once the outer lambda returns.
    const auto raised = [this](CounterID id) {
        context.counters.Increment(id, 1);
        return [this, id] { context.counters.Decrement(id, 1); };
    };
    for (const CounterID busy : {CounterID::NumImportantAnimations, CounterID::NumNavigationTasks}) {
        // Each counter is raised and released on its own, so either one must be enough to refuse
        // the tap.
        const auto release = raised(busy);
        screen.OnBuildingClick(first);
        release();
    }
    EXPECT_TRUE(ShotsSent().empty()) << "an important animation or a navigation";

    attack.BuySkipAds();  // a bonus request on its way
    screen.OnBuildingClick(first);
    EXPECT_TRUE(ShotsSent().empty()) << "under the request guard";
    // The item update clears the request guard. Without it the next tap would still be refused,
    // and the check that follows could not show a tap going out.
    auto update = List();
    AttackItem(*update, {.active = true}, 3, 0);
    Send(update);

    screen.OnBuildingClick(first);
    EXPECT_EQ(ShotsSent(), (std::vector<std::int32_t>{0}));
    Shot(AttackShotResult::Success, 0, 1, 3, 1);
    // The screen counts as animating from the server's answer until the shot has been played
    // through. The tap on position 3 in between is dropped and not kept for later, since the count
    // is still 1 after PlayShot.
    EXPECT_TRUE(screen.IsAnimating());
    screen.OnBuildingClick(FieldItemPosition{3});
    EXPECT_EQ(ShotsSent().size(), 1U) << "while the shot is shown";
    PlayShot();
    EXPECT_FALSE(screen.IsAnimating());

    // The item no longer active: a switch pending, no tap goes out.
    auto list = List();
    AttackItem(*list, {}, 3, 1);
    Send(list);
    screen.OnBuildingClick(FieldItemPosition{3});
    EXPECT_EQ(ShotsSent().size(), 1U);
}

TEST_F(AttackScreenTest, AHitZoomsInShowsTheGainAndTheNewBuildingThenBringsUpTheNextRocket) {
    Attack({.active = true}, 3);
    LocationAttack& screen = Open();
    // Both rockets are taken before the tap, so that the end of the test can tell whether the
    // waiting rocket itself moved up or a new one was made.
    Engine::GameObject* ready = screen.IdleRocketOrNull();
    Engine::Animator* next = screen.WaitingRocketOrNull(0);
    screen.OnBuildingClick(FieldItemPosition{3});
    // Has to be set before the answer arrives, because the impact text shows it as "+40".
    results.levelScore = 40;  // the shot raised the player's score
    Shot(AttackShotResult::Success, 2, 1, 3, 1);
    // The checks follow the shot's timing: after 3 frames of 0.1 the field is zooming and the
    // controls are hidden, and after 4 more the impact is on screen. Changing the lengths of the
    // animations can move these moments.
    Frame(0.1, 3);
    EXPECT_GT(screen.FieldObject->GetTransform().localScale.x, 1.0F) << "zooming onto the building";
    EXPECT_FALSE(screen.TargetOrNull(FieldItemPosition{3})->Showed());
    EXPECT_TRUE(GroupHidden(&screen.TargetOrNull(FieldItemPosition{3})->GetGameObject())) << "a target takes no tap while a shot flies";
    EXPECT_FALSE(screen.TargetOrNull(FieldItemPosition{3})->button->IsInteractable());
    EXPECT_FALSE(PanelShown(screen.attackHud->topPanel.Get()));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetGameObject().GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.0F) << "the waiting rockets hide";
    EXPECT_TRUE(GroupHidden(&next->GetGameObject())) << "and take no press";
    Frame(0.1, 4);
    auto* impact = Active("ImpactSuccess");
    ASSERT_NE(impact, nullptr);
    EXPECT_EQ(impact->GetComponentInChildren<Varko::Framework::TextFormatEntity>(true)->GetFormatItems().Get(0).ToString(), "+40");
    PlayShot();
    EXPECT_EQ(screen.FieldObject->GetTransform().localScale.x, 1.0F);
    EXPECT_EQ(screen.Field->SlotOrNull(FieldItemPosition{3})->Desc.Level.value, 1) << "the hit building shows its new level";
    // With one of three shots fired, the row of two gives up its first rocket and keeps one. The
    // building goes from level 3 to level 1, as the answer said.
    EXPECT_EQ(screen.ShotsFired(), 1);
    EXPECT_NE(screen.IdleRocketOrNull(), ready);
    EXPECT_EQ(screen.IdleRocketOrNull(), &next->GetGameObject()) << "the row's first rocket is the ready one";
    EXPECT_FLOAT_EQ(next->GetGameObject().GetTransform().localPosition.x, 0.0F) << "in the middle";
    EXPECT_TRUE(GroupShown(&next->GetGameObject()));
    EXPECT_EQ(screen.WaitingRockets(), 1U);
    EXPECT_TRUE(screen.TargetOrNull(FieldItemPosition{3})->Showed());
}

TEST_F(AttackScreenTest, AShieldIsRaisedWithoutScoreAndTheLastShotOfOneLeftMakesANewRocket) {
    Attack({.active = true}, 1);
    LocationAttack& screen = Open();
    EXPECT_EQ(screen.WaitingRockets(), 0U) << "one shot: no row";
    screen.OnBuildingClick(FieldItemPosition{1});
    results.levelScore = 40;
    // The answer raises the total from 1 to 2, so with one fired there is still a shot left
    // although no rocket was waiting. The level stays 2, as a shield leaves the building as it
    // was.
    Shot(AttackShotResult::Shield, 0, 2, 2, 1);
    Frame(0.1, 7);
    auto* impact = Active("ImpactShield");
    ASSERT_NE(impact, nullptr);
    const auto slot = screen.Field->GetFieldItemSlotCoords(FieldItemPosition{1});
    // The field is still zoomed in here, and the zoom stretches the distance between the slot and
    // the shield. Dividing by the scale of the same frame turns it back into field units, which
    // ShieldOffset uses.
    const float zoom = screen.FieldObject->GetTransform().localScale.y;
    EXPECT_FLOAT_EQ((Varko::Framework::Inventory::TransformSpace::WorldPosition(*impact).y - slot.y) / zoom, screen.ShieldOffset);
    // The score of 40 is set on purpose: a shield must show no text even when there is a gain to
    // report.
    EXPECT_TRUE(impact->GetComponentsInChildren<Varko::Framework::TextFormatEntity>(true).empty()) << "no score text";
    PlayShot();
    ASSERT_NE(screen.IdleRocketOrNull(), nullptr) << "a new rocket for the next shot";
    EXPECT_FALSE(screen.IsAnimating());
}

TEST_F(AttackScreenTest, TheRewardReadyAfterAShotOpensTheResultAndOnlyThenCompleteLeaves) {
    Attack({.active = true}, 1);
    LocationAttack& screen = Open();
    // The reward is not ready yet, so the button must do nothing. The same call leaves the screen
    // once the result is open.
    screen.attackHud->OnCompleteClick();
    EXPECT_EQ(results.backs, 0) << "nothing to complete yet";
    screen.OnBuildingClick(FieldItemPosition{1});
    // The claim flag comes with the last shot, yet the window is expected only after PlayShot has
    // run the shot to its end.
    Shot(AttackShotResult::Success, 0, 1, 1, 1, true);
    PlayShot();
    EXPECT_EQ(results.windows, (std::vector<std::string>{"AttackResult"}));
    // The screen stays in the animating state after the result, and this is what keeps later taps
    // from firing.
    EXPECT_TRUE(screen.IsAnimating()) << "the shots are over";
    EXPECT_EQ(screen.IdleRocketOrNull(), nullptr);
    screen.OnBuildingClick(FieldItemPosition{3});
    EXPECT_EQ(ShotsSent().size(), 1U) << "no tap after the result";
    screen.attackHud->OnCompleteClick();
    // A second press must not leave twice: the count of backs stays at 1.
    screen.attackHud->OnCompleteClick();
    EXPECT_EQ(results.backs, 1);
}

TEST_F(AttackScreenTest, EnteringWithTheRewardReadyOpensTheResultAtOnceWithoutRocketTargetsOrTop) {
    // All three shots are fired and the reward waits, so the screen skips the shooting phase.
    // Position 1 has a building of level 2, which would otherwise get a target.
    Attack({.claim = true, .active = true}, 3, 3);
    LocationAttack& screen = Open();
    Frame();
    EXPECT_EQ(results.windows, (std::vector<std::string>{"AttackResult"}));
    EXPECT_EQ(screen.IdleRocketOrNull(), nullptr);
    EXPECT_EQ(screen.TargetOrNull(FieldItemPosition{1}), nullptr);
    EXPECT_FALSE(PanelShown(screen.attackHud->topPanel.Get()));
    EXPECT_TRUE(screen.CanComplete());
}

TEST_F(AttackScreenTest, TheButtonsAndTheCancel) {
    Attack({.active = true}, 3);
    LocationAttack& screen = Open();
    Varko::Locations::AttackHud& hud = *screen.attackHud;
    // The same button leads to three windows in turn: login while logged out, the permission once
    // logged in, and the friends list when both are there. Revenge asks for neither.
    hud.OnFriendsClick();
    results.facebookLoggedIn = true;
    hud.OnFriendsClick();
    results.friendsPermission = true;
    hud.OnFriendsClick();
    hud.OnRevengeClick();
    EXPECT_EQ(results.windows, (std::vector<std::string>{"LoginFacebookSuggestion", "AddFriendsPermission", "AttackFriends", "Revenge"}));

    hud.ShowBotttom(true, 10, nullptr);
    Frame();
    EXPECT_TRUE(PanelShown(hud.bottomPanel.Get()));
    // The header may be missing, so its object is taken only when the pointer is set; a null then
    // counts as not shown and fails the check.
    EXPECT_TRUE(PanelShown(hud.header.Get() != nullptr ? &hud.header->GetGameObject() : nullptr)) << "a success congratulates";
    hud.HideBotttom();
    Frame();
    EXPECT_FALSE(PanelShown(hud.bottomPanel.Get()));
    EXPECT_TRUE(PanelShown(hud.topPanel.Get())) << "the bottom panel hides, not the top one";

    // The first removal ends an active attack and the second cancels an inactive one. One back
    // over both shows that the end alone does not leave the screen.
    Remove(kAttackItem);  // an attack removed while inactive is cancelled
    auto list = List();
    AttackItem(*list, {}, 3, 0);
    Send(list);
    Remove(kAttackItem);
    EXPECT_EQ(results.backs, 1);
}

TEST_F(AttackScreenTest, TheFriendsWindowListsTheFriendsAndTheirButtonMakesOneTheTarget) {
    Attack({.active = true}, 3);
    NoGraph graph;
    Varko::Services::FacebookFriends friends{client, users, graph};
    results.friends = &friends;
    // The template has to be registered before it is looked up, because the result of Find is
    // dereferenced at once.
    Engine::Templates::Register("Test/AttackFriends.prefab", &Varko::Locations::MinigameResultTemplates::BuildFriendsTemplate);
    Engine::GameObject* root = Engine::Object::Instantiate(*Engine::Templates::Find("Test/AttackFriends.prefab"));
    // The window goes before the friends it shows.
    const std::unique_ptr<Engine::GameObject, void (*)(Engine::GameObject*)> closing(root, [](Engine::GameObject* shown) {
        Engine::Object::DestroyImmediate(shown);
    });
    Frame();
    auto* window = root->GetComponent<Varko::Locations::AttackFriendsPopup>();
    EXPECT_TRUE(window->noFriendsInfo->ActiveSelf());
    EXPECT_FALSE(window->scroll->GetGameObject().ActiveSelf());

    // The list is filled directly and does not announce the change itself, so changed() is invoked
    // by hand to make the window rebuild.
    friends.Friends.push_back({"Ann", "fb-ann", std::make_shared<FakeUser>(77)});
    friends.changed().Invoke(0);
    Frame(1.0 / 30.0, 2);
    EXPECT_FALSE(window->noFriendsInfo->ActiveSelf());
    auto* widget = root->GetComponentInChildren<Varko::Locations::AttackFriendWidget>();
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->user->Format().has_value());
    EXPECT_EQ(widget->user->Format()->UserId, 77);
    EXPECT_TRUE(widget->attackButton->Click());
    const auto sent = SentOn(kAttackItem);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().choice, kCollect);
    // The friend goes out under both ids: the user id 77 that the widget shows and the name
    // "fb-ann" from the friend entry.
    EXPECT_EQ(sent.back().arg3, 77);
    EXPECT_EQ(sent.back().name, "fb-ann");
    EXPECT_FALSE(window->Hiding()) << "the window stays open";
}

// The factors' view of the attack HUD (the raid's too): each factor above one shows, and the view
// shows only with one of them.
TEST_F(AttackScreenTest, TheRewardAndComboViewShowsEachFactorOnlyAboveOne) {
    Engine::GameObject* hud = Engine::GameObject::Create("Hud");
    {
        Varko::Effects::RewardAndComboView* view = &Varko::Locations::RaidTemplates::FactorView(*hud);
        struct Case {
            std::int32_t bet, combo;
            bool betShown, comboShown, visible;
        };
        // One view goes through all three cases, so Init has to undo the previous one: combo only,
        // then nothing at all, then bet only, which must bring the hidden view back.
        for (const Case& c : {Case{1, 3, false, true, true}, Case{1, 1, false, false, false}, Case{4, 1, true, false, true}}) {
            view->Init(c.bet, c.combo);
            Frame();
            EXPECT_EQ(view->betFactorObject->ActiveSelf(), c.betShown) << c.bet << "×" << c.combo;
            EXPECT_EQ(view->comboObject->ActiveSelf(), c.comboShown) << c.bet << "×" << c.combo;
            // Shown and hidden are checked separately, so a group stuck between the two fails in
            // every case.
            EXPECT_EQ(GroupShown(&view->GetGameObject()), c.visible) << c.bet << "×" << c.combo;
            EXPECT_EQ(GroupHidden(&view->GetGameObject()), !c.visible) << c.bet << "×" << c.combo;
        }
    }
}

}  // namespace
}  // namespace VarkoTest
