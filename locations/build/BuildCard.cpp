/*
 * Shows one building of the location as a card: what can be built next, its price and the cards
 * held for it. Init stores the building and its config, and UpdateData works out the offered
 * level, the picture and the counts without drawing. ResetView then pushes that state into the
 * image, labels and animator, so a change of data needs both calls, in that order. Timed effects
 * share one deadline, `animFinTime`, which a single waiting routine watches. The flags for flying
 * cards and for building in process block clicks, and lowering either redraws the card.
 */
#include "locations/build/BuildCard.h"

#include <algorithm>
#include <string>

#include "assets/bundles/Sprite.h"
#include "assets/config/FieldItemAsset.h"
#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "locations/build/BuildInfoCard.h"
#include "locations/model/FieldItemAspect.h"
#include "widgets/delivery/TransformSpace.h"

namespace Varko::Locations {

namespace {
// Stands for "until told otherwise": the effect is ended by EndEffectNow pulling the deadline
// back, not by this time running out.
constexpr float kLongEffectSeconds = 10000.0F;
constexpr std::int32_t kDigits = 9;

// An index outside the list reads as 0, so a list shorter than the number of decorations counts as
// no cards.
std::int32_t At(const std::vector<std::int32_t>& values, std::int32_t index) {
    return index >= 0 && index < static_cast<std::int32_t>(values.size()) ? values[static_cast<std::size_t>(index)] : 0;
}
}  // namespace

// Copies the widget references and settings only. The building, its config, the build action, the
// counts, the running state and the private material are left out, so a copy needs its own Init.
BuildCard::BuildCard(const BuildCard& other)
    : GameBehaviour(other),
      image(other.image),
      price(other.price),
      priceFull(other.priceFull),
      starsText(other.starsText),
      cardContainer(other.cardContainer),
      animBuildTime(other.animBuildTime),
      unavailable(other.unavailable),
      evOnGet(other.evOnGet) {}

// After copying, the references still point at the source's widgets; mapping them moves each to
// its counterpart in the copy.
void BuildCard::OnCloned(const Engine::CloneMap& map) {
    image = map.Map(image);
    price = map.Map(price);
    priceFull = map.Map(priceFull);
    starsText = map.Map(starsText);
    cardContainer = map.Map(cardContainer);
}

void BuildCard::Awake() {
    // Each card greys itself on its own: the template's material is shared by every card.
    if (Engine::Image* picture = image.Get()) {
        const auto& shared = picture->GetMaterial();
        // A picture without a material gets a fresh one, so DrawCardState has something to switch.
        // The colour is set once here, and only "_Power" changes later.
        imageMaterial = shared ? std::make_shared<Engine::Material>(*shared) : std::make_shared<Engine::Material>();
        imageMaterial->SetColor("_Color", unavailable);
        picture->SetMaterial(imageMaterial);
    }
}

void BuildCard::OnEnable() {
    // Before Start there is nothing to do, since Start draws the card itself. Later activations
    // redraw, because ResetView skips an inactive card and changes may have been missed.
    if (started && aspect != nullptr) ResetView();
}

// A deactivated card's routines stop; the next effect starts a new one.
void BuildCard::OnDisable() { effectRunning = false; }

void BuildCard::Start() {
    started = true;
    ResetView();
}

Engine::Animator* BuildCard::Anim() const { return GetComponent<Engine::Animator>(); }

FieldItemPosition BuildCard::Position() const { return aspect != nullptr ? aspect->Position() : FieldItemPosition{}; }

// Both pointers are kept but not owned, so the building and its config must outlive their use by
// the card or be replaced by another Init.
void BuildCard::Init(FieldItemAspect* building, const FieldItemAsset* config, BuildAction buildAction, bool needCards) {
    aspect = building;
    itemConfig = config;
    onBuildAction = std::move(buildAction);
    cardsNeedToRepair = needCards;
    UpdateData();
}

void BuildCard::UpdateData() {
    if (aspect == nullptr) return;
    const std::int32_t level = aspect->ItemLevel();
    const std::int32_t built = aspect->Decorations().Built;
    const std::int32_t decorations = aspect->Decorations().Length;
    // The next level is offered only once all decorations of the current one are built. At level 2
    // of 5 with 3 of 3 built it offers 3; with 1 of 3 built it stays at 2; at the top level it
    // stays there.
    const std::int32_t offered = built == decorations && level < aspect->MaxLevel() ? level + 1 : level;
    // Cleared before the config lookup, so the early return below leaves zero counts rather than
    // those of an earlier level.
    cardsCount = 0;
    newCardsCount = 0;
    const FieldItemLevelConfig* config = nullptr;
    if (itemConfig == nullptr || !itemConfig->TryGetLevelConfig(FieldItemLevel{offered}, config)) {
        Engine::Log::ErrorF("[BuildCard][ResetView] no config for current location. itemNumber={0}, level={1}",
                            aspect->Position().value, offered);
        return;
    }
    const FieldItemLevelData& data = aspect->LevelData(offered);
    maxCards = FieldItemLevelData::MaxCards();
    // A decoration is offered while some are unbuilt and nothing is damaged. `built` doubles as
    // the index of the next one: with 1 built, entry 1, the second, is taken. Repairs and new
    // levels use the building's own preview and cards.
    if (offered == level && built < decorations && !aspect->NeedFix()) {
        const auto index = static_cast<std::size_t>(built);
        sprite = index < config->decorPreviews.size() ? config->decorPreviews[index] : nullptr;
        cardsCount = At(data.DecorationCards, built);
        newCardsCount = At(data.DecorationNewCards, built);
    } else {
        sprite = config->preview;
        cardsCount = data.Cards;
        newCardsCount = data.NewCards;
    }
}

// Takes the number on display instead of reading `cardsCount`, because during effects the card
// shows fewer cards than are held.
void BuildCard::DrawCardState(std::int32_t shown) {
    const bool damaged = aspect != nullptr && aspect->NeedFix();
    const bool completed = aspect != nullptr && aspect->Completed();
    if (imageMaterial) {
        // Full power needs all four at once: not damaged, not completed, cards required and none
        // shown.
        imageMaterial->SetFloat("_Power", !damaged && !completed && cardsNeedToRepair && shown == 0 ? 1.0F : 0.0F);
    }
    if (Engine::Animator* anim = Anim()) {
        anim->SetBool("NoCards", shown == 0);
        anim->SetBool("CanBuild", shown != 0 || !cardsNeedToRepair);
    }
}

void BuildCard::ResetView() {
    if (!GetGameObject().ActiveInHierarchy() || aspect == nullptr) return;
    if (Engine::Image* picture = image.Get()) {
        ShowCardPicture(*picture, sprite);
        if (auto* rect = picture->GetRectTransform()) {
            // A missing sprite collapses the picture to zero size, so no empty rectangle remains.
            rect->SetSizeDelta(sprite ? Engine::Vector2{static_cast<float>(sprite->width), static_cast<float>(sprite->height)}
                                      : Engine::Vector2{0, 0});
        }
    }
    // Cards still flying are not counted yet: with 5 held, 2 of them new, the card shows 3 until
    // the flight ends and then 5.
    const std::int32_t shown = cardsCount - (cardsFlyEffect ? newCardsCount : 0);
    if (Engine::Animator* anim = Anim()) {
        anim->SetBool("NeedFix", aspect->NeedFix());
        anim->SetBool("Completed", aspect->Completed());
        anim->SetBool("CardsNeedToRepair", cardsNeedToRepair);
    }
    DrawCardState(shown);
    const std::int64_t effective = aspect->EffectiveNextCost().Num();
    const std::int64_t full = aspect->NextCost().Num();
    if (auto* label = price.Get()) label->SetFormatItem(Framework::TextFormatItem::FromNumber("text", effective, kDigits));
    if (auto* label = priceFull.Get()) label->SetFormatItem(Framework::TextFormatItem::FromNumber("text", full, kDigits));
    // The sale look depends only on the two costs differing, so it goes off again when they match.
    if (Engine::Animator* anim = Anim()) anim->SetBool("SaleText", effective != full);
    if (auto* label = starsText.Get()) label->SetText(std::to_string(shown));
}

void BuildCard::OnClick() {
    if (cardsFlyEffect || buildingInProcess || aspect == nullptr) return;
    // The build action runs if no cards are required, some are held, or a repair is due. A
    // healthy, unfinished building that needs cards and has none raises `evOnGet` instead; a
    // completed one does nothing.
    if (!cardsNeedToRepair || cardsCount != 0 || aspect->NeedFix()) {
        if (onBuildAction) onBuildAction(*this);
    } else if (!aspect->Completed()) {
        evOnGet.Invoke();
    }
}

void BuildCard::TryBubble() {
    if (IsAnimated()) return;
    if (Engine::Animator* anim = Anim()) anim->SetTrigger("Bubble");
}

void BuildCard::SetCardsFlyEffect(bool value) {
    const bool redraw = cardsFlyEffect && !value;
    // Assigned before the redraw because ResetView reads the flag; otherwise the new cards would
    // still be subtracted. Only a change from true to false redraws, so repeated calls cost
    // nothing.
    cardsFlyEffect = value;
    if (redraw) ResetView();
}

void BuildCard::SetBuildingInProcess(bool value) {
    const bool redraw = buildingInProcess && !value;
    buildingInProcess = value;
    if (redraw) ResetView();
}

Engine::Vector3 BuildCard::StarPosition() const {
    const Engine::GameObject& at = starsText ? starsText->GetGameObject() : GetGameObject();
    return Framework::Inventory::TransformSpace::WorldPosition(at);
}

void BuildCard::BanditEffectOnCardAdd() {
    std::int32_t counted = 0;
    if (auto* label = starsText.Get()) {
        try {
            // The label itself is the counter: "3" with 5 cards held becomes 4, and further calls
            // stop at 5. Empty or non-numeric text makes stoi throw and counts as 0.
            counted = std::stoi(label->Text());
        } catch (const std::exception&) {
            counted = 0;
        }
    }
    const std::int32_t shown = std::min(cardsCount, counted + 1);
    if (auto* label = starsText.Get()) label->SetText(std::to_string(shown));
    DrawCardState(shown);
    animFinTime = Engine::Time::TimeSinceStart() + kLongEffectSeconds;
    RunEffect();
}

void BuildCard::BanditEffectOnCardAddEnd() { EndEffectNow(); }

// Nothing is stopped directly: the waiting routine sees the deadline reached at its next check and
// clears "Effect" itself.
void BuildCard::EndEffectNow() { animFinTime = Engine::Time::TimeSinceStart(); }

void BuildCard::PlayEffectOnBuild() {
    if (Engine::Animator* anim = Anim()) anim->SetTrigger("BuildEffect");
    if (!GetGameObject().ActiveInHierarchy()) return;
    // The card is passed as a parameter, not captured: parameters live in the coroutine's frame,
    // while captures would die with this temporary lambda. The Ref is checked after the wait, as
    // the card may be gone by then.
    StartRoutine([](Engine::Ref<BuildCard> self) -> Engine::Routine {
        co_await Engine::NextFrame();
        if (BuildCard* card = self.Get()) card->ResetView();
    }(Engine::Ref<BuildCard>(this)));
}

void BuildCard::PlayEffectOnBuild2() {
    DrawCardState(cardsCount);
    // Written before the check below, so an effect already running takes the new deadline too,
    // even one started with the very long time.
    animFinTime = Engine::Time::TimeSinceStart() + animBuildTime;
    Engine::Animator* anim = Anim();
    if (anim != nullptr && anim->GetBool("EffectBuild")) return;
    RunEffect();
}

void BuildCard::RunEffect() {
    // One routine at a time. A call during a running effect starts nothing, but the routine
    // rereads `animFinTime` at each check and so follows the newest deadline.
    if (effectRunning || !GetGameObject().ActiveInHierarchy()) return;
    effectRunning = true;
    if (Engine::Animator* anim = Anim()) anim->SetBool("Effect", true);
    StartRoutine([](Engine::Ref<BuildCard> self) -> Engine::Routine {
        // Named first: GCC 12 destroys a temporary inside co_await twice.
        const auto ended = [self] {
            const BuildCard* card = self.Get();
            // A destroyed card also ends the wait, so the routine does not linger; the null check
            // after it then leaves without touching the card.
            return card == nullptr || Engine::Time::TimeSinceStart() >= card->animFinTime;
        };
        auto wait = Engine::WaitUntil(ended);
        co_await wait;
        BuildCard* card = self.Get();
        if (card == nullptr) co_return;
        // Cleared at the end so that the next RunEffect can start a routine again.
        card->effectRunning = false;
        if (Engine::Animator* anim = card->Anim()) anim->SetBool("Effect", false);
    }(Engine::Ref<BuildCard>(this)));
}

}  // namespace Varko::Locations
