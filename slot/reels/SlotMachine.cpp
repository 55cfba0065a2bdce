/*
 * Keeps the strip of symbols and sprites shared by a row of reels and passes spins, repaints and
 * position queries on to them. CreateDrums has to run before a spin, since it sets up the reels
 * with the strip and the cell height. SpinDrums starts the reels together and counts their
 * callbacks until SpinCompleted turns true, which callers poll. AnimateDrumsToEmpty turns a single
 * reel outside that count and fills its empty cell from a delayed routine.
 */
#include "slot/reels/SlotMachine.h"

#include <string>

#include "engine/Log.h"
#include "engine/routines/Routine.h"
#include "core/views/framework/IViewContext.h"
#include "services/audio/AudioController.h"
#include "slot/reels/Drum.h"
#include "slot/reels/SlotMachineScenario.h"
#include "widgets/delivery/TransformSpace.h"

namespace Varko::Bandit {

namespace {

/// A sound effect through the installed context; silent without one or without audio.
void PlaySfx(const char* id) {
    Framework::IViewContext* context = Framework::GameBehaviour::ContextOrNull();
    if (Audio::AudioController* audio = context != nullptr ? context->AudioOrNull() : nullptr) audio->Play(Audio::AudioType::Sfx, id);
}

}  // namespace

namespace {

// The parameters are taken by value because the routine goes on after its caller has returned;
// references would dangle across the wait.
Engine::Routine RefreshLater(Engine::Ref<Drum> drum, Engine::SpritePtr sprite, std::vector<Engine::SpritePtr> sprites,
                             float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    Drum* reel = drum.Get();
    // The reel may have been destroyed during the wait.
    if (reel == nullptr) co_return;
    reel->UpdateEmptySlotTo(sprite);
    reel->UpdateOnSpin(std::move(sprites));
}

}  // namespace

Drum* SlotMachine::DrumOrNull(int reel, const char* operation) const {
    // An index out of range and an empty reference end the same way: one error line and null. The
    // operation text only names the caller in that line.
    Drum* drum = reel >= 0 && reel < static_cast<int>(drums.size()) ? drums[static_cast<std::size_t>(reel)].Get() : nullptr;
    if (drum == nullptr) Engine::Log::Error(std::string("[SlotMachine] [") + operation + "] No reel " + std::to_string(reel));
    return drum;
}

void SlotMachine::CreateDrums(const std::vector<BanditSlot>& strip, const std::vector<Engine::SpritePtr>& sprites) {
    // Both lists must follow the same order: AnimateDrumsToEmpty finds a position in banditSlots
    // and uses it as an index into banditSprites.
    banditSlots = strip;
    banditSprites = sprites;
    for (const auto& drum : drums) {
        if (Drum* reel = drum.Get()) reel->Init(slotHeight, banditSprites);
    }
}

void SlotMachine::UpdateDrumsOnRotation(const std::vector<BanditSlot>& strip, const std::vector<Engine::SpritePtr>& sprites) {
    banditSlots = strip;
    banditSprites = sprites;
    for (const auto& drum : drums) {
        // Unlike CreateDrums, this does not call Init, so the reels are not set up anew while the
        // screen is in use.
        if (Drum* reel = drum.Get()) reel->UpdateOnSpin(banditSprites);
    }
}

void SlotMachine::SetCurrentIndices(const std::vector<int>& positions) {
    // Stops at the shorter list: surplus positions are ignored and reels without a position stay
    // where they are.
    for (std::size_t i = 0; i < drums.size() && i < positions.size(); ++i) {
        if (Drum* reel = drums[i].Get()) reel->SetToIndex(positions[i]);
    }
}

std::vector<int> SlotMachine::GetCurrentIndices() const {
    std::vector<int> indices;
    // A missing reel still adds a 0, so entry i belongs to reel i.
    for (const auto& drum : drums) indices.push_back(drum.Get() != nullptr ? drum.Get()->PrevIndex() : 0);
    return indices;
}

std::vector<Engine::Vector3> SlotMachine::GetDrumsPositions() const {
    std::vector<Engine::Vector3> positions;
    for (const auto& drum : drums) {
        positions.push_back(drum.Get() != nullptr ? Framework::Inventory::TransformSpace::WorldPosition(drum.Get()->GetGameObject())
                                                  : Engine::Vector3{});
    }
    return positions;
}

void SlotMachine::SpinDrums(const std::vector<int>& stops, const SlotMachineScenario* scenario) {
    spinCompleted = false;
    // A new spin's reels count down their own counter; a late callback of an older spin does not.
    countdown = std::make_shared<int>(static_cast<int>(drums.size()));
    const auto reelDone = [this, countdown = countdown] {
        // Inside the lambda, countdown is the counter of the spin that made it and this->countdown
        // that of the latest spin. Three reels count 3, 2, 1, 0. If a new spin starts while the
        // old one is at 1, the old counter still reaches 0, but the pointers differ and the new
        // spin stays incomplete.
        if (--*countdown == 0 && countdown == this->countdown) spinCompleted = true;
    };
    for (std::size_t i = 0; i < drums.size(); ++i) {
        Drum* reel = drums[i].Get();
        const int reelIndex = static_cast<int>(i);
        if (reel == nullptr || scenario == nullptr || i >= scenario->curves.size() || i >= stops.size()) {
            // No way to turn this reel: it counts as stopped, so the spin still completes.
            Engine::Log::Error("[SlotMachine] [SpinDrums] Reel " + std::to_string(i) +
                               " has no reel, curve or stop: it stops at once");
            reelDone();
            continue;
        }
        reel->RotateToIndex(scenario->curves[i], stops[i], reelDone, [reelIndex] { PlaySound(reelIndex); });
    }
    // With no reels the loop makes no callback, and whoever polls SpinCompleted would wait
    // forever.
    if (drums.empty()) spinCompleted = true;
}

void SlotMachine::SpinDrum(int reel, int position, const SlotMachineScenario* scenario) {
    Drum* drum = DrumOrNull(reel, "SpinDrum");
    if (drum == nullptr) return;
    if (scenario == nullptr || scenario->curves.empty()) {
        Engine::Log::Error("[SlotMachine] [SpinDrum] No scenario curve");
        return;
    }
    // The first curve is used whichever reel turns. With no completion callback, SpinCompleted
    // keeps its value during this turn.
    drum->RotateToIndex(scenario->curves.front(), position, nullptr, [reel] { PlaySound(reel); });
}

void SlotMachine::AnimateDrumsToEmpty(BanditSlot symbol, const Engine::SpritePtr& sprite, const SlotMachineScenario* scenario,
                                      int reel, float refreshAfter) {
    Drum* drum = DrumOrNull(reel, "AnimateDrumsToEmpty");
    if (drum == nullptr) return;
    int p = -1;
    for (std::size_t i = 0; i < banditSlots.size(); ++i) {
        if (banditSlots[i] == symbol) {
            // The first match wins when a symbol occurs more than once on the strip.
            p = static_cast<int>(i);
            break;
        }
    }
    // Works on a copy, so banditSprites never holds the gap. With ten sprites and the symbol first
    // at 4, cell 4 is emptied and becomes the stop; with the symbol absent, the list grows to
    // eleven and cell 10 is the empty one.
    std::vector<Engine::SpritePtr> withEmpty = banditSprites;
    if (p >= 0 && p < static_cast<int>(withEmpty.size())) {
        withEmpty[static_cast<std::size_t>(p)] = nullptr;
    } else {
        withEmpty.push_back(nullptr);
    }
    // The list with the gap has to be handed over before the turn starts, because the reel
    // repaints while it rotates.
    drum->UpdateOnSpin(std::move(withEmpty));
    // With p = -1 the target is computed again on the longer strip and lands on its last cell.
    SpinDrum(reel, p, scenario);
    // Passes the full sprite list as it is now. The refresh is started even when SpinDrum found no
    // curve, so the gap is still filled.
    StartRoutine(RefreshLater(Engine::Ref<Drum>(drum), sprite, banditSprites, refreshAfter));
}

void SlotMachine::PlaySound(int reel) {
    static constexpr const char* kSounds[] = {"BanditDrum01", "BanditDrum02", "BanditDrum03"};
    // The bounds follow the three names in kSounds.
    if (reel < 0 || reel > 2) return;
    PlaySfx(kSounds[reel]);
}

void SlotMachine::OnCloned(const Engine::CloneMap& map) {
    for (auto& drum : drums) drum = map.Map(drum);
    // A copied shared_ptr would leave the clone counting on the same number as its source, so it
    // gets its own.
    countdown = std::make_shared<int>(0);
}

}  // namespace Varko::Bandit
