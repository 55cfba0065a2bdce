#pragma once
// A debugging aid: plays "Show" at start and reads the animator's state every frame.

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

class AnimatorUtil : public Engine::Component {
public:
    void Play() {}
    void OnComplete() {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Animator> animator;
};
