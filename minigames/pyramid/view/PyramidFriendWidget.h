#pragma once
// One row of the pyramid screen's lists: a friend, its state, its reward and the tap.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/lists/IListWidget.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "minigames/pyramid/PyramidFriendInfo.h"
#include "server/protocol/Enums.h"

namespace Engine {
class Animator;
class Button;
class GameObject;
class Image;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Inventory {
class ItemOrBonusView;
}
namespace Varko::Framework::Users {
class UserWidget;
}

namespace Varko::Pyramid {

class PyramidFx;
class PyramidScreenCounter;

using PyramidFriendInfoPtr = std::shared_ptr<PyramidFriendInfo>;

/// Paints its model's state (the state's elements and background), level, last-seen time, user
/// and reward; a tap acts on a friend that neither idles nor waits for its update. Main thread
/// only.
class PyramidFriendWidget final : public Framework::GameBehaviour, public Framework::IListWidget<PyramidFriendInfoPtr> {
public:
    /// What one state shows.
    struct PyramidFriendStateInfo {
        PyramidFriendState state = PyramidFriendState::Idle;
        Engine::SpritePtr background;
        std::vector<Engine::Ref<Engine::GameObject>> elements;
    };

    PyramidFriendWidget() = default;
    PyramidFriendWidget(const PyramidFriendWidget& other);
    PyramidFriendWidget& operator=(const PyramidFriendWidget&) = delete;
    ENGINE_CLONEABLE(PyramidFriendWidget)

    bool Set(const PyramidFriendInfoPtr& value) override;
    [[nodiscard]] PyramidFriendInfoPtr Model() const override { return model; }
    void Reset() override;

    /// Repaints from the model.
    void UpdateState();
    /// With a model that neither waits nor idles: the button stops taking taps and the model acts.
    void Click();
    /// The button stops taking taps; the row plays "Hide".
    void HideAnimation();
    /// A `PyramidFx` from `fxTemplate` under `parent` at `fxSpawn`, flying `count` to `fxTarget`
    /// into `countTicker`; null without a template.
    PyramidFx* InstantiateFx(Engine::GameObject& parent, std::int64_t count);

    void OnCloned(const Engine::CloneMap& map) override;

    std::vector<PyramidFriendStateInfo> states;
    Engine::Ref<Framework::Users::UserWidget> user;
    Engine::Ref<Framework::Inventory::ItemOrBonusView> itemOrBonusView;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Framework::TextFormatEntity> labelLevel;
    Engine::Ref<Framework::TextFormatEntity> timer;
    std::string timerTextId;
    std::string emptyTimerTextId;
    Engine::Ref<Engine::Button> button;
    /// Collecting a reward of this type flies units to `countTicker`.
    BrisenKovald::Enums::ItemType fxItemType = BrisenKovald::Enums::ItemType::none;
    std::string fxTemplate;
    Engine::Ref<Engine::GameObject> fxSpawn;
    Engine::Ref<Engine::GameObject> fxTarget;
    Engine::Ref<PyramidScreenCounter> countTicker;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Animator> animator;
    PyramidFriendInfoPtr model;
    Engine::SubscriptionId clickId = 0;
};

}  // namespace Varko::Pyramid
