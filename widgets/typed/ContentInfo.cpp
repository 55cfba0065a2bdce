/*
 * Passes the part references of a bonus template through the clone map, so that a clone refers to
 * its own parts, not its source's.
 */
#include "widgets/typed/ContentInfo.h"

#include "assets/text/TextFormatEntity.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

namespace Varko::Util::UI {

void ContentInfo::OnCloned(const Engine::CloneMap& map) {
    text1 = map.Map(text1);
    text2 = map.Map(text2);
    textFormat1 = map.Map(textFormat1);
    textFormat2 = map.Map(textFormat2);
    image = map.Map(image);
    spriteRenderer = map.Map(spriteRenderer);
}

}  // namespace Varko::Util::UI
