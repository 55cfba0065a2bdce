/*
 * Plays the shop's server side: it describes the shop's item types, lists the offers, promotions,
 * gift and piggy bank a player starts with, builds the lot catalog and answers the player's
 * actions on them. An in-game purchase is charged and granted within one answer, while a store
 * purchase is only queued and gets its goods when CompleteStorePurchase runs. Both ways end in
 * GrantGoods, which pays into the shared wallet and VIP records. The claimed, active and bought
 * flags decide what the Add methods send, so Answer changes a flag first and then adds the item
 * again.
 */
#include "tools/devserver/DevShop.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "core/items.pb.h"
#include "core/itemsdesc.pb.h"
#include "engine/Log.h"
#include "game/shop.pb.h"
#include "peers/items/StateFlags.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevRecords.h"
#include "tools/devserver/DevVip.h"
#include "tools/devserver/DevWallet.h"

namespace Varko::DevServer {
namespace {

namespace MsgItems = ::com::brisenkovald::core::protocol::MsgItems;
namespace MsgShop = ::com::brisenkovald::game::protocol::MsgShop;
using BrisenKovald::Enums::ActionChoice;
using BrisenKovald::Enums::ItemClass;
using BrisenKovald::Enums::ItemType;
using BrisenKovald::Enums::NotificationType;
using BrisenKovald::Enums::PurchaseStatus;

// One entry of a lot's content, either an amount of an item or a named bonus. A non-null bonus
// wins and the other two fields are then ignored, which is why the bonus entries in the catalog
// pass none and 0.
struct Content {
    ItemType type = ItemType::none;
    std::int32_t nominal = 0;  // coins in thousands
    const char* bonus = nullptr;
};

// Appends one lot to the catalog. The order of the content matters: "UseShopFactor:N" counts
// entries from the front, so an entry that earns the extra percent has to stand before those that
// do not.
MsgShop::ShopLot& AddLot(MsgShop::Shop& shop, const char* id, const char* group, const char* storeLotId,
                         std::pair<ItemType, std::int32_t> inGamePrice, std::initializer_list<Content> content,
                         std::initializer_list<const char*> tags) {
    MsgShop::ShopLot& lot = *shop.add_lot();
    lot.set_id(id);
    lot.set_group(group);
    lot.set_store_lot_id(storeLotId);
    // A price of type none leaves the price field unset instead of writing a zero price.
    // AnswerInGamePurchase relies on that: it rejects a lot without the field, so a store-only lot
    // cannot be had for nothing in game currency.
    if (inGamePrice.first != ItemType::none) {
        lot.mutable_in_game_price()->set_packed_type(static_cast<std::int32_t>(inGamePrice.first));
        lot.mutable_in_game_price()->set_num(inGamePrice.second);
    }
    for (const Content& entry : content) {
        auto* unit = lot.add_content();
        if (entry.bonus != nullptr) {
            unit->set_bonus(entry.bonus);
        } else {
            unit->mutable_item()->set_packed_type(static_cast<std::int32_t>(entry.type));
            unit->mutable_item()->set_num(entry.nominal);
        }
    }
    for (const char* tag : tags) lot.add_tag(tag);
    return lot;
}

using Records::Packed;

/// The shop item's percents: the first "UseShopFactor" entries of a lot of these groups come
/// with that much more, as the shop's pages show them.
constexpr std::pair<ItemType, std::int32_t> kGroupPercents[] = {{ItemType::coins, 20}, {ItemType::diamonds, 10}};

/// The percent more of the lot's group ("coins", "energy", "diamonds"), 0 for any other group.
std::int32_t GroupPercent(const std::string& group) {
    // Only coins and diamonds map to a type. Every other group, energy included, becomes none,
    // which the loop never matches, so its lots are granted without an extra.
    const ItemType type = group == "coins" ? ItemType::coins : group == "diamonds" ? ItemType::diamonds : ItemType::none;
    for (const auto& [percentType, percent] : kGroupPercents) {
        if (type != ItemType::none && percentType == type) return percent;
    }
    return 0;
}

/// The number of a lot's "UseShopFactor:N" tag, 0 without one.
std::int32_t FactoredEntries(const MsgShop::ShopLot& lot) {
    for (const auto& tag : lot.tag()) {
        // The rfind from position 0 is a prefix test, and 14 is the length of "UseShopFactor:", so
        // "UseShopFactor:1" is read from its "1". Text without a leading number gives 0, which
        // means no entry is raised. The first matching tag decides.
        if (tag.rfind("UseShopFactor:", 0) == 0) return std::atoi(tag.c_str() + 14);
    }
    return 0;
}

// Adds the purchase's outcome to the answer as a notification, with the lot's id as its name and
// the status as its first argument. It only reports: charging and granting are done by the
// callers.
void Status(MsgItems::ItemList& answer, PurchaseStatus status, const std::string& lotId) {
    auto* notify = answer.add_notifies();
    notify->set_notification_type(static_cast<std::int32_t>(NotificationType::PurchaseStatus));
    notify->set_name(lotId);
    notify->set_arg1(static_cast<std::int32_t>(status));
    Engine::Log::InfoF("[DevServer] [Shop] purchase status {0} for lot \"{1}\"", BrisenKovald::Enums::ToString(status), lotId);
}

}  // namespace

// Adds the descriptors for the item types that AddItems sends. The contract, the conversion offer
// and the piggy bank also get the state flag description, because those are the items sent with a
// StateFlags state. The group names written here have to match the groups of the lots in Catalog,
// since the strings are the only link between an offer and its lots.
void DevShop::Describe(com::brisenkovald::core::protocol::MsgItemsDesc::ClientItemDescriptorList& list) const {
    for (const auto& [type, clazz] : {std::pair{ItemType::shop, ItemClass::shop}, std::pair{ItemType::shopTimer, ItemClass::shopTimer}}) {
        Records::Describe(list, type, clazz);
    }
    auto* contract = &Records::Describe(list, ItemType::offerContract, ItemClass::offerContract);
    BrisenKovald::Peers::StateFlags::Describe(*contract);
    auto* group = contract->add_customs();
    group->set_id("group");
    group->set_str(ContractGroup);
    for (const auto& [type, clazz, style] : {std::tuple{ItemType::promoLocationBoost, ItemClass::promoAction, PromoStyles[0]},
                                             std::tuple{ItemType::promoExtraCoins, ItemClass::promoAction, PromoStyles[1]},
                                             std::tuple{ItemType::promoExtraEnergy, ItemClass::promoActionChangePrice, PromoStyles[2]}}) {
        auto* promo = &Records::Describe(list, type, clazz);
        // The energy sale works by swapping groups: it names "energy" as the old group and the
        // sale group as the new one, so its prices are those of separate lots and not computed
        // from a percentage.
        if (clazz == ItemClass::promoActionChangePrice) {
            for (const auto& [id, text] : {std::pair{"oldGroup", "energy"}, std::pair{"newGroup", EnergySaleGroup}}) {
                auto* custom = promo->add_customs();
                custom->set_id(id);
                custom->set_str(text);
            }
            auto* discount = promo->add_customs();
            discount->set_id("visualDiscount");
            // Kept in step with the catalog by hand: energy_1 costs 10 diamonds and energy_sale_1
            // costs 7 for the same 50 energy, which is 30 percent less. The charge comes from the
            // lot's own price, so changing this number alone changes no price.
            discount->set_num(30);
        }
        auto* field = promo->add_choosers();
        field->set_id("style");
        auto* chooser = field->add_ch_resource();
        chooser->set_state(0);
        chooser->add_predicates()->set_operation(static_cast<std::int32_t>(BrisenKovald::Enums::ChooserOp::Absolute));
        chooser->add_entries()->add_value(style);
    }
    for (const auto& [type, style] : {std::pair{ItemType::offerContextLogin, ContextualStyles[0]},
                                      std::pair{ItemType::offerContextCoins, ContextualStyles[1]}}) {
        auto* offer = &Records::Describe(list, type, ItemClass::offerContext);
        auto* field = offer->add_choosers();
        field->set_id("style");
        auto* chooser = field->add_ch_resource();
        chooser->set_state(0);
        chooser->add_predicates()->set_operation(static_cast<std::int32_t>(BrisenKovald::Enums::ChooserOp::Absolute));
        chooser->add_entries()->add_value(style);
        auto* group = offer->add_customs();
        group->set_id("text");
        group->set_str(style);  // the lot group bears the style's name
    }
    auto* conversion = &Records::Describe(list, ItemType::offerConversionEnergy, ItemClass::offerConversion);
    BrisenKovald::Peers::StateFlags::Describe(*conversion);
    for (const auto& [id, text] : {std::pair{"group", ConversionGroup}, std::pair{"logic", ConversionLogic}}) {
        auto* custom = conversion->add_customs();
        custom->set_id(id);
        custom->set_str(text);
    }
    Records::Describe(list, ItemType::rewardBox, ItemClass::rewardBox);
    auto* piggy = &Records::Describe(list, ItemType::piggyBank, ItemClass::piggyBank);
    BrisenKovald::Peers::StateFlags::Describe(*piggy);
    auto* piggyGroup = piggy->add_customs();
    piggyGroup->set_id("text");
    piggyGroup->set_str(PiggyGroup);
}

// Sends the contract as it stands now, both in the first item list and again after a claim. The
// item stays active once claimed and only its reward list becomes empty.
void DevShop::AddContract(MsgItems::ItemList& list) const {
    MsgItems::Item& contract = *list.add_changed();
    contract.set_id(ContractItemId);
    contract.set_type(static_cast<std::int32_t>(ItemType::offerContract));
    contract.set_name(ContractName);
    contract.set_state(BrisenKovald::Peers::StateFlags{.active = true}.State());
    if (!contractClaimed) {
        // Each entry packs an item type and its amount into one number, unlike the shop item's
        // list, where type and percent are two separate entries.
        contract.add_nums(Packed(ItemType::energy, 25));
        contract.add_nums(Packed(ItemType::diamonds, 5));
    }
}

// Sends the offer whether or not it is still active. Passing it on clears only the active flag, so
// the item remains in the list under the same id instead of being deleted as the welcome gift is.
void DevShop::AddConversionOffer(MsgItems::ItemList& list) const {
    MsgItems::Item& offer = *list.add_changed();
    offer.set_id(ConversionOfferId);
    offer.set_type(static_cast<std::int32_t>(ItemType::offerConversionEnergy));
    offer.set_state(BrisenKovald::Peers::StateFlags{.active = conversionActive}.State());
}

// Adds the shop's items in their current state. All end times are absolute milliseconds counted
// from nowMs, so a later call with a later time starts every countdown afresh.
void DevShop::AddItems(MsgItems::ItemList& list, std::int64_t nowMs) const {
    MsgItems::Item& shop = *list.add_changed();
    shop.set_id(ShopItemId);
    shop.set_type(static_cast<std::int32_t>(ItemType::shop));
    // Percent pairs (group type, percent): coins lots give 20 % more, diamonds lots 10 %.
    for (const auto& [type, percent] : kGroupPercents) {
        // The list is flat, a type followed by its percent, so the two calls must stay together
        // and in this order. GrantGoods takes its percent from the same table, which keeps the
        // announced extra and the granted one equal.
        shop.add_nums(static_cast<std::int32_t>(type));
        shop.add_nums(percent);
    }
    MsgItems::Item& timer = *list.add_changed();
    timer.set_id(TimerItemId);
    timer.set_type(static_cast<std::int32_t>(ItemType::shopTimer));
    timer.set_name(TimerName);
    auto* timeTo = timer.add_long_();
    timeTo->set_id("timeTo");
    // The end lies exactly one duration ahead, so the timer is sent with its full hour left.
    timeTo->set_value(nowMs + 3'600'000);
    auto* duration = timer.add_long_();
    duration->set_id("duration");
    duration->set_value(3'600'000);
    if (contractOffered) AddContract(list);
    // The location boost ends in two hours, the extra coins in one, the energy sale in three.
    for (const auto& [id, type, value, hours] : {std::tuple{LocationBoostPromoId, ItemType::promoLocationBoost, 50, 2},
                                                 std::tuple{ExtraCoinsPromoId, ItemType::promoExtraCoins, 100, 1},
                                                 std::tuple{EnergySalePromoId, ItemType::promoExtraEnergy, 0, 3}}) {
        MsgItems::Item& promo = *list.add_changed();
        promo.set_id(id);
        promo.set_type(static_cast<std::int32_t>(type));
        promo.set_num1(value);
        // The energy sale has no value of its own (0 above) and names the item type it applies to
        // here instead.
        if (type == ItemType::promoExtraEnergy) promo.add_nums(static_cast<std::int32_t>(ItemType::energy));
        auto* promoEnd = promo.add_long_();
        promoEnd->set_id("timeTo");
        // Hours become milliseconds: the location boost's 2 hours add 7,200,000 to nowMs.
        promoEnd->set_value(nowMs + hours * 3'600'000);
    }
    // The login offer ends in ten minutes, the coins offer in four hours.
    for (const auto& [id, type, kind, minutes] :
         {std::tuple{LoginOfferId, ItemType::offerContextLogin, BrisenKovald::Enums::SpecialTag::OfferTypeLogin, 10},
          std::tuple{CoinsOfferId, ItemType::offerContextCoins, BrisenKovald::Enums::SpecialTag::OfferTypeCoins, 240}}) {
        MsgItems::Item& offer = *list.add_changed();
        offer.set_id(id);
        offer.set_type(static_cast<std::int32_t>(type));
        offer.set_num1(static_cast<std::int32_t>(kind));
        auto* offerEnd = offer.add_long_();
        offerEnd->set_id("timeTo");
        // Minutes become milliseconds: 10 gives 600,000, and the coins offer's 240 gives
        // 14,400,000, which is four hours.
        offerEnd->set_value(nowMs + minutes * 60'000);
    }
    AddConversionOffer(list);
    // Once claimed, the gift is left out of every later list, in line with the deletion Answer has
    // already sent for it.
    if (!giftClaimed) {
        MsgItems::Item& gift = *list.add_changed();
        gift.set_id(WelcomeGiftId);
        gift.set_type(static_cast<std::int32_t>(ItemType::rewardBox));
        gift.set_name(WelcomeGiftStyle);
        gift.add_nums(Packed(ItemType::coins, 5));
    }
    AddPiggyBank(list);
}

// Used for the first list and after each change to the bank, so that both signs, holding rewards
// and being paid for, are always sent together with the rewards themselves.
void DevShop::AddPiggyBank(MsgItems::ItemList& list) const {
    MsgItems::Item& piggy = *list.add_changed();
    piggy.set_id(PiggyBankId);
    piggy.set_type(static_cast<std::int32_t>(ItemType::piggyBank));
    // Full while it holds its rewards, collectable (the bit) once its lot was bought.
    piggy.set_state(BrisenKovald::Peers::StateFlags{.claim = !piggyBank.empty()}.State());
    piggy.set_bit(piggyBought);
    for (const std::int32_t reward : piggyBank) piggy.add_nums(reward);
}

// Builds the whole catalog anew on each call, and callers that search it must keep the returned
// object alive while they use a lot from it. Lots refer to one another by id inside tags, as
// coins_1 leads to combo_1, then combo_2, then combo_3, where the chain ends for want of a
// "NextLotId" tag. Renaming a lot therefore means changing the tags that name it too.
MsgShop::Shop DevShop::Catalog() const {
    // Stands in the price position of lots that only the store sells. A lot with both a price and
    // a store id, such as energy_2 or contract_7, can be bought either way.
    constexpr std::pair<ItemType, std::int32_t> kStoreOnly{ItemType::none, 0};
    MsgShop::Shop shop;
    // Coins are bought with diamonds (the shop's coins page sells in game currency).
    // The first coins lot leads into the combo chain: after its purchase the shop offers the
    // cascade (the shop's first buy button is this lot's).
    AddLot(shop, "coins_1", "coins", "", {ItemType::diamonds, 10}, {{ItemType::coins, 100}},
           {"UseShopFactor:1", "Icon:coins_s", "NextLotId:combo_1"});
    // The factor covers the first entry only, so the 600 coins are granted as 720 and the bonus
    // behind them is left as it is.
    AddLot(shop, "coins_2", "coins", "", {ItemType::diamonds, 50},
           {{ItemType::coins, 600}, {ItemType::none, 0, "BanditCoinsFactor@1h:2"}},
           {"UseShopFactor:1", "MainPartLength:1", "Popular", "More:20", "OldPrice:coins_1", "Icon:coins_m"});
    AddLot(shop, "energy_1", "energy", "", {ItemType::diamonds, 10}, {{ItemType::energy, 50}}, {"Icon:energy_s"});
    AddLot(shop, "energy_2", "energy", "com.varko.energy_2", {ItemType::diamonds, 30}, {{ItemType::energy, 200}},
           {"BestValue", "Icon:energy_m"});
    AddLot(shop, "energy_sale_1", EnergySaleGroup, "", {ItemType::diamonds, 7}, {{ItemType::energy, 50}}, {"Icon:energy_s"});
    // The two contextual lots use the offer styles as their groups, the same strings Describe puts
    // into the offers' "text" field. The index must match on both sides, or the login offer would
    // point at the coins offer's lot.
    AddLot(shop, "offer_login_1", ContextualStyles[0], "", {ItemType::diamonds, 1}, {{ItemType::coins, 500}}, {});
    AddLot(shop, "offer_coins_1", ContextualStyles[1], "", {ItemType::diamonds, 20},
           {{ItemType::coins, 3000}, {ItemType::energy, 50}, {ItemType::diamonds, 5}}, {"MainPartLength:1"});
    AddLot(shop, "conversion_1", ConversionGroup, "com.varko.conversion_1", kStoreOnly, {{ItemType::energy, 300}},
           {"Popular", "More:50"});
    AddLot(shop, "conversion_2", ConversionGroup, "com.varko.conversion_2", kStoreOnly,
           {{ItemType::energy, 800}, {ItemType::coins, 2000}}, {"BestValue", "More:125.5"});
    AddLot(shop, "diamonds_1", "diamonds", "com.varko.diamonds_1", kStoreOnly, {{ItemType::diamonds, 100}},
           {"UseShopFactor:1", "Off:25", "Icon:diamonds_s"});
    // The cascade: a chain of three sold in diamonds, so the combo page shows it and each purchase
    // offers the next step.
    AddLot(shop, "combo_1", "combo", "", {ItemType::diamonds, 5},
           {{ItemType::coins, 1000}, {ItemType::energy, 100}, {ItemType::none, 0, "Premium@1d"}},
           {"MainPartLength:2", "NextLotId:combo_2"});
    AddLot(shop, "combo_2", "combo", "", {ItemType::diamonds, 8}, {{ItemType::coins, 2000}, {ItemType::energy, 200}},
           {"MainPartLength:2", "NextLotId:combo_3", "PrizePercent:120"});
    AddLot(shop, "combo_3", "combo", "", {ItemType::diamonds, 10}, {{ItemType::coins, 4000}, {ItemType::diamonds, 50}},
           {"MainPartLength:1"});
    AddLot(shop, "contract_7", ContractGroup, "com.varko.contract_7", {ItemType::diamonds, 40},
           {{ItemType::energy, 100}, {ItemType::energy, 20}},
           {"ContractType:energy_contract", "ContractDays:7", "SpecialContentLast:1", "IconId:energy0", "Factor:2"});
    AddLot(shop, "contract_30", ContractGroup, "com.varko.contract_30", kStoreOnly,
           {{ItemType::energy, 300}, {ItemType::diamonds, 10}, {ItemType::energy, 40}},
           {"ContractType:energy_contract", "ContractDays:30", "SpecialContentLast:1", "IconId:energy1", "Factor:6"});
    AddLot(shop, "vip_30", "vip", "com.varko.vip_30", kStoreOnly, {{ItemType::none, 0, "Premium@30d"}}, {});
    // The repair tool sells in diamonds in the shop and at the store in the special shop, which
    // buys every lot as a store purchase.
    AddLot(shop, "repair_1", "repair", "com.varko.repair_1", {ItemType::diamonds, 5}, {{ItemType::toolRepair, 1}}, {});
    AddLot(shop, "restart_1", "restart", "", {ItemType::diamonds, 5}, {{ItemType::toolCollectRestart, 1}},
           {"CoolDownTimer:restart_cooldown"});
    // Buying it opens the bank: its content is what the bank holds.
    AddLot(shop, PiggyLot, PiggyGroup, "com.varko.piggy_1", kStoreOnly, {{ItemType::coins, 50}, {ItemType::diamonds, 3}}, {});
    return shop;
}

// Takes an action by its item and choice and returns whether it was one of the shop's. True does
// not mean success: a refused purchase or collect also returns true, with the refusal told in the
// answer. False leaves the answer untouched.
bool DevShop::Answer(const MsgItems::ApplyAction& action, MsgItems::ItemList& answer) {
    if (action.item() == ContractItemId && static_cast<ActionChoice>(action.choice()) == ActionChoice::Collect) {
        Engine::Log::Info("[DevServer] [Shop] contract rewards claimed");
        contractClaimed = true;
        // The flag is set before this call, so the contract goes out with an empty reward list.
        AddContract(answer);
        return true;
    }
    if (action.item() == ConversionOfferId && static_cast<ActionChoice>(action.choice()) == ActionChoice::MarkRead) {
        Engine::Log::Info("[DevServer] [Shop] the conversion offer was passed on");
        conversionActive = false;
        AddConversionOffer(answer);
        return true;
    }
    if (action.item() == PiggyBankId && static_cast<ActionChoice>(action.choice()) == ActionChoice::Collect) {
        return AnswerPiggyCollect(answer);
    }
    if (action.item() == WelcomeGiftId && static_cast<ActionChoice>(action.choice()) == ActionChoice::Collect) {
        Engine::Log::Info("[DevServer] [Shop] the welcome gift was claimed");
        giftClaimed = true;
        answer.add_deleted(WelcomeGiftId);
        return true;
    }
    if (action.item() != ShopItemId) return false;
    switch (static_cast<ActionChoice>(action.choice())) {
        case ActionChoice::Activate:
            return AnswerInGamePurchase(action.name(), answer);
        case ActionChoice::BuyAndActivate:
            // Nothing is granted yet. The lot waits in line and the player is told it is pending;
            // buying the same lot twice queues it twice, and each completion serves one entry.
            waitingForStore.push_back(action.name());
            Status(answer, PurchaseStatus::Pending, action.name());
            return true;
        case ActionChoice::MarkRead:
        {
            // The store purchase of that product failed: its oldest waiting lot waits no more.
            Engine::Log::InfoF("[DevServer] [Shop] store purchase of \"{0}\" cancelled", action.name());
            // The action names the store's product while the queue holds lot ids, so the catalog
            // is needed to translate: a cancelled "com.varko.energy_2" finds the waiting
            // "energy_2". The search runs from the front, which is what makes it the oldest one.
            const MsgShop::Shop catalog = Catalog();
            const auto sold = std::find_if(waitingForStore.begin(), waitingForStore.end(), [&](const std::string& lotId) {
                return std::any_of(catalog.lot().begin(), catalog.lot().end(), [&](const MsgShop::ShopLot& lot) {
                    return lot.id() == lotId && lot.store_lot_id() == action.name();
                });
            });
            // Erasing the end iterator is undefined behaviour, so a cancellation that matches no
            // waiting lot has to pass by here without a change.
            if (sold != waitingForStore.end()) waitingForStore.erase(sold);
            return true;
        }
        default:
            return false;
    }
}

// Finishes the oldest waiting store purchase, one per call, and returns false with the answer
// untouched when none waits.
bool DevShop::CompleteStorePurchase(MsgItems::ItemList& answer) {
    if (waitingForStore.empty()) return false;
    // The id is copied because pop_front destroys the element that front refers to, and the id is
    // still needed for the goods and the status.
    const std::string lotId = waitingForStore.front();
    waitingForStore.pop_front();
    GrantGoods(lotId, answer);
    Status(answer, PurchaseStatus::Success, lotId);
    return true;
}

// Buys a lot with the wallet's own currencies. Reject means the lot is unknown or has no in-game
// price, InGameReject that the wallet refused to pay; the method returns true in all cases because
// the action has been answered.
bool DevShop::AnswerInGamePurchase(const std::string& lotId, MsgItems::ItemList& answer) {
    const MsgShop::Shop catalog = Catalog();
    const auto lot = std::find_if(catalog.lot().begin(), catalog.lot().end(), [&](const MsgShop::ShopLot& l) { return l.id() == lotId; });
    if (lot == catalog.lot().end() || !lot->has_in_game_price() || lot->in_game_price().packed_type() == 0) {
        Engine::Log::InfoF("[DevServer] [Shop] no lot \"{0}\" sold in game currency", lotId);
        Status(answer, PurchaseStatus::Reject, lotId);
        return true;
    }
    const auto priceType = static_cast<ItemType>(lot->in_game_price().packed_type());
    const std::int64_t price = lot->in_game_price().num();
    // Payment comes before the goods, so a refusal returns with nothing granted.
    if (!wallet.Pay(priceType, price, answer)) {
        Engine::Log::InfoF("[DevServer] [Shop] lot \"{0}\" costs {1} {2}, the player holds {3}: refused", lotId, price,
                           BrisenKovald::Enums::ToString(priceType), wallet.Count(priceType));
        Status(answer, PurchaseStatus::InGameReject, lotId);
        return true;
    }
    Engine::Log::InfoF("[DevServer] [Shop] lot \"{0}\" bought for {1} {2}", lotId, price, BrisenKovald::Enums::ToString(priceType));
    GrantGoods(lotId, answer);
    Status(answer, PurchaseStatus::InGameSuccess, lotId);
    return true;
}

// Hands out a lot's goods without charging for them, since both callers have dealt with the
// payment side. Returns false only for an id that is not in the catalog.
bool DevShop::GrantGoods(const std::string& lotId, MsgItems::ItemList& answer) {
    const MsgShop::Shop catalog = Catalog();
    const auto lot = std::find_if(catalog.lot().begin(), catalog.lot().end(), [&](const MsgShop::ShopLot& l) { return l.id() == lotId; });
    if (lot == catalog.lot().end()) return false;
    if (lotId == PiggyLot) {
        // The bank's lot brings the bank itself: it becomes collectable.
        piggyBought = true;
        AddPiggyBank(answer);
        Engine::Log::Info("[DevServer] [Shop] the piggy bank can be collected");
        // Returning here skips the content loop. The lot's listed coins and diamonds are paid only
        // when the bank is collected, and going on would pay them a second time.
        return true;
    }
    const std::int32_t factored = FactoredEntries(*lot);
    const std::int32_t percent = GroupPercent(lot->group());
    // The index is needed because the extra percent depends on an entry's position: those before
    // `factored` are raised, the rest are granted as listed.
    for (int i = 0; i < lot->content_size(); ++i) {
        const auto& unit = lot->content(i);
        if (unit.has_item() && unit.item().packed_type() != 0) {
            // Multiplying before dividing keeps the percent from vanishing in integer arithmetic:
            // the 100 coins of coins_1 give 100 * 120 / 100 = 120, and the 100 diamonds of
            // diamonds_1 give 110. Fractions are dropped, so 5 diamonds at 10 percent would stay
            // 5.
            const std::int64_t count = i < factored ? unit.item().num() * (100 + percent) / 100 : unit.item().num();
            wallet.Grant(static_cast<ItemType>(unit.item().packed_type()), count, answer);
            Engine::Log::InfoF("[DevServer] [Shop] lot \"{0}\" grants {1} {2}", lotId, count,
                               BrisenKovald::Enums::ToString(static_cast<ItemType>(unit.item().packed_type())));
            continue;
        }
        // "Premium@30d": days of VIP; the other bonuses are not kept here.
        const std::string& bonus = unit.bonus();
        // "Premium@" is 8 characters and the closing "d" one more, so a size above 9 ensures there
        // is something between them to convert. "Premium@30d" has 11 characters and yields the 2
        // from position 8, "30". Text there that does not start with a number would make
        // std::stoll throw.
        if (bonus.rfind("Premium@", 0) == 0 && bonus.size() > 9 && bonus.back() == 'd') {
            vip.Grant(std::stoll(bonus.substr(8, bonus.size() - 9)), answer);
        } else {
            Engine::Log::InfoF("[DevServer] [Shop] lot \"{0}\" grants the bonus \"{1}\", which the dev server does not keep", lotId, bonus);
        }
    }
    return true;
}

// Pays the bank out once per purchase. A collect before the lot is bought, or with an empty bank,
// grants nothing and sends the bank's present state back; buying the lot again does not help while
// the bank is empty.
bool DevShop::AnswerPiggyCollect(MsgItems::ItemList& answer) {
    if (!piggyBought || piggyBank.empty()) {
        Engine::Log::Info("[DevServer] [Shop] the piggy bank cannot be collected before its lot is bought");
        AddPiggyBank(answer);
        return true;
    }
    auto* notify = answer.add_notifies();
    notify->set_notification_type(static_cast<std::int32_t>(NotificationType::PiggyBankCollect));
    for (const std::int32_t reward : piggyBank) {
        // The notification lists the same packed rewards that the wallet receives, so what is
        // announced and what is paid come from one pass.
        notify->add_args(reward);
        wallet.GrantPacked(reward, answer);
    }
    Engine::Log::InfoF("[DevServer] [Shop] the piggy bank paid out {0} rewards and is empty again", piggyBank.size());
    // Emptied only after the loop and the log line have read the rewards, and before AddPiggyBank,
    // so the bank goes out empty, without its claim flag and no longer collectable.
    piggyBank.clear();
    piggyBought = false;
    AddPiggyBank(answer);
    return true;
}

}  // namespace Varko::DevServer
