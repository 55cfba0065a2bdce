#pragma once
// The random choice of one picture variant in a card's effect template.

#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
}

namespace Varko::Locations {

/// `SetView` (bound in templates) shows one of `objs`, drawn uniformly, and hides the others.
class CardBanditView final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(CardBanditView)
    CardBanditView() = default;
    CardBanditView(const CardBanditView& other) : GameBehaviour(other), objs(other.objs) {}

    std::vector<Engine::Ref<Engine::GameObject>> objs;

    void SetView();
    void OnCloned(const Engine::CloneMap& map) override {
        for (auto& obj : objs) obj = map.Map(obj);
    }
};

}  // namespace Varko::Locations
