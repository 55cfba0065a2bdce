#pragma once
// The pop-up that lists a box kind's possible rewards and their chances.

#include <cstdint>
#include <memory>
#include <string>

#include "core/lists/WidgetListWithPool.h"
#include "engine/scene/Object.h"
#include "minigames/varkobox/VarkoBoxRewardInfoWidget.h"
#include "core/views/framework/GameBehaviour.h"

namespace Engine {
class GameObject;
}
namespace Varko::Core {
class PopUpFactory;
class WindowBaseView;
}
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::VarkoBox {

class VarkoBoxController;

/// One row per entry of the box kind's reward table, in table order, and the title named by a
/// text id; the window beside it (`windowView`) opens and closes it. The rows come from a pool of the template row (10 made at once).
class VarkoBoxInfoPopup final : public Framework::GameBehaviour {
public:
    ENGINE_CLONEABLE(VarkoBoxInfoPopup)
    VarkoBoxInfoPopup() = default;
    /// A copy starts without its row list.
    VarkoBoxInfoPopup(const VarkoBoxInfoPopup& other);
    void OnCloned(const Engine::CloneMap& map) override;

    /// The game configuration's field of the template.
    static constexpr const char* CONFIG_FIELD = "VarkoBoxInfoPopup";
    /// Logs "[PopUpFactory] [ShowVarkoBoxInfo]", opens the configured template and fills it from
    /// the controller's table of `typeId`.
    static VarkoBoxInfoPopup& Show(Core::PopUpFactory& factory, const VarkoBoxController& controller, std::int32_t typeId,
                                   const std::string& titleId);
    /// The code-built template: window, "Title", a "Rows" container with one template row.
    static void BuildTemplate(Engine::GameObject& root);

    void Init(const VarkoBoxController& controller, std::int32_t typeId, const std::string& titleId);
    /// The live rows (none before `Init`).
    [[nodiscard]] int RowCount() const { return widgets ? widgets->Count() : 0; }
    [[nodiscard]] VarkoBoxRewardInfoWidget* Row(int index) const { return widgets ? widgets->Get(index) : nullptr; }

    Engine::Ref<Core::WindowBaseView> windowView;
    Engine::Ref<VarkoBoxRewardInfoWidget> rowTemplate;
    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<Framework::TextFormatEntity> title;

protected:
    void Awake() override;

private:
    void MakeList();
    std::unique_ptr<Framework::WidgetListWithPool<VarkoBoxRewardInfoWidget, VarkoBoxRewardInfo>> widgets;
};

}  // namespace Varko::VarkoBox
