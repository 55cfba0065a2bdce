#pragma once
// The developer window that explains the offer scheduler's last decision.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {
class TextLabel;
}

namespace Varko::Offers {

/// Two labels: `trigger` (the trigger and the seconds since the last trigger that queued
/// windows) and `widgets` (one line per candidate window). The copy button puts both on the
/// clipboard as "Trigger:<trigger>  Widgets: <widgets>"; the close button destroys the window.
class OffersInfoDebugPopup final : public Engine::Component {
public:
    /// The bundle template, relative to "Assets/Varko/".
    static constexpr const char* RELATIVE_PATH = "PopUp/OffersInfoDebugPopup";

    OffersInfoDebugPopup() = default;
    OffersInfoDebugPopup(const OffersInfoDebugPopup& other);
    ENGINE_CLONEABLE(OffersInfoDebugPopup)
    void OnCloned(const Engine::CloneMap& map) override;

    /// Sets the trigger label and appends the candidate lines to the widgets label.
    void Init(const std::string& triggerText, const std::string& widgetsText);
    [[nodiscard]] std::string ClipboardText() const;
    void OnCopyButton();
    void OnCloseButton();

    Engine::Ref<Engine::TextLabel> trigger;
    Engine::Ref<Engine::TextLabel> widgets;
};

}  // namespace Varko::Offers
