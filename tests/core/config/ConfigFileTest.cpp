/*
 * Checks that ReadConfigFile either returns a parsed JSON object or throws a std::runtime_error
 * that says what is wrong without quoting the file. The fixture gives each test an empty
 * directory, Write puts input there, and ErrorOf turns the expected exception into text for the
 * tests to search.
 */
#include "core/config/ConfigFile.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace Varko::Core {
namespace {

namespace fs = std::filesystem;

class ConfigFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // directory; the remove_all after it clears what an earlier process with the same id left
        // behind.
        m_dir = fs::temp_directory_path() / ("varko-config-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path path = m_dir / name;
        // The temporary stream ends with this statement, which flushes and closes the file before
        // the path is handed to the reader.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // The error of reading `path`, with the path itself taken out.
    static std::string ErrorOf(const fs::path& path) {
        try {
            (void)ReadConfigFile(path);
        } catch (const std::runtime_error& e) {
            std::string text = e.what();
            // The directory name contains "varko", whose k is also a letter of kSecret, so a path
            // left in the message would trip the letter check below.
            if (const auto at = text.find(path.string()); at != std::string::npos) text.erase(at, path.string().size());
            return text;
        }
        ADD_FAILURE() << path << " was accepted";
        return {};
    }

    fs::path m_dir;
};

TEST_F(ConfigFileTest, ReadsAnObject) {
    const auto config = ReadConfigFile(Write("ok.json", R"({"serverSelectionUrl": "https://example.org/select"})"));
    EXPECT_EQ(config.at("serverSelectionUrl"), "https://example.org/select");
    EXPECT_NE(ErrorOf(Write("array.json", "[1, 2]")).find("not a JSON object"), std::string::npos);
}

// Letters that the error's own words never use, so any of them in the message is the secret's.
constexpr const char* kSecret = "QZXWKYqzxwkyHBPR";

TEST_F(ConfigFileTest, AFileThatDoesNotParseIsReportedByLineAndColumnWithoutItsText) {
    const std::string head = "{\n  \"services\": {\n    \"android\": {\"kvolAppSecret\": \"";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"cut inside the secret", head + std::string(kSecret).substr(0, 9)},
        {"stray character after it", head + kSecret + "\" x}}}"},
        {"missing comma before it", "{\n  \"a\": 1\n  \"" + std::string(kSecret) + "\": 2}"},
    };
    for (const auto& [name, text] : cases) {
        const std::string error = ErrorOf(Write("bad.json", text));
        EXPECT_NE(error.find("config file"), std::string::npos) << name << ": " << error;
        EXPECT_NE(error.find("line 3"), std::string::npos) << name << ": " << error;
        EXPECT_NE(error.find("column"), std::string::npos) << name << ": " << error;
        // find_first_of matches any single letter of kSecret, so even a one-letter excerpt of the
        // secret in the message fails.
        EXPECT_EQ(error.find_first_of(kSecret), std::string::npos) << name << ": " << error;
    }
}

TEST_F(ConfigFileTest, RefusesWhatIsNotARegularFileBeforeReadingIt) {
    // /dev/zero never reaches an end, so a reader that skipped the file type check would not
    // return.
    EXPECT_NE(ErrorOf("/dev/zero").find("not a regular file"), std::string::npos);
    EXPECT_NE(ErrorOf(m_dir).find("not a regular file"), std::string::npos);
    const fs::path fifo = m_dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_NE(ErrorOf(fifo).find("not a regular file"), std::string::npos);  // and does not wait for a writer
    EXPECT_NE(ErrorOf(m_dir / "missing.json").find("cannot be read"), std::string::npos);
}

TEST_F(ConfigFileTest, AnOversizedFileIsRefusedWithoutBeingRead) {
    const fs::path path = m_dir / "huge.json";
    { std::ofstream(path) << "{"; }
    fs::resize_file(path, 300u * 1024u * 1024u);  // sparse: no disk used
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    EXPECT_NE(ErrorOf(path).find("more than the limit"), std::string::npos);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // ru_maxrss is the peak for the whole process and does not fall, so the difference is the
    // growth during the call. The bound is 64 MiB, far below the 300 MiB that loading the file
    // would need.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64L * 1024L);  // kilobytes
}

}  // namespace
}  // namespace Varko::Core
