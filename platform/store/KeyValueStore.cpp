/*
 * Keeps typed key-value pairs in one SQLite table and holds changes in memory while another
 * process has the file locked. OpenFile checks permissions and contents first, moves a damaged
 * file aside and falls back to a memory-only store when the file cannot be used. Reads look at the
 * queued changes before the table; writes go straight to the table unless changes are already
 * queued. Flush writes the queue in one transaction and is tried on later changes, on Save and in
 * the destructor.
 */
#include "platform/store/KeyValueStore.h"

#include <sqlite3.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cerrno>
#include <ctime>
#include <optional>
#include <tuple>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Values of the type column. Never renumber: they are on players' disks.
constexpr int AnyRow = 0;
constexpr int IntRow = 1;
// Floats are stored as integers holding their bits, so only this type number tells a float row
// from an int row.
constexpr int FloatRow = 2;
constexpr int StringRow = 3;

// The value column has no declared type, so SQLite stores integers and text as they are bound,
// without converting them. IsOurLayout compares against these columns; a change here must be made
// there too.
constexpr const char* CreateTableSql =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
// Applies while a store is being opened and again in the destructor. In between the timeout is
// zero and locked writes are queued.
constexpr int BusyTimeoutMs = 2000;

// Decides what OpenFile does: Sound goes on, Broken moves the file aside, and the others leave it
// in place and run from memory.
enum class Verdict {
  Sound,
  Broken,      // not a database, damaged or not our layout: move it aside
  Unreadable,  // could not be opened or read for another reason; the file may be fine
  Denied,      // the file's or folder's permissions keep us out; the file is fine, so leave it alone
  Busy,        // held by another process; the file itself is fine, so leave it alone
};

struct Checked final {
  Verdict verdict = Verdict::Sound;
  std::string reason;
};

// The low byte of an extended result code is the primary code: 517, a kind of busy, gives 517 &
// 0xff = 5, SQLITE_BUSY. The message is copied at once because the next SQLite call on the
// connection may overwrite it.
Checked Failure(sqlite3* db, int rc) {
  std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return {Verdict::Broken, message};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return {Verdict::Busy, message};
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH:
      return {Verdict::Denied, message};
    default:
      return {Verdict::Unreadable, message};
  }
}

// Bound text is not copied (SQLITE_STATIC), so it is unbound again before the caller's string goes.
const sqlite3_destructor_type NotCopied = nullptr;

// A reset alone keeps the bindings, which would still point into the caller's text, so both calls
// are needed.
void ResetStatement(sqlite3_stmt* statement) {
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

// Makes every return path leave the shared prepared statement reset. A select left on its row
// would keep a read transaction open, and binding to it again would fail.
struct StatementReset final {
  sqlite3_stmt* statement;
  ~StatementReset() { ResetStatement(statement); }
};

std::string ColumnText(sqlite3_stmt* statement, int column) {
  // Text first, then size: the text call may convert the value, and the size then counts the UTF-8
  // bytes. Building from the size keeps embedded zero bytes.
  const unsigned char* text = sqlite3_column_text(statement, column);
  int size = sqlite3_column_bytes(statement, column);
  if (text == nullptr || size <= 0) return {};
  return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // An empty view may have no data pointer, which SQLite would bind as NULL.
  const char* data = text.data() != nullptr ? text.data() : "";
  return sqlite3_bind_text64(statement, index, data, text.size(), NotCopied, SQLITE_UTF8);
}

// Runs one statement to the end, handing each row to onRow. Returns an SQLite result code.
template <typename OnRow>
int ForEachRow(sqlite3* db, const char* sql, OnRow onRow) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  // Takes ownership before the result is checked, so the statement is finalized on every path.
  KeyValueStore::Statement statement(raw);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) onRow(statement.get());
  // The normal end of a statement is SQLITE_DONE; it becomes SQLITE_OK so that callers have one
  // success value to test.
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Runs only the first statement of the text, since prepare compiles one at a time; give it one
// statement per call.
int Exec(sqlite3* db, const char* sql) {
  return ForEachRow(db, sql, [](sqlite3_stmt*) {});
}

struct ColumnInfo final {
  std::string name;
  std::string type;
  int primaryKey = 0;
};

// SQLite treats names and type words without regard to ASCII case, so "Key" and "key" are the same
// column.
bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool IsOurLayout(const std::vector<ColumnInfo>& columns) {
  // The last number is the position within the primary key as table_info reports it, counted from
  // 1, with 0 for columns outside the key.
  static const ColumnInfo expected[] = {{"key", "TEXT", 1}, {"type", "INTEGER", 0}, {"value", "", 0}};
  if (columns.size() != std::size(expected)) return false;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (!SameWord(columns[i].name, expected[i].name) || !SameWord(columns[i].type, expected[i].type) ||
        columns[i].primaryKey != expected[i].primaryKey)
      return false;
  }
  return true;
}

// Reads only, so a file found wanting goes aside exactly as it was.
Checked Examine(sqlite3* db) {
  // The integrity check reads page 1 first, so a file that is no database at all fails here too.
  std::vector<std::string> problems;
  int rc = ForEachRow(db, "PRAGMA integrity_check(5)",
                      [&problems](sqlite3_stmt* row) { problems.push_back(ColumnText(row, 0)); });
  if (rc != SQLITE_OK) return Failure(db, rc);
  // A sound database answers with a single row "ok"; otherwise there is one row per problem, at
  // most five as asked for above.
  if (problems.size() != 1 || problems.front() != "ok") {
    std::string reason = "integrity check failed";
    for (const std::string& problem : problems) reason += "; " + problem;
    // Keeps the reason on one line of the log.
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    return {Verdict::Broken, reason};
  }

  long long objects = 0;
  rc = ForEachRow(db, "SELECT count(*) FROM sqlite_schema",
                  [&objects](sqlite3_stmt* row) { objects = sqlite3_column_int64(row, 0); });
  if (rc != SQLITE_OK) return Failure(db, rc);
  if (objects == 0) return {};  // a new or empty file: we lay it out

  std::vector<ColumnInfo> columns;
  // Columns of table_info: 1 is the name, 2 the declared type, 5 the key position. A file without
  // a prefs table gives no rows, so the column count fails the layout test.
  rc = ForEachRow(db, "PRAGMA table_info(prefs)", [&columns](sqlite3_stmt* row) {
    columns.push_back({ColumnText(row, 1), ColumnText(row, 2), sqlite3_column_int(row, 5)});
  });
  if (rc != SQLITE_OK) return Failure(db, rc);
  if (!IsOurLayout(columns)) return {Verdict::Broken, "not a preferences store (unexpected tables or columns)"};
  return {};
}

bool Exists(const fs::path& file) {
  std::error_code ec;
  // Looks at the link itself rather than its target, so a dangling symbolic link counts as present
  // and is not overlooked when names are chosen or files are moved.
  return fs::exists(fs::symlink_status(file, ec));
}

bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// Checked with the effective user, as SQLite's own open is.
std::optional<Checked> PermissionProblem(const fs::path& file) {
  std::error_code ec;
  // A folder at the file's path is not a permission matter; OpenFile treats it as a broken store
  // and moves it aside.
  if (fs::is_directory(file, ec)) return std::nullopt;
  for (const auto& [what, target, mode] :
       {std::tuple{"file", file, R_OK | W_OK}, std::tuple{"folder", file.parent_path(), W_OK | X_OK}}) {
    // The folder is tested as well because SQLite creates its log and journal beside the file. A
    // missing file passes, since it can be created, and a bare file name has no folder part to
    // test.
    if (target.empty() || !Exists(target) || (target != file && !fs::is_directory(target, ec))) continue;
    if (faccessat(AT_FDCWD, target.c_str(), mode, AT_EACCESS) == 0) continue;
    // Other errors are left for the real open to report.
    if (errno == EACCES || errno == EPERM || errno == EROFS)
      return Checked{Verdict::Denied, fmt::format("no permission to read and write the {}", what)};
  }
  return std::nullopt;
}

Checked ExamineReadOnly(const fs::path& file) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  // SQLite can hand back a connection even when opening fails. Owning it here closes it on every
  // path and keeps it available for the error message.
  KeyValueStore::Db db(raw);
  if (rc != SQLITE_OK) return Failure(db.get(), rc);
  sqlite3_busy_timeout(db.get(), BusyTimeoutMs);
  return Examine(db.get());
}

struct Opened final {
  KeyValueStore::Db db;
  Checked check;
};

Opened OpenWritable(const fs::path& file, bool examine) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Opened opened{KeyValueStore::Db(raw), {}};
  sqlite3* db = opened.db.get();
  if (rc != SQLITE_OK) {
    opened.check = Failure(db, rc);
    return opened;
  }
  // SQLite quietly opens a write-protected file for reading only; every set would then fail.
  if (sqlite3_db_readonly(db, "main") == 1) {
    opened.check = {Verdict::Denied, "the file is read-only"};
    return opened;
  }
  sqlite3_busy_timeout(db, BusyTimeoutMs);
  // Examining comes before the statements below, because they write: the journal mode and the
  // table must not touch a file that is about to be moved aside as it was.
  if (examine) {
    opened.check = Examine(db);
    if (opened.check.verdict != Verdict::Sound) return opened;
  }

  std::string mode;
  rc = ForEachRow(db, "PRAGMA journal_mode=WAL", [&mode](sqlite3_stmt* row) { mode = ColumnText(row, 0); });
  if (rc == SQLITE_OK && !SameWord(mode, "wal"))
    Debug::LogWarning("Store {}: write-ahead log unavailable, journal mode is {}", file.string(), mode);
  // FULL syncs the log on every commit, so a set survives a crash or power loss once it returns.
  if (rc == SQLITE_OK) rc = Exec(db, "PRAGMA synchronous=FULL");
  if (rc == SQLITE_OK) rc = Exec(db, CreateTableSql);
  if (rc != SQLITE_OK) opened.check = Failure(db, rc);
  return opened;
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

bool MoveAside(const fs::path& file, const std::string& reason) {
  const std::string base = file.string() + ".corrupt-" + UtcStamp();
  fs::path aside = base;
  // Two moves within one second get the same stamp; the second then ends in "-1", the third in
  // "-2", so no earlier copy is overwritten.
  for (int n = 1; Exists(aside); ++n) aside = base + "-" + std::to_string(n);

  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) {
    Debug::LogError("Store {} is unusable ({}) and could not be moved aside: {}", file.string(), reason, ec.message());
    return false;
  }
  // A log or journal left beside a new file would be replayed into it; it belongs with the old one.
  for (const char* suffix : {"-wal", "-journal", "-shm"}) {
    fs::path side = file.string() + suffix;
    if (!Exists(side)) continue;
    fs::rename(side, aside.string() + suffix, ec);
    if (ec) {
      Debug::LogError("Store {} moved to {}, but {} could not follow it: {}", file.string(), aside.string(),
                    side.string(), ec.message());
      // The main file has already moved by now, but false keeps the caller from creating a new one
      // beside the old log.
      return false;
    }
  }
  Debug::LogError("Store {} is unusable ({}); moved it to {} and started a new one", file.string(), reason,
                aside.string());
  return true;
}

// What a sound but unwritable file holds, copied into memory so that the run starts from the
// player's progress even though it cannot be saved.
KeyValueStore::Db OpenForCopy(const fs::path& file, bool immutable) {
  std::string uri = "file:";
  for (const char c : file.string()) {
    // These three characters have a meaning in a URI and would cut or change the path. A file
    // "a?b" becomes "file:a%3Fb?mode=ro".
    if (c == '?' || c == '#' || c == '%') {
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      uri += c;
    }
  }
  uri += immutable ? "?mode=ro&immutable=1" : "?mode=ro";
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  KeyValueStore::Db db(raw);
  // Examined again because this is a new connection, and callers also come here with files that
  // were never found sound. A damaged file gives null, and the run then starts empty.
  if (rc != SQLITE_OK || Examine(db.get()).verdict != Verdict::Sound) return nullptr;
  return db;
}

KeyValueStore::Db CopyIntoMemory(const fs::path& file) {
  // Without write access to the folder SQLite cannot share the log's index; a file nobody else
  // writes can then be read as it stands.
  KeyValueStore::Db source = OpenForCopy(file, false);
  if (!source) source = OpenForCopy(file, true);
  if (!source) return nullptr;
  int rc = SQLITE_OK;
  sqlite3* rawCopy = nullptr;
  if (sqlite3_open_v2(":memory:", &rawCopy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // No owner exists yet at this point, so a connection left by the failed open is closed by
    // hand.
    sqlite3_close_v2(rawCopy);
    return nullptr;
  }
  KeyValueStore::Db copy(rawCopy);
  sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source.get(), "main");
  if (backup == nullptr) return nullptr;
  // -1 copies all pages in a single step; SQLITE_DONE is the only result that means the copy is
  // complete.
  rc = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  // An empty source file passes as sound but has no table, so the copy gets one here.
  if (rc != SQLITE_DONE || Exec(copy.get(), CreateTableSql) != SQLITE_OK) return nullptr;
  return copy;
}

}  // namespace

void KeyValueStore::DbCloser::operator()(sqlite3* db) const {
  // Unlike sqlite3_close, this accepts a connection that still has statements: it lives on until
  // the last of them is finalized, so the order in which owners are destroyed does not matter.
  sqlite3_close_v2(db);
}

void KeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

std::unique_ptr<KeyValueStore> KeyValueStore::FromMemory(const fs::path& file, const std::string& reason,
                                                         bool moved) {
  Db copy = Exists(file) ? CopyIntoMemory(file) : nullptr;
  Debug::LogError("Store {} cannot be used ({}); progress of this run is kept in memory and not saved{}",
                  file.string(), reason, copy ? ", starting from what the file holds" : "");
  // Both kinds of memory store have an empty path, which turns Save and RestrictToOwner into
  // no-ops.
  std::unique_ptr<KeyValueStore> store =
      copy ? std::make_unique<KeyValueStore>(Token{}, std::move(copy), fs::path(), false) : OpenMemory();
  store->movedAside = moved;
  return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenFile(const fs::path& file) {
  std::error_code ec;
  if (file.has_parent_path()) {
    fs::create_directories(file.parent_path(), ec);
    if (ec) Debug::LogError("Store folder {} could not be created: {}", file.parent_path().string(), ec.message());
  }
  // Tested before anything is opened, so a file we may not write is neither moved nor changed.
  if (std::optional<Checked> denied = PermissionProblem(file)) return FromMemory(file, denied->reason, false);

  bool moved = false;
  bool examined = false;
  if (Exists(file)) {
    Checked check = ExamineReadOnly(file);
    std::error_code dirEc;
    // A folder in the file's place is in the way like a damaged file is.
    if (check.verdict == Verdict::Unreadable && fs::is_directory(file, dirEc)) check.verdict = Verdict::Broken;
    if (check.verdict == Verdict::Broken) {
      // Without the move the damaged file still holds the name, so the run goes to memory instead
      // of writing into it.
      if (!MoveAside(file, check.reason)) return FromMemory(file, check.reason, false);
      moved = true;
    } else if (check.verdict != Verdict::Sound) {
      return FromMemory(file, check.reason, false);
    }
    examined = check.verdict == Verdict::Sound;
  }

  // The integrity check reads the whole file, so it is skipped when the read-only pass has just
  // found the file sound. New and replaced files are examined here.
  Opened opened = OpenWritable(file, !examined);
  // Damage may show up only when writing starts. The file is moved and opened again at most once;
  // a second failure ends in memory.
  if (opened.check.verdict == Verdict::Broken && !moved && Exists(file)) {
    // Close the connection before the rename, so that it does not go on using files that are being
    // moved.
    opened.db.reset();
    if (MoveAside(file, opened.check.reason)) {
      moved = true;
      opened = OpenWritable(file, true);
    }
  }
  if (opened.check.verdict != Verdict::Sound) {
    opened.db.reset();
    return FromMemory(file, opened.check.reason, moved);
  }
  // From here on nothing waits for another process: a locked file queues the writes instead.
  sqlite3_busy_timeout(opened.db.get(), 0);
  return std::make_unique<KeyValueStore>(Token{}, std::move(opened.db), file, moved);
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenMemory() {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Db db(raw);
  if (rc == SQLITE_OK) rc = Exec(db.get(), CreateTableSql);
  if (rc != SQLITE_OK) {
    Debug::LogError("In-memory store could not be created: {}; nothing will be kept", sqlite3_errstr(rc));
    db.reset();
  }
  return std::make_unique<KeyValueStore>(Token{}, std::move(db), fs::path(), false);
}

KeyValueStore::KeyValueStore(Token, Db openDb, fs::path filePath, bool wasMovedAside)
    : db(std::move(openDb)), path(std::move(filePath)), movedAside(wasMovedAside) {
  // Without a database all the statements stay null. Writes then return at once and reads give
  // their defaults.
  if (!db) return;
  auto prepare = [this](Statement& statement, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    // The statements are kept for the life of the store, which the persistent flag tells SQLite.
    // One that fails to prepare stays null and is tested for before use.
    if (sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK)
      Debug::LogError("Store {}: could not prepare \"{}\": {}", path.string(), sql, sqlite3_errmsg(db.get()));
    statement.reset(raw);
  };
  prepare(selectRow, "SELECT type, value FROM prefs WHERE key = ?1");
  prepare(upsertRow,
          "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
          "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
  prepare(deleteRow, "DELETE FROM prefs WHERE key = ?1");
  prepare(deleteRows, "DELETE FROM prefs");
}

KeyValueStore::~KeyValueStore() {
  if (!HasQueuedChanges() || !db) return;
  // The last chance: wait a little for the other process before giving up on the changes.
  sqlite3_busy_timeout(db.get(), BusyTimeoutMs);
  if (!Flush())
    Debug::LogError("Store {} stayed locked; {} changes of this run were not saved", path.string(), queued.size());
}

// Tells the readers whether the table may still be asked. After a queued DeleteAll followed by a
// set of "a", "a" returns its entry, while "b" returns null with shadowed true: the table may
// still hold "b", but it counts as deleted.
const KeyValueStore::Queued* KeyValueStore::FindQueued(std::string_view key, bool& shadowed) const {
  shadowed = clearQueued;
  auto it = queued.find(key);
  if (it == queued.end()) return nullptr;
  shadowed = true;
  return &it->second;
}

// On success the statement stands on the row and the caller must reset it, which the getters do
// through StatementReset. When nothing is returned it has already been reset here. A row of
// another type counts as not found.
sqlite3_stmt* KeyValueStore::FindRow(std::string_view key, int type) const {
  sqlite3_stmt* statement = selectRow.get();
  if (statement == nullptr) return nullptr;
  int rc = BindText(statement, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW && (type == AnyRow || sqlite3_column_int(statement, 0) == type)) return statement;
  if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    Debug::LogError("Store {}: reading \"{}\" failed: {}", path.string(), key, sqlite3_errmsg(db.get()));
  ResetStatement(statement);
  return nullptr;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  bool shadowed = false;
  // A queued deletion has type AnyRow, which matches no getter's type, so it gives the default.
  if (const Queued* q = FindQueued(key, shadowed)) return q->type == IntRow ? static_cast<int>(q->number) : defaultValue;
  if (shadowed) return defaultValue;
  sqlite3_stmt* row = FindRow(key, IntRow);
  if (row == nullptr) return defaultValue;
  StatementReset reset{row};
  // SQLite would convert text or NULL to a number without complaint; checking the stored type
  // gives the default instead.
  if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return defaultValue;
  long long value = sqlite3_column_int64(row, 1);
  // A column value can be wider than an int: 3000000000 gives the default rather than a cut-off
  // number.
  if (value < INT_MIN || value > INT_MAX) return defaultValue;
  return static_cast<int>(value);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
  bool shadowed = false;
  if (const Queued* q = FindQueued(key, shadowed)) {
    return q->type == FloatRow ? std::bit_cast<float>(static_cast<std::uint32_t>(q->number)) : defaultValue;
  }
  if (shadowed) return defaultValue;
  sqlite3_stmt* row = FindRow(key, FloatRow);
  if (row == nullptr) return defaultValue;
  StatementReset reset{row};
  if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return defaultValue;
  long long bits = sqlite3_column_int64(row, 1);
  // Only 32-bit patterns are floats. 1065353216, which is 0x3F800000, reads back as 1.0f; a
  // negative number or one above 4294967295 gives the default.
  if (bits < 0 || bits > static_cast<long long>(UINT32_MAX)) return defaultValue;
  return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  bool shadowed = false;
  if (const Queued* q = FindQueued(key, shadowed)) return q->type == StringRow ? q->text : std::string(defaultValue);
  if (shadowed) return std::string(defaultValue);
  sqlite3_stmt* row = FindRow(key, StringRow);
  if (row == nullptr) return std::string(defaultValue);
  StatementReset reset{row};
  if (sqlite3_column_type(row, 1) != SQLITE_TEXT) return std::string(defaultValue);
  // The text is copied into the result before the guard resets the statement, after which SQLite's
  // pointer would no longer be valid.
  return ColumnText(row, 1);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
  Write(key, IntRow, nullptr, 0, value);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
  // The bit pattern, not a REAL: SQLite turns NaN into NULL, and this keeps every float exact.
  Write(key, FloatRow, nullptr, 0, std::bit_cast<std::uint32_t>(value));
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  // The pointer must not be null even for an empty value, since Write and Upsert take a null text
  // to mean that the number is to be stored.
  Write(key, StringRow, value.data() != nullptr ? value.data() : "", value.size(), 0);
}

// Inserts or replaces in one statement, with text when it is not null and the number otherwise.
// The result is returned without logging, because the callers treat busy differently from other
// errors.
int KeyValueStore::Upsert(std::string_view key, int type, const void* text, std::size_t textSize, long long number) {
  sqlite3_stmt* statement = upsertRow.get();
  int rc = BindText(statement, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_bind_int(statement, 2, type);
  if (rc == SQLITE_OK) {
    rc = text != nullptr
             ? sqlite3_bind_text64(statement, 3, static_cast<const char*>(text), textSize, NotCopied, SQLITE_UTF8)
             : sqlite3_bind_int64(statement, 3, number);
  }
  StatementReset reset{statement};
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int KeyValueStore::Remove(std::string_view key) {
  sqlite3_stmt* statement = deleteRow.get();
  int rc = BindText(statement, 1, key);
  StatementReset reset{statement};
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void KeyValueStore::Write(std::string_view key, int type, const void* text, std::size_t textSize,
                          long long number) {
  if (upsertRow == nullptr) return;
  // Copied because the caller's text is gone by the time a queued change is written.
  Queued change{type, text != nullptr ? std::string(static_cast<const char*>(text), textSize) : std::string(), number};
  // Once changes wait, later ones wait behind them, so they land in the order they were made.
  if (HasQueuedChanges()) {
    Queue(key, std::move(change));
    Flush();
    return;
  }
  const int rc = Upsert(key, type, text, textSize, number);
  // Only a lock is worth waiting for. Any other failure would happen again on each retry, so it is
  // logged and the change is dropped.
  if (IsBusy(rc)) {
    Queue(key, std::move(change));
  } else if (rc != SQLITE_OK) {
    Debug::LogError("Store {}: writing \"{}\" failed: {}", path.string(), key, sqlite3_errmsg(db.get()));
  }
}

void KeyValueStore::WarnLocked() {
  // One warning per locked spell; Flush clears the flag once everything has been written.
  if (warnedLocked) return;
  warnedLocked = true;
  Debug::LogWarning("Store {} is locked by another program; changes are kept in memory and written once it is free",
                    path.string());
}

void KeyValueStore::Queue(std::string_view key, Queued change) {
  WarnLocked();
  // Keeps the last change per key: setting "a" to 1, then to 2, then deleting it leaves one
  // deletion. Different keys touch different rows, so their order among themselves does not
  // matter.
  queued.insert_or_assign(std::string(key), std::move(change));
}

bool KeyValueStore::HasQueuedChanges() const { return clearQueued || !queued.empty(); }

bool KeyValueStore::Flush() {
  if (!HasQueuedChanges()) return true;
  // IMMEDIATE takes the write lock at the start, so another writer is noticed here, before any
  // change is made. The queue stays as it is for the next attempt.
  if (!db || Exec(db.get(), "BEGIN IMMEDIATE") != SQLITE_OK) return false;
  // The clearing goes first: DeleteAll empties the queue when it sets the flag, so the entries
  // present now were made after it.
  int rc = clearQueued ? sqlite3_step(deleteRows.get()) : SQLITE_DONE;
  sqlite3_reset(deleteRows.get());
  rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
  for (auto it = queued.begin(); rc == SQLITE_OK && it != queued.end(); ++it) {
    const Queued& q = it->second;
    rc = q.type == AnyRow ? Remove(it->first)
                          : Upsert(it->first, q.type, q.type == StringRow ? q.text.data() : nullptr, q.text.size(),
                                   q.number);
  }
  if (rc == SQLITE_OK) rc = Exec(db.get(), "COMMIT");
  if (rc != SQLITE_OK) {
    // Ends the failed transaction; left open, it would make the next BEGIN fail. The queue is
    // cleared only after a commit, so a rollback loses nothing.
    Exec(db.get(), "ROLLBACK");
    // Uses the saved code because the ROLLBACK has replaced the connection's last error message.
    if (!IsBusy(rc)) Debug::LogError("Store {}: writing kept changes failed: {}", path.string(), sqlite3_errstr(rc));
    return false;
  }
  // A queued clearing counts as one change: three keys and a clearing are reported as 4.
  Debug::Log("Store {} is free again; {} kept changes written", path.string(), queued.size() + (clearQueued ? 1 : 0));
  queued.clear();
  clearQueued = false;
  warnedLocked = false;
  return true;
}

bool KeyValueStore::HasKey(std::string_view key) const {
  bool shadowed = false;
  if (const Queued* q = FindQueued(key, shadowed)) return q->type != AnyRow;
  if (shadowed) return false;
  sqlite3_stmt* row = FindRow(key, AnyRow);
  if (row == nullptr) return false;
  StatementReset reset{row};
  return true;
}

void KeyValueStore::DeleteKey(std::string_view key) {
  if (deleteRow == nullptr) return;
  if (HasQueuedChanges()) {
    // AnyRow is never stored in the table; in the queue it marks the key as deleted, and Flush
    // turns it into a Remove.
    Queue(key, Queued{AnyRow, {}, 0});
    Flush();
    return;
  }
  const int rc = Remove(key);
  // Deleting a key that is not there also succeeds.
  if (IsBusy(rc)) {
    Queue(key, Queued{AnyRow, {}, 0});
  } else if (rc != SQLITE_OK) {
    Debug::LogError("Store {}: deleting \"{}\" failed: {}", path.string(), key, sqlite3_errmsg(db.get()));
  }
}

void KeyValueStore::DeleteAll() {
  if (deleteRows == nullptr) return;
  // Starts as busy so that, with changes already queued, the direct delete is skipped and the code
  // goes on to the queued path.
  int rc = SQLITE_BUSY;
  if (!HasQueuedChanges()) {
    rc = sqlite3_step(deleteRows.get());
    sqlite3_reset(deleteRows.get());
    if (rc == SQLITE_DONE) return;
  }
  if (!IsBusy(rc)) {
    Debug::LogError("Store {}: deleting every key failed: {}", path.string(), sqlite3_errmsg(db.get()));
    return;
  }
  // Older changes would be wiped by the clearing anyway, so they are dropped rather than written
  // first.
  queued.clear();
  clearQueued = true;
  WarnLocked();
  Flush();
}

void KeyValueStore::Save() {
  if (!db || path.empty()) return;
  if (!Flush()) return;
  // Each set is already on disk in the log; this only moves log pages into the main file. A
  // passive checkpoint does not wait for other users and leaves what it cannot move, so busy is no
  // error.
  int rc = sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc != SQLITE_OK && rc != SQLITE_BUSY)
    Debug::LogError("Store {}: checkpoint failed: {}", path.string(), sqlite3_errmsg(db.get()));
}

void KeyValueStore::RestrictToOwner() {
  if (path.empty()) return;
  constexpr auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
  // The files beside the store can hold the same values, so they get the same rights. Those that
  // do not exist at the moment are skipped.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    fs::path file = path;
    file += suffix;
    std::error_code ec;
    if (!fs::exists(file, ec)) continue;
    fs::permissions(file, ownerOnly, fs::perm_options::replace, ec);
    if (ec) Debug::LogWarning("Store: could not restrict {} to its owner: {}", file.filename().string(), ec.message());
  }
}

const fs::path& KeyValueStore::Path() const {
  return path;
}

bool KeyValueStore::MovedAsideOnOpen() const {
  // Also true when the damaged file was moved but its replacement could not be used and the run
  // went to memory.
  return movedAside;
}

}  // namespace engine
