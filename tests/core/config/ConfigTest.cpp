/*
 * Covers the path from build settings to the service record of each store, the rule that secrets
 * stay out of printed text, and the choice of a build manifest. ReadJson fills a BuildSettings,
 * and ServicesConfig::Android, Ios or Huawei picks one platform's values plus the shared ones from
 * it. A BuildManifest supplies the commit and target that GameReport prints in its subject. Tests
 * that look at logging create their LogCapture before the code that may log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "core/config/BuildManifest.h"
#include "core/config/ServicesConfig.h"
#include "core/diagnostics/GameReport.h"
#include "core/diagnostics/LogBuffer.h"
#include "engine/json/Json.h"
#include "tests/core/diagnostics/LogCapture.h"

namespace Varko::Core {
namespace {

using BuildSystem::BuildManifest;

// Satisfied when writing a T to an ostream compiles. It is used negated below, so giving Secret a
// stream operator breaks the build instead of a test run.
template <typename T>
concept Streamable = requires(std::ostream& os, const T& value) { os << value; };

// Test values only: real ids and secrets come from the --config file.
BuildSettings SampleSettings() {
    // The records are filled by position: the fifth value is the Apple id and the sixth the push
    // sender id. Ids and secrets differ between platforms, so a record that reads another
    // platform's entry fails the comparison.
    BuildSettings s;
    s.android = {101, Secret("android-kvol-secret-for-tests-000"), "11111111111111111111",
                 Secret("android-ads-key"), "", "12345678901"};
    s.ios = {102, Secret("ios-kvol-secret-for-tests-00000000"), "22222222222222222222", Secret("ios-ads-key"),
             "1234567890", ""};
    s.huawei = {103, Secret("huawei-kvol-secret-for-tests-0000"), "33333333333333333333", Secret("huawei-ads"), "",
                "123456789012345678"};
    s.appsFlyerAppId = Secret("attribution-dev-key-00");
    s.scaleAppId = "com.example.varko";
    s.scaleAppKey = Secret("header.payload.signature");
    return s;
}

TEST(ServicesConfig, RecordsTakeTheirValuesFromTheBuildSettings) {
    const BuildSettings settings = SampleSettings();
    const ServicesConfig android = ServicesConfig::Android(settings);
    EXPECT_EQ(android.KVOLAppId(), 101);
    EXPECT_EQ(android.KVOLAppSecret().Reveal(), "android-kvol-secret-for-tests-000");
    EXPECT_EQ(android.QuellonAppId(), "11111111111111111111");
    EXPECT_EQ(android.IronSourceAppKey().Reveal(), "android-ads-key");
    EXPECT_EQ(android.AppleId(), "");
    EXPECT_EQ(android.PushNotificationSenderId(), "12345678901");
    // SampleSettings sets no billing type; the name comes from the factory that was called,
    // "google" here, "huawei" for Huawei and empty for iOS.
    EXPECT_EQ(android.BillingType(), "google");
    EXPECT_EQ(android.AppsFlyerAppId().Reveal(), "attribution-dev-key-00");
    EXPECT_EQ(android.ScaleAppId(), "com.example.varko");

    const ServicesConfig ios = ServicesConfig::Ios(settings);
    EXPECT_EQ(ios.AppleId(), "1234567890");
    EXPECT_EQ(ios.PushNotificationSenderId(), "");
    EXPECT_EQ(ios.BillingType(), "");
    EXPECT_FALSE(ios.IronSourceAppKey().Empty());

    const ServicesConfig huawei = ServicesConfig::Huawei(settings);
    // The sample settings do hold a Huawei ads key, so the empty result shows that the factory
    // leaves it out, not that it was never configured.
    EXPECT_TRUE(huawei.IronSourceAppKey().Empty());  // no ad mediation on this store
    EXPECT_EQ(huawei.AppleId(), "");
    EXPECT_EQ(huawei.PushNotificationSenderId(), "123456789012345678");
    EXPECT_EQ(huawei.BillingType(), "huawei");
    EXPECT_EQ(huawei.ScaleAppKey(), settings.scaleAppKey);
}

TEST(BuildSettings, ReadsTheServicesPartOfTheConfigFile) {
    BuildSettings settings;
    // Reading is tolerant field by field. The ios kvolAppId is a string where a number is expected
    // and stays 0, while appleId in the same object is still read as "a2".
    ReadJson(Engine::Json::Parse(R"({
        "android": {"kvolAppId": 101, "kvolAppSecret": "s1", "quellonAppId": "q1", "ironSourceAppKey": "i1",
                    "pushNotificationSenderId": "p1"},
        "ios": {"kvolAppId": "not a number", "appleId": "a2"},
        "appsFlyerAppId": "af", "scaleAppId": "com.example", "scaleAppKey": 17})"),
             settings);
    EXPECT_EQ(settings.android.kvolAppId, 101);
    EXPECT_EQ(settings.android.kvolAppSecret.Reveal(), "s1");
    EXPECT_EQ(settings.android.ironSourceAppKey.Reveal(), "i1");
    EXPECT_EQ(settings.android.pushNotificationSenderId, "p1");
    EXPECT_EQ(settings.ios.kvolAppId, 0);
    EXPECT_EQ(settings.ios.appleId, "a2");
    // The text has no "huawei" object at all, and its settings keep their defaults without an
    // error.
    EXPECT_TRUE(settings.huawei.kvolAppSecret.Empty());
    EXPECT_EQ(settings.appsFlyerAppId.Reveal(), "af");
    EXPECT_EQ(settings.scaleAppId, "com.example");
    EXPECT_TRUE(settings.scaleAppKey.Empty());  // wrong type: left empty
}

TEST(ServicesConfig, UnconfiguredSecretsStayEmpty) {
    const ServicesConfig android = ServicesConfig::Android(BuildSettings{});
    EXPECT_TRUE(android.KVOLAppSecret().Empty());
    EXPECT_TRUE(android.ScaleAppKey().Empty());
    EXPECT_EQ(android.KVOLAppId(), 0);
}

TEST(Secret, CannotBeWrittenToALogLine) {
    // Each assertion closes one silent route into text: stream output, fmt formatting, and
    // implicit conversion to string_view, which would let a Secret pass as an ordinary string
    // argument. Reading the value takes an explicit Reveal call.
    static_assert(!Streamable<Secret>);
    static_assert(!fmt::is_formattable<Secret>::value);
    static_assert(!std::is_convertible_v<Secret, std::string_view>);
    Secret moved("value");
    const Secret target = std::move(moved);
    EXPECT_EQ(target.Reveal(), "value");
    EXPECT_TRUE(moved.Empty());  // NOLINT: the moved-from holder is wiped
}

TEST(ServicesConfig, SecretsNeverReachTheLogOrTheReport) {
    Testing::LogCapture capture;
    LogBuffer buffer(100, 100000);
    // Registered before the records and the report are built, so whatever they log also lands in
    // the buffer that the report prints.
    const auto id = Framework::ILogObserver::Register(buffer);
    const BuildSettings settings = SampleSettings();
    const ServicesConfig android = ServicesConfig::Android(settings);
    GameReportSources sources;
    sources.productName = "Varko";
    sources.logBufferOrNull = &buffer;
    const GameReport report(sources);
    const std::string text = report.ToString();
    // The id from Register ends the subscription while the local buffer still exists; later log
    // messages must not reach a destroyed observer.
    Engine::Log::MessageReceived().Unsubscribe(id);
    for (const std::string& secret : {android.KVOLAppSecret().Reveal(), settings.scaleAppKey.Reveal(),
                                      settings.appsFlyerAppId.Reveal(), android.IronSourceAppKey().Reveal()}) {
        EXPECT_EQ(text.find(secret), std::string::npos);
        for (const auto& entry : capture.entries) EXPECT_EQ(entry.message.find(secret), std::string::npos);
    }
}

TEST(BuildManifest, BlankOrMissingValuesAreUnknown) {
    const BuildManifest none;
    EXPECT_EQ(none.Commit(), "Unknown");
    EXPECT_EQ(none.Branch(), "Unknown");
    EXPECT_EQ(none.Target(), "Unknown");
    // The arguments are commit, branch and target. A value of only spaces and a missing one both
    // read as "Unknown", and ToString writes that word too instead of dropping the key.
    const BuildManifest blankBranch("abc", "  ", std::nullopt);
    EXPECT_EQ(blankBranch.Commit(), "abc");
    EXPECT_EQ(blankBranch.Branch(), "Unknown");
    EXPECT_EQ(blankBranch.Target(), "Unknown");
    EXPECT_EQ(blankBranch.ToString(), R"({"scmCommitId":"abc","scmBranch":"Unknown","cloudBuildTargetName":"Unknown"})");
    EXPECT_THROW(blankBranch.SaveAsLocalBuildManifest(), std::logic_error);
}

TEST(BuildManifest, BuiltinPrefersTheCloudResource) {
    Testing::LogCapture capture;
    std::vector<std::string> asked;
    // Offers both resources and records each name it is asked for. The single recorded name
    // checked below proves that the local manifest is not even requested once the cloud one is
    // found.
    const auto both = [&](std::string_view name) -> std::optional<std::string> {
        asked.emplace_back(name);
        if (name == BuildManifest::CLOUD_MANIFEST_FILENAME) {
            return R"({"scmCommitId":"c0ffee","scmBranch":"release","cloudBuildTargetName":"android"})";
        }
        return R"({"scmCommitId":"local"})";
    };
    const BuildManifest cloud = BuildManifest::BuiltinBuildManifest(both);
    EXPECT_EQ(cloud.Commit(), "c0ffee");
    EXPECT_EQ(cloud.Target(), "android");
    EXPECT_EQ(asked, std::vector<std::string>{"CloudBuildManifest"});

    const auto localOnly = [](std::string_view name) -> std::optional<std::string> {
        // Only the local resource exists here, so the lookup has to fall back to it. Its branch is
        // present but empty, which counts as unknown just like a missing one.
        if (name == BuildManifest::LOCAL_MANIFEST_FILENAME) return R"({"scmCommitId":"local","scmBranch":""})";
        return std::nullopt;
    };
    const BuildManifest local = BuildManifest::BuiltinBuildManifest(localOnly);
    EXPECT_EQ(local.Commit(), "local");
    EXPECT_EQ(local.Branch(), "Unknown");
    // The capture spans both lookups: falling back from the cloud to the local manifest is normal
    // and must not log anything.
    EXPECT_TRUE(capture.entries.empty());
}

TEST(BuildManifest, WithoutAResourceTheReportShowsUnknown) {
    Testing::LogCapture capture;
    const BuildManifest missing =
        BuildManifest::BuiltinBuildManifest([](std::string_view) { return std::optional<std::string>(); });
    // Finding neither resource logs exactly one error and still yields a usable manifest, so the
    // caller needs no null check.
    ASSERT_EQ(capture.entries.size(), 1u);
    EXPECT_EQ(capture.entries[0].message, "[BuildManifest] Build manifest not found");
    EXPECT_EQ(capture.entries[0].type, Engine::LogType::Error);

    GameReportSources sources;
    sources.productName = "Varko";
    sources.versionWithSuffix = "1.0";
    sources.buildManifest = missing;
    sources.utcNow = [] { return std::chrono::system_clock::time_point(); };
    // The two "Unknown" words are the commit and the target; the branch is not part of the
    // subject. The default time_point is the Unix epoch, which makes the time fixed.
    EXPECT_EQ(GameReport(sources).Subject(), "Varko 1.0 Unknown Unknown 1970-01-01 00:00:00.0");

    const BuildManifest damaged =
        BuildManifest::BuiltinBuildManifest([](std::string_view) { return std::optional<std::string>("{not json"); });
    // Text that does not parse is treated like a missing manifest as far as the values go: no
    // exception escapes to the caller.
    EXPECT_EQ(damaged.Commit(), "Unknown");
}

}  // namespace
}  // namespace Varko::Core
