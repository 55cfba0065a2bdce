#pragma once
// The picture of a lot as a sprite chosen by the lot's icon id.

#include <map>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class Image;
}

namespace Varko::Shop::View {

/// Setting a different `IconId` marks the view; `UpdateState` (also every frame) redraws once: the
/// image is enabled exactly when the id has a sprite, takes it and its native size.
class LotIconView final : public Engine::Component {
public:
    LotIconView() = default;
    LotIconView(const LotIconView& other)
        : Component(other), iconImage(other.iconImage), productSprites(other.productSprites), iconId(other.iconId),
          invalidState(true) {}
    ENGINE_CLONEABLE(LotIconView)
    void OnCloned(const Engine::CloneMap& map) override { iconImage = map.Map(iconImage); }

    [[nodiscard]] const std::string& IconId() const { return iconId; }
    void SetIconId(const std::string& value);
    void UpdateState();

    Engine::Ref<Engine::Image> iconImage;
    std::map<std::string, Engine::SpritePtr> productSprites;

protected:
    void Update() override { UpdateState(); }

private:
    std::string iconId;
    bool invalidState = false;
};

}  // namespace Varko::Shop::View
