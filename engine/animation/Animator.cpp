/*
 * Plays the states of a controller's layers over time, calling behaviour hooks, dispatching clip
 * events and taking transitions as their conditions and exit times are met. Rebind builds the
 * parameter values and one run record per layer from the controller; the setters change those
 * values, and Play and the cross fades only queue requests. Update passes the scaled frame time to
 * Advance, which steps the layers in order: entry and requests, then time and events, then update
 * hooks, then transitions. When a step leaves nothing that could still happen, the animator rests
 * and gets no updates, and Wake later adds the skipped time in one go. Code that changes a
 * parameter or queues a request must therefore wake it first, as FindParameter and Queue do.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/AnimationEvents.h"

namespace Engine {
namespace {

// Bounds the event scan in AdvanceState when one step spans very many loops, as with a tiny length
// or a huge step. The state's time still moves the full distance; only events in loops past the
// bound go undispatched.
constexpr int kMaxLoopsPerUpdate = 1000;

}  // namespace

// Either form of the name matches: for a state "Idle" on a layer "Base", both "Idle" and
// "Base.Idle" give true, since FillInfo stores a hash of each.
bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    const int hash = Animator::StringToHash(stateName);
    return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash; }

// Clips come in the order they are first met, layer by layer; a clip used by several states is
// listed once and states without a clip are skipped.
std::vector<AnimationClipPtr> AnimatorController::AnimationClips() const {
    std::vector<AnimationClipPtr> clips;
    for (const auto& layer : layers) {
        for (const auto& state : layer.states) {
            if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end()) clips.push_back(state.clip);
        }
    }
    return clips;
}

// 32-bit FNV-1a over the bytes. The result is the whole running state of the hash, which lets
// FillInfo continue from a layer name's hash over more characters. It may be negative as an int,
// and an empty name does not give 0.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (char c : name) {
        // Through unsigned char, so that a byte above 127 is not sign-extended into the upper bits
        // where char is signed; FillInfo has to do the same for the hashes to agree.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619U;
    }
    return static_cast<int>(hash);
}

// Only the configuration is copied. Parameter values, layer runs and behaviour clones are left
// out, as they belong to one animator and Rebind makes them anew for the copy.
Animator::Animator(const Animator& other)
    : Component(other),
      m_controller(other.m_controller),
      m_speed(other.m_speed),
      m_keepStateOnDisable(other.m_keepStateOnDisable) {}

Animator::~Animator() = default;

void Animator::SetRuntimeAnimatorController(AnimatorControllerPtr controller) {
    // The time owed from a rest is worked out with the old controller's states, so it has to be
    // settled before the controller is replaced.
    Wake();
    m_controller = std::move(controller);
    // While inactive, the rebuild waits for OnEnable or for the first call that needs the
    // parameters or layers.
    m_initialized = false;
    if (IsActiveAndEnabled()) Rebind();
}

// Starts over from the controller: parameters at their defaults, fresh behaviour clones and each
// layer at its default state. Requests still queued are lost with the old layers.
void Animator::Rebind() {
    if (m_resting) {  // every time starts anew: nothing owed to catch up
        m_resting = false;
        ResumeUpdates();
    }
    // Set before the controller is checked: an animator without one counts as initialized, with no
    // parameters and no layers, so EnsureInitialized does not rebuild on every call.
    m_initialized = true;
    m_disabledSinceRebind = false;
    m_setWhileDisabled.clear();
    m_parameters.clear();
    m_layers.clear();
    if (!m_controller) return;
    for (const auto& parameter : m_controller->parameters) {
        ParameterValue value;
        value.type = parameter.type;
        value.floatValue = parameter.defaultFloat;
        value.intValue = parameter.defaultInt;
        value.boolValue = parameter.defaultBool;
        m_parameters[parameter.name] = value;
    }
    // The layers were cleared above, so these are all new records. Their indexes match the
    // controller's layers, which the rest of the code relies on.
    m_layers.resize(m_controller->layers.size());
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        const auto& layer = m_controller->layers[i];
        LayerRun& run = m_layers[i];
        // The first layer has full weight whatever its default says.
        run.weight = i == 0 ? 1.0F : layer.defaultWeight;
        // One list per state, under the state's index. The behaviours are cloned so that animators
        // sharing a controller do not share behaviour data; null prototypes are left out.
        run.behaviours.resize(layer.states.size());
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            for (const auto& prototype : layer.states[s].behaviours) {
                if (prototype) run.behaviours[s].push_back(prototype->Clone());
            }
        }
        if (layer.states.empty()) continue;
        // A default index outside the list falls back to the first state.
        run.current = layer.defaultState >= 0 && layer.defaultState < static_cast<int>(layer.states.size())
                          ? layer.defaultState
                          : 0;
        run.currentTime = 0;
        run.currentFresh = true;
        // The enter hooks are not called here but at the start of the next StepLayer, so
        // rebuilding calls no OnStateEnter.
        run.needsEnter = true;
    }
}

void Animator::EnsureInitialized() {
    if (!m_initialized) Rebind();
}

// Records a name only between OnDisable and OnEnable, and once however often it is set.
// FindParameter calls this before the caller writes, so the value itself is read later, in
// OnEnable.
void Animator::NoteSetWhileDisabled(std::string_view name) {
    if (!m_awaitingEnable) return;
    if (std::find(m_setWhileDisabled.begin(), m_setWhileDisabled.end(), name) == m_setWhileDisabled.end()) {
        m_setWhileDisabled.emplace_back(name);
    }
}

void Animator::OnEnable() {
    m_awaitingEnable = false;
    // Values set before the first enable (on an inactive copy) are kept; a re-enable starts anew,
    // but with the values set while it was disabled: the views enabled before it on its object
    // have set their flags for the screen coming back, and those must not fall to their defaults.
    if (!m_initialized || (m_disabledSinceRebind && !m_keepStateOnDisable)) {
        // Copied out first, because Rebind clears both the parameters and the list of names. A
        // flag set to true while disabled thus survives, while a parameter left alone returns to
        // its default.
        std::vector<std::pair<std::string, ParameterValue>> kept;
        for (const std::string& name : m_setWhileDisabled) {
            if (const ParameterValue* value = FindParameter(name)) kept.emplace_back(name, *value);
        }
        Rebind();
        for (const auto& [name, value] : kept) {
            auto it = m_parameters.find(name);
            // The controller may have been replaced while disabled: a value is restored only where
            // the new one has a parameter of the same name and type.
            if (it != m_parameters.end() && it->second.type == value.type) it->second = value;
        }
    }
    m_setWhileDisabled.clear();
}

void Animator::OnDisable() {
    Wake();  // its time ran until now; from here it stands
    // Makes the next OnEnable rebind, unless the state is to be kept. Values set before the very
    // first enable are not affected, as no disable has set this flag yet.
    m_disabledSinceRebind = true;
    m_awaitingEnable = true;
    for (auto& layer : m_layers) {
        for (auto& state : layer.behaviours) {
            for (auto& behaviour : state) {
                // Caught one by one, so that a throwing hook is logged and the remaining
                // behaviours still get theirs.
                try {
                    behaviour->OnDisable();
                } catch (...) {
                    Log::Exception(std::current_exception());
                }
            }
        }
    }
}

void Animator::Update() {
    Advance(Time::DeltaTime() * m_speed);
    // Tested after the full step, so the events, hooks and transitions of this frame are done
    // before the updates pause.
    if (!IsDestroyRequested() && Steady()) Rest();
}

// Resting ----------------------------------------------------------------------------------------

bool Animator::Steady() const {
    // Written as a negated comparison so that NaN is refused along with negative speeds.
    if (!(m_speed >= 0)) return false;
    for (std::size_t layer = 0; layer < m_layers.size(); ++layer) {
        if (!LayerSteady(static_cast<int>(layer))) return false;
    }
    return true;
}

// Tells whether skipping this layer's updates would go unnoticed: no hook to call, no event to
// dispatch and no transition to take, only time to add, which Wake can do later in one sum.
// Anything new that StepLayer does with a visible effect needs a matching test here.
bool Animator::LayerSteady(int layer) const {
    const LayerRun& run = m_layers[static_cast<std::size_t>(layer)];
    if (!run.requests.empty() || run.needsEnter || run.inTransition) return false;
    const AnimatorState* s = State(layer, run.current);
    if (!s) return true;  // no state: an update does nothing here
    if (run.currentFresh) return false;  // events at its start and exit times still count
    if (UpdatesBehaviours(run, run.current)) return false;  // their update hook runs every frame
    // Normalized time gained per second before the animator's own speed: speed 1 over a length of
    // 2 seconds gives 0.5. A negative or NaN rate is never steady.
    const float rate = StateSpeed(*s) / s->Length();
    if (!(rate >= 0)) return false;
    const bool moving = rate > 0 && m_speed > 0;
    // A clip event still ahead (a looping clip passes its events again every loop).
    if (moving && s->clip && !s->clip->events.empty()) {
        if (s->Loops()) return false;
        for (const auto& event : s->clip->events) {
            // Same position and clamping as in AdvanceState: at a length of 2 seconds, an event at
            // 0.5 seconds sits at 0.25, so at time 0.4 it is behind and at 0.1 still ahead. One
            // placed beyond the end counts at 1.
            if (std::clamp(event.time / s->Length(), 0.0F, 1.0F) > run.currentTime) return false;
        }
    }
    // A transition that can fire: with the parameters as they stand, only one whose exit time is
    // still to be passed (or passed every loop).
    const auto& controllerLayer = m_controller->layers[static_cast<std::size_t>(layer)];
    for (const auto& t : controllerLayer.anyStateTransitions) {
        // Skipped as in TryTransitions, which also ignores the exit time of these transitions; the
        // conditions alone decide.
        if (controllerLayer.FindState(t.destination) == run.current) continue;
        if (ConditionsHold(t)) return false;
    }
    for (const auto& t : s->transitions) {
        // Conditions that fail now can be left out, because the parameter setters go through
        // FindParameter, which wakes the animator.
        if (!ConditionsHold(t)) continue;
        if (!t.hasExitTime) return false;
        if (!moving) continue;  // a standing time passes no exit time
        if (t.exitTime < 1.0F && s->Loops()) return false;
        // An exit time of 0.9 is still ahead at 0.5 and keeps the updates running; at 1.2 it is
        // behind and TryTransitions would not take it any more.
        if (run.currentTime < t.exitTime) return false;
    }
    return true;
}

// True when at least one behaviour of the state wants the per-frame hook. An index out of range,
// such as -1 for no state, gives false.
bool Animator::UpdatesBehaviours(const LayerRun& run, int state) {
    if (state < 0 || static_cast<std::size_t>(state) >= run.behaviours.size()) return false;
    const auto& behaviours = run.behaviours[static_cast<std::size_t>(state)];
    return std::any_of(behaviours.begin(), behaviours.end(), [](const auto& b) { return !b->m_noStateUpdate; });
}

// This frame's step is already in the layer times, so counting starts from the present time. It is
// kept as a double because a float would lose fractions of a second in a long run.
void Animator::Rest() {
    m_resting = true;
    m_restingSince = Time::TimeSinceStartAsDouble();
    PauseUpdates();
}

float Animator::RestedSeconds() const {
    if (!m_resting) return 0;
    // The updates it skipped: every frame since it rested, this one once its turn in the update
    // stage has come.
    double through = Time::TimeSinceStartAsDouble();
    // Before this frame's turn in the update stage, the coming Update will still add this frame's
    // delta itself, so it is taken off here. Resting since 10.0 with the clock at 12.0 and a delta
    // of 0.02, this counts 1.98 seconds before the turn and 2.0 after it.
    if (!UpdatePassedThisFrame()) through -= static_cast<double>(Time::DeltaTime());
    // The whole rest is scaled by the present speed, so a rest must be settled with Wake before
    // the speed changes. The lower bound of 0 keeps the subtraction above from turning time back.
    return static_cast<float>(std::max(0.0, through - m_restingSince)) * m_speed;
}

void Animator::Wake() {
    if (!m_resting) return;
    // Read before the flag is cleared, as RestedSeconds returns 0 for an animator that is not
    // resting.
    const float seconds = RestedSeconds();
    m_resting = false;
    for (std::size_t layer = 0; layer < m_layers.size(); ++layer) {
        LayerRun& run = m_layers[layer];
        if (const AnimatorState* s = State(static_cast<int>(layer), run.current)) {
            // Only the current state needs moving, since a layer in transition is not steady. No
            // events are looked for either: Steady had ruled them out for the whole rest. At speed
            // 1 and length 2, time 1.5 after 3 seconds becomes 3.0.
            run.currentTime = TimeAfter(*s, run.currentTime, seconds);
        }
    }
    ResumeUpdates();
}

// Parameters ---------------------------------------------------------------------------------------

Animator::ParameterValue* Animator::FindParameter(std::string_view name, AnimatorControllerParameterType type,
                                                  bool warn) {
    // Lets a parameter be set before the first enable: the values are built here on first use.
    EnsureInitialized();
    // Must come before the caller writes: the skipped time is computed with StateSpeed, which may
    // read this very parameter and needs its old value.
    Wake();  // a parameter about to change may enable a transition
    auto it = m_parameters.find(name);
    // A type mismatch is treated like a missing parameter, so the setters leave the value
    // untouched.
    if (it == m_parameters.end() || it->second.type != type) {
        if (warn) {
            Log::WarningF(it == m_parameters.end() ? "[Animator] Parameter '{0}' does not exist."
                                                   : "[Animator] Parameter type '{0}' does not match.",
                          name);
        }
        return nullptr;
    }
    NoteSetWhileDisabled(name);
    return &it->second;
}

// A plain lookup that neither initializes nor wakes. Before the first Rebind it finds nothing, so
// the getters built on it return false or 0.
const Animator::ParameterValue* Animator::FindParameter(std::string_view name) const {
    auto it = m_parameters.find(name);
    return it == m_parameters.end() ? nullptr : &it->second;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Bool, true)) p->boolValue = value;
}
bool Animator::GetBool(std::string_view name) const {
    const auto* p = FindParameter(name);
    return p && p->type == AnimatorControllerParameterType::Bool && p->boolValue;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Int, true)) p->intValue = value;
}
int Animator::GetInteger(std::string_view name) const {
    const auto* p = FindParameter(name);
    return p && p->type == AnimatorControllerParameterType::Int ? p->intValue : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Float, true)) p->floatValue = value;
}
float Animator::GetFloat(std::string_view name) const {
    const auto* p = FindParameter(name);
    return p && p->type == AnimatorControllerParameterType::Float ? p->floatValue : 0.0F;
}
// A trigger lives in boolValue, so If and IfNot conditions read it like a bool. It stays set until
// a transition that names it is taken or ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Trigger, true)) p->boolValue = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = FindParameter(name, AnimatorControllerParameterType::Trigger, true)) p->boolValue = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const auto* p = FindParameter(name);
    return p && p->type == AnimatorControllerParameterType::Trigger && p->boolValue;
}
// Before the first Rebind there are no values to search, and a const method cannot build them, so
// the controller's own list is asked.
bool Animator::HasParameter(std::string_view name) const {
    if (m_initialized) return FindParameter(name) != nullptr;
    if (!m_controller) return false;
    return std::any_of(m_controller->parameters.begin(), m_controller->parameters.end(),
                       [&](const auto& p) { return p.name == name; });
}
const std::vector<AnimatorControllerParameter>& Animator::Parameters() const {
    // Gives the returned reference something lasting to refer to when there is no controller.
    static const std::vector<AnimatorControllerParameter> none;
    return m_controller ? m_controller->parameters : none;
}

// Layers and states --------------------------------------------------------------------------------

int Animator::LayerCount() const { return m_controller ? static_cast<int>(m_controller->layers.size()) : 0; }

std::string Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return m_controller->layers[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < LayerCount(); ++i) {
        if (m_controller->layers[static_cast<std::size_t>(i)].name == name) return i;
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(m_layers.size())) return 0;
    return m_layers[static_cast<std::size_t>(layer)].weight;
}

// Does not wake a resting animator, because the weight plays no part in stepping or in the steady
// test.
void Animator::SetLayerWeight(int layer, float weight) {
    EnsureInitialized();
    if (layer < 0 || layer >= static_cast<int>(m_layers.size())) return;
    m_layers[static_cast<std::size_t>(layer)].weight = weight;
}

// The shared bounds check for state indexes: no controller, a bad layer or a state of -1 all give
// null, which the callers take as "no state". The pointer leads into the controller's own list and
// does not keep it alive.
const AnimatorState* Animator::State(int layer, int state) const {
    if (!m_controller || layer < 0 || layer >= LayerCount()) return nullptr;
    const auto& states = m_controller->layers[static_cast<std::size_t>(layer)].states;
    if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
    return &states[static_cast<std::size_t>(state)];
}

bool Animator::HasState(int layer, int stateHash) const {
    if (layer < 0 || layer >= LayerCount()) return false;
    const auto& controllerLayer = m_controller->layers[static_cast<std::size_t>(layer)];
    for (const auto& state : controllerLayer.states) {
        // Accepts the hash of the short name or of "<layer>.<state>", the two forms FillInfo
        // reports.
        if (StringToHash(state.name) == stateHash || StringToHash(controllerLayer.name + "." + state.name) == stateHash) {
            return true;
        }
    }
    return false;
}

bool Animator::HasState(int layer, std::string_view stateName) const { return HasState(layer, StringToHash(stateName)); }

// Normalized time is not wrapped: the whole part counts loops played and the fraction is the place
// within one. From 0.5, 3 seconds at speed 1 and length 2 give 2.0. AdvanceState and Wake both use
// this, so a rested state ends where a stepped one would, up to rounding.
float Animator::TimeAfter(const AnimatorState& state, float normalizedTime, float seconds) const {
    return normalizedTime + seconds * StateSpeed(state) / state.Length();
}

// The state's speed times its speed parameter; a parameter that is missing or not a float leaves
// the speed as it is.
float Animator::StateSpeed(const AnimatorState& state) const {
    float speed = state.speed;
    if (!state.speedParameter.empty()) {
        const auto* p = FindParameter(state.speedParameter);
        if (p && p->type == AnimatorControllerParameterType::Float) speed *= p->floatValue;
    }
    return speed;
}

AnimatorStateInfo Animator::Info(int layer, int state, float normalizedTime) const {
    AnimatorStateInfo info;
    FillInfo(info, layer, state, normalizedTime);
    return info;
}

void Animator::FillInfo(AnimatorStateInfo& info, int layer, int state, float normalizedTime) const {
    const AnimatorState* s = State(layer, state);
    // Everything is reset, because the info may be a reused one still holding another state's
    // values.
    if (!s) {
        info = AnimatorStateInfo{};
        return;
    }
    info.name.assign(s->name);  // into the string's own buffer when it is long enough
    info.shortNameHash = StringToHash(s->name);
    // The hash of "<layer>.<state>", continued over the pieces rather than a joined copy.
    std::uint32_t path = static_cast<std::uint32_t>(StringToHash(m_controller->layers[static_cast<std::size_t>(layer)].name));
    path = (path ^ static_cast<unsigned char>('.')) * 16777619U;
    for (const char c : s->name) path = (path ^ static_cast<unsigned char>(c)) * 16777619U;
    info.fullPathHash = static_cast<int>(path);
    info.tagHash = StringToHash(s->tag);
    info.normalizedTime = normalizedTime;
    info.length = s->Length();
    info.speed = s->speed;
    // Dividing by the state's own speed leaves the parameter's share: speed 2 with a parameter of
    // 1.5 gives 3 / 2 = 1.5. A speed of 0 is divided by 1 instead, giving 0 rather than NaN.
    info.speedMultiplier = StateSpeed(*s) / (s->speed != 0 ? s->speed : 1.0F);
    info.loop = s->Loops();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(m_layers.size())) return {};
    const LayerRun& run = m_layers[static_cast<std::size_t>(layer)];
    // The stored time stands still during a rest, so the skipped time is added for the answer
    // only; reading the state does not wake the animator.
    const AnimatorState* s = m_resting ? State(layer, run.current) : nullptr;
    return Info(layer, run.current, s ? TimeAfter(*s, run.currentTime, RestedSeconds()) : run.currentTime);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(m_layers.size())) return {};
    const LayerRun& run = m_layers[static_cast<std::size_t>(layer)];
    if (!run.inTransition) return {};
    // Needs no rested time, as a layer in transition keeps the animator from resting.
    return Info(layer, run.next, run.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(m_layers.size())) return false;
    return m_layers[static_cast<std::size_t>(layer)].inTransition;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(m_layers.size())) return {};
    const LayerRun& run = m_layers[static_cast<std::size_t>(layer)];
    const AnimatorState* s = State(layer, run.current);
    if (!s || !s->clip) return {};
    float weight = 1;
    // The two clips share a weight of 1: 0.2 seconds into a transition of 0.5, this one has 0.6
    // and the next one 0.4.
    if (run.inTransition && run.transitionDuration > 0) weight = 1 - run.transitionElapsed / run.transitionDuration;
    return {AnimatorClipInfo{s->clip, weight}};
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(m_layers.size())) return {};
    const LayerRun& run = m_layers[static_cast<std::size_t>(layer)];
    const AnimatorState* s = run.inTransition ? State(layer, run.next) : nullptr;
    if (!s || !s->clip) return {};
    const float weight = run.transitionDuration > 0 ? run.transitionElapsed / run.transitionDuration : 1.0F;
    return {AnimatorClipInfo{s->clip, weight}};
}

// Requests -----------------------------------------------------------------------------------------

int Animator::ResolveLayer(std::string_view stateName, int layer, int& state) const {
    // Stays -1 when nothing is found, along with the returned layer. A negative layer searches
    // them all and the first match wins; otherwise only the given layer is searched.
    state = -1;
    if (!m_controller) return -1;
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? LayerCount() - 1 : layer;
    for (int i = first; i <= last && i < LayerCount(); ++i) {
        const auto& controllerLayer = m_controller->layers[static_cast<std::size_t>(i)];
        std::string_view shortName = stateName;
        const std::string_view layerName = controllerLayer.name;
        // Strips this layer's own name only when a dot and at least one more character follow: on
        // layer "Base", "Base.Idle" becomes "Idle". On other layers the name is looked up whole.
        if (shortName.size() > layerName.size() + 1 && shortName.starts_with(layerName) &&
            shortName[layerName.size()] == '.') {
            shortName.remove_prefix(layerName.size() + 1);
        }
        state = controllerLayer.FindState(shortName);
        if (state >= 0) return i;
    }
    return -1;
}

void Animator::Queue(std::string_view stateName, int layer, const Request& request) {
    EnsureInitialized();
    // A resting animator gets no updates, so without this the request would wait until something
    // else woke it.
    Wake();
    int state = -1;
    const int resolved = ResolveLayer(stateName, layer, state);
    if (resolved < 0 || resolved >= static_cast<int>(m_layers.size())) {
        Log::WarningF("[Animator] Animator.GotoState: State could not be found: '{0}' on '{1}'", stateName, Name());
        return;
    }
    Request queued = request;
    // The callers pass -1 as the state; the index is filled in here, once the name is resolved.
    // The request takes effect in the layer's next step, after those queued before it.
    queued.state = state;
    m_layers[static_cast<std::size_t>(resolved)].requests.push_back(queued);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Queue(stateName, layer, Request{-1, normalizedTime, false, false, 0});
}

// The duration is a share of the current state's length: 0.25 over a state of 2 seconds fades for
// 0.5 seconds. CrossFadeInFixedTime gives seconds directly.
void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer, float normalizedOffset) {
    Queue(stateName, layer, Request{-1, normalizedOffset, true, false, normalizedDuration});
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer, float normalizedOffset) {
    Queue(stateName, layer, Request{-1, normalizedOffset, true, true, seconds});
}

int Animator::SendAnimationEvent(const AnimationEvent& event) { return AnimationEvents::Dispatch(GetGameObject(), event); }

// The update -------------------------------------------------------------------------------------------

void Animator::Advance(float seconds) {
    // A NaN or infinite step is dropped, since it would stay in the layers' times for good.
    if (m_advancing || !std::isfinite(seconds)) return;  // a hook that advances the animator again is ignored
    EnsureInitialized();
    Wake();
    m_advancing = true;
    // Clears the flag on each way out, including the early return below and an exception; left
    // set, it would block all later steps.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{m_advancing};
    for (std::size_t layer = 0; layer < m_layers.size(); ++layer) {
        // A hook or event receiver of an earlier layer may have asked for destruction.
        if (IsDestroyRequested()) return;
        StepLayer(static_cast<int>(layer), seconds);
    }
}

// Calls one hook on each behaviour of a state. An exception is logged and does not keep the others
// from being called or break off the step.
template <typename F>
void Animator::ForBehaviours(int layer, int state, F&& call) {
    if (layer < 0 || layer >= static_cast<int>(m_layers.size())) return;
    auto& behaviours = m_layers[static_cast<std::size_t>(layer)].behaviours;
    if (state < 0 || state >= static_cast<int>(behaviours.size())) return;
    for (std::size_t i = 0; i < behaviours[static_cast<std::size_t>(state)].size(); ++i) {
        StateMachineBehaviour* behaviour = behaviours[static_cast<std::size_t>(state)][i].get();
        try {
            call(*behaviour);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

// Callers store the new state in the layer first, so a hook that queries the animator already sees
// it. The description is made once and shared by all behaviours.
void Animator::Enter(int layer, int state, float normalizedTime) {
    const AnimatorStateInfo info = Info(layer, state, normalizedTime);
    ForBehaviours(layer, state, [&](StateMachineBehaviour& b) { b.OnStateEnter(*this, info, layer); });
}

// The time is passed in because a finished transition has already overwritten the layer's current
// state and time when this is called.
void Animator::Exit(int layer, int state, float normalizedTime) {
    const AnimatorStateInfo info = Info(layer, state, normalizedTime);
    ForBehaviours(layer, state, [&](StateMachineBehaviour& b) { b.OnStateExit(*this, info, layer); });
}

void Animator::ApplyRequest(int layer, const Request& request) {
    LayerRun& run = m_layers[static_cast<std::size_t>(layer)];
    const AnimatorState* target = State(layer, request.state);
    if (!target) return;
    const bool unsetTime = request.normalizedTime == kUnset;
    if (request.crossFade) {
        const AnimatorState* source = State(layer, run.current);
        const float seconds = request.fixedDuration ? request.duration
                                                    : request.duration * (source ? source->Length() : target->Length());
        // With no current state to fade from, or no duration, the cross fade carries on below as
        // an immediate switch.
        if (run.current >= 0 && seconds > 0) {
            StartTransition(layer, request.state, seconds, unsetTime ? 0.0F : request.normalizedTime);
            return;
        }
    }
    // Playing the current state without a time changes nothing.
    if (unsetTime && run.current == request.state && !run.inTransition) return;
    // An immediate switch ends both states of a running transition: the destination exits first,
    // then the source. The transition is cleared before the hooks, so they see none running.
    if (run.inTransition) {
        const int next = run.next;
        run.inTransition = false;
        run.next = -1;
        Exit(layer, next, run.nextTime);
    }
    if (run.current >= 0) Exit(layer, run.current, run.currentTime);
    run.current = request.state;
    run.currentTime = unsetTime ? 0.0F : request.normalizedTime;
    // Marks the start time as not yet covered, so that an event exactly at it is dispatched in the
    // next advance.
    run.currentFresh = true;
    // Counted, because a state restarted by a request keeps its index; StepLayer could not tell
    // the new entry from the index alone.
    ++run.currentEntries;
    Enter(layer, run.current, run.currentTime);
}

void Animator::StartTransition(int layer, int destination, float seconds, float offset) {
    LayerRun& run = m_layers[static_cast<std::size_t>(layer)];
    // With A to B running and C asked for, B becomes the current state and A exits, then B to C
    // begins.
    if (run.inTransition) FinishTransition(layer);  // a new transition cuts the running one short
    run.inTransition = true;
    run.next = destination;
    run.nextTime = offset;
    run.nextFresh = true;
    ++run.nextEntries;
    run.transitionDuration = seconds;
    run.transitionElapsed = 0;
    // The destination is entered when the transition starts, not when it ends; until then both
    // states are active and advance together.
    Enter(layer, destination, offset);
}

void Animator::FinishTransition(int layer) {
    LayerRun& run = m_layers[static_cast<std::size_t>(layer)];
    if (!run.inTransition) return;
    // Saved because the current state is overwritten before the exit hooks run, which therefore
    // see the destination as current.
    const int source = run.current;
    const float sourceTime = run.currentTime;
    run.current = run.next;
    run.currentTime = run.nextTime;
    // Carried over so that a destination cut short before its first advance still gets the events
    // at its start. It is not entered again, having been entered in StartTransition.
    run.currentFresh = run.nextFresh;
    run.inTransition = false;
    run.next = -1;
    run.nextFresh = false;
    Exit(layer, source, sourceTime);
}

void Animator::AdvanceState(int layer, int state, float& normalizedTime, bool entered, float seconds) {
    const AnimatorState* s = State(layer, state);
    if (!s) return;
    const float from = normalizedTime;
    const float to = TimeAfter(*s, from, seconds);
    // Stored through the reference into the layer before any event goes out, so a receiver asking
    // for the state sees the time after the step.
    normalizedTime = to;
    // Time running backwards moves the state but raises no events.
    if (!s->clip || s->clip->events.empty() || to < from) return;
    // A step of no length can only raise events sitting exactly on the start time of a state just
    // entered.
    if (to == from && !entered) return;
    const float length = s->Length();
    // From 0.9 to 2.1, a looping state covers loops 0, 1 and 2. Any other state has only loop 0,
    // so its events are passed once however far the time runs.
    const int firstLoop = s->Loops() ? static_cast<int>(std::floor(from)) : 0;
    const int lastLoop = s->Loops() ? std::min(static_cast<int>(std::floor(to)), firstLoop + kMaxLoopsPerUpdate) : 0;
    const auto passed = [&](const auto& event, int loop) {
        // With a length of 2 seconds, an event at 0.5 seconds falls at 0.25 in loop 0 and at 1.25
        // in loop 1. One beyond the end is raised at the end.
        const float at = static_cast<float>(loop) + std::clamp(event.time / length, 0.0F, 1.0F);
        // The start is left out and the end included, so an event exactly between two steps is
        // raised by the first of them only. For a state just entered no earlier step covered the
        // start, so it is included.
        return entered ? (at >= from && at <= to) : (at > from && at <= to);
    };
    // Most updates pass no event: they copy nothing.
    bool any = false;
    for (int loop = firstLoop; loop <= lastLoop && !any; ++loop) {
        any = std::any_of(s->clip->events.begin(), s->clip->events.end(), [&](const auto& event) { return passed(event, loop); });
    }
    if (!any) return;
    // The clip held: a receiver may change the controller's data (a clip's events never change).
    const AnimationClipPtr clip = s->clip;
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const auto& event : clip->events) {
            if (!passed(event, loop)) continue;
            AnimationEvents::Dispatch(GetGameObject(), event);
            // A receiver may ask for destruction; the events left are then dropped.
            if (IsDestroyRequested()) return;
        }
    }
}

// All conditions must hold, so a transition without any passes and is governed by its exit time
// alone. A condition on an unknown parameter fails.
bool Animator::ConditionsHold(const AnimatorStateTransition& transition) const {
    for (const auto& condition : transition.conditions) {
        const ParameterValue* p = FindParameter(condition.parameter);
        if (!p) return false;
        // Used by the numeric modes only; If and IfNot read boolValue, which serves bools and
        // triggers alike.
        const float number = p->type == AnimatorControllerParameterType::Int ? static_cast<float>(p->intValue)
                                                                              : p->floatValue;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                if (!p->boolValue) return false;
                break;
            case AnimatorConditionMode::IfNot:
                if (p->boolValue) return false;
                break;
            case AnimatorConditionMode::Greater:
                if (!(number > condition.threshold)) return false;
                break;
            case AnimatorConditionMode::Less:
                if (!(number < condition.threshold)) return false;
                break;
            case AnimatorConditionMode::Equals:
                if (number != condition.threshold) return false;
                break;
            case AnimatorConditionMode::NotEqual:
                if (number == condition.threshold) return false;
                break;
        }
    }
    return true;
}

// Called only once a transition is sure to be taken, so a trigger stays set while its transition
// waits for an exit time or another condition. Plain bools named in the conditions keep their
// values.
void Animator::ConsumeTriggers(const AnimatorStateTransition& transition) {
    for (const auto& condition : transition.conditions) {
        auto it = m_parameters.find(condition.parameter);
        if (it != m_parameters.end() && it->second.type == AnimatorControllerParameterType::Trigger) {
            it->second.boolValue = false;
        }
    }
}

// Takes at most one transition, the first that qualifies, trying those from any state before the
// current state's own. The time before the step and the fresh flag come from the caller, because
// the layer already holds the advanced values.
bool Animator::TryTransitions(int layer, float prevTime, bool wasFresh) {
    LayerRun& run = m_layers[static_cast<std::size_t>(layer)];
    const AnimatorState* current = State(layer, run.current);
    if (!current) return false;
    const auto& controllerLayer = m_controller->layers[static_cast<std::size_t>(layer)];
    auto exitTimePassed = [&](const AnimatorStateTransition& t) {
        if (!t.hasExitTime) return true;
        const float now = run.currentTime;
        if (t.exitTime < 1.0F && current->Loops()) {
            // Every loop passes the exit time once.
            const float from = prevTime - std::floor(prevTime);
            const float loops = std::floor(now) - std::floor(prevTime);
            const float to = now - std::floor(now);
            if (loops >= 1) return true;
            // Within one loop the bounds work as for events: a step from 1.5 to 1.8 covers 0.5 to
            // 0.8 and so passes an exit time of 0.75.
            return wasFresh ? (t.exitTime >= from && t.exitTime <= to) : (t.exitTime > from && t.exitTime <= to);
        }
        // Compared with the unwrapped time, so an exit time of 2 on a looping state means after
        // two loops. It is passed in one step only: conditions that come true later do not take
        // the transition. A state entered beyond its exit time counts as passing it in its first
        // step.
        return now >= t.exitTime && (prevTime < t.exitTime || wasFresh);
    };
    auto take = [&](const AnimatorStateTransition& t) {
        const int destination = controllerLayer.FindState(t.destination);
        // An unknown destination gives false before any trigger is consumed, and the search goes
        // on to the next transition.
        if (destination < 0) return false;
        ConsumeTriggers(t);
        const float seconds = t.hasFixedDuration ? t.duration : t.duration * current->Length();
        if (seconds > 0) {
            StartTransition(layer, destination, seconds, t.offset);
        } else {
            // Without a duration the switch is made at once. The old state and time are saved for
            // the exit hooks, which run before the enter hooks but already see the new state as
            // current.
            const int source = run.current;
            const float sourceTime = run.currentTime;
            run.current = destination;
            run.currentTime = t.offset;
            run.currentFresh = true;
            ++run.currentEntries;
            Exit(layer, source, sourceTime);
            Enter(layer, destination, t.offset);
        }
        return true;
    };
    for (const auto& t : controllerLayer.anyStateTransitions) {
        if (controllerLayer.FindState(t.destination) == run.current) continue;  // no self transitions from any state
        if (ConditionsHold(t) && take(t)) return true;
    }
    for (const auto& t : current->transitions) {
        if (exitTimePassed(t) && ConditionsHold(t) && take(t)) return true;
    }
    return false;
}

// One update of a layer. Hooks and event receivers run throughout it and may ask for destruction,
// hence the repeated checks that stop the step.
void Animator::StepLayer(int layer, float seconds) {
    LayerRun& run = m_layers[static_cast<std::size_t>(layer)];
    // 1. The default state's entry, then the requests made since the last update, in order.
    const int currentEntries = run.currentEntries;
    // Both counts are taken before any entry below, so that comparing them afterwards shows which
    // states were entered in this step.
    const int nextEntries = run.nextEntries;
    if (run.needsEnter) {
        // Cleared before the hooks run, so the default state is entered only once.
        run.needsEnter = false;
        ++run.currentEntries;
        if (run.current >= 0) Enter(layer, run.current, run.currentTime);
        if (IsDestroyRequested()) return;
    }
    // The requests made while these apply wait for the next update; both lists keep their storage.
    m_applying.clear();
    // One list serves all layers, since Advance steps them one after another and refuses a nested
    // step.
    std::swap(m_applying, run.requests);
    for (const auto& request : m_applying) {
        ApplyRequest(layer, request);
        if (IsDestroyRequested()) return;
    }
    if (run.current < 0) return;
    // States entered just now get no update hook in this update.
    const bool currentEnteredNow = run.currentEntries != currentEntries;
    const bool nextEnteredNow = run.nextEntries != nextEntries;

    // 2. Time and events.
    const float prevTime = run.currentTime;
    // Kept, as the flag is cleared right after the advance while TryTransitions still needs it to
    // judge exit times at the start of a state.
    const bool wasFresh = run.currentFresh;
    AdvanceState(layer, run.current, run.currentTime, run.currentFresh, seconds);
    run.currentFresh = false;
    if (IsDestroyRequested()) return;
    if (run.inTransition) {
        AdvanceState(layer, run.next, run.nextTime, run.nextFresh, seconds);
        run.nextFresh = false;
        if (IsDestroyRequested()) return;
        // Counts in the animator's scaled seconds; the speeds of the two states do not change how
        // long the transition lasts.
        run.transitionElapsed += seconds;
    }

    // 3. Behaviour updates (the state's description is made only for a state whose behaviours
    // have an update hook).
    const auto hasBehaviours = [&](int state) { return UpdatesBehaviours(run, state); };
    // Every frame of a state with behaviours: the description is written into a kept one, so the
    // frame allocates nothing (a behaviour that steps this animator again gets a fresh one).
    const auto update = [&](int state, float time) {
        AnimatorStateInfo fresh;
        AnimatorStateInfo& info = m_updateInfoInUse ? fresh : m_updateInfo;
        // Only the outermost call releases the kept description, so a nested one cannot free it
        // while it is still being read.
        const bool outer = !m_updateInfoInUse;
        m_updateInfoInUse = true;
        FillInfo(info, layer, state, time);
        ForBehaviours(layer, state, [&](StateMachineBehaviour& b) { b.OnStateUpdate(*this, info, layer); });
        if (outer) m_updateInfoInUse = false;
    };
    if (!currentEnteredNow && hasBehaviours(run.current)) update(run.current, run.currentTime);
    if (run.inTransition && !nextEnteredNow && hasBehaviours(run.next)) update(run.next, run.nextTime);
    if (IsDestroyRequested()) return;

    // 4. The end of a running transition, else the controller's transitions.
    if (run.inTransition) {
        // The running transition ends in the first step that reaches its duration: 0.25 seconds at
        // steps of 0.1 ends in the third. Until then the controller's transitions are not tried,
        // so only a request can cut it short, and they are first tried again in the next step.
        if (run.transitionElapsed >= run.transitionDuration) FinishTransition(layer);
    } else {
        TryTransitions(layer, prevTime, wasFresh);
    }
}

}  // namespace Engine
