#include "engine/storage/StoredPreferences.h"

#include "engine/log/EngineLog.h"
#include "engine/storage/DataPaths.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <variant>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "preferences.sqlite3";

// Written into the type column of every row: never renumber.
enum class ValueType : int { Int = 1, Float = 2, String = 3 };

using Value = std::variant<int, float, std::string>;

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// close_v2 defers the close until every statement is finalized, so member order cannot leak.
struct ConnectionDeleter {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;

constexpr double kBatchSeconds = 1.0;

struct Store {
    std::mutex mutex;
    fs::path file;
    Connection db;
    Statement put;
    Statement remove;
    Statement removeAll;
    /// A batch commits every second: its transaction's statements are compiled once.
    Statement begin;
    Statement commit;
    /// What reads answer: the file's contents with the batch applied.
    std::unordered_map<std::string, Value> values;
    /// The writes the file has not seen yet, by key; an empty value deletes the key.
    std::unordered_map<std::string, std::optional<Value>> batch;
    /// The batch starts by deleting every row.
    bool batchClears = false;
    /// The engine's clock, once it runs; without one every write commits at once.
    std::optional<double> now;
    /// When the batch is due, on that clock.
    double dueAt = 0.0;
    /// The last open failed and was reported; stay quiet until Close() allows another attempt.
    bool unavailable = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

enum class Outcome { Ready, Damaged, Failed };

struct Attempt {
    Outcome outcome = Outcome::Failed;
    std::string reason;
};

bool IsDamage(int result) {
    int primary = result & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

Attempt Failure(sqlite3* db, int result) {
    return {IsDamage(result) ? Outcome::Damaged : Outcome::Failed,
            db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(result)};
}

Statement Prepare(sqlite3* db, const char* sql, int& result) {
    sqlite3_stmt* raw = nullptr;
    result = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Statement(raw);
}

// For pragmas that answer one text row.
int QueryText(sqlite3* db, const char* sql, std::string& answer) {
    int result = SQLITE_OK;
    Statement statement = Prepare(db, sql, result);
    if (result != SQLITE_OK) {
        return result;
    }
    result = sqlite3_step(statement.get());
    if (result == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement.get(), 0);
        answer = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        return SQLITE_OK;
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

// A row that does not decode (hand-edited, or from a newer build) is skipped, not guessed at.
std::optional<Value> DecodeValue(sqlite3_stmt* row) {
    int storage = sqlite3_column_type(row, 2);
    switch (static_cast<ValueType>(sqlite3_column_int(row, 1))) {
    case ValueType::Int:
        if (storage == SQLITE_INTEGER) {
            sqlite3_int64 number = sqlite3_column_int64(row, 2);
            if (number >= std::numeric_limits<int>::min() &&
                number <= std::numeric_limits<int>::max()) {
                return static_cast<int>(number);
            }
        }
        break;
    case ValueType::Float:
        // SQLite turns a bound NaN into NULL.
        if (storage == SQLITE_NULL) {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
            double number = sqlite3_column_double(row, 2);
            if (!std::isfinite(number) || std::fabs(number) <= std::numeric_limits<float>::max()) {
                return static_cast<float>(number);
            }
        }
        break;
    case ValueType::String:
        if (storage == SQLITE_TEXT) {
            const unsigned char* text = sqlite3_column_text(row, 2);
            return std::string(reinterpret_cast<const char*>(text),
                               static_cast<size_t>(sqlite3_column_bytes(row, 2)));
        }
        break;
    }
    return std::nullopt;
}

int LoadValues(sqlite3* db, std::unordered_map<std::string, Value>& values, int& undecodable) {
    int result = SQLITE_OK;
    Statement statement = Prepare(db, "SELECT key, type, value FROM prefs", result);
    if (result != SQLITE_OK) {
        return result;
    }
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(statement.get(), 0);
        std::optional<Value> value = DecodeValue(statement.get());
        if (key == nullptr || !value) {
            ++undecodable;
            continue;
        }
        values.insert_or_assign(
            std::string(reinterpret_cast<const char*>(key),
                        static_cast<size_t>(sqlite3_column_bytes(statement.get(), 0))),
            std::move(*value));
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

// The integrity check answers a banner and one line per problem; the log wants a single line.
std::string OneLine(std::string text) {
    constexpr std::string_view kBanner = "*** in database main ***";
    if (text.starts_with(kBanner)) {
        text.erase(0, kBanner.size());
    }
    std::replace(text.begin(), text.end(), '\n', ' ');
    size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

// Leaves `store` connected on success and untouched otherwise.
Attempt TryOpen(Store& store) {
    sqlite3* raw = nullptr;
    int result = sqlite3_open_v2(store.file.c_str(), &raw,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection db(raw);
    if (result != SQLITE_OK) {
        return Failure(raw, result);
    }
    sqlite3_extended_result_codes(raw, 1);
    // Until the file is known to be sound, closing must not fold a leftover log into it (SQLite
    // checkpoints and deletes the log when the last connection closes).
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Another instance or a backup tool may hold the lock for a moment; a short wait beats a
    // dropped write.
    sqlite3_busy_timeout(raw, 250);

    // Everything up to the journal switch only reads, so an unusable file is moved aside exactly
    // as it was found.
    std::string verdict;
    if ((result = QueryText(raw, "PRAGMA quick_check(1)", verdict)) != SQLITE_OK) {
        return Failure(raw, result);
    }
    if (verdict != "ok") {
        return {Outcome::Damaged, OneLine(verdict)};
    }

    std::string tables;
    result = QueryText(
        raw, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", tables);
    if (result != SQLITE_OK) {
        return Failure(raw, result);
    }
    std::unordered_map<std::string, Value> values;
    int undecodable = 0;
    if (tables != "0" && (result = LoadValues(raw, values, undecodable)) != SQLITE_OK) {
        // A prefs table without our columns is someone else's file: as unusable as a damaged one.
        return (result & 0xff) == SQLITE_ERROR ? Attempt{Outcome::Damaged, sqlite3_errmsg(raw)}
                                               : Failure(raw, result);
    }

    // A file without pages is being created and holds nothing that a power loss could take, so
    // its creation does not wait for the disk: a file torn by one reads as damaged at the next
    // open and is replaced like any damaged file.
    std::string pages;
    if ((result = QueryText(raw, "PRAGMA page_count", pages)) != SQLITE_OK) {
        return Failure(raw, result);
    }
    if (pages == "0" && (result = sqlite3_exec(raw, "PRAGMA synchronous=OFF", nullptr, nullptr,
                                               nullptr)) != SQLITE_OK) {
        return Failure(raw, result);
    }

    std::string mode;
    if ((result = QueryText(raw, "PRAGMA journal_mode=WAL", mode)) != SQLITE_OK) {
        return Failure(raw, result);
    }
    if (mode != "wal") {
        // Some file systems cannot share memory for the log; the rollback journal is slower but
        // every write stays atomic.
        EngineLog::Warning("The preferences database '" + store.file.string() +
                           "' runs in journal mode '" + mode + "' instead of WAL.");
    }
    // Under WAL, NORMAL may lose the newest commits on power loss but never tears one.
    const char* setup = "CREATE TABLE IF NOT EXISTS prefs ("
                        "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                        "PRAGMA synchronous=NORMAL";
    if ((result = sqlite3_exec(raw, setup, nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return Failure(raw, result);
    }

    Statement put =
        Prepare(raw, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", result);
    Statement remove;
    Statement removeAll;
    Statement begin;
    Statement commit;
    if (result == SQLITE_OK) {
        remove = Prepare(raw, "DELETE FROM prefs WHERE key = ?1", result);
    }
    if (result == SQLITE_OK) {
        removeAll = Prepare(raw, "DELETE FROM prefs", result);
    }
    if (result == SQLITE_OK) {
        begin = Prepare(raw, "BEGIN IMMEDIATE", result);
    }
    if (result == SQLITE_OK) {
        commit = Prepare(raw, "COMMIT", result);
    }
    if (result != SQLITE_OK) {
        return Failure(raw, result);
    }

    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (undecodable > 0) {
        EngineLog::Warning("Ignored " + std::to_string(undecodable) +
                           " unreadable entries in the preferences database '" +
                           store.file.string() + "'.");
    }
    store.db = std::move(db);
    store.put = std::move(put);
    store.remove = std::move(remove);
    store.removeAll = std::move(removeAll);
    store.begin = std::move(begin);
    store.commit = std::move(commit);
    store.values = std::move(values);
    return {Outcome::Ready, {}};
}

// Answers the path the file went to; `error` is set when it could not be moved.
fs::path MoveAside(const fs::path& file, std::error_code& error) {
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = file;
        aside += ".corrupt-" + std::to_string(n);
        fs::file_status status = fs::symlink_status(aside, error);
        if (status.type() == fs::file_type::not_found) {
            break;
        }
        if (status.type() == fs::file_type::none) {
            return aside;
        }
    }
    error.clear();
    // rename() would replace an existing target; the probe above found the name free.
    fs::rename(file, aside, error);
    if (error) {
        return aside;
    }
    // The log belongs to the damaged file and may hold its newest writes; left beside the fresh
    // file, SQLite would discard it.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path companion = file;
        companion += suffix;
        std::error_code ignored;
        if (fs::exists(companion, ignored)) {
            fs::path target = aside;
            target += suffix;
            fs::rename(companion, target, ignored);
        }
    }
    return aside;
}

// Keeps the damaged file for recovery by hand and starts an empty one in its place.
bool StartOver(Store& store, const std::string& damage) {
    std::string problem =
        "The preferences database '" + store.file.string() + "' is damaged (" + damage + ")";
    std::error_code error;
    fs::path aside = MoveAside(store.file, error);
    if (error) {
        EngineLog::Error(problem + " and cannot be moved aside: " + error.message());
        return false;
    }
    Attempt fresh = TryOpen(store);
    if (fresh.outcome != Outcome::Ready) {
        EngineLog::Error(problem + "; moved it to '" + aside.string() +
                         "' but cannot start a fresh one: " + fresh.reason);
        return false;
    }
    EngineLog::Error(problem + "; moved it to '" + aside.string() + "' and started a fresh one.");
    return true;
}

// Called with the store locked.
bool Open(Store& store) {
    if (store.db) {
        return true;
    }
    if (store.unavailable) {
        return false;
    }
    store.file = DataPaths::PersistentDataPath() / kFileName;
    Attempt attempt = TryOpen(store);
    bool ready = attempt.outcome == Outcome::Ready;
    if (attempt.outcome == Outcome::Damaged) {
        ready = StartOver(store, attempt.reason);
    } else if (attempt.outcome == Outcome::Failed) {
        EngineLog::Error("Cannot open the preferences database '" + store.file.string() +
                         "': " + attempt.reason);
    }
    store.unavailable = !ready;
    return ready;
}

void Disconnect(Store& store) {
    store.put.reset();
    store.remove.reset();
    store.removeAll.reset();
    store.begin.reset();
    store.commit.reset();
    store.db.reset();
    store.values.clear();
    store.batch.clear();
    store.batchClears = false;
}

// Keys can run to thousands of bytes; log lines show the start, cut on a character boundary.
std::string Quoted(const std::string& key) {
    constexpr size_t kShown = 64;
    size_t length = std::min(key.size(), kShown);
    while (length > 0 && length < key.size() &&
           (static_cast<unsigned char>(key[length]) & 0xC0) == 0x80) {
        --length;
    }
    std::string quoted = "'";
    quoted.append(key, 0, length);
    quoted += length < key.size() ? "...'" : "'";
    return quoted;
}

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_STATIC: the statement is reset before `text` can go away.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const Value& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return sqlite3_bind_int(statement, index, *number);
    }
    if (const float* number = std::get_if<float>(&value)) {
        return sqlite3_bind_double(statement, index, static_cast<double>(*number));
    }
    return BindText(statement, index, std::get<std::string>(value));
}

ValueType TypeOf(const Value& value) {
    if (std::holds_alternative<int>(value)) {
        return ValueType::Int;
    }
    return std::holds_alternative<float>(value) ? ValueType::Float : ValueType::String;
}

// Runs one bound write inside the batch's transaction. `key` is only for the error line (null:
// all keys).
bool Run(Store& store, sqlite3_stmt* statement, int bound, const char* verb,
         const std::string* key) {
    int result = bound == SQLITE_OK ? sqlite3_step(statement) : bound;
    bool done = result == SQLITE_DONE;
    std::string reason = done ? std::string() : sqlite3_errmsg(store.db.get());
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (!done) {
        std::string what = key != nullptr ? std::string(verb) + " key " + Quoted(*key)
                                          : std::string(verb) + " every key";
        EngineLog::Error("Cannot " + what + " in the preferences database '" + store.file.string() +
                         "': " + reason);
    }
    return done;
}

bool RunPut(Store& store, const std::string& key, const Value& value) {
    sqlite3_stmt* statement = store.put.get();
    int bound = BindText(statement, 1, key);
    if (bound == SQLITE_OK) {
        bound = sqlite3_bind_int(statement, 2, static_cast<int>(TypeOf(value)));
    }
    if (bound == SQLITE_OK) {
        bound = BindValue(statement, 3, value);
    }
    return Run(store, statement, bound, "store", &key);
}

bool RunBatch(Store& store) {
    if (store.batchClears && !Run(store, store.removeAll.get(), SQLITE_OK, "delete", nullptr)) {
        return false;
    }
    for (const auto& [key, value] : store.batch) {
        bool done = value ? RunPut(store, key, *value)
                          : Run(store, store.remove.get(), BindText(store.remove.get(), 1, key),
                                "delete", &key);
        if (!done) {
            return false;
        }
    }
    return true;
}

bool Execute(Store& store, sqlite3_stmt* statement) {
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    const std::string reason = done ? std::string() : sqlite3_errmsg(store.db.get());
    sqlite3_reset(statement);
    if (!done) {
        EngineLog::Error("Cannot save the preferences database '" + store.file.string() +
                         "': " + reason);
    }
    return done;
}

bool HasBatch(const Store& store) {
    return !store.batch.empty() || store.batchClears;
}

bool Transact(Store& store) {
    if (!Execute(store, store.begin.get())) {
        return false;
    }
    if (RunBatch(store) && Execute(store, store.commit.get())) {
        return true;
    }
    sqlite3_exec(store.db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// Writes the whole batch as one transaction. A batch the file refused stays, to be tried again a
// second later; reads keep answering it meanwhile.
void Commit(Store& store) {
    if (!store.db || !HasBatch(store)) {
        return;
    }
    if (Transact(store)) {
        store.batch.clear();
        store.batchClears = false;
    } else if (store.now) {
        store.dueAt = *store.now + kBatchSeconds;
    }
}

// Called with the store open and locked. The batch is due a second after its first change, so
// a key rewritten every frame still reaches the file.
template <typename Change> void Apply(Store& store, Change change) {
    bool first = !HasBatch(store);
    change();
    if (!store.now) {
        Commit(store);
    } else if (first) {
        store.dueAt = *store.now + kBatchSeconds;
    }
}

// The same type and the same bits: a float's sign of zero and its NaN payload count.
bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const float* x = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

void Put(const std::string& key, Value value) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (!Open(store)) {
        return;
    }
    // Reads answer what the file will hold, so a write of that very value changes nothing; the
    // game sets some flags again on every level.
    if (const auto found = store.values.find(key);
        found != store.values.end() && SameValue(found->second, value)) {
        return;
    }
    Apply(store, [&] {
        store.batch.insert_or_assign(key, value);
        store.values.insert_or_assign(key, std::move(value));
    });
}

template <typename T> T Read(const std::string& key, const T& fallback) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (!Open(store)) {
        return fallback;
    }
    auto found = store.values.find(key);
    if (found == store.values.end()) {
        return fallback;
    }
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : fallback;
}

} // namespace

int StoredPreferences::GetInt(const std::string& key, int defaultValue) {
    return Read<int>(key, defaultValue);
}

void StoredPreferences::SetInt(const std::string& key, int value) {
    Put(key, value);
}

float StoredPreferences::GetFloat(const std::string& key, float defaultValue) {
    return Read<float>(key, defaultValue);
}

void StoredPreferences::SetFloat(const std::string& key, float value) {
    Put(key, value);
}

std::string StoredPreferences::GetString(const std::string& key, const std::string& defaultValue) {
    return Read<std::string>(key, defaultValue);
}

void StoredPreferences::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

bool StoredPreferences::HasKey(const std::string& key) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return Open(store) && store.values.contains(key);
}

void StoredPreferences::DeleteKey(const std::string& key) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (!Open(store)) {
        return;
    }
    // Goes into the batch even for a key reads lack: the file may hold a row that did not decode.
    Apply(store, [&] {
        store.batch.insert_or_assign(key, std::nullopt);
        store.values.erase(key);
    });
}

void StoredPreferences::DeleteAll() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (!Open(store)) {
        return;
    }
    Apply(store, [&] {
        store.batch.clear();
        store.batchClears = true;
        store.values.clear();
    });
}

void StoredPreferences::Save() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    Commit(store);
}

void StoredPreferences::Close() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    Commit(store);
    Disconnect(store);
    store.unavailable = false;
}

void StoredPreferences::Tick(double unscaledSeconds) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    // A clock that went back belongs to a new engine: the old schedule means nothing to it.
    bool restarted = store.now && unscaledSeconds < *store.now;
    store.now = unscaledSeconds;
    // The tolerance keeps float noise in the frames' sum from holding a due batch one frame more.
    if (HasBatch(store) && (restarted || unscaledSeconds + 1e-6 >= store.dueAt)) {
        Commit(store);
    }
}

void StoredPreferences::StopClock() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    Commit(store);
    store.now.reset();
}

} // namespace engine
