/*
 * Drives KeyValueStore through its public calls and, from outside, through raw SQLite connections,
 * plain file bytes, a killed process and a changed user. Each store test works in its own
 * temporary folder, and most close the store and open the same file again to see what really
 * reached the disk. Files that cannot be used must be moved aside unchanged, files that are locked
 * must have changes queued, and files that may not be written must be left alone while the store
 * runs in memory. The last tests check that PlayerPrefs passes its calls on to whichever store is
 * installed.
 */
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/engine/Debug.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, not an error, so callers that need
// contents check for that themselves.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The same seed gives the same bytes in each run, and different seeds give files that can be told
// apart.
std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

void RunSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
  // The message is copied before its buffer is freed, and the database is closed before the last
  // assertion, because a failing ASSERT returns from the function at once.
  std::string message = error != nullptr ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Asks through a separate read-only connection, so the answer is what the file itself records. A
// file that does not open gives an empty string.
std::string JournalMode(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string mode;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_exec(
        db, "PRAGMA journal_mode",
        [](void* out, int, char** values, char**) {
          *static_cast<std::string*>(out) = values[0] != nullptr ? values[0] : "";
          // A non-zero result would make sqlite3_exec stop with an error.
          return 0;
        },
        &mode, nullptr);
  }
  sqlite3_close(db);
  return mode;
}

class KeyValueStoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "brumo-store-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, so it needs the string's own writable
    // buffer.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code form keeps a failed clean-up from throwing out of TearDown.
    fs::remove_all(dir, ec);
  }

  fs::path File() const { return dir / "prefs.db"; }

  // Files moved aside from File(), without their -wal/-shm companions.
  std::vector<fs::path> AsideFiles() const {
    // The name carries a date and a time, plus an optional number for names that would otherwise
    // be equal, as in prefs.db.corrupt-20200102-030405-1.
    static const std::regex name(R"(prefs\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
      std::string fileName = entry.path().filename().string();
      if (fileName.starts_with("prefs.db.corrupt") && !fileName.ends_with("-wal") && !fileName.ends_with("-shm")) {
        EXPECT_TRUE(std::regex_match(fileName, name)) << fileName;
        found.push_back(entry.path());
      }
    }
    // Directory order is not specified, so callers compare counts or sets and do not rely on
    // positions.
    return found;
  }

  fs::path dir;
};

// Every case is written under its own key, then read back, so one lost or aliased row shows up.
using Value = std::variant<int, float, std::string>;
struct Entry {
  std::string key;
  Value value;
};

std::vector<Entry> RoundTripEntries() {
  // Covers both ends of the int range. The floats below add negative zero, the smallest denormal,
  // the infinities and a NaN with its own payload, which only a bit-exact store gives back.
  const int ints[] = {0, 1, -1, 42, -987654321, INT_MAX, INT_MIN};
  const float floats[] = {0.0f,
                          -0.0f,
                          1.5f,
                          -2.25f,
                          0.1f,
                          1.0f / 3.0f,
                          16777217.0f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::lowest(),
                          std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN(),
                          std::bit_cast<float>(0xffc01234u)};
  // The explicit length of 10 keeps the bytes after the embedded nul; built from the bare literal,
  // the string would end at "nul".
  const std::string strings[] = {"",
                                 "hello",
                                 "  padded  ",
                                 "ünïcödé ✓ 日本語 🎮",
                                 std::string("nul\0inside", 10),
                                 "a'); DROP TABLE prefs;--",
                                 "\xff\xfe not utf-8",
                                 std::string(100000, 'x')};
  // Keys are stored with their own text as value, so a key mangled into another shows up.
  const std::string keys[] = {"plain",
                              "with'quote",
                              "with \"double\" quotes",
                              "dots.in.the.key",
                              "dash-key",
                              "with space",
                              "ünïcödé 鍵 🎮",
                              "a'); DROP TABLE x;--",
                              "?1 %_ * wildcards",
                              "",
                              "nul",
                              std::string("nul\0after", 9),
                              "line\nbreak"};

  std::vector<Entry> entries;
  for (std::size_t i = 0; i < std::size(ints); ++i) entries.push_back({"int." + std::to_string(i), ints[i]});
  for (std::size_t i = 0; i < std::size(floats); ++i) entries.push_back({"float." + std::to_string(i), floats[i]});
  for (std::size_t i = 0; i < std::size(strings); ++i)
    entries.push_back({"string." + std::to_string(i), strings[i]});
  // The list holds both "nul" and a longer key that starts with "nul" and a zero byte. If keys
  // were cut at the zero byte, the second write would replace the first, and its text would show
  // that.
  for (const std::string& key : keys) entries.push_back({key, "value of " + key});
  return entries;
}

// get_if gives null for a type the entry does not hold, so exactly one of the three setters runs
// per entry.
void WriteAll(KeyValueStore& store, const std::vector<Entry>& entries) {
  for (const Entry& entry : entries) {
    if (const int* i = std::get_if<int>(&entry.value)) store.SetInt(entry.key, *i);
    if (const float* f = std::get_if<float>(&entry.value)) store.SetFloat(entry.key, *f);
    if (const std::string* s = std::get_if<std::string>(&entry.value)) store.SetString(entry.key, *s);
  }
}

// The defaults passed here, 7, 7.0 and "?", are not among the stored values, so a lost row cannot
// pass by returning its default.
void ExpectAll(const KeyValueStore& store, const std::vector<Entry>& entries) {
  for (std::size_t n = 0; n < entries.size(); ++n) {
    const Entry& entry = entries[n];
    SCOPED_TRACE("entry " + std::to_string(n));
    EXPECT_TRUE(store.HasKey(entry.key));
    if (const int* i = std::get_if<int>(&entry.value)) {
      EXPECT_EQ(store.GetInt(entry.key, 7), *i);
    }
    if (const float* f = std::get_if<float>(&entry.value)) {
      // Bits, so -0, NaN and its payload count too.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(entry.key, 7.0f)), std::bit_cast<std::uint32_t>(*f));
    }
    if (const std::string* s = std::get_if<std::string>(&entry.value)) {
      EXPECT_EQ(store.GetString(entry.key, "?"), *s);
    }
  }
}

TEST_F(KeyValueStoreTest, ValuesAndAwkwardKeysRoundTripInMemory) {
  const std::vector<Entry> entries = RoundTripEntries();
  auto store = KeyValueStore::OpenMemory();
  // An empty path is how a store shows that it lives in memory; the fallback tests below rely on
  // it.
  EXPECT_TRUE(store->Path().empty());
  WriteAll(*store, entries);
  ExpectAll(*store, entries);
}

TEST_F(KeyValueStoreTest, ValuesAndAwkwardKeysRoundTripThroughAReopenedFile) {
  const std::vector<Entry> entries = RoundTripEntries();
  {
    auto store = KeyValueStore::OpenFile(File());
    WriteAll(*store, entries);
    ExpectAll(*store, entries);
  }
  // The first store was closed by the end of its block, so everything checked from here on was
  // read from the file.
  auto reopened = KeyValueStore::OpenFile(File());
  EXPECT_FALSE(reopened->MovedAsideOnOpen());
  ExpectAll(*reopened, entries);
}

TEST_F(KeyValueStoreTest, GetterOfAnotherTypeOrMissingKeyGivesTheDefault) {
  auto store = KeyValueStore::OpenMemory();
  store->SetInt("int", 42);
  store->SetFloat("float", 2.5f);
  store->SetString("string", "17");

  // Types are not converted: 42 is not read as 42.0, nor the text "17" as a number. The key still
  // counts as present, so HasKey does not promise that a particular getter finds a value.
  EXPECT_EQ(store->GetFloat("int", -1.0f), -1.0f);
  EXPECT_EQ(store->GetString("int", "default"), "default");
  EXPECT_EQ(store->GetInt("float", -1), -1);
  EXPECT_EQ(store->GetString("float", "default"), "default");
  EXPECT_EQ(store->GetInt("string", -1), -1);
  EXPECT_EQ(store->GetFloat("string", -1.0f), -1.0f);
  for (const char* key : {"int", "float", "string"}) EXPECT_TRUE(store->HasKey(key)) << key;

  EXPECT_FALSE(store->HasKey("missing"));
  EXPECT_EQ(store->GetInt("missing", 5), 5);
  EXPECT_EQ(store->GetInt("missing"), 0);
  EXPECT_EQ(store->GetFloat("missing", 0.5f), 0.5f);
  EXPECT_EQ(store->GetString("missing", "fallback"), "fallback");
  EXPECT_EQ(store->GetString("missing"), "");

  // A set replaces the type as well as the value.
  store->SetInt("changing", 1);
  store->SetString("changing", "text");
  EXPECT_EQ(store->GetInt("changing", -1), -1);
  EXPECT_EQ(store->GetString("changing"), "text");
  store->SetFloat("changing", 0.75f);
  EXPECT_EQ(store->GetString("changing", "default"), "default");
  EXPECT_EQ(store->GetFloat("changing"), 0.75f);
}

TEST_F(KeyValueStoreTest, DeletesTakeEffectAtOnceAndLast) {
  {
    auto store = KeyValueStore::OpenFile(File());
    store->SetInt("a", 1);
    store->SetFloat("b", 2.0f);
    store->SetString("c", "three");
    store->DeleteKey("b");
    // Deleting a key that was never set is allowed and leaves the others untouched.
    store->DeleteKey("never set");
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetFloat("b", -1.0f), -1.0f);
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(store->GetString("c"), "three");
  }
  {
    auto store = KeyValueStore::OpenFile(File());
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_TRUE(store->HasKey("a"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("c"));
    // A set after DeleteAll must outlive it, both now and after the file is opened again.
    store->SetInt("after", 9);
    EXPECT_EQ(store->GetInt("after"), 9);
  }
  auto store = KeyValueStore::OpenFile(File());
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("c"));
  EXPECT_EQ(store->GetInt("after"), 9);
}

TEST_F(KeyValueStoreTest, ReopeningKeepsDataAndCreatesTheFolders) {
  // None of these parent folders exist yet; OpenFile has to create them.
  const fs::path file = dir / "deep" / "er" / "prefs.db";
  {
    auto store = KeyValueStore::OpenFile(file);
    EXPECT_EQ(store->Path(), file);
    EXPECT_FALSE(store->MovedAsideOnOpen());
    store->SetInt("level", 12);
    store->SetFloat("volume", 0.8f);
    store->SetString("name", "Ana");
    store->Save();
  }
  // The mode is asked for after the store has closed, so it is a lasting property of the file.
  EXPECT_EQ(JournalMode(file), "wal");
  auto store = KeyValueStore::OpenFile(file);
  EXPECT_FALSE(store->MovedAsideOnOpen());
  EXPECT_EQ(store->GetInt("level"), 12);
  EXPECT_EQ(store->GetFloat("volume"), 0.8f);
  EXPECT_EQ(store->GetString("name"), "Ana");
  EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(KeyValueStoreTest, EverySetSurvivesAKillRightAfterItReturns) {
  constexpr int Count = 300;
  // The pipe tells the parent when the child's last set has returned, so the kill cannot come too
  // early.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string file = File().string();
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    auto store = KeyValueStore::OpenFile(file);
    // No expected value equals the INT_MIN default used when reading back: key 0 holds -7, key 1
    // holds 24, and key 299 holds 9262.
    for (int i = 0; i < Count; ++i) store->SetInt("key." + std::to_string(i), i * 31 - 7);
    store->SetString("last", "written");
    const char marker = 'k';
    // _exit leaves without running the exit handlers and test state that fork copied from the
    // parent.
    if (write(fds[1], &marker, 1) != 1) _exit(1);
    for (;;) pause();  // killed here, store still open
  }
  // While the parent kept its own write end open, a child that died early would never show up as
  // end of file, and the read below would wait for ever.
  close(fds[1]);
  char marker = 0;
  ssize_t got = 0;
  // A signal can interrupt the read before any data arrives; that is no answer from the child, so
  // it is tried again.
  do {
    got = read(fds[0], &marker, 1);
  } while (got < 0 && errno == EINTR);
  close(fds[0]);
  // SIGKILL cannot be handled, so the child runs no destructor and no closing write. Whatever the
  // parent finds was stored by the sets themselves.
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // Asserted after waitpid, so a failure here does not leave the child running.
  ASSERT_EQ(got, 1) << "the child ended before its last set";
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  auto store = KeyValueStore::OpenFile(File());
  EXPECT_FALSE(store->MovedAsideOnOpen());
  std::vector<int> lost;
  for (int i = 0; i < Count; ++i)
    if (store->GetInt("key." + std::to_string(i), INT_MIN) != i * 31 - 7) lost.push_back(i);
  // The message is only built when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(lost.empty()) << lost.size() << " keys lost, first " << lost.front();
  EXPECT_EQ(store->GetString("last"), "written");
}

// One way to make an unusable file. The name also becomes part of the test's name, so it may hold
// only letters, digits and underscores.
struct BadFile {
  const char* name;
  std::function<void(const fs::path&)> make;
};

// gtest finds this by argument type and uses it to print the parameter; without it the struct
// would be shown as raw bytes.
void PrintTo(const BadFile& badFile, std::ostream* out) {
  *out << badFile.name;
}

class KeyValueStoreBadFileTest : public KeyValueStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(KeyValueStoreBadFileTest, IsMovedAsideUntouchedAndAFreshStoreStarts) {
  GetParam().make(File());
  // An ASSERT inside make returns only from make, so its failure has to be picked up here to stop
  // the test.
  ASSERT_FALSE(HasFatalFailure());
  // Taken before the store sees the file, to prove later that moving it aside changed no byte.
  const std::string original = ReadBytes(File());
  ASSERT_FALSE(original.empty());
  const fs::path wal = File().string() + "-wal";
  const std::string originalWal = fs::exists(wal) ? ReadBytes(wal) : "";
  {
    auto store = KeyValueStore::OpenFile(File());
    EXPECT_TRUE(store->MovedAsideOnOpen());
    EXPECT_EQ(store->Path(), File());
    // Two of the bad files do hold a "key.1". Nothing is carried over from them into the fresh
    // store.
    EXPECT_FALSE(store->HasKey("key.1"));
    store->SetInt("fresh", 1);
    EXPECT_EQ(store->GetInt("fresh"), 1);
  }
  const std::vector<fs::path> asides = AsideFiles();
  ASSERT_EQ(asides.size(), 1u);
  EXPECT_EQ(ReadBytes(asides[0]), original);
  // Its log goes with it, unreplayed: left behind it would be replayed into the new file.
  if (!originalWal.empty()) {
    EXPECT_EQ(ReadBytes(asides[0].string() + "-wal"), originalWal);
  }

  // The new file is a sound store from now on.
  auto reopened = KeyValueStore::OpenFile(File());
  EXPECT_FALSE(reopened->MovedAsideOnOpen());
  EXPECT_EQ(reopened->GetInt("fresh"), 1);
  // Still one: opening the new file again must not move it aside as well.
  EXPECT_EQ(AsideFiles().size(), 1u);
}

// Another program's database whose last writes are still only in its write-ahead log.
void MakeForeignDatabaseWithPendingLog(const fs::path& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  int rc = sqlite3_exec(db,
                        "PRAGMA journal_mode=WAL; CREATE TABLE scores (id INTEGER PRIMARY KEY, points REAL);"
                        "INSERT INTO scores VALUES (1, 2.5);",
                        nullptr, nullptr, nullptr);
  // Closing the last connection normally copies the log into the database and deletes it. This
  // setting leaves the log in place, which is the state the test needs.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK);
  ASSERT_GT(fs::file_size(file.string() + "-wal"), 0u);
}

void MakeDamagedStore(const fs::path& file) {
  {
    // The block closes the store before its file is read and changed as plain bytes.
    auto store = KeyValueStore::OpenFile(file);
    for (int i = 0; i < 200; ++i) store->SetString("key." + std::to_string(i), std::string(64, 'v'));
  }
  // Overwrite the table's root page (page 2); page 1 and the header stay valid.
  std::string bytes = ReadBytes(file);
  ASSERT_GT(bytes.size(), 100u);
  // The header holds the page size as two bytes, high byte first: 0x10 and 0x00 give 4096. The
  // size 65536 does not fit in two bytes and is written as 1, hence the next line.
  std::size_t pageSize = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
  if (pageSize == 1) pageSize = 65536;
  ASSERT_GE(bytes.size(), 2 * pageSize);
  // Fills the second page only, from pageSize up to 2 * pageSize. The file still looks like a
  // database from its header, so the damage shows only when the table is read.
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(pageSize),
            bytes.begin() + static_cast<std::ptrdiff_t>(2 * pageSize), '\xa5');
  WriteBytes(file, bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, KeyValueStoreBadFileTest,
    ::testing::Values(
        BadFile{"RandomBytes", [](const fs::path& file) { WriteBytes(file, RandomBytes(8192, 7)); }},
        BadFile{"Text", [](const fs::path& file) { WriteBytes(file, "level=3\nname=Ana\n"); }},
        BadFile{"ForeignSchema",
                [](const fs::path& file) {
                  // A sound SQLite file that simply has no prefs table.
                  RunSql(file, "CREATE TABLE scores (id INTEGER PRIMARY KEY, points REAL);"
                               "INSERT INTO scores VALUES (1, 2.5);");
                }},
        BadFile{"PrefsTableWithOtherColumns",
                [](const fs::path& file) {
                  // The table name matches but its columns do not, so finding a table called prefs
                  // is not enough to accept a file.
                  RunSql(file, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT);"
                               "INSERT INTO prefs VALUES ('key.1', 'x');");
                }},
        BadFile{"ForeignDatabaseWithPendingLog", MakeForeignDatabaseWithPendingLog},
        BadFile{"DamagedPage", MakeDamagedStore}),
    [](const ::testing::TestParamInfo<BadFile>& param) { return std::string(param.param.name); });

TEST_F(KeyValueStoreTest, EachBadFileGetsItsOwnAsideName) {
  const std::string first = RandomBytes(4096, 1);
  const std::string second = RandomBytes(4096, 2);
  WriteBytes(File(), first);
  // The returned store is a temporary and closes at the end of this statement, before the next bad
  // file is written to the same path.
  EXPECT_TRUE(KeyValueStore::OpenFile(File())->MovedAsideOnOpen());
  WriteBytes(File(), second);
  EXPECT_TRUE(KeyValueStore::OpenFile(File())->MovedAsideOnOpen());

  std::set<std::string> kept;
  // Collects contents, not names: had the second file overwritten the first one's copy, only one
  // entry would be left.
  for (const fs::path& aside : AsideFiles()) kept.insert(ReadBytes(aside));
  EXPECT_EQ(kept, (std::set<std::string>{first, second}));
}

TEST_F(KeyValueStoreTest, AFolderWhereTheFileShouldBeIsMovedAside) {
  // The folder is not empty, so the check below can tell that it was moved whole and not removed
  // and made again.
  fs::create_directories(File() / "inside");
  auto store = KeyValueStore::OpenFile(File());
  EXPECT_TRUE(store->MovedAsideOnOpen());
  store->SetInt("works", 1);
  EXPECT_EQ(store->GetInt("works"), 1);
  const std::vector<fs::path> asides = AsideFiles();
  ASSERT_EQ(asides.size(), 1u);
  EXPECT_TRUE(fs::is_directory(asides[0] / "inside"));
  EXPECT_TRUE(fs::is_regular_file(File()));
}

TEST_F(KeyValueStoreTest, AnImpossiblePathFallsBackToMemory) {
  // The parent "folder" is a file, so neither the folder nor the store can be made.
  const fs::path blocker = dir / "blocker";
  WriteBytes(blocker, "not a folder");
  auto store = KeyValueStore::OpenFile(blocker / "prefs.db");
  // Nothing could be opened or moved, so the store reports no path and no aside file, yet sets,
  // gets and Save go on working.
  EXPECT_TRUE(store->Path().empty());
  EXPECT_FALSE(store->MovedAsideOnOpen());
  store->SetString("still", "works");
  EXPECT_EQ(store->GetString("still"), "works");
  store->Save();
  EXPECT_EQ(ReadBytes(blocker), "not a folder");
}

// Another program holding the write lock, as a second copy of the game or a database browser would.
class OtherWriter final {
public:
  explicit OtherWriter(const fs::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // EXCLUSIVE takes the write lock at once; a plain BEGIN would wait until its first write, and
    // the store's own writes would still get through.
    EXPECT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  // May be called more than once: the null handle marks the lock as given up, so the destructor
  // does nothing after an early release.
  void Release() {
    if (db == nullptr) return;
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    db = nullptr;
  }
  ~OtherWriter() { Release(); }
  OtherWriter(const OtherWriter&) = delete;
  OtherWriter& operator=(const OtherWriter&) = delete;

private:
  sqlite3* db = nullptr;
};

// Lines the store logged, by level.
class LogCapture final {
public:
  LogCapture() {
    // The listener keeps `this`, so it has to be removed before the object is gone; the destructor
    // does that. Each line is copied, as the view need not outlast the call.
    id = Debug::AddListener([this](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
  }
  ~LogCapture() { Debug::RemoveListener(id); }
  int Count(LogLevel level, std::string_view part) const {
    int n = 0;
    for (const auto& [l, line] : lines) n += l == level && line.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::pair<LogLevel, std::string>> lines;

private:
  int id = 0;
};

TEST_F(KeyValueStoreTest, ALockedFileKeepsChangesInMemoryAndWritesThemOnceFree) {
  auto store = KeyValueStore::OpenFile(File());
  store->SetInt("kept", 1);
  store->SetInt("deleted", 1);
  LogCapture log;
  OtherWriter other(File());
  store->SetInt("during", 2);
  store->SetString("name", "Ana");
  store->DeleteKey("deleted");
  // The same key is queued twice, and the later 3 has to win over the earlier 2, both in memory
  // and in the file.
  store->SetInt("during", 3);
  store->SetFloat("speed", 1.5f);
  // Read back from memory while the file is held.
  EXPECT_TRUE(store->HasQueuedChanges());
  EXPECT_EQ(store->GetInt("during"), 3);
  EXPECT_EQ(store->GetString("name"), "Ana");
  EXPECT_EQ(store->GetFloat("speed"), 1.5f);
  EXPECT_EQ(store->GetString("during", "text?"), "text?");  // the type still decides
  EXPECT_FALSE(store->HasKey("deleted"));
  EXPECT_EQ(store->GetInt("kept"), 1);
  // Five changes were made while the file was locked, and they share a single warning.
  EXPECT_EQ(log.Count(LogLevel::Warning, "locked"), 1) << "said once, not per write";
  EXPECT_FALSE(store->Flush());

  other.Release();
  store->SetInt("after", 4);  // the next change writes the kept ones first
  EXPECT_FALSE(store->HasQueuedChanges());
  // Closed before the file is opened again, so the checks below read the file and not the queue.
  store.reset();
  auto reopened = KeyValueStore::OpenFile(File());
  EXPECT_EQ(reopened->GetInt("kept"), 1);
  EXPECT_EQ(reopened->GetInt("during"), 3);
  EXPECT_EQ(reopened->GetString("name"), "Ana");
  EXPECT_EQ(reopened->GetFloat("speed"), 1.5f);
  EXPECT_FALSE(reopened->HasKey("deleted"));
  EXPECT_EQ(reopened->GetInt("after"), 4);
}

TEST_F(KeyValueStoreTest, ADeleteAllWhileLockedClearsWhatCameBeforeOnly) {
  auto store = KeyValueStore::OpenFile(File());
  store->SetInt("old", 1);
  {
    OtherWriter other(File());
    store->SetInt("gone", 2);
    // The order decides: the stored "old" and the queued "gone" come before the clear and vanish,
    // while "new" comes after it and stays. The queue has to keep that order when it is written.
    store->DeleteAll();
    store->SetInt("new", 3);
    EXPECT_FALSE(store->HasKey("old"));
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->GetInt("new"), 3);
  }
  // The lock is free by now, so Save writes what is still queued.
  store->Save();
  EXPECT_FALSE(store->HasQueuedChanges());
  store.reset();
  auto reopened = KeyValueStore::OpenFile(File());
  EXPECT_FALSE(reopened->HasKey("old"));
  EXPECT_FALSE(reopened->HasKey("gone"));
  EXPECT_EQ(reopened->GetInt("new"), 3);
}

TEST_F(KeyValueStoreTest, ChangesStillLockedAtCloseAreReportedNotDroppedSilently) {
  LogCapture log;
  {
    auto store = KeyValueStore::OpenFile(File());
    OtherWriter other(File());
    store->SetInt("level", 5);
    // Closed by hand while the lock is held. Left to the end of the block, `other` would be
    // destroyed first and the store could still save its change.
    store.reset();
  }
  EXPECT_EQ(log.Count(LogLevel::Error, "not saved"), 1);
}

// The checks SQLite makes follow the effective user; root passes them all, so the test runs the
// open as an ordinary user where it can.
class AsOrdinaryUser final {
public:
  AsOrdinaryUser() {
    // The group changes first, because without root's effective user id the process could no
    // longer change it. The destructor goes the other way round: user first, then group.
    if (geteuid() == 0) switched = setegid(65534) == 0 && seteuid(65534) == 0;
  }
  ~AsOrdinaryUser() {
    if (switched && (seteuid(0) != 0 || setegid(0) != 0)) ADD_FAILURE() << "could not become root again";
  }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
  // True after a successful switch and also when the tests were not run as root to begin with;
  // false only if root could not be given up.
  bool Ready() const { return switched || geteuid() != 0; }

private:
  bool switched = false;
};

TEST_F(KeyValueStoreTest, AFileWithoutPermissionIsLeftAloneAndTheRunUsesMemory) {
  struct Case {
    const char* name;
    fs::perms mode;
    bool readable;
  };
  const std::vector<Case> cases = {
      {"neither readable nor writable", fs::perms::owner_read | fs::perms::owner_write, false},
      {"readable only", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read, true},
  };
  // The folder stays open to all, so moving the file aside would be possible.
  fs::permissions(dir, fs::perms::all);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(File());
    { KeyValueStore::OpenFile(File())->SetInt("level", 3); }
    // As root, the file stays open to its owner, and the bits for others decide what the switched
    // user may do with it.
    fs::permissions(File(), geteuid() == 0 ? c.mode : fs::perms::none);
    const std::string original = ReadBytes(File());
    LogCapture log;
    std::unique_ptr<KeyValueStore> store;
    {
      // Only the open runs as the ordinary user. The end of this block restores root before the
      // checks and the clean-up.
      AsOrdinaryUser user;
      if (!user.Ready()) GTEST_SKIP() << "cannot drop root here";
      store = KeyValueStore::OpenFile(File());
    }
    EXPECT_TRUE(store->Path().empty()) << "kept in memory";
    EXPECT_FALSE(store->MovedAsideOnOpen());
    if (geteuid() == 0) {
      // A readable file supplies its stored 3 as the starting value; an unreadable one leaves the
      // default 0.
      EXPECT_EQ(store->GetInt("level"), c.readable ? 3 : 0) << "starts from what it can read";
    }
    store->SetInt("level", 4);
    EXPECT_EQ(store->GetInt("level"), 4);
    // The close is what reports the unsaved change, so it has to come before the error is counted.
    // The log capture is made anew in each pass, so one error is expected per case.
    store.reset();
    EXPECT_TRUE(AsideFiles().empty());
    fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadBytes(File()), original);
    EXPECT_EQ(log.Count(LogLevel::Error, "not saved"), 1);
  }
}

class PlayerPrefsTest : public ::testing::Test {
protected:
  // The installed store is a local of the test body and is already gone when this runs, so
  // PlayerPrefs has to let go of its pointer.
  void TearDown() override { PlayerPrefs::Use(nullptr); }
};

TEST_F(PlayerPrefsTest, CallsGoToTheInstalledStore) {
  auto store = KeyValueStore::OpenMemory();
  PlayerPrefs::Use(store.get());
  // The very same object, not a copy: values written on either side below must be visible on the
  // other.
  EXPECT_EQ(&PlayerPrefs::Store(), store.get());

  PlayerPrefs::SetInt("coins", 250);
  PlayerPrefs::SetFloat("volume", 0.25f);
  store->SetString("name", "Ana");
  EXPECT_EQ(store->GetInt("coins"), 250);
  EXPECT_EQ(store->GetFloat("volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ana");
  EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("missing", 3.0f), 3.0f);
  EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");

  PlayerPrefs::DeleteKey("coins");
  EXPECT_FALSE(store->HasKey("coins"));
  EXPECT_TRUE(PlayerPrefs::HasKey("volume"));
  PlayerPrefs::Save();
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(store->HasKey("volume"));
  EXPECT_FALSE(store->HasKey("name"));
}

TEST_F(PlayerPrefsTest, WithoutAStoreAMemoryStoreIsUsed) {
  auto store = KeyValueStore::OpenMemory();
  PlayerPrefs::Use(store.get());
  PlayerPrefs::Use(nullptr);
  // After Use(nullptr) the earlier store is no longer reached. Calls go to a different store that
  // has no path, so it lives in memory.
  EXPECT_NE(&PlayerPrefs::Store(), store.get());
  EXPECT_TRUE(PlayerPrefs::Store().Path().empty());
  PlayerPrefs::SetInt("store.test.fallback", 4);
  EXPECT_EQ(PlayerPrefs::GetInt("store.test.fallback"), 4);
  EXPECT_FALSE(store->HasKey("store.test.fallback"));
  // Removes the key again, so that it cannot linger if the fallback store is kept beyond this
  // test.
  PlayerPrefs::DeleteKey("store.test.fallback");
}

}  // namespace
}  // namespace engine
