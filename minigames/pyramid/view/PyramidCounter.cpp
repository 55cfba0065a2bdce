/*
 * Writes the bonus count into the badge's text and switches the counter object on only while that
 * count is above zero. Cloning passes both references through the clone map, since the copy
 * constructor takes them over from the source.
 */
#include "minigames/pyramid/view/PyramidCounter.h"

#include <string>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/scene/GameObject.h"

namespace Varko::Pyramid {

void PyramidCounter::OnCloned(const Engine::CloneMap& map) {
    PyramidBadge::OnCloned(map);
    counter = map.Map(counter);
    counterText = map.Map(counterText);
}

void PyramidCounter::Repaint(std::int32_t bonusCount) {
    if (Engine::GameObject* object = counter.Get()) object->SetActive(bonusCount > 0);
    if (auto* text = counterText.Get()) text->SetFormatItem(Framework::TextFormatItem::FromRawText("text", std::to_string(bonusCount)));
}

}  // namespace Varko::Pyramid
