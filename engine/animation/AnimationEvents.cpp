#include "engine/animation/AnimationEvents.h"

#include <map>
#include <vector>

#include "engine/Log.h"

namespace Engine {
namespace {

struct Entry {
    std::string typeKey;
    AnimationEvents::Invoker invoker;
};

std::map<std::string, std::vector<Entry>, std::less<>>& Registry() {
    static std::map<std::string, std::vector<Entry>, std::less<>> registry;
    return registry;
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
        // Copies: a receiver may register more methods or destroy components while this runs.
        const std::vector<Entry> entries = it->second;
        std::vector<Ref<Component>> components;
        for (Component* component : target.AllComponents()) components.emplace_back(component);
        for (const auto& ref : components) {
            Component* component = ref.Get();
            if (!component || component->IsDestroyRequested()) continue;
            for (const auto& entry : entries) {
                bool called = false;
                try {
                    called = entry.invoker(*component, event);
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
    }
    return calls;
}

void AnimationEvents::Clear() { Registry().clear(); }

}  // namespace Engine
