/*
 * Writes a small tree of packed bundles to disk for each test, loads a BundleManager from it and
 * sets a PromoController on top. PutPromo then sends a type description and an item record over
 * the link, and what the controller raises in response is gathered in changes and deletions. The
 * manifest is loaded before the controller is created. Teardown runs the other way: views first,
 * then the controller, then the manager it refers to, and the files last.
 */
#pragma once
// Promos over the scripted link and a bundle manager whose manifest lists the style bundles
// "promo_max_bet", "promo_extra_coins", "promo_location_boost" (shipped) and "promo_missing"
// (listed, never shipped); the views' context holds the controller.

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

inline constexpr std::int32_t kSimpleType = 700;
// PutPromo picks the change-price class by this value and adds an item type to the record.
inline constexpr std::int32_t kChangePriceType = 701;

class PromoTest : public ShopViewsTest {
protected:
    PromoTest() {
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() /
               ("varko-promo-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        // The folder carries the "b1" given to the config as bundleVersion, so the two have to
        // agree for the files to be found.
        const std::filesystem::path dir = root / "streaming" / "internalbundles" / "b1_android" / "2x";
        std::filesystem::create_directories(dir);
        std::vector<Varko::Framework::Bundles::BundlePacker::ManifestBundle> list;
        for (const char* name : {"promo_max_bet", "promo_extra_coins", "promo_location_boost", "promo_missing"}) {
            const std::string bytes = Varko::Framework::Bundles::BundlePacker().Pack();
            // The hash is taken from the very bytes written to disk. "promo_missing" gets a valid
            // entry too, so its load fails for want of a file and not for want of a listing.
            list.push_back({name, Varko::Framework::Bundles::Hash128::Compute(bytes).ToString(), {}});
            if (std::string(name) != "promo_missing") std::ofstream(dir / name, std::ios::binary) << bytes;
        }
        Varko::Framework::Bundles::BundlePacker manifest;
        manifest.AddDataAsset("AssetBundleManifest.json", Varko::Framework::Bundles::BundlePacker::ManifestJson(list));
        // The manifest is itself a bundle, stored under the name "bundles" that also heads
        // internalBundles.
        std::ofstream(dir / "bundles", std::ios::binary) << manifest.Pack();
        Varko::Framework::Bundles::BundleConfig config;
        config.bundleVersion = "b1";
        config.internalBundles = {"bundles", "promo_max_bet", "promo_extra_coins", "promo_location_boost", "promo_missing"};
        Varko::Framework::Bundles::BundlePlatform platform;
        platform.streamingAssetsPath = (root / "streaming").string();
        platform.cachePath = root / "cache";
        bundleManager = std::make_unique<Varko::Framework::Bundles::BundleManager>(Varko::Framework::Bundles::BundleServices{}, config, platform);
        bool ready = false;
        bundleManager->LoadManifest([&](const auto& result) { ready = result.Success(); });
        // No frame runs in between, so the load has to finish inside the call. A fatal assertion
        // cannot be used in a constructor, hence EXPECT.
        EXPECT_TRUE(ready);
        promos = std::make_unique<Varko::Promo::PromoController>(client, *bundleManager, timers, shop);
        // Copies the style out of the promo, so later checks do not depend on how long the promo
        // lives.
        promos->evOnPromoChanged().Subscribe([this](const Varko::Features::IPromo& promo) { changes.push_back(promo.Style()); });
        promos->evOnPromoDeleted().Subscribe([this](const Varko::Features::IPromo& promo) { deletions.push_back(promo.Style()); });
        views.promos = promos.get();
        views.timers = &timers;
        views.factory = &factory;
    }
    ~PromoTest() override {
        // The badges and windows go first: they follow the controller's events.
        EngineTest::player.reset();
        // Cleared before the controller is destroyed, so the views' context is not left with a
        // dangling pointer.
        views.promos = nullptr;
        promos.reset();
        bundleManager.reset();
        std::filesystem::remove_all(root);
    }

    /// Creates or updates a promo item; the style is the item's "style" resource (a resource of
    /// the type, so promos of different styles need types of their own).
    void PutPromo(std::int32_t id, const std::string& style, std::int32_t value = 0, std::int32_t type = kSimpleType,
                  std::int64_t timeTo = 60'000) {
        // The style is a descriptor resource, so each put describes the type again.
        const auto clazz = type == kChangePriceType ? BrisenKovald::Enums::ItemClass::promoActionChangePrice
                                                  : BrisenKovald::Enums::ItemClass::promoAction;
        auto descs = Descriptors({TypeDescriptor(static_cast<ItemType>(type), clazz)
                                      .Resource("style", style)
                                      .Text("oldGroup", "coins")
                                      .Text("newGroup", "coins_cheap")});
        // The description goes ahead of the record, so the style is known by the time the promo
        // item is created.
        script->Receive(descs, Now());
        auto list = NewList();
        auto* record = list->add_changed();
        record->set_id(id);
        record->set_type(type);
        record->set_num1(value);
        // Names coins as the item type whose group is replaced, matching the type the catalog
        // look-up passes.
        if (type == kChangePriceType) record->add_nums(static_cast<std::int32_t>(ItemType::coins));
        auto* to = record->add_long_();
        to->set_id("timeTo");
        to->set_value(timeTo);
        script->Receive(list, Now());
        Frame();
    }

    std::filesystem::path root;
    std::unique_ptr<Varko::Framework::Bundles::BundleManager> bundleManager;
    std::unique_ptr<Varko::Promo::PromoController> promos;
    // Styles in the order the events came, repeats included: a single put can leave two entries.
    std::vector<std::string> changes;
    std::vector<std::string> deletions;
};

}  // namespace VarkoTest
