/*
 * Looks up the tagged build panel once at start and switches it to the build plan on request.
 */
#include "locations/build/BuildWindowOpener.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "locations/build/BuildCard.h"
#include "locations/build/BuildCardsInfoColumn.h"
#include "locations/build/BuildPanel.h"
#include "locations/build/CardFlyFx.h"

namespace Varko::Locations {

void BuildWindowOpener::Start() {
    Engine::GameObject* tagged = Engine::GameObject::FindWithTag(BuildPanel::TAG);
    // The search is not repeated: if no panel is found here, `Open` just logs an error.
    panel = tagged != nullptr ? tagged->GetComponent<BuildPanel>() : nullptr;
}

void BuildWindowOpener::Open() {
    if (BuildPanel* shown = panel.Get()) {
        shown->SetPanelState(BuildPanelState::Window);
    } else {
        Engine::Log::Error("[BuildWindowOpener] [Open] no build panel");
    }
}

}  // namespace Varko::Locations
