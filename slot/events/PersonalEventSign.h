#pragma once
// The slot screen's sign of a running personal event: its symbol, its clock, and the way to the
// event's information window.

#include <functional>
#include <map>
#include <string>

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "server/protocol/Enums.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Bandit {

/// The animator's bool "Enabled" holds while a timed event runs; `textTimer` shows the timer
/// `PersonalEvent`. A press opens the short information window.
class PersonalEventSign final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(PersonalEventSign)
    PersonalEventSign() = default;
    PersonalEventSign(const PersonalEventSign& other);
    void OnCloned(const Engine::CloneMap& map) override;

    void UpdateState();
    /// None without sprites; the symbol's sprite by its name; else a plain white 4 × 4 sprite.
    [[nodiscard]] Engine::SpritePtr GetSpriteOrNull(BrisenKovald::Enums::BanditSlot slot) const;
    /// Bound to the sign's button.
    void OnClick();

    Engine::Ref<Framework::TextFormatEntity> textTimer;
    Engine::Ref<Engine::Image> eventImage;
    std::map<std::string, Engine::SpritePtr, std::less<>> itemSprites;
    Engine::Ref<Engine::Animator> animator;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }

private:
    Engine::Subscriptions subscriptions;
};

}  // namespace Varko::Bandit
