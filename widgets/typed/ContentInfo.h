#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RichTextLabel;
class SpriteRenderer;
}  // namespace Engine
namespace Varko::Framework {
class TextFormatEntity;
}

namespace Varko::Util::UI {

/// Lists the parts of a bonus template (any may be missing).
class ContentInfo : public Engine::Component {
public:
    ENGINE_CLONEABLE(ContentInfo)

    void OnCloned(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::RichTextLabel> text1;
    Engine::Ref<Engine::RichTextLabel> text2;
    Engine::Ref<Framework::TextFormatEntity> textFormat1;
    Engine::Ref<Framework::TextFormatEntity> textFormat2;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
};

}  // namespace Varko::Util::UI
