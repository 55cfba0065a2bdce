/*
 * Exercises StoredSettings, a key-value store that works in memory and reaches an SQLite file
 * through Save. The usual path is to open a store on a temporary folder, change keys, save, then
 * open a second store on the same folder, which sees only what was written. Crashes and locks are
 * played by forked child processes that report through exit codes or pipes. Errors and warnings
 * logged in the test process are gathered by the fixture, so tests can check what was reported as
 * well as what was stored.
 */
#include "engine/storage/StoredSettings.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/Log.h"
#include "engine/Random.h"
#include "tests/support/FailingStoredSettings.h"

namespace {

namespace fs = std::filesystem;
using Engine::StoredSettings;

// Gives each test a fresh folder under /tmp and a record of the problems logged while it runs.
// Tests that count m_problems depend on the list starting empty.
class StoredSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // mkdtemp replaces the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/varko-settings-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        m_sub = Engine::Log::MessageReceived().Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType type) {
                // Other log types are dropped, so informational messages don't disturb the tests
                // that compare exact counts.
                if (type == Engine::LogType::Error || type == Engine::LogType::Warning) m_problems.push_back(message);
            });
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be gone before the fixture is destroyed.
        Engine::Log::MessageReceived().Unsubscribe(m_sub);
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // TearDown.
        fs::remove_all(m_dir, ec);
    }

    // Runs `body` in a child process that ends without any clean-up of ours, like a process whose
    // run is over; returns its exit status.
    template <typename Body>
    int InChild(Body body) {
        const pid_t pid = fork();
        if (pid == 0) {
            body();
            // _exit keeps the child from returning into the test runner, where it would carry on
            // with the remaining tests as a second process.
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }

    fs::path m_dir;
    std::vector<std::string> m_problems;
    Engine::SubscriptionId m_sub = 0;
};

// Runs on a store that was never opened: getters, setters and deletes work in memory alone, and
// only Save needs a file.
TEST_F(StoredSettingsTest, ReadsAndWritesEachKindWithDefaults) {
    StoredSettings store;
    EXPECT_EQ(store.GetInt("missing", 5), 5);
    EXPECT_EQ(store.GetString("missing", "x"), "x");
    EXPECT_FALSE(store.HasKey("missing"));

    store.SetInt("i", -3);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "text");
    EXPECT_EQ(store.GetInt("i"), -3);
    EXPECT_FLOAT_EQ(store.GetFloat("f"), 2.5f);
    EXPECT_EQ(store.GetString("s"), "text");

    // A key holds one kind: other getters give the default, and another setter replaces it.
    EXPECT_EQ(store.GetString("i", "d"), "d");
    // The reverse mismatch: text under "s" is not parsed as a number, the caller's default comes
    // back.
    EXPECT_EQ(store.GetInt("s", 9), 9);
    store.SetString("i", "now text");
    EXPECT_EQ(store.GetInt("i", 1), 1);
    EXPECT_EQ(store.GetString("i"), "now text");

    store.SetInt("i", 1);
    store.SetInt("i", 2);
    EXPECT_EQ(store.GetInt("i"), 2);
    store.DeleteKey("i");
    EXPECT_FALSE(store.HasKey("i"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("s"));
    // Not bound to a file: nothing can be saved.
    EXPECT_FALSE(store.Save());
}

TEST_F(StoredSettingsTest, SavedValuesSurviveAProcessRestartAndUnsavedOnesDoNot) {
    // The child's exit codes name the step that failed: 2 for Open, 3 and 4 for the first and
    // second Save.
    const int status = InChild([this] {
        StoredSettings store;
        if (!store.Open(m_dir)) _exit(2);
        store.SetInt("LogonHandler.LogonMode", 3);
        store.SetFloat("volume", 0.25f);
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        // The explicit length of 11 keeps the bytes after the NUL; without it the string would end
        // at "id", and the test could not show that embedded NULs are stored.
        store.SetString("DeviceInfo.DeviceId", std::string("id\0with nul", 11));
        store.SetString("empty", "");
        store.SetInt("deleted later", 1);
        if (!store.Save()) _exit(3);
        // The row is already in the file from the first save, so the second one has to remove it
        // there and not just forget it in memory.
        store.DeleteKey("deleted later");
        if (!store.Save()) _exit(4);
        store.SetInt("never saved", 1);
        // Overwrites a saved key without saving, so the reopened store must show 3 and not 99.
        store.SetInt("LogonHandler.LogonMode", 99);
        _exit(0);  // a crash: no close, no destructor
    });
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    StoredSettings store;
    ASSERT_TRUE(store.Open(m_dir));
    EXPECT_EQ(store.GetInt("LogonHandler.LogonMode"), 3);
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetString("DeviceInfo.DeviceId"), std::string("id\0with nul", 11));
    // A stored empty string differs from a missing key: HasKey is true and the getter returns ""
    // instead of the default.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_FALSE(store.HasKey("deleted later"));
    EXPECT_FALSE(store.HasKey("never saved"));
    // Loading fills the store without marking anything as changed.
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(StoredSettingsTest, DeleteAllThenSetKeepsOnlyTheNewKeys) {
    {
        StoredSettings store;
        ASSERT_TRUE(store.Open(m_dir));
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        ASSERT_TRUE(store.Save());
        // The clear and the new key go out in one save, so "c" must not be swept away by the
        // DeleteAll that preceded it.
        store.DeleteAll();
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Save());
    }
    StoredSettings store;
    ASSERT_TRUE(store.Open(m_dir));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("c"), 3);
}

// A save is all or nothing. The failed attempt must leave neither a partly updated file nor a
// forgotten change in memory.
TEST_F(StoredSettingsTest, FailedSaveLeavesTheFileUnchangedAndRetriesLater) {
    Varko::Testing::FailingStoredSettings store;
    ASSERT_TRUE(store.Open(m_dir));
    for (int i = 0; i < 10; ++i) store.SetInt("k" + std::to_string(i), 1);
    ASSERT_TRUE(store.Save());

    for (int i = 0; i < 10; ++i) store.SetInt("k" + std::to_string(i), 2);
    // The pending set now holds the value 2 for k0 to k8 and the removal of k9.
    store.DeleteKey("k9");
    store.FailSaves(1, 4);  // fails in the middle of the change set
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.FailedSaves(), 1);
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(store.GetInt("k0"), 2);  // memory keeps the new values
    ASSERT_FALSE(m_problems.empty());
    EXPECT_NE(m_problems.back().find("[StoredSettings] [Save] failed"), std::string::npos) << m_problems.back();

    {
        StoredSettings reader;
        ASSERT_TRUE(reader.Open(m_dir));
        // All ten keys still read 1, k9 included, so changes applied before the failure were
        // rolled back.
        for (int i = 0; i < 10; ++i) EXPECT_EQ(reader.GetInt("k" + std::to_string(i)), 1) << i;
    }

    // Nothing was set again since the failure; this save can succeed with the right contents only
    // because the earlier changes stayed pending.
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());
    StoredSettings reader;
    ASSERT_TRUE(reader.Open(m_dir));
    for (int i = 0; i < 9; ++i) EXPECT_EQ(reader.GetInt("k" + std::to_string(i)), 2) << i;
    EXPECT_FALSE(reader.HasKey("k9"));
}

// A child rewrites a large change set, generation after generation, and reports each finished
// save through a pipe; it is killed at an arbitrary moment. Whatever the moment, the file must
// hold exactly one generation, at least the last one reported.
TEST_F(StoredSettingsTest, KillDuringSaveLeavesEitherOldOrNewValues) {
    constexpr int kKeys = 3000;
    // With 120 bytes of padding and at least one digit, the 3000 values come to at least 363,000
    // bytes per generation, which gives each save a sizeable amount to write.
    const std::string padding(120, 'p');
    Engine::Random::InitState(20261226);
    // Lives outside the loop because all eight rounds share one file: each child resumes at the
    // stored generation plus one.
    int lastReported = 0;
    for (int round = 0; round < 8; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Saves forever: ends with this test process even when the test fails before the kill.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(fds[0]);
            StoredSettings store;
            if (!store.Open(m_dir)) _exit(2);
            for (int generation = store.GetInt("generation") + 1;; ++generation) {
                store.SetInt("generation", generation);
                for (int k = 0; k < kKeys; ++k) {
                    store.SetString("key" + std::to_string(k), std::to_string(generation) + padding);
                }
                if (!store.Save()) _exit(3);
                // Reports only after Save has returned, so a number in the pipe stands for a
                // finished save.
                if (write(fds[1], &generation, sizeof generation) != sizeof generation) _exit(4);
            }
        }
        // The parent has to drop its copy of the write end, or the draining loop below would block
        // instead of seeing end of file once the child is dead.
        close(fds[1]);
        // Let it finish a save or two, then kill it somewhere in the next one.
        const int wanted = 1 + round % 2;
        for (int seen = 0; seen < wanted;) {
            int generation = 0;
            // A child that exits early closes the pipe, so read returns 0 and the test fails here
            // instead of hanging.
            ASSERT_EQ(read(fds[0], &generation, sizeof generation), static_cast<ssize_t>(sizeof generation));
            lastReported = generation;
            ++seen;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(Engine::Random::Range(0, 30000)));
        kill(pid, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so its file locks are released before the store is
        // opened below.
        waitpid(pid, &status, 0);
        // Saves the child finished while we slept are still in the pipe.
        for (int generation = 0; read(fds[0], &generation, sizeof generation) == sizeof generation;) {
            lastReported = generation;
        }
        close(fds[0]);
        // An exit through one of the child's own codes means that Open, Save or write failed, not
        // that the kill arrived.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own, status " << status;

        StoredSettings store;
        ASSERT_TRUE(store.Open(m_dir));
        const int generation = store.GetInt("generation");
        // The save the kill interrupted may or may not have committed before it.
        ASSERT_GE(generation, lastReported);
        // The kill can also land between the commit and the report. If 7 was the last number
        // reported, the file may hold 7 or 8, but not 9, since 9 starts only after 8 was reported.
        ASSERT_LE(generation, lastReported + 1);
        const std::string expected = std::to_string(generation) + padding;
        int mismatches = 0;
        // Each comparison adds 0 or 1, so a torn save gives one failure with a count instead of
        // thousands of messages.
        for (int k = 0; k < kKeys; ++k) mismatches += store.GetString("key" + std::to_string(k)) != expected;
        ASSERT_EQ(mismatches, 0) << "round " << round << ", generation " << generation;
    }
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(m_problems.empty()) << m_problems.front();
}

// Another process holds the file locked: saves fail at once, without waiting, keep their
// changes pending and are retried frame after frame; once the lock goes a retry writes them, and
// the quit's save waits for a lock held a moment longer. Nothing is lost.
TEST_F(StoredSettingsTest, ChangesOfALockedStoreSurviveTheQuit) {
    // Commands go to the locker through one pipe and its answers come back through the other.
    int commands[2];
    int answers[2];
    ASSERT_EQ(pipe(commands), 0);
    ASSERT_EQ(pipe(answers), 0);
    const fs::path file = m_dir / StoredSettings::kFileName;
    {
        StoredSettings store;
        ASSERT_TRUE(store.Open(m_dir));
        store.SetInt("ScreenTime.Total", 1);
        ASSERT_TRUE(store.Save());
    }
    // The locker: 'l' takes the write lock, 'u' releases it, 'd' releases it after 300 ms, 'q' ends.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child keeps copies of both ends of each pipe, so it would not see end of file if the
        // parent died; this signal ends it in that case.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        sqlite3* db = nullptr;
        if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) _exit(2);
        for (char command = 0; read(commands[0], &command, 1) == 1 && command != 'q';) {
            // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, so
            // the lock is held by the time the answer is sent.
            if (command == 'l' && sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) _exit(3);
            if (command == 'd') std::this_thread::sleep_for(std::chrono::milliseconds(300));
            // Both 'u' and 'd' end the transaction here; 'd' has merely slept first.
            if (command != 'l' && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) _exit(4);
            if (write(answers[1], &command, 1) != 1) _exit(5);
        }
        sqlite3_close(db);
        _exit(0);
    }
    // With wait set, returns only after the locker has carried out the command. A failed ASSERT in
    // here leaves the lambda, not the test.
    auto tell = [&](char command, bool wait) {
        ASSERT_EQ(write(commands[1], &command, 1), 1);
        char answer = 0;
        if (wait) {
            ASSERT_EQ(read(answers[0], &answer, 1), 1);
        }
    };

    StoredSettings store;
    ASSERT_TRUE(store.Open(m_dir));
    tell('l', true);
    // Starts the count at zero, so the three failed saves below account for exactly three
    // messages.
    m_problems.clear();
    for (int total = 2; total <= 4; ++total) {
        store.SetInt("ScreenTime.Total", total);
        EXPECT_FALSE(store.Save());  // the owner's explicit save
        EXPECT_TRUE(store.HasUnsavedChanges());
    }
    EXPECT_EQ(m_problems.size(), 3u);
    for (int frame = 0; frame < 200; ++frame) store.SaveIfDue();
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(m_problems.size(), 3u) << "retries log no further errors";

    tell('u', true);
    // The retry has to come within kMaxRetryFrames + 1 frames of the release; the bound keeps a
    // store that never retries from looping forever.
    for (int frame = 0; frame < StoredSettings::kMaxRetryFrames + 1 && store.HasUnsavedChanges(); ++frame) {
        store.SaveIfDue();
    }
    EXPECT_FALSE(store.HasUnsavedChanges());

    tell('l', true);
    store.SetInt("ScreenTime.Total", 5);
    store.SetString("Language", "de");
    EXPECT_FALSE(store.Save());
    tell('d', false);  // released a moment after the quit begins
    // The lock is still held or only just released when this starts. Close has to outlast the
    // locker's 300 ms, whereas the explicit Save above gave up at once.
    store.Close();
    char answer = 0;
    // Collects the answer to 'd' that tell did not wait for, which also confirms that the COMMIT
    // succeeded.
    ASSERT_EQ(read(answers[0], &answer, 1), 1);
    tell('q', false);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    for (int fd : {commands[0], commands[1], answers[0], answers[1]}) close(fd);

    StoredSettings reader;
    ASSERT_TRUE(reader.Open(m_dir));
    // Both values were pending when Save failed, so only the save made by Close can have put them
    // in the file.
    EXPECT_EQ(reader.GetInt("ScreenTime.Total"), 5);
    EXPECT_EQ(reader.GetString("Language"), "de");
}

TEST_F(StoredSettingsTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    {
        std::ofstream out(m_dir / StoredSettings::kFileName, std::ios::binary);
        // The bytes lack the header every SQLite database starts with, so the file cannot be read
        // as one.
        out << std::string(4096, '\x5a');
    }
    StoredSettings store;
    ASSERT_TRUE(store.Open(m_dir));
    EXPECT_TRUE(fs::exists(m_dir / (std::string(StoredSettings::kFileName) + ".corrupt")));
    ASSERT_FALSE(m_problems.empty());
    // The replacement must be a working store and not just an empty one in memory, hence the save
    // and the second reader.
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    StoredSettings reader;
    ASSERT_TRUE(reader.Open(m_dir));
    EXPECT_EQ(reader.GetInt("a"), 1);
}

TEST_F(StoredSettingsTest, SkipsMalformedRowsAndKeepsTheRest) {
    {
        // Lets the store create its own table first, so the raw INSERT statements below have
        // something to go into.
        StoredSettings store;
        ASSERT_TRUE(store.Open(m_dir));
        store.SetInt("good", 1);
        ASSERT_TRUE(store.Save());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((m_dir / StoredSettings::kFileName).c_str(), &db), SQLITE_OK);
    // Columns are key, kind and value, with keys as blobs in hex. Two hex digits make one byte, so
    // the run of 'A' characters gives a key of kMaxKeyBytes + 1 bytes, one over the limit.
    const std::string rows =
        "INSERT INTO settings VALUES (X'6269675F696E74', 0, 1099511627776);"  // int beyond 32 bits
        "INSERT INTO settings VALUES (X'6B696E64', 7, 'x');"                  // unknown kind
        "INSERT INTO settings VALUES (X'6E756C6C', 2, NULL);"                 // text kind, no text
        "INSERT INTO settings VALUES (X'74657874', 0, 'abc');"                // int kind, text value
        "INSERT INTO settings VALUES (X'" + std::string(2 * (StoredSettings::kMaxKeyBytes + 1), 'A') + "', 0, 1);"
        "INSERT INTO settings VALUES (X'666C6F6174', 1, 1e300);"             // float kind, beyond float
        "INSERT INTO settings VALUES (X'696E66', 1, 1e999);"                  // infinity is a float
        "INSERT INTO settings VALUES (X'6F6B', 2, 'fine');";
    ASSERT_EQ(sqlite3_exec(db, rows.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_stmt* big = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO settings VALUES (X'626967', 2, ?1)", -1, &big, nullptr), SQLITE_OK);
    // Binds a value one byte over the limit without building it in memory first.
    sqlite3_bind_zeroblob(big, 1, static_cast<int>(StoredSettings::kMaxStringBytes + 1));
    ASSERT_EQ(sqlite3_step(big), SQLITE_DONE);
    // Must come before sqlite3_close, which refuses to close a connection that still has an
    // unfinalized statement.
    sqlite3_finalize(big);
    sqlite3_close(db);

    StoredSettings store;
    ASSERT_TRUE(store.Open(m_dir));
    EXPECT_EQ(store.GetInt("good"), 1);
    EXPECT_EQ(store.GetString("ok"), "fine");
    EXPECT_TRUE(std::isinf(store.GetFloat("inf")));
    for (const char* key : {"big_int", "kind", "null", "text", "big", "float"}) EXPECT_FALSE(store.HasKey(key)) << key;
    ASSERT_EQ(m_problems.size(), 1u);
    // Six rejected rows are checked by name above, and the one with the oversized key makes seven.
    // They share a single log message.
    EXPECT_NE(m_problems[0].find("skipped 7"), std::string::npos) << m_problems[0];
}

// Both limits are passed by one byte. A refused value leaves the old one in place, a refused key
// is not added, and each refusal logs one problem.
TEST_F(StoredSettingsTest, RefusesOversizedKeysAndValues) {
    StoredSettings store;
    store.SetString("s", "old");
    store.SetString("s", std::string(StoredSettings::kMaxStringBytes + 1, 'x'));
    EXPECT_EQ(store.GetString("s"), "old");
    const std::string longKey(StoredSettings::kMaxKeyBytes + 1, 'k');
    store.SetInt(longKey, 1);
    EXPECT_FALSE(store.HasKey(longKey));
    EXPECT_EQ(m_problems.size(), 2u);
}

TEST_F(StoredSettingsTest, OpenFailsWhenTheFolderCannotBeCreated) {
    { std::ofstream(m_dir / "plain-file") << "x"; }
    StoredSettings store;
    // A regular file stands where a parent folder is needed, so creation fails whatever rights the
    // user running the test has.
    EXPECT_FALSE(store.Open(m_dir / "plain-file" / "sub"));
    EXPECT_FALSE(store.IsOpen());
    // After a failed Open the store still serves values from memory, as one that was never opened
    // does.
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.Save());
}

}  // namespace
