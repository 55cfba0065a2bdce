// Every registered template of the running client (the minigames' too), checked for what the
// player would meet: a flag that only a flag layer reads (it changes nothing on screen), a hide
// state that leaves its part seen or pressable, and an event a view raises that nobody hears.

#include <cxxabi.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "assets/animation/FlagLayers.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/CloneRemapped.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "popups/windows/WindowBaseView.h"
#include "tests/game/GameTestFixture.h"

namespace VarkoTest {
namespace {

std::string TypeOf(const Engine::Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain != nullptr ? plain : mangled;
    std::free(plain);
    return name;
}

// Flags that stand for no part of the screen: a flag layer (which only mirrors the flag into a
// state of its own) is all they need. Keyed by controller name and parameter.
const std::map<std::pair<std::string, std::string>, const char*>& DecorativeFlags() {
    static const std::map<std::pair<std::string, std::string>, const char*> table = {
        {{"BetBox", "Bubble"}, "a bounce of the icon when it is pressed or changes"},
        {{"BuildCard", "Bubble"}, "a bounce of the icon when it is pressed or changes"},
        {{"CascadePrize", "Bubble"}, "a bounce of the icon when it is pressed or changes"},
        {{"Chip", "Bubble"}, "a bounce of the icon when it is pressed or changes"},
        {{"DuelAvatar", "Bubble"}, "a bounce of the icon when it is pressed or changes"},
        {{"CoinIcon", "Bubble"}, "a bounce of the icon when it is pressed or changes"},
        {{"DiamondIcon", "Bubble"}, "a bounce of the icon when it is pressed or changes"},
        {{"LevelPanel", "Bubble"}, "a bounce of the icon when it is pressed or changes"},
        {{"PromoBadge", "Bubble"}, "a bounce of the icon when it is pressed or changes"},
        {{"QuestionnaireBadge", "Bubble"}, "a bounce of the icon when it is pressed or changes"},
        {{"CardFlyFx", "bubble"}, "a bounce of the icon when it is pressed or changes"},
        {{"MiniTournamentIcon", "bubble"}, "a bounce of the icon when it is pressed or changes"},
        {{"MiniTournamentTokenFX", "bubble"}, "a bounce of the icon when it is pressed or changes"},
        {{"BuildGiftBar", "Anim"}, "the bar's pulse as the build's progress reaches a chest"},
        {{"BuildCard", "Effect"}, "a glow or particle burst over a part that is shown anyway"},
        {{"BuildCard", "BuildEffect"}, "a glow or particle burst over a part that is shown anyway"},
        {{"BuildCard", "EffectBuild"}, "a glow or particle burst over a part that is shown anyway"},
        {{"CoinsBooster", "Effect"}, "a glow or particle burst over a part that is shown anyway"},
        {{"GoldBooster", "Effect"}, "a glow or particle burst over a part that is shown anyway"},
        {{"ScoresBooster", "Effect"}, "a glow or particle burst over a part that is shown anyway"},
        {{"ContractOfferBadge", "Effect"}, "a glow or particle burst over a part that is shown anyway"},
        {{"PromoBadge", "Effect"}, "a glow or particle burst over a part that is shown anyway"},
        {{"Bools", "Particles"}, "a glow or particle burst over a part that is shown anyway"},
        {{"JackpotRoulette", "Particles"}, "a glow or particle burst over a part that is shown anyway"},
        {{"Bools", "Highlight"}, "a glow or particle burst over a part that is shown anyway"},
        {{"JackpotSector", "Highlight"}, "a glow or particle burst over a part that is shown anyway"},
        {{"RouletteSector", "Highlight"}, "a glow or particle burst over a part that is shown anyway"},
        {{"WheelRewardItem", "Glow"}, "a glow or particle burst over a part that is shown anyway"},
        {{"Chip", "HighlightedNormal"}, "a glow or particle burst over a part that is shown anyway"},
        {{"ScoreDelta", "Flash"}, "a glow or particle burst over a part that is shown anyway"},
        {{"MiniTournamentScoreFx", "Fire"}, "a glow or particle burst over a part that is shown anyway"},
        {{"ChallengeTooltip", "fire"}, "a glow or particle burst over a part that is shown anyway"},
        {{"ChallengeBadge", "Attention"}, "a pulse that draws the eye to a part shown anyway"},
        {{"LocationShieldButton", "Attention"}, "a pulse that draws the eye to a part shown anyway"},
        {{"EnergyWin", "flyOne"}, "the fly of one more item of a win being counted"},
        {{"GoldBarWin", "flyOne"}, "the fly of one more item of a win being counted"},
        {{"JackpotWin", "flyOne"}, "the fly of one more item of a win being counted"},
        {{"PersonalEventWin", "flyOne"}, "the fly of one more item of a win being counted"},
        {{"ButtonRoll", "IsDown"}, "the feedback of a press held on the button"},
        {{"ButtonRoll", "LongPress"}, "the feedback of a press held on the button"},
        {{"ChallengeAttackButton", "IsDown"}, "the feedback of a press held on the button"},
        {{"ChallengeAttackButton", "LongPress"}, "the feedback of a press held on the button"},
        {{"AttackTarget", "Delay"}, "a timing or speed of an animation"},
        {{"ChallengeAttackTarget", "Delay"}, "a timing or speed of an animation"},
        {{"RouletteSelector", "Fast"}, "a timing or speed of an animation"},
        {{"CollectBoxes", "Rotating"}, "a motion of a part shown anyway (a spin, a shake, a slide)"},
        {{"JackpotRoulette", "OnRotateCompleted"}, "a motion of a part shown anyway (a spin, a shake, a slide)"},
        {{"PrizeChest", "moving"}, "a motion of a part shown anyway (a spin, a shake, a slide)"},
        {{"CarouselSlot", "offset"}, "a motion of a part shown anyway (a spin, a shake, a slide)"},
        {{"JackpotCardBar", "Anim"}, "a motion of a part shown anyway (a spin, a shake, a slide)"},
        {{"CompetitionSpiral", "ScoreChanged"}, "a motion of a part shown anyway (a spin, a shake, a slide)"},
        {{"PersonalEventBar", "AddSome"}, "a motion of a part shown anyway (a spin, a shake, a slide)"},
        {{"CollectBox", "Forcing"}, "a motion of a part shown anyway (a spin, a shake, a slide)"},
        {{"CollectPiggyBank", "Forcing"}, "a motion of a part shown anyway (a spin, a shake, a slide)"},
        {{"RaidTarget", "BetForcing"}, "a motion of a part shown anyway (a spin, a shake, a slide)"},
    };
    return table;
}

/// What the player meets of an object: it is seen, and it takes a press.
bool Seen(const Engine::GameObject& object) {
    return object.ActiveInHierarchy() && Engine::CanvasGroup::EffectiveAlpha(object) > 0.001F;
}
bool Pressable(const Engine::GameObject& object) {
    return object.ActiveInHierarchy() && Engine::CanvasGroup::AllowsInteraction(object) && Engine::CanvasGroup::AllowsRaycasts(object);
}

bool IsHideState(const std::string& name) {
    static const std::regex hide("(hide|hidden|hiding|close|closed|closing|disappear|disappeared|disappearing|fadeout)",
                                 std::regex::icase);
    return std::regex_match(name, hide);
}
// Controllers whose closed states are the part drawn, not gone: the navigation's curtain closes
// over the screen while a transition runs behind it.
bool ClosesOverTheScreen(const std::string& controller) { return controller == "CurtainController"; }
bool IsShowState(const std::string& name) {
    static const std::regex show("(show|shown|showing|open|opened|opening|appear|appeared|appearing|fadein)", std::regex::icase);
    return std::regex_match(name, show);
}

/// The template's objects below `root` (itself included).
void Objects(Engine::GameObject& root, std::vector<Engine::Ref<Engine::GameObject>>& into) {
    into.emplace_back(&root);
    for (Engine::GameObject* child : root.Children()) Objects(*child, into);
}

/// A member event of a copied component: its holder and where in the holder it lies.
struct CopiedEvent {
    Engine::Ref<Engine::Component> holder;
    std::ptrdiff_t offset = 0;
    std::string name;
};

/// Notes every instantiation's event members inside the component copies that hold them.
struct EventObserver {
    std::vector<CopiedEvent> events;

    static void Observe(const std::vector<Engine::CloneRemapped*>& members, const std::vector<Engine::Component*>& copies, void* self) {
        auto& into = static_cast<EventObserver*>(self)->events;
        // The copies' blocks, by start: a member lies in the block of the last copy starting at or before it.
        std::vector<std::pair<const char*, Engine::Component*>> starts;
        for (Engine::Component* copy : copies) starts.emplace_back(static_cast<const char*>(dynamic_cast<const void*>(copy)), copy);
        std::sort(starts.begin(), starts.end());
        for (Engine::CloneRemapped* member : members) {
            const char* at = static_cast<const char*>(dynamic_cast<const void*>(member));
            auto it = std::upper_bound(starts.begin(), starts.end(), at,
                                       [](const char* address, const auto& start) { return address < start.first; });
            if (it == starts.begin()) continue;
            --it;
            const std::size_t size = malloc_usable_size(const_cast<char*>(it->first));
            if (at >= it->first + size) continue;  // a member held outside the components (a list's element)
            const auto* base = reinterpret_cast<const char*>(member);
            into.push_back({Engine::Ref<Engine::Component>(it->second), base - reinterpret_cast<const char*>(it->second),
                            std::string(member->MemberName())});
        }
    }
};

// Events that may stay unheard, with why.
const std::map<std::string, const char*>& QuietEvents() {
    static const std::map<std::string, const char*> table = {
        {"onAnimationComplete", "an effect's end: heard by whoever plays the effect, once it plays it"},
        {"completeEvent", "an effect's end: heard by whoever plays the effect, once it plays it"},
        {"evOnCompleted", "an effect's end: heard by whoever plays the effect, once it plays it"},
        {"evAnimComplete", "a counter's end of counting: heard by whoever waits for the count, while it waits"},
        {"sceneObjectEvent", "an animation event's echo for scene handlers: the code hears the same moment through ObjectEvent"},
    };
    return table;
}

class TemplateChecksTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame();
        ASSERT_TRUE(RunUntil([&] { return Started(); })) << Dump();
        paths = Engine::Templates::Paths();
        ASSERT_GT(paths.size(), 100U) << "the whole client's templates are registered";
    }

    static std::string Report(const std::vector<std::string>& faults) {
        std::string report;
        for (const std::string& fault : faults) report += "\n  " + fault;
        return report;
    }

    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }

    /// Enters the hide state `hide` of the copy's animator and lets its clip and the exits that
    /// follow by time run; the part it stands for (what entering it changes from its show state,
    /// else the animator's object) must then be gone for the player.
    void CheckHide(const std::string& where, Engine::Animator& animator, int layer, const std::string& hide,
                   const std::string& show, std::vector<std::string>& faults) {
        // A copy of the controller whose states only leave by time: a flag set on the screen
        // must not carry the layer straight back out of the state the check looks at.
        auto controller = std::make_shared<Engine::AnimatorController>(*animator.RuntimeAnimatorController());
        auto& states = controller->layers[static_cast<std::size_t>(layer)];
        states.anyStateTransitions.clear();
        for (auto& state : states.states) {
            std::erase_if(state.transitions, [](const Engine::AnimatorStateTransition& t) { return !t.conditions.empty(); });
        }
        Engine::Ref<Engine::Animator> ref(&animator);
        Engine::Ref<Engine::GameObject> object(&animator.GetGameObject());
        std::vector<Engine::Ref<Engine::GameObject>> objects;
        Objects(*object, objects);
        animator.SetRuntimeAnimatorController(controller);
        std::set<const Engine::GameObject*> shownThen;
        if (!show.empty()) {
            animator.Play(show, layer, 0);
            Frames(12, 0.25);
            for (const auto& o : objects) {
                if (o.Get() != nullptr && Seen(*o)) shownThen.insert(o.Get());
            }
        }
        if (ref.Get() == nullptr) return;
        ref->Play(hide, layer, 0);
        Frames(12, 0.25);
        std::vector<const Engine::GameObject*> part;
        for (const auto& o : objects) {
            if (o.Get() != nullptr && shownThen.count(o.Get()) != 0 && !Seen(*o)) part.push_back(o.Get());
        }
        if (part.empty() && object.Get() != nullptr) part.push_back(object.Get());
        for (const Engine::GameObject* o : part) {
            if (object.Get() == nullptr) break;
            if (Seen(*o) || Pressable(*o)) {
                const std::string fault = where + " state '" + hide + "' leaves " + PathOf(*o) + (Seen(*o) ? " seen" : "") +
                                          (Pressable(*o) ? " pressable" : "");
                faults.push_back(fault);
                break;
            }
        }
    }

    std::vector<std::string> paths;
};

// A flag that only a flag layer reads changes a state nothing else looks at: the part the flag
// stands for stays as it was. Only flags that stand for no part may be served so.
TEST_F(TemplateChecksTest, NoFlagIsServedOnlyByAFlagLayerUnlessDecorative) {
    std::vector<std::string> faults;
    std::set<std::pair<std::string, std::string>> seen;
    for (const std::string& path : paths) {
        const Engine::GameObject* original = Engine::Templates::Find(path);
        if (original == nullptr) continue;
        for (const Engine::Animator* animator : original->GetComponentsInChildren<Engine::Animator>(true)) {
            const auto& controller = animator->RuntimeAnimatorController();
            if (!controller) continue;
            for (const std::string& parameter : Varko::Framework::Animation::ReadOnlyByFlagLayers(*controller)) {
                const std::pair<std::string, std::string> key{controller->Name(), parameter};
                if (DecorativeFlags().count(key) != 0 || !seen.insert(key).second) continue;
                faults.push_back(path + ": " + PathOf(animator->GetGameObject()) + " (" + controller->Name() + ") flag '" + parameter +
                                 "' is read only by its flag layer");
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " flags change nothing on screen:" << Report(faults);
}

// A hide state must leave its part not seen and not taking a press, as the engine draws and
// raycasts it: an empty clip on an object without a canvas group hides nothing.
TEST_F(TemplateChecksTest, EveryHideStateLeavesItsPartUnseenAndUnpressable) {
    std::vector<std::string> faults;
    for (const std::string& path : paths) {
        if (Engine::Templates::Find(path) == nullptr) continue;
        Engine::Ref<Engine::GameObject> copy(Engine::Templates::Instantiate(path));
        Frames(5);
        if (copy.Get() == nullptr) continue;
        std::vector<Engine::Ref<Engine::Animator>> animators;
        for (Engine::Animator* animator : copy->GetComponentsInChildren<Engine::Animator>(true)) animators.emplace_back(animator);
        for (const auto& animator : animators) {
            if (animator.Get() == nullptr || !animator->RuntimeAnimatorController()) continue;
            const auto controller = animator->RuntimeAnimatorController();
            for (std::size_t layer = 0; layer < controller->layers.size(); ++layer) {
                const auto& states = controller->layers[layer].states;
                std::string show;
                for (const auto& state : states) {
                    if (IsShowState(state.name)) show = state.name;
                }
                for (const auto& state : states) {
                    if (!IsHideState(state.name) || animator.Get() == nullptr || ClosesOverTheScreen(controller->Name())) continue;
                    if (!animator->GetGameObject().ActiveInHierarchy()) continue;  // not on screen at all
                    const std::string where = path + ": " + PathOf(animator->GetGameObject()) + " (" + controller->Name() + ") layer '" +
                                              controller->layers[layer].name + "'";
                    CheckHide(where, *animator, static_cast<int>(layer), state.name, show, faults);
                }
            }
        }
        if (Engine::GameObject* live = copy.Get()) Engine::Object::Destroy(live);
        Frame(0.1);
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " hide states leave their part:" << Report(faults);
}

// An event a view raises that the built template leaves with no listener does nothing: the part
// meant to follow it never hears.
TEST_F(TemplateChecksTest, EveryEventAViewRaisesIsHeard) {
    std::vector<std::string> faults;
    EventObserver observer;
    std::set<std::string> reported;
    for (const std::string& path : paths) {
        if (Engine::Templates::Find(path) == nullptr) continue;
        observer.events.clear();
        Engine::CloneRemapped::ObserveCopies(&EventObserver::Observe, &observer);
        Engine::Ref<Engine::GameObject> copy(Engine::Templates::Instantiate(path));
        Engine::CloneRemapped::ObserveCopies(nullptr, nullptr);
        Frames(5);  // listeners added as the views wake and start count
        for (const CopiedEvent& event : observer.events) {
            Engine::Component* holder = event.holder.Get();
            if (holder == nullptr || QuietEvents().count(event.name) != 0) continue;
            const auto* member = reinterpret_cast<const Engine::CloneRemapped*>(reinterpret_cast<const char*>(holder) + event.offset);
            if (member->Heard()) continue;
            const std::string fault = path + ": " + PathOf(holder->GetGameObject()) + " " + TypeOf(*holder) + "." +
                                      (event.name.empty() ? std::string("<unnamed>") : event.name) + " has no listener";
            if (reported.insert(fault).second) faults.push_back(fault);
        }
        if (Engine::GameObject* live = copy.Get()) Engine::Object::Destroy(live);
        Frame(0.1);
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " events nobody hears:" << Report(faults);
}

// A window that starts in its hidden state is hidden from the moment it is made: one made after
// a frame's update (by a routine, a reply, a delayed open) would otherwise be drawn and take the
// next frame's presses before its animator first runs.
TEST_F(TemplateChecksTest, AWindowStartingHiddenIsHiddenFromItsMaking) {
    std::vector<std::string> faults;
    std::size_t windows = 0;
    for (const std::string& path : paths) {
        const Engine::GameObject* original = Engine::Templates::Find(path);
        if (original == nullptr || original->GetComponent<Varko::Core::WindowBaseView>() == nullptr) continue;
        const Engine::Animator* prototype = original->GetComponent<Engine::Animator>();
        if (prototype == nullptr || !prototype->RuntimeAnimatorController()) continue;
        const auto& layers = prototype->RuntimeAnimatorController()->layers;
        if (layers.empty() || layers[0].states.empty()) continue;
        const auto start = static_cast<std::size_t>(std::clamp(layers[0].defaultState, 0, static_cast<int>(layers[0].states.size()) - 1));
        if (!IsHideState(layers[0].states[start].name)) continue;
        ++windows;
        Engine::Ref<Engine::GameObject> copy(Engine::Templates::Instantiate(path));
        if (copy.Get() == nullptr) continue;
        if (Seen(*copy) || Pressable(*copy)) {
            faults.push_back(path + ": " + copy->Name() + (Seen(*copy) ? " seen" : "") + (Pressable(*copy) ? " pressable" : "") +
                             " before its animator ran");
        }
        Engine::Object::Destroy(copy.Get());
        Frame(0.1);
    }
    EXPECT_GT(windows, 20U) << "the client's windows start hidden";
    EXPECT_TRUE(faults.empty()) << faults.size() << " windows show before their first frame:" << Report(faults);
}

}  // namespace
}  // namespace VarkoTest
