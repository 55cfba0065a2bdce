#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Object.h"
#include "popups/windows/WindowBaseView.h"
#include "progression/journal/view/JournalStyle.h"
#include "server/items/ItemUnit.h"

namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Users {
class UserWidget;
}

namespace Varko::Journal::View {

/// The toast of an attack or raid suffered: who, what (the style of its kind), then it closes
/// itself after `showDelay` seconds of game time.
class JournalNotification final : public Core::WindowBaseView {
public:
    JournalNotification() = default;
    JournalNotification(const JournalNotification& other);
    ENGINE_CLONEABLE(JournalNotification)

    void Init(std::int64_t aggressor, std::int32_t shotResult, std::optional<BrisenKovald::Server::ItemUnit> stolen);
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::Users::UserWidget> user;
    Engine::Ref<Framework::TextFormatEntity> description;
    float showDelay = 3.0F;
    std::vector<JournalStyle> styles;
};

}  // namespace Varko::Journal::View
