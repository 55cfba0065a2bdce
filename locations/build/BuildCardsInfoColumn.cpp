/*
 * Rebuilds one building's column of the build plan from copies of template objects. Paint stores
 * the building and its configuration entry, then walks the levels from 1 to the maximum and adds
 * cards and separators under the content object. The status checks read the stored building, so
 * they answer false until the first Paint. OnAspectUpdate is the way back in: it repaints with the
 * stored entry. The scroll offset and the shown level are results of a paint and are meant to be
 * read after it.
 */
#include "locations/build/BuildCardsInfoColumn.h"

#include "assets/config/FieldItemAsset.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "locations/build/BuildInfoCard.h"
#include "locations/model/FieldItemAspect.h"
#include "widgets/delivery/TransformSpace.h"

namespace Varko::Locations {

using Framework::Inventory::TransformSpace;

// The stored building, its entry and the painted results are left out, so a copy starts unpainted
// and needs its own Paint before OnAspectUpdate accepts anything.
BuildCardsInfoColumn::BuildCardsInfoColumn(const BuildCardsInfoColumn& other)
    : GameBehaviour(other),
      separatorTemplate(other.separatorTemplate),
      fixTemplate(other.fixTemplate),
      builtTemplate(other.builtTemplate),
      noCardsTemplate(other.noCardsTemplate),
      canBuildTemplate(other.canBuildTemplate),
      content(other.content),
      cardHeight(other.cardHeight),
      evOnGet(other.evOnGet) {}

void BuildCardsInfoColumn::OnCloned(const Engine::CloneMap& map) {
    separatorTemplate = map.Map(separatorTemplate);
    fixTemplate = map.Map(fixTemplate);
    builtTemplate = map.Map(builtTemplate);
    noCardsTemplate = map.Map(noCardsTemplate);
    canBuildTemplate = map.Map(canBuildTemplate);
    content = map.Map(content);
}

// The current level counts as built only once it needs no repair. At level 2 with a repair
// pending, level 1 is built and level 2 is not.
bool BuildCardsInfoColumn::IsBuilded(std::int32_t level) const {
    if (aspect == nullptr) return false;
    const std::int32_t current = aspect->Level();
    return level < current || (level == current && !aspect->NeedFix());
}

bool BuildCardsInfoColumn::IsBuildedDecor(std::int32_t level, std::int32_t decorIndex) const {
    if (aspect == nullptr) return false;
    const std::int32_t current = aspect->Level();
    // Decorations are built in order, so a count is enough: with Built at 2 on the current level,
    // indexes 0 and 1 are built and index 2 is not.
    return level < current || (level == current && decorIndex < aspect->Decorations().Built);
}

bool BuildCardsInfoColumn::NeedFix(std::int32_t level) const {
    if (aspect == nullptr) return false;
    const std::int32_t current = aspect->Level();
    // The column has no card for level 0, so a building that needs repair at level 0 shows it on
    // the card of level 1.
    return aspect->NeedFix() && (level == current || (current == 0 && level == 1));
}

void BuildCardsInfoColumn::OnAspectUpdate(const FieldItemAspect& updated, bool needCards) {
    // Buildings are compared by position, not by address, so a new aspect object for the same
    // building is accepted and replaces the stored pointer in Paint.
    if (aspect == nullptr || config == nullptr || updated.Position() != aspect->Position()) {
        Engine::Log::Error("unknown aspect!!!");
        return;
    }
    Paint(updated, *config, needCards);
}

void BuildCardsInfoColumn::Paint(const FieldItemAspect& building, const FieldItemAsset& entry, bool needCards) {
    Engine::GameObject* parent = content.Get();
    // Without a content object nothing is stored either, and the status checks keep answering for
    // the building painted before.
    if (parent == nullptr) return;
    for (Engine::GameObject* child : parent->Children()) Engine::Object::Destroy(child);
    // Destroyed children leave at the end of the frame: the new cards go after them.
    parent->GetTransform().localPosition.y = 0;
    // Stored before the loop because IsBuilded, IsBuildedDecor and NeedFix read this member, not
    // the parameter.
    aspect = &building;
    config = &entry;
    cardsNeedToRepair = needCards;
    const std::int32_t level = building.Level();
    const std::int32_t maxLevel = building.MaxLevel();
    // With all decorations of the level built, the next level is the one to show: level 1 with 3
    // of 3 built gives 2, with 2 of 3 it stays 1. At the maximum level it never moves past it.
    showLevel = level + (building.Decorations().Built == building.Decorations().Length && level < maxLevel ? 1 : 0);

    int number = 0;
    const auto place = [&](const Engine::GameObject& original) {
        const Engine::Vector3 world = TransformSpace::WorldPosition(original);
        Engine::GameObject* copy = Engine::Object::Instantiate(original, parent);
        copy->GetTransform().localPosition = TransformSpace::InverseTransformPoint(*parent, world);
        copy->SetActive(true);
        return copy;
    };
    const auto card = [&](const std::shared_ptr<Framework::Bundles::Sprite>& picture, bool built, bool repair,
                          std::int32_t cards) {
        // Counted before the template check, so a card whose template is absent still takes its
        // place in the focus offset.
        ++number;
        BuildInfoCard* original = repair ? fixTemplate.Get()
                                  : built ? builtTemplate.Get()
                                  : cards != 0 || !cardsNeedToRepair ? canBuildTemplate.Get()
                                                                     : noCardsTemplate.Get();
        if (original == nullptr) return;
        Engine::GameObject* copy = place(original->GetGameObject());
        if (auto* view = copy->GetComponent<BuildInfoCard>()) {
            view->SetView(picture, cards, cardsNeedToRepair, cards >= FieldItemLevelData::MaxCards());
        }
        // Cards come in column order, so the last built one wins. With a height of 100, a third
        // card that is built gives 100 * 3 - 40 = 260; separators add nothing.
        if (built) focusPos = cardHeight * static_cast<float>(number) - FOCUS_MARGIN;
    };
    const auto separator = [&] {
        if (const Engine::GameObject* original = separatorTemplate.Get()) place(*original);
    };

    for (std::int32_t at = 1; at <= maxLevel; ++at) {
        const FieldItemLevelConfig* levelConfig = nullptr;
        if (!entry.TryGetLevelConfig(FieldItemLevel{at}, levelConfig)) {
            Engine::Log::ErrorF("no config for current location. itemNumber={0}, level={1}", building.Position().value,
                                showLevel);
            continue;
        }
        const FieldItemLevelData& data = building.LevelData(at);
        card(levelConfig->preview, IsBuilded(at), NeedFix(at), data.Cards);
        const std::int32_t decorations = data.Decorations();
        const bool last = at == maxLevel;
        separator();
        for (std::int32_t d = 0; d < decorations; ++d) {
            const auto index = static_cast<std::size_t>(d);
            // A decoration without a preview still gets its card, only with no picture. Repair is
            // passed as false because it concerns the level itself.
            card(index < levelConfig->decorPreviews.size() ? levelConfig->decorPreviews[index] : nullptr,
                 IsBuildedDecor(at, d), false, data.DecorationCards[index]);
            if (!(last && d == decorations - 1)) separator();
        }
    }
}

}  // namespace Varko::Locations
