/*
 * Looks up the installed raid controller once in Awake, paints from it and repaints on its
 * EvUpdated until OnDestroy ends the subscription. Without a controller nothing is subscribed and
 * the user widget's object is switched off.
 */
#include "locations/raid/RaidUserWidget.h"

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "engine/scene/GameObject.h"
#include "locations/attack/IMinigameResultContext.h"
#include "locations/raid/ActionRaid.h"
#include "widgets/users/UserWidget.h"

namespace Varko::Locations {

namespace {
constexpr std::int32_t kBankDigits = 9;

ActionRaid* InstalledRaidOrNull() {
    IMinigameResultContext* context = InstalledMinigameResultContextOrNull();
    return context != nullptr ? context->RaidControllerOrNull() : nullptr;
}
}  // namespace

// The controller and the subscription id are not copied: a clone finds and subscribes for itself
// in Awake, and so cannot end the source's subscription.
RaidUserWidget::RaidUserWidget(const RaidUserWidget& other)
    : GameBehaviour(other), userWidget(other.userWidget), labelBank(other.labelBank) {}

void RaidUserWidget::Awake() {
    GameBehaviour::Awake();
    raid = InstalledRaidOrNull();
    Paint();
    if (raid != nullptr) updatedId = raid->EvUpdated.Subscribe([this] { Paint(); });
}

void RaidUserWidget::OnDestroy() {
    // The raid controller outlives the scenes of its own context only.
    if (raid != nullptr && InstalledRaidOrNull() == raid) raid->EvUpdated.Unsubscribe(updatedId);
    raid = nullptr;
    GameBehaviour::OnDestroy();
}

void RaidUserWidget::Paint() {
    Framework::Users::UserWidget* user = userWidget.Get();
    if (user == nullptr) return;
    const bool hasTarget = raid != nullptr && raid->HasTarget();
    // Switches the widget's whole object. Without a target the method ends right after, so the
    // bank label keeps its last text.
    user->GetGameObject().SetActive(hasTarget);
    if (!hasTarget) return;
    user->ShowUser(raid->TargetId());
    if (auto* text = labelBank.Get()) text->SetFormatItem(Framework::TextFormatItem::FromNumber("text", raid->Bank(), kBankDigits));
}

void RaidUserWidget::OnCloned(const Engine::CloneMap& map) {
    GameBehaviour::OnCloned(map);
    userWidget = map.Map(userWidget);
    labelBank = map.Map(labelBank);
}

}  // namespace Varko::Locations
