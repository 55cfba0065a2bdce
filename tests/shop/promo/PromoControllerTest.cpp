// Promos over the scripted link and a bundle manager whose manifest lists the style bundles
// "promo_max_bet" and "promo_extra_coins" (shipped) and "promo_missing" (listed, never shipped).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "assets/bundles/BundleFile.h"
#include "assets/bundles/BundleManager.h"
#include "assets/bundles/Hash128.h"
#include "core/timers/Timers.h"
#include "shop/promo/PromoAspect.h"
#include "shop/promo/PromoController.h"
#include "tests/shop/ShopViewsFixture.h"
#include "tests/support/client/ItemDescriptors.h"

namespace VarkoTest {
namespace {

namespace Bundles = Varko::Framework::Bundles;
using BrisenKovald::Enums::ItemClass;
using Varko::Promo::PromoController;

constexpr std::int32_t kSimpleType = 700;
constexpr std::int32_t kChangePriceType = 701;

class PromoControllerTest : public ShopViewsTest {
protected:
    PromoControllerTest() {
        root = std::filesystem::temp_directory_path() /
               ("varko-promo-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        const std::filesystem::path dir = root / "streaming" / "internalbundles" / "b1_android" / "2x";
        std::filesystem::create_directories(dir);
        std::vector<Bundles::BundlePacker::ManifestBundle> list;
        for (const char* name : {"promo_max_bet", "promo_extra_coins", "promo_missing"}) {
            const std::string bytes = Bundles::BundlePacker().Pack();
            list.push_back({name, Bundles::Hash128::Compute(bytes).ToString(), {}});
            if (std::string(name) != "promo_missing") std::ofstream(dir / name, std::ios::binary) << bytes;
        }
        Bundles::BundlePacker manifest;
        manifest.AddDataAsset("AssetBundleManifest.json", Bundles::BundlePacker::ManifestJson(list));
        std::ofstream(dir / "bundles", std::ios::binary) << manifest.Pack();
        Bundles::BundleConfig config;
        config.bundleVersion = "b1";
        config.internalBundles = {"bundles", "promo_max_bet", "promo_extra_coins", "promo_missing"};
        Bundles::BundlePlatform platform;
        platform.streamingAssetsPath = (root / "streaming").string();
        platform.cachePath = root / "cache";
        bundleManager = std::make_unique<Bundles::BundleManager>(Bundles::BundleServices{}, config, platform);
        bool ready = false;
        bundleManager->LoadManifest([&](const auto& result) { ready = result.Success(); });
        EXPECT_TRUE(ready);
        promos = std::make_unique<PromoController>(client, *bundleManager, timers, shop);
        promos->evOnPromoChanged().Subscribe([this](const Varko::Features::IPromo& promo) { changes.push_back(promo.Style()); });
        promos->evOnPromoDeleted().Subscribe([this](const Varko::Features::IPromo& promo) { deletions.push_back(promo.Style()); });
    }
    ~PromoControllerTest() override {
        promos.reset();
        bundleManager.reset();
        std::filesystem::remove_all(root);
    }

    /// Creates or updates a promo item; the style is the item's "style" resource.
    void PutPromo(std::int32_t id, const std::string& style, std::int32_t value = 0, std::int32_t type = kSimpleType,
                  std::int64_t timeTo = 60'000) {
        // The style is a descriptor resource, so each put describes the type again.
        const auto clazz = type == kSimpleType ? ItemClass::promoAction : ItemClass::promoActionChangePrice;
        auto descs = Descriptors({TypeDescriptor(static_cast<ItemType>(type), clazz)
                                      .Resource("style", style)
                                      .Text("oldGroup", "coins")
                                      .Text("newGroup", "coins_cheap")});
        script->Receive(descs, Now());
        auto list = NewList();
        auto* record = list->add_changed();
        record->set_id(id);
        record->set_type(type);
        record->set_num1(value);
        if (type == kChangePriceType) record->add_nums(static_cast<std::int32_t>(ItemType::coins));
        auto* to = record->add_long_();
        to->set_id("timeTo");
        to->set_value(timeTo);
        script->Receive(list, Now());
        Frame();
    }

    std::filesystem::path root;
    std::unique_ptr<Bundles::BundleManager> bundleManager;
    std::unique_ptr<PromoController> promos;
    std::vector<std::string> changes;
    std::vector<std::string> deletions;
};

TEST_F(PromoControllerTest, APromoIsActiveOnceItsArtHasLoaded) {
    PutPromo(1, "promo_max_bet", 50);
    const Varko::Features::IPromo* active = promos->GetActivePromo(PromoController::MAX_BET);
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->CustomValue(), 50);
    EXPECT_TRUE(timers.Contains("Promo_1"));
    // Its creation (once loaded) and the update that comes with every new item.
    EXPECT_EQ(changes, (std::vector<std::string>{"promo_max_bet", "promo_max_bet"}));
    EXPECT_EQ(promos->GetActivePromo(PromoController::LOCATION_BOOST), nullptr);
    EXPECT_FALSE(Logged("[ServerClient] Unexpected ItemClass \"promoAction\""));
}

TEST_F(PromoControllerTest, EachCountedPromoHoldsItsOwnReferenceUntilASecondAfterItGoes) {
    PutPromo(1, "promo_extra_coins");
    PutPromo(2, "promo_extra_coins");
    EXPECT_EQ(promos->StyleCount("promo_extra_coins"), 2);
    EXPECT_EQ(bundleManager->RefCount("promo_extra_coins"), 2);
    RemoveItem(1);
    EXPECT_EQ(deletions, std::vector<std::string>{"promo_extra_coins"});
    EXPECT_FALSE(timers.Contains("Promo_1"));
    ASSERT_NE(promos->GetActivePromo("promo_extra_coins"), nullptr);
    RemoveItem(2);
    EXPECT_EQ(promos->GetActivePromo("promo_extra_coins"), nullptr);
    Step(0.5, 1);
    PutPromo(3, "promo_extra_coins");  // within the second: the art stays
    EXPECT_NE(promos->GetActivePromo("promo_extra_coins"), nullptr);
    Step(0.4, 5);
    EXPECT_EQ(bundleManager->RefCount("promo_extra_coins"), 1);
    EXPECT_TRUE(bundleManager->IsBundleLoaded("promo_extra_coins"));
    RemoveItem(3);
    Step(0.4, 5);
    EXPECT_FALSE(bundleManager->IsBundleLoaded("promo_extra_coins"));
    EXPECT_EQ(bundleManager->RefCount("promo_extra_coins"), 0);
}

TEST_F(PromoControllerTest, UnusableOrMissingArtLeavesThePromoInactiveButMirrored) {
    PutPromo(1, "../promo_max_bet");
    EXPECT_TRUE(Logged("[PromoController] unusable style '../promo_max_bet': the promo stays inactive"));
    PutPromo(2, "promo_missing");
    EXPECT_TRUE(Logged("[PromoController] couldn't load bundle"));
    EXPECT_TRUE(promos->ActivePromo().empty());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(bundleManager->RefCount("promo_missing"), 0);
    RemoveItem(2);
    EXPECT_EQ(deletions, std::vector<std::string>{"promo_missing"});
}

TEST_F(PromoControllerTest, AChangePriceGroupIsReplacedFromCreationToRemovalAndTheCountdownKeepsItsEnd) {
    PutPromo(5, "promo_missing", 0, kChangePriceType);  // its art never loads
    ASSERT_EQ(shop.Catalog().GroupReplacements().size(), 1U);
    const std::int64_t before = timers.GetTimeRestMs("Promo_5");
    PutPromo(5, "promo_missing", 0, kChangePriceType, 600'000);  // "timeTo" moves
    EXPECT_LE(timers.GetTimeRestMs("Promo_5"), before);  // still counting to the first end
    EXPECT_GT(timers.GetTimeRestMs("Promo_5"), before - 1000);
    RemoveItem(5);
    EXPECT_TRUE(shop.Catalog().GroupReplacements().empty());
}

}  // namespace
}  // namespace VarkoTest
