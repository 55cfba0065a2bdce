/*
 * Multiplies one tint into the base colours recorded for a subtree's sprites and labels. Check
 * collects members and recolours them, and LateUpdate then compares color with prevColor, so a
 * direct write to the field is picked up too. Each product starts from the stored base, so
 * repeated updates do not compound.
 */
#include "assets/effects/ColorGroup.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RichTextLabel.h"

namespace Varko::Util {
namespace {

Engine::Color Multiply(Engine::Color a, Engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void ColorGroup::OnEnable() { Check(); }

void ColorGroup::LateUpdate() {
    Check();
    if (!(color == prevColor)) UpdateColor();
}

void ColorGroup::Check() {
    if (scanned && GetGameObject().ChildCount() == processedChildCount) return;
    scanned = true;
    AddObject(&GetGameObject());
    UpdateColor();
}

void ColorGroup::SetColor(Engine::Color value) {
    if (value == color) return;
    color = value;
    UpdateColor();
}

bool ColorGroup::AddObject(Engine::GameObject* object) {
    if (!object) return false;
    AddSprites(object);
    AddTexts(object);
    // The count is that of the group's own object, whichever object was passed in.
    processedChildCount = GetGameObject().ChildCount();
    return true;
}

bool ColorGroup::AddSprites(Engine::GameObject* object) {
    if (!object) return false;
    for (auto* sprite : object->GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        // The id set admits a member once; a rescan would otherwise record its tinted colour as a
        // new base. With base 0.8 and tint 0.5 it shows 0.4, and a second entry would turn that
        // into 0.2.
        if (members.insert(sprite->InstanceId()).second) sprites.push_back({sprite, sprite->GetColor()});
    }
    return true;
}

bool ColorGroup::AddTexts(Engine::GameObject* object) {
    if (!object) return false;
    for (auto* label : object->GetComponentsInChildren<Engine::WorldRichTextLabel>(true)) {
        if (members.insert(label->InstanceId()).second) texts.push_back({label, label->GetColor()});
    }
    return true;
}

void ColorGroup::UpdateColor() {
    for (const auto& member : sprites) {
        if (auto* sprite = member.ref.Get()) sprite->SetColor(Multiply(member.base, color));
    }
    for (const auto& member : texts) {
        if (auto* label = member.ref.Get()) label->SetColor(Multiply(member.base, color));
    }
    prevColor = color;
}

}  // namespace Varko::Util
