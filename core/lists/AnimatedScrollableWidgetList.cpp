/*
 * Holds the parts of the animated list that do not depend on its model or widget types. The list
 * builds its floating holder here once, on construction, then asks for the move's duration, the
 * rank passed at each progress step and the sibling slot of the gap. The functions keep no state
 * of their own.
 */
#include "core/lists/AnimatedScrollableWidgetList.h"

#include "engine/ui/Layout.h"

namespace Varko::Framework::Detail {

Engine::RectTransform* BuildAnimatedHolder(Engine::RectTransform& my, Engine::Image* myShadow,
                                           Engine::GameObject& itemContainer, bool vertical) {
    // The floating copy carries an inactive shadow.
    if (myShadow) myShadow->GetGameObject().SetActive(false);
    Engine::GameObject* copy = Engine::Object::Instantiate(my.GetGameObject(), &itemContainer);
    // Restored before the null check, so a failed copy does not leave the pinned row without its
    // shadow.
    if (myShadow) myShadow->GetGameObject().SetActive(true);
    if (!copy) return nullptr;

    copy->SetName("animated");
    auto* element = copy->GetComponent<Engine::LayoutElement>();
    if (!element) element = copy->AddComponent<Engine::LayoutElement>();
    element->SetIgnoreLayout(true);
    auto* rect = Engine::RectTransform::Of(*copy);
    if (!rect) rect = copy->AddComponent<Engine::RectTransform>();
    // With the stretched anchors below, zero means full width and no height in a vertical list,
    // the reverse in a horizontal one.
    rect->SetSizeDelta({0, 0});
    rect->SetPivot({0, 1});
    rect->SetAnchorMin(vertical ? Engine::Vector2{0, 1} : Engine::Vector2{0, 0});
    rect->SetAnchorMax(vertical ? Engine::Vector2{1, 1} : Engine::Vector2{0, 1});
    copy->SetAsLastSibling();
    return rect;
}

float MoveDuration(int places) {
    const int distance = places < 0 ? -places : places;
    // 2 places give 0.75, 5 give 1.25 and 10 give 1.75.
    return std::clamp(static_cast<float>(distance) * 0.25F, 0.75F, 1.75F);
}

int PassingRank(int from, int to, float progress) {
    const float t = std::clamp(progress, 0.0F, 1.0F);
    const double place = static_cast<double>(from) + static_cast<double>(to - from) * static_cast<double>(t);
    // Half to even, whatever the floating-point rounding mode.
    const double floor = std::floor(place);
    const double fraction = place - floor;
    auto rank = static_cast<long long>(floor);
    // From 2 to 7 at 0.5 the place is 4.5 and gives 4; from 3 to 8 it is 5.5 and gives 6.
    if (fraction > 0.5 || (fraction == 0.5 && rank % 2 != 0)) ++rank;
    return static_cast<int>(rank);
}

void MoveBefore(Engine::GameObject& object, const Engine::GameObject& target) {
    // Taking the object out first shifts the target down when the object sat before it.
    int index = target.SiblingIndex();
    // In A B C, moving A before C turns index 2 into 1, giving B A C.
    if (object.Parent() == target.Parent() && object.SiblingIndex() < index) --index;
    object.SetSiblingIndex(index);
}

void MoveAfter(Engine::GameObject& object, const Engine::GameObject& target) {
    int index = target.SiblingIndex();
    // In A B C, moving A after C keeps index 2, while moving C after A raises 0 to 1.
    if (!(object.Parent() == target.Parent() && object.SiblingIndex() < index)) ++index;
    object.SetSiblingIndex(index);
}

}  // namespace Varko::Framework::Detail
