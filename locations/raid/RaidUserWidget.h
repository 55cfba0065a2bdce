#pragma once
// The current raid target and that target's bank, kept up to date with the raid item.

#include "core/views/framework/GameBehaviour.h"
#include "engine/Event.h"
#include "engine/scene/Object.h"

namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Users {
class UserWidget;
}

namespace Varko::Locations {

class ActionRaid;

/// Paints itself when created and after every raid item update: the user widget's object is
/// active exactly while the raid has a target, which it then shows with the bank in `labelBank`
/// ("text", at most 9 digits). The raid controller is the installed context's. Both references
/// are optional. Main thread only.
class RaidUserWidget final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(RaidUserWidget)
    RaidUserWidget() = default;
    RaidUserWidget(const RaidUserWidget& other);

    Engine::Ref<Framework::Users::UserWidget> userWidget;
    Engine::Ref<Framework::TextFormatEntity> labelBank;

    void Paint();
    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ActionRaid* raid = nullptr;
    Engine::SubscriptionId updatedId = 0;
};

}  // namespace Varko::Locations
