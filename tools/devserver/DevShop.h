#pragma once
// The dev server's shop: the catalogue, the shop item and one shop timer, and scripted answers
// to the client's purchases.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "tools/devserver/DevFeature.h"
#include "tools/devserver/DevRecords.h"

#include "tools/devserver/DevMessagesFwd.h"

namespace com::brisenkovald::game::protocol::MsgShop {
class Shop;
}

namespace Varko::DevServer {

class DevVip;
class DevWallet;

/// Purchases as a server answers them: an in-game purchase takes its price and grants its lot's
/// goods (the items' updates before the status), or is refused ("InGameReject") when the player
/// cannot pay; an in-app purchase is answered "pending" and grants its goods with its success once
/// the web service has accepted a store receipt. A VIP bonus among the goods prolongs the VIP; the
/// piggy bank's lot makes the bank collectable, and its Collect pays the bank out and empties it.
/// Main thread only.
class DevShop final : public DevFeature {
public:
    static constexpr std::int32_t ShopItemId = 20;
    static constexpr std::int32_t TimerItemId = 21;
    /// The name of the shop timer item, the cooldown of the collect-restart lot.
    static constexpr const char* TimerName = "restart_cooldown";  // the restart lot's "CoolDownTimer"
    /// A buyable contract with rewards waiting, sold by the lots of group `ContractGroup`.
    static constexpr std::int32_t ContractItemId = 22;
    static constexpr const char* ContractName = "energy_contract";
    static constexpr const char* ContractGroup = "contract";
    /// Three promos (their style bundles ship with the dev server) and the piggy bank. The
    /// change-price promo sells the energy lots of `EnergySaleGroup` in place of "energy".
    static constexpr std::int32_t LocationBoostPromoId = 23;
    static constexpr std::int32_t ExtraCoinsPromoId = 24;
    static constexpr std::int32_t PiggyBankId = 25;
    static constexpr std::int32_t EnergySalePromoId = 26;
    static constexpr const char* EnergySaleGroup = "energy_sale";
    /// Two contextual offers (login and coins), each with its style bundle and lot group.
    static constexpr std::int32_t LoginOfferId = 27;
    static constexpr std::int32_t CoinsOfferId = 28;
    static constexpr const char* ContextualStyles[] = {"offer_login", "offer_coins"};
    /// An active conversion offer selling the "conversion" group; passing on it (`MarkRead`)
    /// switches it off, a purchase from it too.
    static constexpr std::int32_t ConversionOfferId = 29;
    static constexpr const char* ConversionGroup = "conversion";
    static constexpr const char* ConversionLogic = "energy_conversion";
    /// A reward box of a style the client's own windows do not show: its window is the one the
    /// base bundle names for the style; claiming it removes it.
    static constexpr std::int32_t WelcomeGiftId = 32;
    static constexpr const char* WelcomeGiftStyle = "welcome_gift";
    /// The promos' styles, which are also their bundles' names.
    static constexpr const char* PromoStyles[] = {"promo_location_boost", "promo_extra_coins", "promo_extra_energy"};
    /// The piggy bank's lot group (the same at every stage) and its one store lot.
    static constexpr const char* PiggyGroup = "piggy";
    static constexpr const char* PiggyLot = "piggy_1";

    DevShop(DevWallet& wallet, DevVip& vip) : wallet(wallet), vip(vip) {}

    void Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& list) const;
    /// The shop item (price-factor percents per group type) and the timer item, its cooldown
    /// running for an hour from `nowMs` on the game clock.
    void AddItems(com::brisenkovald::core::protocol::MsgItems::ItemList& list, std::int64_t nowMs) const;
    /// The coins, energy, diamonds, combo (a chain of three), contract, repair-tool and
    /// collect-restart groups.
    [[nodiscard]] com::brisenkovald::game::protocol::MsgShop::Shop Catalog() const;

    /// Adds the purchase's answer to `answer` when the action is a purchase on the shop item, empties
    /// the contract's waiting rewards on its claim and pays the piggy bank on its Collect; false for
    /// any other action.
    bool Answer(const com::brisenkovald::core::protocol::MsgItems::ApplyAction& action,
                com::brisenkovald::core::protocol::MsgItems::ItemList& answer) override;
    /// The web service accepted a store receipt: the oldest lot waiting for its store purchase
    /// succeeds. False when none waits.
    bool CompleteStorePurchase(com::brisenkovald::core::protocol::MsgItems::ItemList& answer);
    /// The welcome gift is taken already and no contract is sent: neither window opens at log-in.
    void QuietStart() {
        giftClaimed = true;
        contractClaimed = true;
        contractOffered = false;
    }

private:
    void AddContract(com::brisenkovald::core::protocol::MsgItems::ItemList& list) const;
    void AddConversionOffer(com::brisenkovald::core::protocol::MsgItems::ItemList& list) const;
    void AddPiggyBank(com::brisenkovald::core::protocol::MsgItems::ItemList& list) const;
    /// Grants the lot's goods; false when the catalogue has no such lot.
    bool GrantGoods(const std::string& lotId, com::brisenkovald::core::protocol::MsgItems::ItemList& answer);
    bool AnswerInGamePurchase(const std::string& lotId, com::brisenkovald::core::protocol::MsgItems::ItemList& answer);
    bool AnswerPiggyCollect(com::brisenkovald::core::protocol::MsgItems::ItemList& answer);

    DevWallet& wallet;
    DevVip& vip;

    std::deque<std::string> waitingForStore;
    bool contractClaimed = false;
    bool contractOffered = true;
    bool conversionActive = true;
    bool giftClaimed = false;
    /// The bank's packed rewards; its lot bought (collectable) or not.
    std::vector<std::int32_t> piggyBank{Records::Packed(BrisenKovald::Enums::ItemType::coins, 50),
                                        Records::Packed(BrisenKovald::Enums::ItemType::diamonds, 3)};
    bool piggyBought = false;
};

}  // namespace Varko::DevServer
