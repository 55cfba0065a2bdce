/*
 * Keeps the purchase panel in step with the duel and the player's balance. Once started, each
 * enabling subscribes to both, sets the resting animation and fills in the content; later events
 * refresh the content only, and visibility changes through UpdateVisibility. Content offers at
 * most one way to pay, with coins taking precedence over diamonds. The buttons pass straight on to
 * the duel's controller.
 */
#include "minigames/shuffle/view/chips/ShuffleChipPurchaseWidget.h"

#include "assets/text/TextFormatItem.h"
#include "core/features/IPlayerData.h"
#include "core/types/PackedType.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "minigames/IMinigamesViewContext.h"
#include "minigames/shuffle/ShuffleController.h"
#include "minigames/shuffle/view/chips/ShuffleChipPurchaseCounter.h"
#include "widgets/counters/TweenCounter.h"

namespace Varko::Shuffle::View {

namespace {
using BrisenKovald::Enums::ItemType;

// Looked up on every use instead of being stored, so callers must cope with null whenever there is
// no context or no controller.
ShuffleController* Duel() {
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    return context != nullptr ? context->ShuffleOrNull() : nullptr;
}

Features::IPlayerData* Player() {
    auto* context = Minigames::InstalledMinigamesContextOrNull();
    return context != nullptr ? context->FeaturePlayerDataOrNull() : nullptr;
}

const std::int32_t kCoins = Core::PackedType::Pack(ItemType::coins);
const std::int32_t kDiamonds = Core::PackedType::Pack(ItemType::diamonds);
}  // namespace

// The subscriptions, the started flag and the current animation are left out, so a copy goes
// through its own Start and subscribes for itself.
ShuffleChipPurchaseWidget::ShuffleChipPurchaseWidget(const ShuffleChipPurchaseWidget& other)
    : Framework::GameBehaviour(other),
      coinsCounter(other.coinsCounter),
      animator(other.animator),
      purchaseForCoinsAvailable(other.purchaseForCoinsAvailable),
      purchaseForDiamondsAvailable(other.purchaseForDiamondsAvailable),
      updatePriceInCoins(other.updatePriceInCoins),
      updatePriceInDiamonds(other.updatePriceInDiamonds),
      chipsCounter(other.chipsCounter),
      animationIdle(other.animationIdle),
      animationAppear(other.animationAppear),
      animationDisappear(other.animationDisappear),
      animationHidden(other.animationHidden) {}

void ShuffleChipPurchaseWidget::OnCloned(const Engine::CloneMap& map) {
    coinsCounter = map.Map(coinsCounter);
    animator = map.Map(animator);
    for (auto& counter : chipsCounter) counter = map.Map(counter);
}

void ShuffleChipPurchaseWidget::OnEnable() {
    // An enabling before Start does nothing; Start sets the flag and calls this again, so the
    // first subscription happens once. Later enablings subscribe anew after OnDisable has cleared
    // the list.
    if (!started) return;
    if (Features::IPlayerData* player = Player()) {
        // The handlers capture a plain this, which relies on OnDisable clearing the subscriptions.
        subscriptions.Add(player->EvConsumableItemChanged, [this](std::int32_t packed, std::int64_t amount) {
            if (packed != kCoins && packed != kDiamonds) return;
            if (packed == kCoins) {
                if (auto* coins = coinsCounter.Get()) coins->UpdateValue(amount, -1);
            }
            UpdateContent();
        });
    }
    if (ShuffleController* duel = Duel()) subscriptions.Add(duel->EvUpdated, [this] { UpdateContent(); });
    // Forgets the last state, so that a re-enabled panel goes straight to Idle or Hidden without a
    // transition.
    currentAnimation.clear();
    UpdateVisibility();
    UpdateContent();
}

void ShuffleChipPurchaseWidget::Start() {
    started = true;
    OnEnable();
}

void ShuffleChipPurchaseWidget::Play(const std::string& animation) {
    currentAnimation = animation;
    if (auto* states = animator.Get()) states->Play(animation);
}

void ShuffleChipPurchaseWidget::UpdateVisibility() {
    if (!started) return;
    const ShuffleController* duel = Duel();
    const bool shown = duel != nullptr && duel->HasDuel() && (duel->ChipsPriceInCoins() > 0 || duel->ChipsPriceInDiamonds() > 0);
    const std::string& rest = shown ? animationIdle : animationHidden;
    if (currentAnimation == rest) return;
    // An empty name means nothing has been played since enabling. Otherwise the panel moves by
    // transition: from Idle, a duel whose two prices have dropped to zero plays Disappear.
    Play(currentAnimation.empty() ? rest : shown ? animationAppear : animationDisappear);
}

void ShuffleChipPurchaseWidget::UpdateContent() {
    if (!started) return;
    const ShuffleController* duel = Duel();
    if (duel == nullptr) return;
    for (int i = 0; i < 3; ++i) {
        if (ShuffleChipPurchaseCounter* counter = GetChipsCounter(i)) counter->Show(duel->GetAvailableChipsToBuy(i));
    }
    // Widened to 64 bits before multiplying, so a large price cannot overflow 32 bits. A price of
    // 5 means 5000 coins: a player with 5000 is offered coins, one with 4999 is offered diamonds
    // if they have a price.
    const std::int64_t coinsPrice = std::int64_t{duel->ChipsPriceInCoins()} * COINS_NOMINAL;
    const Features::IPlayerData* player = Player();
    // Without player data the balance counts as zero, which rules out the coin offer.
    const std::int64_t coins = player != nullptr ? player->GetConsumableItemCount(kCoins) : 0;
    forCoins = coinsPrice > 0 && coins >= coinsPrice;
    purchaseForCoinsAvailable.Invoke(forCoins);
    if (forCoins) {
        updatePriceInCoins.Invoke(Framework::TextFormatItem::FromNumber("text", coinsPrice, 0));
        forDiamonds = false;
    } else {
        forDiamonds = duel->ChipsPriceInDiamonds() > 0;
        if (forDiamonds) updatePriceInDiamonds.Invoke(Framework::TextFormatItem::FromNumber("text", duel->ChipsPriceInDiamonds(), 0));
    }
    // Raised on both paths, so the diamond offer is withdrawn as soon as coins suffice.
    purchaseForDiamondsAvailable.Invoke(forDiamonds);
}

void ShuffleChipPurchaseWidget::DoPurchaseForCoins() {
    if (ShuffleController* duel = Duel()) duel->BuyChipsForCoins();
}

void ShuffleChipPurchaseWidget::DoPurchaseForDiamonds() {
    if (ShuffleController* duel = Duel()) duel->BuyChipsForDiamonds();
}

ShuffleChipPurchaseCounter* ShuffleChipPurchaseWidget::GetChipsCounter(int index) const {
    // Guards the array access below. An index in range can still give null, without a log entry,
    // when that slot has no counter.
    if (index < 0 || index > 2) {
        Engine::Log::ErrorF("[ShuffleChipPurchaseWidget][GetChipsCounter] Unexpected index {0}", index);
        return nullptr;
    }
    return chipsCounter[static_cast<std::size_t>(index)].Get();
}

}  // namespace Varko::Shuffle::View
