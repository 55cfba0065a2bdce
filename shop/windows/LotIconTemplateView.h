#pragma once
// The picture of a lot: a pooled template instance chosen by the lot's icon id.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class GameObject;
}
namespace Varko::Util {
class DynamicSortingOrder;
class ObjectFactory;
}

namespace Varko::Shop::View {

/// Setting a different `IconId` marks the view; `UpdateState` (also every frame) redraws once:
/// the shown instance goes back to the factory and one of the new id is taken (none when the
/// factory has no such template), its sorting re-based and added to the parents' effect group.
class LotIconTemplateView final : public Engine::Component {
public:
    LotIconTemplateView() = default;
    /// A copy shows no instance yet.
    LotIconTemplateView(const LotIconTemplateView& other);
    ENGINE_CLONEABLE(LotIconTemplateView)
    void OnCloned(const Engine::CloneMap& map) override;

    [[nodiscard]] const std::string& IconId() const { return iconId; }
    void SetIconId(const std::string& value);
    void UpdateState();
    [[nodiscard]] Engine::GameObject* IconObject() const { return iconObject.Get(); }

    Engine::Ref<Util::ObjectFactory> iconFactory;
    Engine::Ref<Util::DynamicSortingOrder> dynamicSortingOrder;

protected:
    void Update() override { UpdateState(); }

private:
    void Redraw();

    Engine::Ref<Engine::GameObject> iconObject;
    std::string iconId;
    bool invalidState = false;
};

}  // namespace Varko::Shop::View
