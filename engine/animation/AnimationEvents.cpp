#include "engine/animation/AnimationEvents.h"

#include <deque>
#include <map>
#include <vector>

#include "engine/Log.h"
#include "engine/scene/ComponentLookup.h"

namespace Engine {
namespace {

struct Entry {
    std::string typeKey;
    AnimationEvents::Invoker invoker;
};

// A deque: a receiver may register more methods while its event runs, and an entry being called
// must stay where it is.
std::map<std::string, std::deque<Entry>, std::less<>>& Registry() {
    static std::map<std::string, std::deque<Entry>, std::less<>> registry;
    return registry;
}

/// The receivers of the events being dispatched, one list per nesting level (a receiver may send
/// another event), kept so that an event allocates nothing once the lists have grown.
class ReceiverLists {
public:
    std::vector<Ref<Component>>& Enter() {
        if (m_depth == m_lists.size()) m_lists.emplace_back();
        return m_lists[m_depth++];
    }
    void Leave(std::vector<Ref<Component>>& list) {
        list.clear();
        --m_depth;
    }

private:
    std::deque<std::vector<Ref<Component>>> m_lists;  // a deque: an inner list stays put
    std::size_t m_depth = 0;
};

ReceiverLists& Receivers() {
    static ReceiverLists lists;
    return lists;
}

}  // namespace

AnimationClipPtr AnimationClip::Create(std::string name, float length, bool loop, std::vector<AnimationEvent> events) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    clip->events = std::move(events);
    return clip;
}

void AnimationEvents::AddInvoker(std::string name, std::string typeKey, Invoker invoker) {
    auto& entries = Registry()[std::move(name)];
    for (const auto& entry : entries) {
        if (entry.typeKey == typeKey) return;
    }
    entries.push_back(Entry{std::move(typeKey), std::move(invoker)});
}

int AnimationEvents::Dispatch(GameObject& target, const AnimationEvent& event) {
    const int calls = Call(target, event);
    if (calls == 0) {
        Log::WarningF("[Animator] AnimationEvent '{0}' on '{1}' has no receiver", event.functionName, target.Name());
    }
    return calls;
}

bool AnimationEvents::SendMessage(GameObject& target, std::string_view name, SendMessageOptions options) {
    AnimationEvent event;
    event.functionName = std::string(name);
    const int calls = Call(target, event);
    if (calls == 0 && options == SendMessageOptions::RequireReceiver) {
        Log::ErrorF("SendMessage {0} has no receiver!", name);
    }
    return calls > 0;
}

int AnimationEvents::SendMessageUpwards(GameObject& target, std::string_view name, int parameter,
                                        SendMessageOptions options) {
    AnimationEvent event;
    event.functionName = std::string(name);
    event.intParameter = parameter;
    int calls = 0;
    // Ancestors by reference: a receiver may destroy objects on the way up.
    std::vector<Ref<GameObject>> chain;
    for (GameObject* at = &target; at != nullptr; at = at->Parent()) chain.emplace_back(at);
    for (const auto& ref : chain) {
        if (GameObject* at = ref.Get()) calls += Call(*at, event);
    }
    if (calls == 0 && options == SendMessageOptions::RequireReceiver) {
        Log::ErrorF("SendMessage {0} has no receiver!", name);
    }
    return calls;
}

int AnimationEvents::Call(GameObject& target, const AnimationEvent& event) {
    auto it = Registry().find(event.functionName);
    int calls = 0;
    if (it != Registry().end()) {
        // The entries as they stand now (a receiver may register more) and the components by
        // reference (a receiver may destroy some).
        const std::deque<Entry>& entries = it->second;
        const std::size_t entryCount = entries.size();
        std::vector<Ref<Component>>& components = Receivers().Enter();
        for (const auto& component : SceneAccess::ComponentsOf(target)) {
            if (!SceneAccess::Removed(*component)) components.emplace_back(component.get());
        }
        for (const auto& ref : components) {
            Component* component = ref.Get();
            if (!component || component->IsDestroyRequested()) continue;
            for (std::size_t e = 0; e < entryCount; ++e) {
                bool called = false;
                try {
                    called = entries[e].invoker(*component, event);
                } catch (...) {
                    called = true;
                    Log::Exception(std::current_exception());
                }
                if (called) {
                    ++calls;
                    break;  // one call per component
                }
            }
        }
        Receivers().Leave(components);
    }
    return calls;
}

void AnimationEvents::Clear() { Registry().clear(); }

}  // namespace Engine
