/*
 * Answers the minigames' view getters from plain public fields that a test fills in, so the test
 * decides which controllers the views find. Fields left alone stay null or false, while the focus
 * manager, channel and price catalog are null whatever the test sets. An interstitial request
 * shows nothing and is appended to a list for the test to check.
 */
#pragma once
// The minigames' scene components over the shop fixture: a view context that answers the
// minigames' getters and records the interstitials asked for.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/views/framework/GameBehaviour.h"
#include "core/views/framework/IViewContext.h"
#include "minigames/IMinigamesViewContext.h"
#include "services/ads/InterstitialPlacement.h"
#include "tests/shop/ShopFixture.h"

namespace VarkoTest {

class MinigamesViewContext final : public Varko::Framework::IViewContext, public Varko::Minigames::IMinigamesViewContext {
public:
    Varko::Focus::FocusManager* FocusManagerOrNull() override { return nullptr; }
    Varko::Core::Counters* CountersOrNull() override { return counters; }
    Varko::Framework::IChannel* ChannelOrNull(Varko::Framework::ChannelId) override { return nullptr; }
    Varko::Framework::IPriceCatalog* PriceCatalogOrNull() override { return nullptr; }

    Varko::VarkoBox::VarkoBoxController* VarkoBoxControllerOrNull() override { return boxes; }
    Varko::Shop::ShopController* ShopControllerOrNull() override { return shop; }
    void TriggerInterstitial(Varko::Ads::InterstitialPlacement placement) override { interstitials.push_back(placement); }
    Varko::Core::PopUpFactory* PopUpFactoryOrNull() override { return factory; }
    bool TutorialActive() override { return tutorialActive; }

    // Borrowed pointers: nothing here frees them, so their targets must outlive the views' use of
    // them. The getters read these fields at the call, so a change reaches the next caller.
    Varko::Core::Counters* counters = nullptr;
    Varko::VarkoBox::VarkoBoxController* boxes = nullptr;
    Varko::Shop::ShopController* shop = nullptr;
    Varko::Core::PopUpFactory* factory = nullptr;
    bool tutorialActive = false;
    // One entry per request in call order, repeats kept.
    std::vector<Varko::Ads::InterstitialPlacement> interstitials;
};

}  // namespace VarkoTest
