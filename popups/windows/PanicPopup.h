#pragma once

#include <string>

#include "popups/windows/WindowBaseView.h"
#include "engine/scene/Object.h"

namespace Engine {
class TextLabel;
}

namespace Varko::Util {

/// The fatal-error pop-up: shows the diagnostic message, quits the game or shares the
/// diagnostic report. The factory keeps it across scene loads, so a restart leaves it up.
class PanicPopup final : public Core::DialogWindowView {
public:
    PanicPopup() = default;
    ENGINE_CLONEABLE(PanicPopup)
    void OnCloned(const Engine::CloneMap& map) override { AddInfo = map.Map(AddInfo); }

    /// Shows the message on `AddInfo` when the label is present.
    void Init(const std::string& hiddenMessage);
    /// The exit status of a process that quits from the panic pop-up.
    static constexpr int EXIT_STATUS = 1;

    /// Quits the application with `EXIT_STATUS`.
    void OnGreenButtonClick();
    /// Builds a diagnostic report and shares it; a failure is logged as an error and the pop-up
    /// stays.
    void OnGearsClick();

    /// The label that shows the diagnostic message.
    Engine::Ref<Engine::TextLabel> AddInfo;
};

}  // namespace Varko::Util
