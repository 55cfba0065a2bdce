/*
 * Runs the build panel: a row of cards, one per building, and a larger plan with one column per
 * building. Start creates the cards, and later item changes arrive through OnAspectUpdated and
 * OnAspectRemoved. Arriving cards are flown in by one shared flight, started from Start or from
 * the next Update, and taps go out through EvOnBuild. AnimateBuildProcess plays the build itself
 * and then releases the card. SetPanelState is the path for state changes after Awake and keeps
 * the header, the animators and the plan in step; drags move the state one step at a time.
 */
#include "locations/build/BuildPanel.h"

#include <algorithm>

#include "assets/bundles/AssetNotFoundException.h"
#include "assets/config/ConfigManager.h"
#include "assets/config/FieldItemSetAsset.h"
#include "core/features/IHints.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "locations/build/BuildCard.h"
#include "locations/build/BuildCardsInfoColumn.h"
#include "locations/build/CardFlyFx.h"
#include "locations/build/IBuildPopUps.h"
#include "locations/build/IBuildScreenContext.h"
#include "locations/field/FieldController.h"
#include "locations/field/LocationMode.h"
#include "locations/model/FieldItemAspect.h"
#include "locations/model/FieldItemManager.h"
#include "locations/model/LocationManager.h"
#include "services/vibration/VibrationManager.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/TransformSpace.h"

namespace Varko::Locations {

using Framework::Inventory::TransformSpace;

namespace {
// The flying copy shrinks to a fifth of its size on the way to the building.
constexpr float kBuiltCardScale = 0.2F;
// Time for the copy to shrink from that size to nothing once it has arrived.
constexpr float kVanishSeconds = 0.01F;

/// A copy of `original` under `parent`, keeping its world placement.
Engine::GameObject* PlaceCopy(const Engine::GameObject& original, Engine::GameObject& parent) {
    const Engine::Vector3 world = TransformSpace::WorldPosition(original);
    Engine::GameObject* copy = Engine::Object::Instantiate(original, &parent);
    // The position is relative to the parent, so the world position has to be converted into the
    // new parent's space.
    copy->GetTransform().localPosition = TransformSpace::InverseTransformPoint(parent, world);
    return copy;
}
}  // namespace

// Cards, columns, the running flight and the hint subscription are not copied; a copy builds and
// subscribes its own in Awake and Start.
BuildPanel::BuildPanel(const BuildPanel& other)
    : GameBehaviour(other),
      container(other.container),
      infoPanelsContainer(other.infoPanelsContainer),
      cardTemplate(other.cardTemplate),
      cardFlyFx(other.cardFlyFx),
      fieldAnimator(other.fieldAnimator),
      infoColumnTemplate(other.infoColumnTemplate),
      dotsSplashFxForCards(other.dotsSplashFxForCards),
      scrolledObj(other.scrolledObj),
      noEnergyHintPopup(other.noEnergyHintPopup),
      state(other.state) {}

void BuildPanel::OnCloned(const Engine::CloneMap& map) {
    container = map.Map(container);
    infoPanelsContainer = map.Map(infoPanelsContainer);
    cardTemplate = map.Map(cardTemplate);
    cardFlyFx = map.Map(cardFlyFx);
    fieldAnimator = map.Map(fieldAnimator);
    infoColumnTemplate = map.Map(infoColumnTemplate);
    dotsSplashFxForCards = map.Map(dotsSplashFxForCards);
    scrolledObj = map.Map(scrolledObj);
    noEnergyHintPopup = map.Map(noEnergyHintPopup);
}

void BuildPanel::Awake() {
    context = InstalledBuildScreenContextOrNull();
    LocationManager* locations = context != nullptr ? context->LocationManagerOrNull() : nullptr;
    if (locations != nullptr) {
        locationId = locations->ActiveLocation();
        locationName = locations->GetLocationName(locationId);
        cardsNeedToRepair = locations->CardsNeedToRepair(locationId);
        // Only the field is set here; OnEnable passes it on to the animators through
        // SetPanelState. A location that is both completed and fully built starts with the panel
        // hidden.
        if (locations->WasCompleted(locationId) && locations->IsBuiltLocation(locationId)) state = BuildPanelState::Hided;
    }
    hintChanged = context != nullptr ? context->HintChangedOrNull() : nullptr;
    // The handler captures a raw this, so OnDestroy has to unsubscribe before the panel goes.
    if (hintChanged != nullptr) hintId = hintChanged->Subscribe([this](const std::string& key) { OnHintChange(key); });
}

void BuildPanel::OnDestroy() {
    if (hintChanged != nullptr) hintChanged->Unsubscribe(hintId);
    hintChanged = nullptr;
}

void BuildPanel::OnEnable() {
    LocationManager* locations = context != nullptr ? context->LocationManagerOrNull() : nullptr;
    // The gift bar shows while the location is not completed, and also when there is no location
    // manager to ask.
    if (auto* anim = GetComponent<Engine::Animator>()) anim->SetBool("GiftBar", locations == nullptr || !locations->WasCompleted(locationId));
    SetPanelState(state);
}

// Finds the field configuration once and keeps it. The field's own set is preferred; the
// configuration manager is asked only when that is absent. A failed lookup leaves the member
// empty, so the next call tries again.
void BuildPanel::EnsureFieldConfig() {
    if (fieldConfig) return;
    // The screen's field was built from the same location configuration.
    if (const auto* mode = GetGameObject().GetComponentInParent<LocationMode>()) {
        if (const FieldController* field = mode->Field.Get(); field != nullptr && field->PawnSet()) {
            fieldConfig = field->PawnSet();
            return;
        }
    }
    Core::ConfigManager* configs = context != nullptr ? context->ConfigManagerOrNull() : nullptr;
    if (configs == nullptr) return;
    try {
        fieldConfig = configs->GetFieldConfig(locationName);
    } catch (const Framework::Bundles::AssetNotFoundException& missing) {
        // A missing asset is logged and the panel goes on without a configuration; its buildings
        // are then skipped one by one in Start and PaintBigInfo.
        Engine::Log::Error(std::string("[BuildPanel] no field configuration: ") + missing.what());
    }
}

FieldItemAspect* BuildPanel::AspectAt(FieldItemPosition position) const {
    FieldItemManager* items = context != nullptr ? context->FieldItemManagerOrNull() : nullptr;
    FieldItemAspect* aspect = nullptr;
    if (items == nullptr || !items->TryGetItem(aspect, locationId, position)) return nullptr;
    return aspect;
}

void BuildPanel::Start() {
    FieldItemManager* items = context != nullptr ? context->FieldItemManagerOrNull() : nullptr;
    EnsureFieldConfig();
    const std::vector<FieldItemAspect*> aspects = items != nullptr ? items->GetAllItems(locationId) : std::vector<FieldItemAspect*>{};
    // Callbacks hold this reference rather than a raw pointer and check it on each call, so a tap
    // that comes after the panel is gone does nothing.
    Engine::Ref<BuildPanel> self(this);
    for (FieldItemAspect* aspect : aspects) {
        const FieldItemAsset* entry = nullptr;
        if (!fieldConfig || !fieldConfig->TryGetFieldItemConfig(aspect->Position(), entry)) {
            Engine::Log::ErrorF("[BuildPanel] [Start] No config for field item {0}", aspect->Position().value);
            continue;
        }
        // Looking up by index adds an empty entry when there is none. It stays empty if the
        // template or the container is absent, which is why GetCard can return null even for a
        // known position.
        Engine::Ref<BuildCard>& card = cards[aspect->Position()];
        if (!card && cardTemplate && container) {
            BuildCard* copy = Engine::Object::Instantiate(*cardTemplate.Get(), container.Get());
            copy->GetGameObject().SetActive(true);
            card = copy;
        }
        if (BuildCard* shown = card.Get()) {
            shown->Init(aspect, entry, [self](BuildCard& tapped) {
                if (BuildPanel* panel = self.Get()) panel->EvOnBuild.Invoke(tapped);
            }, cardsNeedToRepair);
        }
    }
    // With cards in flight the hint bubble waits; the flight's completion handler places it.
    if (!TryAnimateNewCards()) PlaceHintBubble();
}

void BuildPanel::Update() {
    if (!awaitAnimateNewCardsFl) return;
    // Cleared before the call. Several buildings updated before this frame set the same flag, so
    // one pass collects all their cards.
    awaitAnimateNewCardsFl = false;
    TryAnimateNewCards();
}

BuildCard* BuildPanel::GetCard(FieldItemPosition position) const {
    const auto found = cards.find(position);
    return found != cards.end() ? found->second.Get() : nullptr;
}

void BuildPanel::BubbleCard(FieldItemPosition position) {
    if (BuildCard* card = GetCard(position)) card->TryBubble();
}

bool BuildPanel::CardsFlyEffect(FieldItemPosition position) const {
    const BuildCard* card = GetCard(position);
    return card != nullptr && card->CardsFlyEffect();
}

bool BuildPanel::BuildingInProcess(FieldItemPosition position) const {
    const BuildCard* card = GetCard(position);
    return card != nullptr && card->BuildingInProcess();
}

void BuildPanel::OnAspectUpdated(FieldItemPosition position) {
    BuildCard* card = GetCard(position);
    if (card == nullptr) return;
    FieldItemAspect* aspect = AspectAt(position);
    // The item may have been replaced by a new object, for example after OnAspectRemoved made the
    // card forget the old one. The card is then set up again; with the same object its setup is
    // kept.
    if (aspect != nullptr && aspect != card->Aspect()) {
        const FieldItemAsset* entry = nullptr;
        if (fieldConfig && fieldConfig->TryGetFieldItemConfig(position, entry)) {
            Engine::Ref<BuildPanel> self(this);
            card->Init(aspect, entry, [self](BuildCard& tapped) {
                if (BuildPanel* panel = self.Get()) panel->EvOnBuild.Invoke(tapped);
            }, cardsNeedToRepair);
        }
    }
    // Still null when the card was forgotten and no new item or configuration entry was found.
    if (card->Aspect() == nullptr) return;
    if (card->Aspect()->NeedCollectGift()) {
        Engine::Log::Error("[BuildPanel] [OnAspectUpdated] Aspect cant have a gift!");
        card->Aspect()->CollectGift();
    }
    card->UpdateData();
    if (card->NewCardsCount() > 0) {
        // The card is marked as flying at once, so it ignores taps from now on, while the flight
        // itself starts in the next Update.
        card->SetCardsFlyEffect(true);
        awaitAnimateNewCardsFl = true;
    } else if (!card->IsAnimated()) {
        // A card in the middle of a flight or a build keeps its look, since a reset would cut into
        // the running effect.
        card->ResetView();
    }
    const auto column = cardColumns.find(position);
    // Columns are repainted only while the plan is open. In other states they may go stale,
    // because opening the plan repaints them in PaintBigInfo.
    if (column != cardColumns.end() && column->second && state == BuildPanelState::Window) {
        column->second->OnAspectUpdate(*card->Aspect(), cardsNeedToRepair);
    }
}

void BuildPanel::OnAspectRemoved(FieldItemPosition position) {
    // The card stays in place without a building, and OnAspectUpdated can give it a new one later.
    if (BuildCard* card = GetCard(position)) card->Forget();
    const auto column = cardColumns.find(position);
    if (column != cardColumns.end()) {
        // The column holds a plain pointer to the removed item, so it is destroyed rather than
        // kept; the next PaintBigInfo creates another if the building is back.
        if (BuildCardsInfoColumn* shown = column->second.Get()) Engine::Object::Destroy(&shown->GetGameObject());
        cardColumns.erase(column);
    }
}

// The object that holds the screen's LocationMode, or the root of the hierarchy when no parent has
// one.
Engine::GameObject& BuildPanel::OwnScreen() {
    if (auto* mode = GetGameObject().GetComponentInParent<LocationMode>()) return mode->GetGameObject();
    return GetGameObject().Root();
}

void BuildPanel::SetPanelState(BuildPanelState p) {
    // The header of this panel's own screen: the first state is set while the screen is being
    // built, when the navigation's top is still the screen before.
    if (context != nullptr) context->SetMenuHeaderState(OwnScreen(), p == BuildPanelState::Panel);
    if (Engine::Animator* field = fieldAnimator.Get()) {
        field->SetBool("MovedUp", p == BuildPanelState::Panel || p == BuildPanelState::Window);
    }
    // The plan is painted on each entry to the window state, also when OnEnable applies that state
    // again, so it opens with current data.
    if (p == BuildPanelState::Window) PaintBigInfo();
    state = p;
    // The animator receives the enumerator's number, so changing the order or values of
    // BuildPanelState means changing the animator's transitions too.
    if (auto* anim = GetComponent<Engine::Animator>()) anim->SetInteger("State", static_cast<int>(p));
}

// One step down per drag: Window to Panel, then Panel to Hided. Other states ignore it.
void BuildPanel::OnDragDown() {
    Engine::Log::InfoF("[BuildPanel] [OnDragDown] {0}", static_cast<int>(state));
    if (state == BuildPanelState::Window) {
        SetPanelState(BuildPanelState::Panel);
    } else if (state == BuildPanelState::Panel) {
        SetPanelState(BuildPanelState::Hided);
    }
}

void BuildPanel::OnDragUp() {
    Engine::Log::InfoF("[BuildPanel] [OnDragUp] {0}", static_cast<int>(state));
    // The else chain matters because SetPanelState changes the state being tested. With separate
    // ifs, one drag from MovedAway would run through Hided and Panel right up to Window.
    if (state == BuildPanelState::MovedAway) {
        SetPanelState(BuildPanelState::Hided);
    } else if (state == BuildPanelState::Hided) {
        SetPanelState(BuildPanelState::Panel);
    } else if (state == BuildPanelState::Panel) {
        SetPanelState(BuildPanelState::Window);
    }
}

void BuildPanel::PaintBigInfo() {
    Engine::Log::Info("[BuildPanel] [PaintBigInfo] ");
    EnsureFieldConfig();
    FieldItemManager* items = context != nullptr ? context->FieldItemManagerOrNull() : nullptr;
    float focus = 1000000.0F;
    for (FieldItemAspect* aspect : items != nullptr ? items->GetAllItems(locationId) : std::vector<FieldItemAspect*>{}) {
        const FieldItemAsset* entry = nullptr;
        if (!fieldConfig || !fieldConfig->TryGetFieldItemConfig(aspect->Position(), entry)) {
            Engine::Log::ErrorF("[BuildPanel] [RepaintInfo] No config for field item {0}", aspect->Position().value);
            continue;
        }
        Engine::Ref<BuildCardsInfoColumn>& column = cardColumns[aspect->Position()];
        // Columns are created when the plan first needs them and reused on later openings.
        if (!column && infoColumnTemplate && infoPanelsContainer) {
            BuildCardsInfoColumn* copy = Engine::Object::Instantiate(*infoColumnTemplate.Get(), infoPanelsContainer.Get());
            copy->GetGameObject().SetActive(true);
            column = copy;
        }
        if (BuildCardsInfoColumn* shown = column.Get()) {
            shown->Paint(*aspect, *entry, cardsNeedToRepair);
            // The smallest offset wins, so the plan opens at the building that is furthest behind:
            // offsets of 260 and 160 scroll to 160.
            focus = std::min(focus, shown->FocusPos());
        }
    }
    if (Engine::GameObject* scrolled = scrolledObj.Get()) {
        if (auto* rect = scrolled->GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition({0, focus});
    }
}

void BuildPanel::GetCards() {
    // The plan is closed first, so the cards popup opens over the plain panel.
    SetPanelState(BuildPanelState::Panel);
    if (IBuildPopUps* popUps = context != nullptr ? context->BuildPopUpsOrNull() : nullptr) popUps->ShowCardsWheelPopup();
}

// Collects the new cards of all buildings and sends them flying to their build cards. Returns
// false when there is nothing to fly, and the panel's state is then left alone.
bool BuildPanel::TryAnimateNewCards() {
    FieldItemManager* items = context != nullptr ? context->FieldItemManagerOrNull() : nullptr;
    std::vector<BuildCard*> flying;
    for (FieldItemAspect* aspect : items != nullptr ? items->GetAllItems(locationId) : std::vector<FieldItemAspect*>{}) {
        BuildCard* card = GetCard(aspect->Position());
        if (card == nullptr) continue;
        for (std::int32_t level = 0; level <= aspect->MaxLevel(); ++level) {
            const FieldItemLevelData& data = aspect->LevelData(level);
            // The level's own cards and those of its decorations fly to the same build card: 2 for
            // the level plus 1 and 0 for two decorations make 3.
            std::int32_t n = data.NewCards;
            for (const std::int32_t decoration : data.DecorationNewCards) n += decoration;
            if (n <= 0) continue;
            // One entry per new card, so a build card that gains 3 is added to the flight three
            // times.
            for (std::int32_t i = 0; i < n; ++i) flying.push_back(card);
            card->SetCardsFlyEffect(true);
            aspect->ResetNewCards();
        }
    }
    Engine::Log::InfoF("[BuildPanel] [TryAnimateNewCards] count={0}", flying.size());
    if (flying.empty()) return false;
    // At most one flight exists at a time. Cards that arrive while it runs join it, and a new one
    // is made only after the completion handler has cleared the reference.
    if (!cardFlyFxOrNull && cardFlyFx) {
        CardFlyFx* flight = Engine::Object::Instantiate(*cardFlyFx.Get(), &GetGameObject());
        flight->GetGameObject().SetActive(true);
        cardFlyFxOrNull = flight;
        Engine::Ref<BuildPanel> self(this);
        flight->evOnCompleted.AddListener([self] {
            BuildPanel* panel = self.Get();
            if (panel == nullptr) return;
            for (auto& [position, card] : panel->cards) {
                // Ending the fly effect lets the card accept taps again, unless a build is still
                // in process.
                if (BuildCard* shown = card.Get(); shown != nullptr && shown->CardsFlyEffect()) shown->SetCardsFlyEffect(false);
            }
            Engine::Log::Info("[BuildPanel] [TryAnimateNewCards] completed");
            // Cleared so that the next batch of cards gets a new flight instead of being added to
            // the finished one.
            panel->cardFlyFxOrNull = nullptr;
            panel->PlaceHintBubble();
        });
    }
    if (CardFlyFx* flight = cardFlyFxOrNull.Get()) {
        for (BuildCard* card : flying) flight->Add(*card);
    }
    // The targets of the flight are on the panel, so it is brought to this state from Hided and
    // from Window alike.
    SetPanelState(BuildPanelState::Panel);
    return true;
}

// Flies a copy of the card to pointPosition, given in the panel's local space, and calls
// onAnimated on arrival. The callback does not run when the position has no card or when the panel
// is gone before the copy arrives.
void BuildPanel::AnimateBuildProcess(FieldItemPosition position, Engine::Vector3 pointPosition, std::function<void()> onAnimated) {
    Engine::Log::InfoF("[BuildPanel] [AnimateBuildProcess] {0}", position.value);
    BuildCard* card = GetCard(position);
    Engine::GameObject* visual = card != nullptr ? card->CardContainer() : nullptr;
    if (card == nullptr) return;
    // A card without a container is copied whole.
    if (visual == nullptr) visual = &card->GetGameObject();
    // Copied before the build effect starts, so the copy shows the card as it was when tapped. It
    // is a child of the panel and moves independently of the card's row.
    Engine::GameObject* copy = PlaceCopy(*visual, GetGameObject());
    card->PlayEffectOnBuild();
    const Engine::Ref<Engine::GameObject> flyer(copy);
    const Engine::Ref<BuildPanel> self(this);
    const Engine::Ref<BuildCard> built(card);
    // The tween reads and writes through the reference, so it does no harm if the copy is
    // destroyed while still moving.
    auto move = Engine::Tween::Move([flyer] { return flyer ? flyer->GetTransform().localPosition : Engine::Vector3{}; },
                                    [flyer](Engine::Vector3 value) {
                                        if (Engine::GameObject* moving = flyer.Get()) moving->GetTransform().localPosition = value;
                                    },
                                    pointPosition, BUILD_FLIGHT_SECONDS);
    move->SetEase(Engine::Ease::OutSine);
    auto sequence = Engine::TweenManager::Default().CreateSequence();
    sequence->Append(move);
    const auto scale = [flyer](float end, float seconds) {
        return Engine::Tween::Scale([flyer] { return flyer ? flyer->GetTransform().localScale : Engine::Vector3{}; },
                                    [flyer](Engine::Vector3 value) {
                                        if (Engine::GameObject* moving = flyer.Get()) moving->GetTransform().localScale = value;
                                    },
                                    Engine::Vector3{end, end, end}, seconds);
    };
    auto shrink = scale(kBuiltCardScale, BUILD_FLIGHT_SECONDS);
    shrink->SetEase(Engine::Ease::InCirc);
    // Joined to the move and given the same duration, so the copy reaches its final size just as
    // it arrives.
    sequence->Join(shrink);
    sequence->AppendCallback([self, built, pointPosition, done = std::move(onAnimated)] {
        BuildPanel* panel = self.Get();
        if (panel == nullptr) return;
        if (auto* vibration = Framework::Widgets::VibrationOrNull()) vibration->StartVibrationPattern("Selection");
        if (done) done();
        // The panel is looked up again because the callback just run may have closed the screen.
        if (BuildPanel* still = self.Get(); still != nullptr && still->dotsSplashFxForCards) {
            Engine::GameObject* splash = Engine::Object::Instantiate(*still->dotsSplashFxForCards.Get(), &still->GetGameObject());
            splash->GetTransform().localPosition = pointPosition;
            splash->SetActive(true);
        }
        // The card is released last, so it ignores taps until the callback has finished. It has
        // its own reference because it can go before the panel does.
        if (BuildCard* card = built.Get()) card->SetBuildingInProcess(false);
    });
    // Follows the arrival callback, so the copy disappears under the splash and is destroyed when
    // the sequence completes.
    sequence->Append(scale(0, kVanishSeconds));
    sequence->OnComplete([flyer] {
        if (Engine::GameObject* moving = flyer.Get()) Engine::Object::Destroy(moving);
    });
}

// Puts the hint on the first card found that can build, either because cards are not needed or
// because it holds some. If none can, the bubble stays where it was.
void BuildPanel::PlaceHintBubble() {
    Engine::GameObject* bubble = noEnergyHintPopup.Get();
    Features::IHints* hints = context != nullptr ? context->HintsOrNull() : nullptr;
    if (bubble == nullptr || hints == nullptr || !hints->CheckHintActive(NO_ENERGY_HINT)) return;
    for (auto& [position, card] : cards) {
        BuildCard* shown = card.Get();
        if (shown == nullptr || !shown->CanBuild()) continue;
        bubble->SetActive(true);
        // As a child of the card at its origin, the bubble moves along with it.
        bubble->SetParent(&shown->GetGameObject());
        bubble->GetTransform().localPosition = {0, 0, 0};
        hintShown = true;
        return;
    }
}

void BuildPanel::OnHintChange(const std::string& key) {
    // Changes to other hints are ignored, and so is this one until the bubble has been placed.
    if (key != NO_ENERGY_HINT || !hintShown) return;
    Features::IHints* hints = context != nullptr ? context->HintsOrNull() : nullptr;
    if (hints != nullptr && hints->CheckHintActive(NO_ENERGY_HINT)) return;
    Engine::GameObject* bubble = noEnergyHintPopup.Get();
    if (bubble == nullptr) return;
    hintShown = false;
    Engine::GameObject* parent = GetGameObject().Parent();
    // Read before the parent changes. The bubble leaves the card but keeps its place on screen
    // while it is being hidden; without a parent, the world position is already the local one.
    const Engine::Vector3 world = TransformSpace::WorldPosition(*bubble);
    bubble->SetParent(parent);
    bubble->GetTransform().localPosition = parent != nullptr ? TransformSpace::InverseTransformPoint(*parent, world) : world;
    if (context != nullptr) context->HideHintObject(*bubble);
}

}  // namespace Varko::Locations
