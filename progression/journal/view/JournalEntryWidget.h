/*
 * Declares the journal's row widget, which a list drives through `Set`, `Model` and `Reset`. Its
 * visible parts are public references that the template builder fills and `OnCloned` redirects.
 */
#pragma once

#include <vector>

#include "core/lists/IListWidget.h"
#include "core/views/framework/GameBehaviour.h"
#include "engine/scene/Object.h"
#include "progression/journal/view/JournalStyle.h"

namespace Engine {
class Image;
}
namespace Varko::Framework {
class TextFormatEntity;
}
namespace Varko::Framework::Users {
class UserWidget;
}
namespace Varko::Journal {
class JournalEntryAspect;
}

namespace Varko::Journal::View {

/// One journal row: the aggressor, what happened (the style of the entry's kind), the time since.
class JournalEntryWidget final : public Framework::GameBehaviour, public Framework::IListWidget<JournalEntryAspect*> {
public:
    JournalEntryWidget() = default;
    JournalEntryWidget(const JournalEntryWidget& other);
    ENGINE_CLONEABLE(JournalEntryWidget)

    bool Set(JournalEntryAspect* const& entry) override;
    [[nodiscard]] JournalEntryAspect* Model() const override { return aspect; }
    // Forgets the entry without touching the visuals; the next `Set` paints over them.
    void Reset() override { aspect = nullptr; }
    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Framework::Users::UserWidget> user;
    Engine::Ref<Framework::TextFormatEntity> description;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Framework::TextFormatEntity> time;
    // Needs a style for each kind that can occur; for a kind without one, `Set` logs an error and
    // leaves the text and icon as they were.
    std::vector<JournalStyle> styles;

protected:
    void OnDestroy() override { aspect = nullptr; }

private:
    // Borrowed from the list's data, never deleted here.
    JournalEntryAspect* aspect = nullptr;
};

}  // namespace Varko::Journal::View
