#pragma once
// Stored key-value settings: integers, floats and texts by key, kept between runs.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"

namespace Engine {

class Player;

/// The engine's persistent preference store.
///
/// Contract:
/// - Reads and writes work on memory; a set only marks the store dirty. Nothing reaches the disk
///   until `Save` (the owner's explicit save), `SaveIfDue` (the end of every frame, once the store
///   is attached to the player) or `Close`.
/// - `Save` writes every change since the last successful save in one SQLite transaction, so a
///   crash or kill at any moment leaves the file with either all of those changes or none. The
///   file is kept in write-ahead-log mode with normal syncing: a commit survives the process being
///   killed, and only the periodic checkpoint of the log waits for the disk.
/// - Saves never wait for the file: when another process holds it locked, or a write fails (disk
///   full, an I/O error), the save changes nothing on disk, keeps the changes pending, logs an
///   error and returns false. `SaveIfDue` retries a failed save after a growing number of frames,
///   logging only the first failure of a series; `Close` saves once more, waiting briefly for a
///   lock, so a normal quit loses nothing that can be written.
/// - Each key holds one value of one kind; setting another kind replaces it. A getter of the wrong
///   kind, like one of a missing key, returns the caller's default.
/// - The file is outside input: rows that are malformed, of an unknown kind or over the size
///   limits are skipped when the store is opened; a file that is not a readable database is moved
///   aside (".corrupt") and the store starts empty.
/// - Main thread only. One process writes the file at a time; others may read it meanwhile.
///
/// A store that was never opened (or whose file could not be opened) keeps its values in memory
/// only, and its `Save` returns false.
class StoredSettings {
public:
    /// Name of the store file inside the data folder.
    static constexpr const char* kFileName = "settings.sqlite";
    /// Longest key, in bytes.
    static constexpr std::size_t kMaxKeyBytes = 1024;
    /// Longest text value, in bytes.
    static constexpr std::size_t kMaxStringBytes = 16u * 1024u * 1024u;
    /// Most key and value bytes loaded from one file; rows past it are skipped.
    static constexpr std::size_t kMaxTotalBytes = 64u * 1024u * 1024u;

    StoredSettings();
    virtual ~StoredSettings();
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    /// The process-wide store the client uses; the application opens it at start-up.
    [[nodiscard]] static StoredSettings& Shared();

    // File
    /// Binds the store to `dataFolder`/settings.sqlite (folder and file are created when missing)
    /// and loads it, replacing whatever the store held, unsaved changes included. Returns false
    /// when the file cannot be opened or created; the store then stays in memory only.
    bool Open(const std::filesystem::path& dataFolder);
    /// Saves pending changes once more (waiting up to `kCloseWaitMilliseconds` for another
    /// process's lock), then releases the file. Changes that still cannot be written are logged
    /// and stay in memory only. The destructor closes too.
    void Close();
    [[nodiscard]] bool IsOpen() const;
    /// Path of the store file, empty while not open.
    [[nodiscard]] std::filesystem::path FilePath() const;

    // Values
    void SetInt(std::string_view key, std::int32_t value);
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    /// A value longer than `kMaxStringBytes` (or a key longer than `kMaxKeyBytes`) is refused
    /// with an error line; the key keeps its previous value.
    void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Persistence
    /// Writes all pending changes atomically, without waiting for a lock; true when they are
    /// committed (or there were none).
    bool Save();
    [[nodiscard]] bool HasUnsavedChanges() const;
    /// Saves pending changes unless a recent save failed and its retry is not due yet (after a
    /// failure the retry waits 1, 2, 4 … up to `kMaxRetryFrames` calls). Called once per frame.
    void SaveIfDue();
    /// Attaches `SaveIfDue` to the end of every frame of `player`; the id detaches it again.
    SubscriptionId AttachTo(Player& player);

    /// Longest wait for another process's lock when closing, in milliseconds.
    static constexpr int kCloseWaitMilliseconds = 2000;
    /// Most frames between two retries of a failing save.
    static constexpr int kMaxRetryFrames = 64;

protected:
    /// Called inside the save transaction before each row is written or deleted. Throwing an
    /// exception from here makes the save fail and roll back (tests inject failures this way).
    virtual void BeforeWriteRow(std::string_view key);

private:
    bool SaveQuietly();
    bool SaveWithLog(bool logFailure);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace Engine
