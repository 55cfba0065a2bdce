/*
 * Builds the slot screen's hint pop-ups from one table of keys, paths and texts. Registration ties
 * each path to a builder that fills an empty root object, and a separate step writes the same
 * paths into the screen's template fields. Both read the path from the table, so a path edited
 * there changes on both sides together.
 */
#include "slot/screen/BanditHintTemplates.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "popups/templates/PopUpTemplates.h"
#include "popups/templates/TemplateParts.h"
#include "popups/windows/WindowBaseView.h"
#include "slot/screen/Bandit.h"

namespace Varko::Bandit {

namespace {



// Runs when a registered template's builder is called, not at registration. All the hints share
// this layout and differ only in the two texts taken from the entry.
void Build(Engine::GameObject& root, const BanditHintTemplates::Entry& entry) {
    Core::PopUpTemplates::Root(root);
    auto* window = root.AddComponent<Core::WindowBaseView>();
    window->showAudioId = "PopupShow";
    window->hideAudioId = "PopupHide";
    Core::PopUpTemplates::Label(root, "Title", std::string(entry.title));
    Core::PopUpTemplates::Label(root, "Message", std::string(entry.message));
    // The only way on: the screen waits for the pop-up to go before it goes on itself.
    Core::TemplateParts::BoundButton(root, "ButtonOk", "OK", &Core::WindowBaseView::HideAndDestroy);
}

}  // namespace

const std::vector<BanditHintTemplates::Entry>& BanditHintTemplates::Entries() {
    // Built on the first call and shared by later ones. The views point at string literals, so
    // copies of an entry stay valid for the whole run. Row order matters, because Fill pairs rows
    // with screen fields by index.
    static const std::vector<Entry> entries = {
        {"bandit", "Assets/Varko/Bandit/Templates/Hints/BanditHint.prefab", "Welcome!",
         "This is your slot machine: tap Spin to play. Every spin costs energy; three of a kind win."},
        {"attack", "Assets/Varko/Bandit/Templates/Hints/AttackHint.prefab", "Attack!",
         "Three Attack symbols: attack another player's town and win coins."},
        {"raid", "Assets/Varko/Bandit/Templates/Hints/RaidHint.prefab", "Raid!",
         "Three Raid symbols: raid another player's town for its hidden coins."},
        {"collect", "Assets/Varko/Bandit/Templates/Hints/CollectHint.prefab", "Collect!",
         "Three Collect symbols: collect the prizes of the minigame."},
        {"energy", "Assets/Varko/Bandit/Templates/Hints/EnergyHint.prefab", "Energy!",
         "Three Energy symbols: more energy for your spins."},
        {"shield", "Assets/Varko/Bandit/Templates/Hints/ShieldHint.prefab", "Shield!",
         "Three Shield symbols: a shield stops one attack on your town."},
        {"localEvent", "Assets/Varko/Bandit/Templates/Hints/LocalEventHint.prefab", "Event!",
         "Spin the event's symbols to fill its bar and win its prizes."},
        {"autoSpin", "Assets/Varko/Bandit/Templates/Hints/AutoSpinHint.prefab", "Auto-spin",
         "Hold the Spin button to spin again and again; tap it to stop."},
        {"noEnergy", "Assets/Varko/Bandit/Templates/Hints/NoEnergyHint.prefab", "Out of energy",
         "Your energy comes back with time. Come back soon for more spins."},
        {"jackpot", "Assets/Varko/Bandit/Templates/Hints/JackpotHint.prefab", "Jackpot!",
         "Three Jackpot symbols win the jackpot."},
    };
    return entries;
}

void BanditHintTemplates::RegisterAll() {
    for (const Entry& entry : Entries()) {
        // The entry is captured by value, so the stored builder doesn't depend on the loop's
        // reference.
        Engine::Templates::Register(std::string(entry.path), [entry](Engine::GameObject& root) { Build(root, entry); });
    }
}

void BanditHintTemplates::Fill(Bandit& screen) {
    // Must follow the row order of Entries(), not the declaration order in Bandit: index 6 is the
    // "localEvent" row, so the local event field comes before auto-spin here.
    std::string* const fields[] = {&screen.banditHintPopupTemplate, &screen.attackHintPopupTemplate, &screen.raidHintPopupTemplate,
                                   &screen.collectHintPopupTemplate, &screen.energyHintPopupTemplate, &screen.shieldHintPopupTemplate,
                                   &screen.localEventHintPopupTemplate, &screen.autoSpinHintPopupTemplate,
                                   &screen.noEnergyHintPopupTemplate, &screen.jackpotHintPopupTemplate};
    const std::vector<Entry>& entries = Entries();
    // The bound is the table's size, so every row needs a field at its index; a row added alone
    // would write past the array. Keys aren't compared, and whatever a field held before is
    // replaced.
    for (std::size_t i = 0; i < entries.size(); ++i) *fields[i] = std::string(entries[i].path);
}

}  // namespace Varko::Bandit
