#include "storage/save/save_file.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "base/text.h"
#include "storage/json.h"
#include "storage/save/save_error.h"

namespace curio::storage {
namespace {

namespace fs = std::filesystem;
using Status = SaveFile::Contents::Status;

// How long to wait for a program that is only looking at the file, such as a backup tool.
constexpr int kBusyTimeoutMs = 500;

// SQLite notices a broken structure, but not a changed byte inside a stored value. This is FNV-1a.
sqlite3_int64 Checksum(std::span<const std::uint8_t> bytes) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  return static_cast<sqlite3_int64>(hash);
}

class DatabaseError : public SaveError {
 public:
  DatabaseError(const std::string& file, int code) : SaveError(file + ": " + sqlite3_errstr(code)), code_(code) {}

  // The plain error is what a missing table or column gives.
  bool MeansDamage() const { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR; }

 private:
  int code_;
};

// A connection whose every failure is a DatabaseError. Closing it rolls an unfinished transaction back.
class Database {
 public:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  Database(const std::string& file, int flags) : file_(file) {
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
    handle_.reset(handle);
    Check(code);
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
  }

  void Execute(const std::string& sql) { Check(sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr)); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  // Whether there is a row to read.
  bool Step(const Statement& statement) {
    const int code = sqlite3_step(statement.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code);
    return code == SQLITE_ROW;
  }

  int ReadInt(const char* sql) {
    const Statement statement = Prepare(sql);
    return Step(statement) ? sqlite3_column_int(statement.get(), 0) : 0;
  }

  void Check(int code) const {
    if (code != SQLITE_OK) throw DatabaseError(file_, code);
  }

 private:
  std::string file_;
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, sqlite3_close};
};

std::optional<Value> ReadState(Database& database) {
  const Database::Statement row = database.Prepare("SELECT body, checksum FROM state WHERE id = 1");
  if (!database.Step(row)) return std::nullopt;
  const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(row.get(), 0));
  const std::span body(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row.get(), 0)));
  if (Checksum(body) != sqlite3_column_int64(row.get(), 1)) return std::nullopt;
  return DecodeValue(body);
}

bool Exists(const std::string& file) {
  std::error_code error;
  const bool exists = fs::exists(file, error);
  if (error) throw SaveError(file + ": " + error.message());
  return exists;
}

void Rename(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) throw SaveError(from + ": damaged, and cannot be set aside: " + error.message());
}

}  // namespace

SaveFile::Contents SaveFile::Read() const {
  if (!Exists(name_)) return {};
  try {
    // Writable, so that SQLite can undo what a killed run left half done.
    Database database(name_, SQLITE_OPEN_READWRITE);
    const int version = database.ReadInt("PRAGMA user_version");
    if (version > kVersion) throw SaveError(name_ + ": this save was written by a newer version of the game");
    // What is left when the very first write did not finish.
    if (version == 0 && database.ReadInt("SELECT count(*) FROM sqlite_master") == 0) return {};
    if (const std::optional<Value> state = ReadState(database)) return {Status::kWhole, *state};
  } catch (const DatabaseError& error) {
    if (!error.MeansDamage()) throw;
  }
  return {Status::kDamaged, {}};
}

void SaveFile::Write(std::span<const std::uint8_t> encoded_state) const {
  Database database(name_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  database.Execute("PRAGMA synchronous = FULL; BEGIN IMMEDIATE");
  database.Execute(Concat("PRAGMA user_version = ", kVersion));
  database.Execute(
      "CREATE TABLE IF NOT EXISTS state (id INTEGER PRIMARY KEY, body BLOB NOT NULL, checksum INTEGER NOT NULL)");
  const Database::Statement replace = database.Prepare("REPLACE INTO state (id, body, checksum) VALUES (1, ?, ?)");
  database.Check(sqlite3_bind_blob64(replace.get(), 1, encoded_state.data(), encoded_state.size(), SQLITE_STATIC));
  database.Check(sqlite3_bind_int64(replace.get(), 2, Checksum(encoded_state)));
  database.Step(replace);
  database.Execute("COMMIT");
}

void SaveFile::SetAside() const {
  std::string aside;
  int number = 0;
  do {
    aside = Concat(name_, ".damaged-", ++number);
  } while (Exists(aside));
  // A journal left behind would be played back into the next file of this name.
  if (Exists(name_ + "-journal")) Rename(name_ + "-journal", aside + "-journal");
  Rename(name_, aside);
}

}  // namespace curio::storage
