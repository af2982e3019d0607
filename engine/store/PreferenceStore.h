#pragma once
// The preference store: small typed values that outlive the run (settings, progress, counters).
// Reads come from an in-memory copy of the whole store. Writes land in that copy at once and are
// committed to SQLite together, in one transaction, when the frame ends; so a killed process loses
// at most the frame in flight and never leaves half of a frame on disk.
// Main thread only.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::store {

/// Typed key-value preferences backed by an SQLite file in WAL mode.
class PreferenceStore {
public:
    /// A closed store: values are kept in memory only until Open succeeds.
    PreferenceStore();
    /// Commits what is pending and closes the file.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// Closes any open file, then opens (or creates) the store at `path` and loads its values.
    /// A file that is not a valid store is moved aside as "<name>.corrupt" and the store starts
    /// empty. False, with a logged error, when no file could be opened; the store then keeps its
    /// values in memory only.
    bool Open(const std::filesystem::path& path);
    /// Commits what is pending, closes the file and forgets every value.
    void Close();
    /// True while a file is open.
    bool IsOpen() const { return db_ != nullptr; }
    /// The path given to the last Open (empty when never opened).
    const std::filesystem::path& Path() const { return path_; }

    /// Sets an int value, replacing whatever the key held.
    void SetInt(std::string_view key, int value);
    /// The int value of the key; `defaultValue` when it is missing or holds another type.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    /// Sets a float value, replacing whatever the key held.
    void SetFloat(std::string_view key, float value);
    /// The float value of the key; `defaultValue` when it is missing or holds another type.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    /// Sets a string value, replacing whatever the key held.
    void SetString(std::string_view key, std::string_view value);
    /// The string value of the key; `defaultValue` when it is missing or holds another type.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    /// True when the key holds a value of any type.
    bool HasKey(std::string_view key) const;
    /// Removes the key.
    void DeleteKey(std::string_view key);
    /// Removes every key.
    void DeleteAll();

    /// Commits every pending change now. False when nothing could be written (the changes stay
    /// pending and are tried again at the next commit).
    bool Save();
    /// Commits the changes made during this frame in one transaction; called by the frame loop.
    /// Same result as Save.
    bool EndFrame();

    /// The process-wide store, opened on first use at DataFolder::Root()/"prefs.db".
    static PreferenceStore& Default();
    /// Reopens the process-wide store at `path` (tests, or a data folder chosen late).
    static bool OpenDefault(const std::filesystem::path& path);
    /// Commits and closes the process-wide store; the next Default() opens it again.
    static void CloseDefault();
    /// Ends the frame of the process-wide store; does nothing when it was never used, so runs
    /// that keep no preferences create no file.
    static bool EndDefaultFrame();

private:
    using Value = std::variant<int, float, std::string>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    template <typename V>
    using KeyMap = std::unordered_map<std::string, V, KeyHash, std::equal_to<>>;

    void Put(std::string_view key, Value value);
    const Value* Find(std::string_view key) const;
    int TryOpen(const std::filesystem::path& path);
    int QuickCheck();
    int LoadValues(KeyMap<Value>& into);
    void CloseDatabase();
    bool Commit();
    bool WritePending();

    KeyMap<Value> cache_;
    /// Changes not yet committed; an empty optional is a deletion.
    KeyMap<std::optional<Value>> pending_;
    bool pendingDeleteAll_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::filesystem::path path_;
};

} // namespace engine::store
