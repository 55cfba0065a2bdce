#pragma once
// One pre-made chat message (an emoji or a phrase), played from the left or the right.

#include <string>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class Animator;
}

namespace Varko::Shuffle::View::Chat {

class MessageView final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(MessageView)
    void OnCloned(const Engine::CloneMap& map) override;

    void PlayFxLeft() { Play(animationFxLeft); }
    void PlayFxRight() { Play(animationFxRight); }
    [[nodiscard]] const std::string& Played() const { return played; }

    Engine::Ref<Engine::Animator> animator;
    std::string animationFxLeft = "FxLeft";
    std::string animationFxRight = "FxRight";

private:
    void Play(const std::string& state);

    std::string played;
};

/// The variants of one message set, shared by every client.
struct MessageSet {
    std::vector<Engine::Ref<MessageView>> variants;
    [[nodiscard]] const std::vector<Engine::Ref<MessageView>>& Variants() const { return variants; }
};

}  // namespace Varko::Shuffle::View::Chat
