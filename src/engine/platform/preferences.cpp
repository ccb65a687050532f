/*
 * Keeps preferences in a map and mirrors each change into an SQLite table. The static calls go
 * through `TheStore`, which opens the store at first use and again when the persistent folder
 * changes. Reads look only at the map; changes go to the map first and then to the file, so a
 * value whose write fails still lasts for the run. `Check` turns SQLite's error codes into
 * exceptions, and `WarnOnFailure` ends them in the log.
 */
#include "engine/platform/preferences.h"

#include <map>
#include <memory>
#include <optional>
#include <variant>

#include <sqlite3.h>

#include "engine/base/core/log.h"
#include "engine/platform/folders.h"

namespace tarvil::inline engine {
namespace {

using Stored = std::variant<int, float, std::string>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

constexpr const char* kFileName = "preferences.db";
constexpr int kBusyMilliseconds = 1000;

struct DatabaseError : std::runtime_error {
  explicit DatabaseError(int code) : runtime_error(sqlite3_errstr(code)), code(code) {}

  // Only these codes justify deleting the file. A locked file or a full disk must not cost the
  // player what is saved.
  bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

  int code;
};

int Check(int code) {
  // A step succeeds with a row or with done, and the reading loop needs to know which.
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw DatabaseError(code);
  return code;
}

void Bind(sqlite3_stmt* row, int index, int value) { sqlite3_bind_int(row, index, value); }
void Bind(sqlite3_stmt* row, int index, float value) { sqlite3_bind_double(row, index, value); }
void Bind(sqlite3_stmt* row, int index, const std::string& value) {
  // `SQLITE_TRANSIENT` has SQLite copy the text, so `value` need not outlive the call.
  sqlite3_bind_text64(row, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string TextAt(sqlite3_stmt* row, int column) {
  // The text is asked for before its length, since asking may convert it and change the byte
  // count. A NULL gives a null pointer.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

Stored ValueAt(sqlite3_stmt* row, int column) {
  const int type = sqlite3_column_type(row, column);
  if (type == SQLITE_INTEGER) return sqlite3_column_int(row, column);
  if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(row, column));
  return TextAt(row, column);
}

/// The values of one folder: read once, then written through.
class Store {
 public:
  explicit Store(Path folder) : folder(std::move(folder)) {
    WarnOnFailure([this] {
      Folders::PreparePersistent();
      OpenOrStartAfresh();
    });
  }

  const Path& Folder() const { return folder; }

  const Stored* Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
  }

  void Set(const std::string& key, const Stored& value) {
    // An unchanged value costs no write. The kind counts too: the integer 1 over the float 1.0 is
    // written.
    if (const Stored* old = Find(key); old && *old == value) return;
    values[key] = value;
    std::visit([&](const auto& held) { Write("REPLACE INTO preferences VALUES (?, ?)", key, held); }, value);
  }

  void Remove(const std::string& key) {
    if (values.erase(key) > 0) Write("DELETE FROM preferences WHERE key = ?", key);
  }

  void Flush() { Write("PRAGMA wal_checkpoint(PASSIVE)"); }

 private:
  void OpenOrStartAfresh() {
    try {
      Open();
    } catch (const DatabaseError& error) {
      if (!error.IsDamage()) throw;
      Log::Warning("The saved preferences are damaged and start afresh: {}", error.what());
      database.reset();
      values.clear();
      // The database is closed by now. Its log has to go as well, or it could be replayed into the
      // new file.
      for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove((folder / kFileName) += suffix);
      Open();
    }
  }

  void Open() {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open((folder / kFileName).c_str(), &handle);
    // SQLite may give a handle even when opening fails, and it must be closed, so it is owned
    // before the result is checked.
    database.reset(handle);
    Check(result);
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    // With a write-ahead log a commit outlives the process without waiting for the disk.
    Execute("PRAGMA journal_mode = WAL");
    // The disk is synced at checkpoints, not at each commit; that is why `Flush` asks for a
    // checkpoint.
    Execute("PRAGMA synchronous = NORMAL");
    // `value` has no declared type, so SQLite keeps what was bound: the text "12" stays text and
    // 3.0 does not become an integer. `ValueAt` relies on this.
    Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");

    const Statement rows = Prepare("SELECT key, value FROM preferences");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
  }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
    return {statement, &sqlite3_finalize};
  }

  void Execute(const char* sql, const auto&... parameters) {
    const Statement statement = Prepare(sql);
    // SQLite counts parameters from 1: for `REPLACE`, the key is 1 and the value 2.
    [[maybe_unused]] int index = 0;
    (Bind(statement.get(), ++index, parameters), ...);
    Check(sqlite3_step(statement.get()));
  }

  void Write(const char* sql, const auto&... parameters) {
    // Without a database the values live in the map alone.
    if (database) WarnOnFailure([&] { Execute(sql, parameters...); });
  }

  void WarnOnFailure(auto work) {
    try {
      work();
    } catch (const std::exception& error) {
      // Only the first failure of a store is logged, or each later `Set` could repeat it.
      if (!std::exchange(warned, true)) Log::Error("Preferences are not being saved. {}", error.what());
    }
  }

  Path folder;
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database{nullptr, &sqlite3_close};
  std::map<std::string, Stored, std::less<>> values;
  bool warned = false;
};

std::optional<Store> openStore;

Store& TheStore() {
  const Path folder = Folders::Persistent();
  // A store that failed to open is kept as well, so it is not tried again at every call.
  if (!openStore || openStore->Folder() != folder) openStore.emplace(folder);
  return *openStore;
}

template <class Kind, class Result>
Result Get(std::string_view key, Result fallback) {
  // `std::get_if` gives null both for a null pointer and for another kind, so `GetInt` on a stored
  // 2.5 returns the fallback.
  const Kind* value = std::get_if<Kind>(TheStore().Find(key));
  return value ? Result(*value) : fallback;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }
String Preferences::GetString(std::string_view key, String fallback) {
  return Get<std::string>(key, std::move(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { TheStore().Set(std::string(key), value); }
void Preferences::SetFloat(std::string_view key, float value) { TheStore().Set(std::string(key), value); }
void Preferences::SetString(std::string_view key, std::string_view value) {
  TheStore().Set(std::string(key), std::string(value));
}

bool Preferences::Has(std::string_view key) { return TheStore().Find(key) != nullptr; }
void Preferences::Remove(std::string_view key) { TheStore().Remove(std::string(key)); }
void Preferences::Flush() { TheStore().Flush(); }
void Preferences::Close() { openStore.reset(); }

}  // namespace tarvil::inline engine
