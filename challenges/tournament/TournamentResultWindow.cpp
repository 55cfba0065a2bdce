/*
 * Presents a finished tournament's cup and passes the player's claim on to the controller. Show
 * fills the texts, league cups and prizes before the base window opens, so the contents are ready
 * when it appears. Enabling and disabling pair up the button listener and the block on the HUD
 * bars. Claiming starts the closing of the window, and an animation event calls back by name to
 * send each prize to the HUD.
 */
#include "challenges/tournament/TournamentResultWindow.h"

#include <memory>
#include <vector>

#include "assets/text/TextFormatEntity.h"
#include "assets/text/TextFormatItem.h"
#include "challenges/IChallengesViewContext.h"
#include "challenges/tournament/TournamentController.h"
#include "challenges/tournament/TournamentLeaguesDesc.h"
#include "engine/Input.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "widgets/WidgetContext.h"
#include "widgets/delivery/ItemOrBonusDeliveryPopup.h"
#include "widgets/effects/EffectSystem.h"
#include "widgets/items/ItemOrBonusView.h"
#include "widgets/packs/ItemOrBonusPackView.h"

namespace Varko::Tournament {

namespace {
// The static initialiser runs once however many windows are made. The string is the name the event
// is looked up by, so it has to stay in step with the animation that uses it.
void RegisterAnimationEvents() {
    static const bool registered = [] {
        Engine::AnimationEvents::Register<TournamentResultWindow>("CollectReward", &TournamentResultWindow::CollectReward);
        return true;
    }();
    (void)registered;
}
}  // namespace

TournamentResultWindow::TournamentResultWindow() { RegisterAnimationEvents(); }

TournamentResultWindow::TournamentResultWindow(const TournamentResultWindow& other)
    : WindowBaseView(other),
      placeTextFormat(other.placeTextFormat),
      descTextFormat(other.descTextFormat),
      descNormal(other.descNormal),
      descPromotedToNextLeague(other.descPromotedToNextLeague),
      descReducedToPrevLeague(other.descReducedToPrevLeague),
      prizeView(other.prizeView),
      buttonClaim(other.buttonClaim),
      leagueIcon(other.leagueIcon),
      leagueIconPrevious(other.leagueIconPrevious),
      leagueIconNext(other.leagueIconNext) {
    // Copying does not run the default constructor, so the registration is asked for here too. The
    // members missing from the list above start afresh: a copy has no listener id, no block on the
    // bars and no league table until its own Show.
    RegisterAnimationEvents();
}

TournamentResultWindow::~TournamentResultWindow() = default;

void TournamentResultWindow::OnCloned(const Engine::CloneMap& map) {
    WindowBaseView::OnCloned(map);
    placeTextFormat = map.Map(placeTextFormat);
    descTextFormat = map.Map(descTextFormat);
    prizeView = map.Map(prizeView);
    buttonClaim = map.Map(buttonClaim);
    leagueIcon = map.Map(leagueIcon);
    leagueIconPrevious = map.Map(leagueIconPrevious);
    leagueIconNext = map.Map(leagueIconNext);
}

// Draws the given league in the middle with its neighbours at the sides. With league 4 of 5 the
// sides are 3 and 5; league 1 has no previous cup, and the top league has no next one.
void TournamentResultWindow::ShowLeagues(std::int32_t league, std::int32_t maxLeague) {
    const TournamentLeaguesDesc* desc = leaguesDesc.get();
    if (const TournamentLeagueDesc* current = desc != nullptr ? desc->FindLeagueDescByIndex(league) : nullptr) {
        if (Framework::TextFormatEntity* text = descTextFormat.Get()) {
            // This fills the "league" item of the same label whose "text" item Show has already
            // set. For a league that is not in the table, both the name and the middle cup are
            // left as they were.
            text->SetFormatItem(Framework::TextFormatItem::FromTextId("league", current->leagueNameTextId));
        }
        if (Engine::Image* icon = leagueIcon.Get()) icon->SetSprite(current->cupIcon);
    }
    // A neighbour's cup shows only where that league exists and is described.
    const auto neighbour = [desc](const Engine::Ref<Engine::Image>& image, std::int32_t index, bool exists) {
        Engine::Image* icon = image.Get();
        if (icon == nullptr) return;
        const TournamentLeagueDesc* found = exists && desc != nullptr ? desc->FindLeagueDescByIndex(index) : nullptr;
        if (found != nullptr) icon->SetSprite(found->cupIcon);
        // The image is switched off when no league is found, so a sprite left from before is not
        // seen.
        icon->GetGameObject().SetActive(found != nullptr);
    };
    neighbour(leagueIconNext, league + 1, league < maxLeague);
    neighbour(leagueIconPrevious, league - 1, league >= 2);
}

void TournamentResultWindow::Show() {
    // Looked up once and then kept; if the table was not available, the next Show tries again.
    if (!leaguesDesc) {
        auto* context = Challenges::InstalledChallengesContextOrNull();
        leaguesDesc = context != nullptr ? context->TournamentLeaguesOrNull() : nullptr;
    }
    if (TournamentController* tournament = Challenges::InstalledTournamentOrNull()) {
        if (Framework::TextFormatEntity* place = placeTextFormat.Get()) {
            // The cup's place is written as it comes, without the 1 that is added to the
            // controller's current rank elsewhere.
            place->SetFormatItem(Framework::TextFormatItem::FromRawText("place", std::to_string(tournament->CupPlace())));
        }
        const std::int32_t change = tournament->CupLeaguePromoted();
        // Only the sign picks the text, while ShowLeagues below uses the full value: a cup from
        // league 3 with change -1 gives the reduced text and shows league 2 in the middle.
        descriptionTextId = change > 0 ? descPromotedToNextLeague : change < 0 ? descReducedToPrevLeague : descNormal;
        if (Framework::TextFormatEntity* desc = descTextFormat.Get()) {
            desc->SetFormatItem(Framework::TextFormatItem::FromTextId("text", descriptionTextId));
        }
        ShowLeagues(tournament->CupLeague() + change, tournament->MaxLeagueIndex());
        if (auto* prizes = prizeView.Get()) {
            auto pack = std::make_shared<std::vector<Framework::Inventory::ItemOrBonusPtr>>();
            // Having no rewards is treated as an empty list, so the view gets an empty pack
            // instead of keeping its old one. value_or returns the list by value, which keeps it
            // alive for the whole loop.
            for (const auto& reward : tournament->Rewards().value_or(std::vector<BrisenKovald::Server::ItemOrBonus>{})) {
                pack->push_back(std::make_shared<const BrisenKovald::Server::ItemOrBonus>(reward));
            }
            prizes->SetPack(std::move(pack));
        }
    }
    WindowBaseView::Show();
}

void TournamentResultWindow::OnEnable() {
    WindowBaseView::OnEnable();
    if (Engine::Button* claim = buttonClaim.Get()) claimClick = claim->OnClick().AddListener([this] { Claim(); });
    if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) {
        effects->BlockBars();
        // Remembers that this window placed the block, so OnDisable lifts it only if it was
        // placed, and only once.
        barsBlocked = true;
    }
}

void TournamentResultWindow::OnDisable() {
    // The listener captures this, so it must not outlive the enabled state; removing it also keeps
    // a second enable from adding a second claim per click.
    if (Engine::Button* claim = buttonClaim.Get()) claim->OnClick().RemoveListener(claimClick);
    claimClick = 0;
    if (barsBlocked) {
        barsBlocked = false;
        if (Effects::EffectSystem* effects = Framework::Widgets::EffectSystemOrNull()) effects->UnblockBars();
    }
    WindowBaseView::OnDisable();
}

void TournamentResultWindow::Update() {
    // Escape takes the same path as the button, so leaving the window this way also claims the
    // rewards.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) Claim();
}

void TournamentResultWindow::CollectReward(int viewIndex) {
    const Framework::Inventory::ItemOrBonusPackView* prizes = prizeView.Get();
    if (prizes == nullptr) return;
    const auto views = prizes->ItemOrBonusViews();
    // The index comes from the animation, which may have more events than there are prizes: with
    // two views, 0 and 1 pass and 2 is ignored. The negative check comes first because the cast to
    // an unsigned size would lose the sign.
    if (viewIndex < 0 || static_cast<std::size_t>(viewIndex) >= views.size()) return;
    auto* context = Challenges::InstalledChallengesContextOrNull();
    Core::PopUpFactory* factory = context != nullptr ? context->ChallengesPopUpFactoryOrNull() : nullptr;
    (void)Framework::Inventory::ItemOrBonusDeliveryPopup::DeliverViewToHud(deliveryPopup, factory,
                                                                           views[static_cast<std::size_t>(viewIndex)]);
}

void TournamentResultWindow::Claim() {
    // With no controller or no rewards pending, nothing is sent and the window just closes.
    if (TournamentController* tournament = Challenges::InstalledTournamentOrNull(); tournament != nullptr && tournament->HasRewards()) {
        tournament->ClaimRewards();
    }
    // The button and Escape can both arrive while the window is already closing, and this check
    // keeps the hide from starting twice.
    if (!Hiding()) HideAndDestroy();
}

}  // namespace Varko::Tournament
