#include "engine/storage/preference_file.h"

#include <sqlite3.h>

#include <stdexcept>

#include "engine/core/log.h"

namespace vorqa::engine {
namespace {

namespace fs = std::filesystem;

// Start-up may wait for another program that has the file open; a frame never does.
constexpr int kStartUpPatienceMs = 2000;

/// The file's contents are wrong, as opposed to the disk being full or the file busy.
struct Damaged : std::runtime_error {
  using runtime_error::runtime_error;
};

[[noreturn]] void Fail(sqlite3* db) {
  const int code = sqlite3_errcode(db);
  // Our statements are fixed, so a plain error means that the table is not ours.
  if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) {
    throw Damaged(sqlite3_errmsg(db));
  }
  throw std::runtime_error(sqlite3_errmsg(db));
}

/// One prepared statement. What is bound to it must outlive its next step.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) Fail(db);
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  void Bind(int index, std::int64_t value) { sqlite3_bind_int64(statement_, index, value); }
  void Bind(int index, double value) { sqlite3_bind_double(statement_, index, value); }
  void Bind(int index, const std::string& value) {
    sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  /// Whether there is another row. After the last one the statement can be run again.
  bool Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) Fail(db_);
    sqlite3_reset(statement_);
    return false;
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
  }

  std::optional<PreferenceValue> Value(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
      case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement_, column)};
      case SQLITE_FLOAT:
        return sqlite3_column_double(statement_, column);
      case SQLITE_TEXT:
        return Text(column);
      default:
        return std::nullopt;
    }
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

void Execute(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db);
}

void ReadRows(sqlite3* db, const char* query, PreferenceValues& values) {
  Statement rows(db, query);
  while (rows.Step()) {
    if (auto value = rows.Value(1)) values[rows.Text(0)] = std::move(*value);
  }
}

void WriteRows(sqlite3* db, const PreferenceValues& values, const PreferenceKeys& keys) {
  Statement put(db, "INSERT INTO prefs VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
  Statement remove(db, "DELETE FROM prefs WHERE key = ?1");
  for (const std::string& key : keys) {
    const auto found = values.find(key);
    Statement& change = found == values.end() ? remove : put;
    change.Bind(1, key);
    if (found != values.end()) std::visit([&](auto& value) { put.Bind(2, value); }, found->second);
    change.Step();
  }
}

void CheckIntegrity(sqlite3* db) {
  Statement check(db, "PRAGMA integrity_check(1)");
  if (check.Step() && check.Text(0) != "ok") throw Damaged("it fails its integrity check");
}

}  // namespace

PreferenceValues PreferenceFile::Load() {
  PreferenceValues values;
  try {
    Open();
    CheckIntegrity(db_.get());
    ReadRows(db_.get(), "SELECT key, value FROM prefs", values);
  } catch (const Damaged& damage) {
    Salvage(values);
    SetAside(damage.what());
    StartAfresh(values);
  }
  return values;
}

void PreferenceFile::Store(const PreferenceValues& values, const PreferenceKeys& changed) {
  try {
    if (db_) return Write(values, changed);
  } catch (const Damaged& damage) {
    SetAside(damage.what());
  }
  StartAfresh(values);
}

void PreferenceFile::Open() {
  sqlite3* db = nullptr;
  const int result = sqlite3_open(path_.c_str(), &db);
  db_.reset(db, sqlite3_close);
  if (result != SQLITE_OK) Fail(db);
  if (sqlite3_db_readonly(db, "main")) throw std::runtime_error("the file is read-only");

  sqlite3_busy_timeout(db, kStartUpPatienceMs);
  // With a write-ahead log, NORMAL survives a crash without making each commit wait for the disk.
  Execute(db,
          "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  sqlite3_busy_timeout(db, 0);
}

void PreferenceFile::Write(const PreferenceValues& values, const PreferenceKeys& keys) {
  try {
    Execute(db_.get(), "BEGIN IMMEDIATE");
    WriteRows(db_.get(), values, keys);
    Execute(db_.get(), "COMMIT");
  } catch (...) {
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void PreferenceFile::Salvage(PreferenceValues& values) {
  // This makes SQLite read a file that is shorter than its header says.
  sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_WRITABLE_SCHEMA, 1, nullptr);
  for (const char* query : {"SELECT key, value FROM prefs ORDER BY rowid",
                            "SELECT key, value FROM prefs ORDER BY rowid DESC"}) {
    try {
      ReadRows(db_.get(), query, values);
    } catch (const Damaged&) {
      // Each direction gives the rows up to the damage.
    }
  }
}

void PreferenceFile::SetAside(std::string_view reason) {
  sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  db_.reset();

  const std::string name = path_.string();
  std::string aside = name + ".damaged";
  for (int copy = 2; fs::exists(aside); ++copy) aside = fmt::format("{}.damaged{}", name, copy);
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (fs::exists(name + suffix)) fs::rename(name + suffix, aside + suffix);
  }
  LogError("{} is damaged ({}); it was set aside as {}", name, reason, aside);
}

void PreferenceFile::StartAfresh(const PreferenceValues& values) {
  PreferenceKeys keys;
  for (const auto& [key, value] : values) keys.insert(key);
  try {
    Open();
    Write(values, keys);
  } catch (...) {
    db_.reset();
    throw;
  }
}

}  // namespace vorqa::engine
