#pragma once
// The device key-value store: typed rows in one SQLite table. Every set is committed before it
// returns, so a crash or a kill right after loses nothing. Main thread only.
// A file locked by another program never makes a call wait: changes are kept in memory (and read
// back from there) and written, in order, at the next change, Save or close after the lock is gone.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class KeyValueStore final {
  struct Token {
    explicit Token() = default;
  };

public:
  // Never fails. A file that is not a sound store of ours is renamed to
  // "<file>.corrupt-<UTC yyyyMMdd-HHmmss>[-N]" (never deleted), the error is logged and a new
  // store starts in its place. A sound file that cannot be written (permissions, another program
  // holding it at open) is left alone: the store lives in memory, starting from what the file
  // holds when it can be read, and says once that progress is not saved.
  static std::unique_ptr<KeyValueStore> OpenFile(const std::filesystem::path& file);
  static std::unique_ptr<KeyValueStore> OpenMemory();

  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Db = std::unique_ptr<sqlite3, DbCloser>;
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  KeyValueStore(Token, Db openDb, std::filesystem::path filePath, bool wasMovedAside);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Every set is already durable; this only folds the write-ahead log into the main file.
  void Save();
  const std::filesystem::path& Path() const;  // empty for memory
  bool MovedAsideOnOpen() const;
  // Changes made while the file was locked that are not written yet.
  bool HasQueuedChanges() const;
  // Writes the kept changes now if the lock is gone; true when nothing is left waiting.
  bool Flush();
  // The file holds ids and tokens in clear: keep it and its companions to the owner.
  void RestrictToOwner();

private:
  struct Queued {
    int type = 0;  // the row type; 0 for a deleted key
    std::string text;
    long long number = 0;
  };
  static std::unique_ptr<KeyValueStore> FromMemory(const std::filesystem::path& file, const std::string& reason,
                                                   bool moved);
  const Queued* FindQueued(std::string_view key, bool& shadowed) const;
  int Upsert(std::string_view key, int type, const void* text, std::size_t textSize, long long number);
  int Remove(std::string_view key);
  void Queue(std::string_view key, Queued change);
  void WarnLocked();
  // Returns the lookup statement stepped onto the key's row if it holds `type`, else nullptr.
  // The caller reads column 0 and then resets it.
  sqlite3_stmt* FindRow(std::string_view key, int type) const;
  void Write(std::string_view key, int type, const void* text, std::size_t textSize, long long number);

  Db db;
  std::filesystem::path path;
  bool movedAside = false;
  Statement selectRow;
  Statement upsertRow;
  Statement deleteRow;
  Statement deleteRows;
  std::map<std::string, Queued, std::less<>> queued;
  bool clearQueued = false;  // a DeleteAll waits to run before the queued changes
  bool warnedLocked = false;
};

}  // namespace engine
