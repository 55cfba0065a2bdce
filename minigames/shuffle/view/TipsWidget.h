#pragma once
// The lobby's rotating tips.

#include <string>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Shuffle::View {

/// Shows a tip drawn at random at its first start and every `updateIntervalInSec` seconds after,
/// trying `attemptsToPickUniqueText` draws for one other than the tip shown.
class TipsWidget final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(TipsWidget)
    TipsWidget() = default;
    TipsWidget(const TipsWidget& other);
    void OnCloned(const Engine::CloneMap& map) override;

    void UpdateTip();
    [[nodiscard]] const std::string& CurrentText() const { return currentText; }

    std::vector<std::string> tipIds;
    float updateIntervalInSec = 10;
    Engine::Ref<Framework::TextFormatEntity> text;
    std::string textFormatId = "text";
    int attemptsToPickUniqueText = 5;

protected:
    void Start() override;

private:
    static Engine::Routine Rotate(Engine::Ref<TipsWidget> self);

    std::string currentText;
};

}  // namespace Varko::Shuffle::View
