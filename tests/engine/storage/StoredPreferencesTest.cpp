/*
 * Exercises the static StoredPreferences store against real SQLite files: typed round trips,
 * batched commits, a killed process, and recovery from damaged or foreign files. The fixture
 * points DataPaths at a temporary directory, and Restart() closes the store so that the next read
 * has to come from disk. A second, read-only connection shows what has been committed, as opposed
 * to what the store itself answers. Without an Engine a write is committed at once, while a living
 * Engine holds writes in a batch, so creating one is part of a test's setup. The store, the paths
 * and the environment are process-wide state, which is why the fixture closes and reconfigures
 * them around each test.
 */
#include "engine/storage/StoredPreferences.h"

#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/log/EngineLog.h"
#include "engine/storage/DataPaths.h"
#include "engine/time/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// Binary mode and stream-buffer iterators keep every byte, NULs and whitespace included. A file
// that cannot be opened yields an empty string, so callers that compare contents first check that
// the result is not empty or compare it with known bytes.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates first, so no tail of a longer earlier file survives. The parent directory must exist
// already, since the stream does not create it.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Deterministic noise: the same size gives the same bytes, so a test can call it again to get the
// expected contents instead of keeping a copy. The first bytes are 17, 148 and 28 (279 % 251), and
// the sequence repeats after 251 bytes.
std::string Garbage(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 131 + 17) % 251);
    }
    return bytes;
}

/// Writes a database file by hand, the way another program or an older build might have.
void ExecuteSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // ASSERT_EQ leaves the function with a plain return, which is why helpers that use it return
    // void.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

/// Sets (or unsets) an environment variable for one scope.
class ScopedEnvironment {
public:
    // An empty optional unsets the variable, while an empty string sets it to "". The two states
    // are kept distinct because the path fallback is tested with both.
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
        // The old value is copied into a string, because the pointer from getenv may stop being
        // valid once Apply changes the variable. If the variable was unset, previous_ stays empty
        // and the destructor unsets it again.
        if (const char* previous = std::getenv(name)) {
            previous_ = previous;
        }
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(previous_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            // The last argument, 1, makes setenv replace an existing value; with 0 an already set
            // variable would keep its old one.
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

    // Holds the caller's pointer and not a copy, so the name must outlive the object. String
    // literals do.
    const char* name_;
    std::optional<std::string> previous_;
};

using Rows = std::map<std::string, std::string>;

class StoredPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ctest runs tests as parallel processes, so the process id keeps directories apart.
        static int counter = 0;
        // Process 4711 running its second test gets the suffix "-4711-2". The directory is cleared
        // of anything left by an earlier process with the same id but is not created, so tests
        // that place files by hand must create it first.
        directory_ =
            fs::temp_directory_path() / ("quimbly-preferences-test-" + std::to_string(getpid()) +
                                         "-" + std::to_string(++counter));
        fs::remove_all(directory_);
        // Passing the current assets path back changes the data directory alone.
        DataPaths::Configure(directory_, DataPaths::AssetsPath());
    }

    void TearDown() override {
        // The connection is closed before its files are deleted. The error_code overload then
        // keeps a failed cleanup from throwing out of TearDown.
        StoredPreferences::Close();
        std::error_code ignored;
        fs::remove_all(directory_, ignored);
    }

    /// What a relaunch sees: nothing cached, everything read back from the file.
    static void Restart() { StoredPreferences::Close(); }

    fs::path DatabaseFile() const { return directory_ / "preferences.sqlite3"; }

    /// The rows another connection reads from the file, value as text.
    Rows RowsInFile() const {
        // Stays empty if the file cannot be opened or has no prefs table yet, so "nothing
        // committed" and "no file" look the same to callers. Opening read-only also means that
        // looking does not create the file.
        Rows rows;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(DatabaseFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK) {
            // SQLite calls the lambda once per row with the columns as text, so the integer 2
            // arrives as "2" and 1.5 as "1.5". A NULL value arrives as a null pointer and is
            // mapped to "". Returning 0 lets the query go on to the next row.
            sqlite3_exec(
                db, "SELECT key, value FROM prefs",
                [](void* out, int, char** values, char**) {
                    (*static_cast<Rows*>(out))[values[0]] = values[1] != nullptr ? values[1] : "";
                    return 0;
                },
                &rows, nullptr);
        }
        // Runs after a failed open too, because SQLite can hand out a handle that needs closing
        // even then; closing a null handle does nothing.
        sqlite3_close(db);
        return rows;
    }

    // Names the n-th place for a damaged database. The += on a path appends without a separator,
    // giving "preferences.sqlite3.corrupt-1" beside the original.
    fs::path AsideFile(int n) const {
        fs::path file = DatabaseFile();
        file += ".corrupt-" + std::to_string(n);
        return file;
    }

    fs::path directory_;
};

// Each getter is called with and without a default, which pins the implicit ones to 0, 0.f and "".
// HasKey comes last, so it also shows that the reads did not create the key.
TEST_F(StoredPreferencesTest, MissingKeysAnswerTheGivenDefault) {
    EXPECT_EQ(StoredPreferences::GetInt("missing"), 0);
    EXPECT_EQ(StoredPreferences::GetInt("missing", -7), -7);
    EXPECT_EQ(StoredPreferences::GetFloat("missing"), 0.f);
    EXPECT_EQ(StoredPreferences::GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(StoredPreferences::GetString("missing"), "");
    EXPECT_EQ(StoredPreferences::GetString("missing", "fallback"), "fallback");
    EXPECT_FALSE(StoredPreferences::HasKey("missing"));
}

TEST_F(StoredPreferencesTest, TypedValuesComeBackExactlyBeforeAndAfterARestart) {
    // The extremes of int catch any narrowing or sign loss on the way through the file.
    const std::vector<int> ints = {
        0, 1, -1, 123456789, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // Values that a decimal text form or a plain comparison could lose: a negative zero, the
    // smallest denormal, both infinities and NaN.
    const std::vector<float> floats = {0.1f,
                                       -0.f,
                                       1e-30f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN()};
    // "12" must remain a string although it looks like a number, and "" must remain distinct from
    // a missing key, which would answer "default".
    const std::vector<std::string> strings = {"", "plain", "12", std::string(100000, 'v')};
    for (size_t i = 0; i < ints.size(); ++i) {
        StoredPreferences::SetInt("int " + std::to_string(i), ints[i]);
    }
    for (size_t i = 0; i < floats.size(); ++i) {
        StoredPreferences::SetFloat("float " + std::to_string(i), floats[i]);
    }
    for (size_t i = 0; i < strings.size(); ++i) {
        StoredPreferences::SetString("string " + std::to_string(i), strings[i]);
    }

    // Defaults differ from every stored value, so a failed read cannot pass as a stored one.
    auto expectStored = [&] {
        for (size_t i = 0; i < ints.size(); ++i) {
            SCOPED_TRACE("int " + std::to_string(ints[i]));
            EXPECT_EQ(StoredPreferences::GetInt("int " + std::to_string(i), 99), ints[i]);
        }
        for (size_t i = 0; i < floats.size(); ++i) {
            SCOPED_TRACE("float " + std::to_string(floats[i]));
            float read = StoredPreferences::GetFloat("float " + std::to_string(i), 99.f);
            // NaN compares unequal to itself, so it is checked with isnan and its payload bits are
            // not compared. The other floats are compared by bit pattern, because -0.f == 0.f
            // would hide a lost sign.
            if (std::isnan(floats[i])) {
                EXPECT_TRUE(std::isnan(read)) << read;
            } else {
                EXPECT_EQ(std::bit_cast<std::uint32_t>(read),
                          std::bit_cast<std::uint32_t>(floats[i]))
                    << read;
            }
        }
        for (size_t i = 0; i < strings.size(); ++i) {
            SCOPED_TRACE("string " + std::to_string(i));
            EXPECT_EQ(StoredPreferences::GetString("string " + std::to_string(i), "default"),
                      strings[i]);
        }
    };
    {
        SCOPED_TRACE("same session");
        expectStored();
    }
    Restart();
    {
        SCOPED_TRACE("after a restart");
        expectStored();
    }
}

// Guards against skipping a write as unchanged. Since -0.f == 0.f and 1.f == 1, a check by numeric
// value alone would drop both rewrites and leave the old rows in place.
TEST_F(StoredPreferencesTest, ARewriteThatChangesOnlyTheSignOfZeroOrTheTypeIsStored) {
    StoredPreferences::SetFloat("zero", 0.f);
    StoredPreferences::SetInt("one", 1);
    StoredPreferences::SetFloat("zero", -0.f);
    StoredPreferences::SetFloat("one", 1.f);
    Restart();
    EXPECT_EQ(std::bit_cast<std::uint32_t>(StoredPreferences::GetFloat("zero", 9.f)),
              std::bit_cast<std::uint32_t>(-0.f));
    EXPECT_EQ(StoredPreferences::GetFloat("one", 9.f), 1.f);
    // The key now holds a float, so an int read falls back to 9. If the second write had been
    // skipped, this would give 1.
    EXPECT_EQ(StoredPreferences::GetInt("one", 9), 9) << "still the int";
}

// The stored type is part of the value and nothing is converted: 5 does not read as 5.f, nor "12"
// as 12. A mismatch answers the default, yet HasKey still reports the key, so the two calls can
// disagree about what looks like a missing value.
TEST_F(StoredPreferencesTest, ReadingAKeyAsAnotherTypeAnswersTheDefault) {
    StoredPreferences::SetInt("int", 5);
    StoredPreferences::SetFloat("float", 1.5f);
    StoredPreferences::SetString("string", "12");
    StoredPreferences::SetInt("retyped", 5);
    // The last write decides the type, so the int stored just before is gone and not kept beside
    // the string.
    StoredPreferences::SetString("retyped", "five");

    // The first pass reads with the store still open, the second after reopening the file, so both
    // sources must apply the same type rule.
    for (bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "same session");
        if (restarted) {
            Restart();
        }
        EXPECT_EQ(StoredPreferences::GetFloat("int", -1.f), -1.f);
        EXPECT_EQ(StoredPreferences::GetString("int", "d"), "d");
        EXPECT_EQ(StoredPreferences::GetInt("float", -1), -1);
        EXPECT_EQ(StoredPreferences::GetString("float", "d"), "d");
        EXPECT_EQ(StoredPreferences::GetInt("string", -1), -1);
        EXPECT_EQ(StoredPreferences::GetFloat("string", -1.f), -1.f);
        EXPECT_EQ(StoredPreferences::GetInt("retyped", -1), -1);
        EXPECT_EQ(StoredPreferences::GetString("retyped", "d"), "five");
        for (const char* key : {"int", "float", "string", "retyped"}) {
            EXPECT_TRUE(StoredPreferences::HasKey(key)) << key;
        }
    }
}

TEST_F(StoredPreferencesTest, OddKeysAndTextSurviveARestart) {
    // Each text serves both as a key and as a value. Quotes and SQL fragments would break a
    // statement built by concatenation, "?1 :key" looks like bound parameters, and "key", "Key"
    // and "key " must not be folded together by case or trailing space. The final entry is not
    // valid UTF-8 and must still come back byte for byte.
    const std::vector<std::string> texts = {
        "it's",
        "say \"hi\"",
        "x'); DROP TABLE prefs;--",
        "\"; DELETE FROM prefs; SELECT \"",
        "?1 :key @key $key %s %n",
        "ключ 🙂 漢字 é",
        std::string(9999, 'k') + "!",
        std::string(9999, 'k') + "?", // differs from the one above only in its last byte
        "",
        "key",
        "Key",
        "key ",
        "back\\slash, line\nbreak, tab\t, return\r",
        "\xff\xfe not UTF-8 \xc3(",
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        // Storing the index under the odd key exposes collisions: if two keys were treated as one,
        // the later write would replace the earlier number and the check after the restart would
        // fail.
        StoredPreferences::SetString(texts[i], "value of " + std::to_string(i));
        StoredPreferences::SetString("text " + std::to_string(i), texts[i]);
    }
    Restart();
    for (size_t i = 0; i < texts.size(); ++i) {
        // Cuts the text to 40 bytes so that the 10000-byte entries do not flood a failure message.
        SCOPED_TRACE("text " + std::to_string(i) + ": " + texts[i].substr(0, 40));
        EXPECT_TRUE(StoredPreferences::HasKey(texts[i]));
        EXPECT_EQ(StoredPreferences::GetString(texts[i]), "value of " + std::to_string(i));
        EXPECT_EQ(StoredPreferences::GetString("text " + std::to_string(i)), texts[i]);
    }
}

TEST_F(StoredPreferencesTest, DeletedKeysStayDeletedAcrossARestart) {
    StoredPreferences::SetInt("a", 1);
    StoredPreferences::SetFloat("b", 2.f);
    StoredPreferences::SetString("c", "3");
    StoredPreferences::DeleteKey("b");
    // Deleting an absent key must be harmless and leave the neighbouring keys alone.
    StoredPreferences::DeleteKey("never stored");

    for (bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "same session");
        if (restarted) {
            Restart();
        }
        EXPECT_FALSE(StoredPreferences::HasKey("b"));
        EXPECT_EQ(StoredPreferences::GetFloat("b", -1.f), -1.f);
        EXPECT_EQ(StoredPreferences::GetInt("a"), 1);
        EXPECT_EQ(StoredPreferences::GetString("c"), "3");
    }

    StoredPreferences::DeleteAll();
    for (bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after DeleteAll and a restart" : "after DeleteAll");
        if (restarted) {
            Restart();
        }
        EXPECT_FALSE(StoredPreferences::HasKey("a"));
        EXPECT_FALSE(StoredPreferences::HasKey("c"));
        EXPECT_EQ(StoredPreferences::GetString("c", "gone"), "gone");
    }

    // A write after DeleteAll shows that the store remains usable and that the clearing is not
    // applied again on the next open.
    StoredPreferences::SetInt("a", 4);
    Restart();
    EXPECT_EQ(StoredPreferences::GetInt("a"), 4);
}

/// A pending change, taken at the moment the trigger under test should have committed it.
struct Trigger {
    // Becomes the last part of the generated test name, where GoogleTest accepts letters and
    // digits but no spaces.
    const char* name;
    // Takes the unique_ptr by reference so that a trigger can destroy the engine and not just
    // drive it. Being a plain function pointer, it accepts lambdas without captures only.
    void (*apply)(std::unique_ptr<Engine>& engine);
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct, which hold pointers that differ between runs.
void PrintTo(const Trigger& trigger, std::ostream* out) {
    *out << trigger.name;
}

class StoredPreferencesBatchTest : public StoredPreferencesTest,
                                   public ::testing::WithParamInterface<Trigger> {};

// Builds a batch that mixes clearing, setting and deleting, then checks twice: the store's reads
// reflect it at once, and the file keeps its old row until the trigger under test fires.
TEST_P(StoredPreferencesBatchTest, ReadsSeeChangesAtOnceAndTheFileOnlyAtTheTrigger) {
    StoredPreferences::SetInt("kept", 1); // No engine yet: committed at once.
    ASSERT_EQ(RowsInFile(), (Rows{{"kept", "1"}}));

    auto engine = std::make_unique<Engine>();
    Time::SetScale(0.f); // The batch runs on unscaled time.
    StoredPreferences::DeleteAll();
    StoredPreferences::SetInt("level", 2);
    StoredPreferences::SetString("name", "Quimbly");
    // Set and then deleted inside one batch, so the order of changes matters: the name must be
    // absent from both the reads and the final file.
    StoredPreferences::DeleteKey("name");
    StoredPreferences::SetFloat("time", 1.5f);
    auto expectReadsSeeTheChanges = [] {
        EXPECT_FALSE(StoredPreferences::HasKey("kept"));
        EXPECT_EQ(StoredPreferences::GetInt("level"), 2);
        EXPECT_FALSE(StoredPreferences::HasKey("name"));
        EXPECT_EQ(StoredPreferences::GetFloat("time"), 1.5f);
    };
    expectReadsSeeTheChanges();
    // Stops just short of the one-second interval. The time trigger supplies the remaining 0.1 s,
    // while the other triggers have to commit early.
    engine->RunFor(0.9f);
    EXPECT_EQ(RowsInFile(), (Rows{{"kept", "1"}})) << "committed before the trigger";

    GetParam().apply(engine);
    // An exact comparison of all rows: DeleteAll must have removed "kept" without also removing
    // the keys set after it.
    EXPECT_EQ(RowsInFile(), (Rows{{"level", "2"}, {"time", "1.5"}}));
    // After the Shutdown trigger the engine pointer is null and after Close the store is shut, so
    // these static reads must work without an engine and reopen the file if needed.
    expectReadsSeeTheChanges();
}

// Quit is the one trigger that also needs a step: the request is made first and the commit is
// expected by the end of the following frame. The closing lambda names each test after its
// trigger.
INSTANTIATE_TEST_SUITE_P(
    Triggers, StoredPreferencesBatchTest,
    ::testing::Values(
        Trigger{"ASecondOfUnscaledTime", [](auto& engine) { engine->RunFor(0.1f); }},
        Trigger{"Save", [](auto&) { StoredPreferences::Save(); }},
        Trigger{"Pause", [](auto& engine) { engine->SetApplicationPaused(true); }},
        Trigger{"Quit",
                [](auto& engine) {
                    Application::Quit();
                    engine->Step(Engine::kDefaultFrameSeconds);
                }},
        Trigger{"Shutdown", [](auto& engine) { engine.reset(); }},
        Trigger{"Close", [](auto&) { StoredPreferences::Close(); }}),
    [](const ::testing::TestParamInfo<Trigger>& tested) { return std::string(tested.param.name); });

// Rewrites one key for 180 frames of 1/60 s, three seconds in all. It bounds the delay from one
// side and the number of commits from the other, so a timer that restarted at every write would
// fail just as a commit per frame would.
TEST_F(StoredPreferencesTest, AKeyRewrittenEveryFrameReachesTheFileOncePerSecond) {
    Engine engine;
    std::set<int> committed;
    for (int frame = 1; frame <= 180; ++frame) {
        StoredPreferences::SetInt("frame", frame);
        engine.Step(1.f / 60.f);
        Rows rows = RowsInFile();
        // 0 stands for "not in the file yet"; real values start at 1. At frame 60 the file may
        // still lack the key, but at frame 61 it must hold at least 1.
        int inFile = rows.contains("frame") ? std::stoi(rows["frame"]) : 0;
        EXPECT_GE(inFile, frame - 60) << "more than a second behind at frame " << frame;
        committed.insert(inFile);
    }
    // The four distinct values allowed are the initial 0 and one per elapsed second. Committing
    // each write would give about 180.
    EXPECT_LE(committed.size(), 4u) << "one transaction per write";
}

TEST_F(StoredPreferencesTest, AHardKillKeepsWhatSaveCommittedAndTheFileOpensClean) {
    // Each round's child picks up from the file and is killed in the middle of its writes.
    for (int stopAfter : {5, 40, 120}) {
        SCOPED_TRACE("killed after " + std::to_string(stopAfter) + " saves");
        StoredPreferences::Close(); // An open connection must not cross fork().
        // The child reports each number through this pipe once Save has returned, which tells the
        // parent the least that must be in the file.
        int acknowledged[2];
        ASSERT_EQ(pipe(acknowledged), 0);
        pid_t child = fork();
        ASSERT_NE(child, -1);
        // The child never leaves this loop except by being killed or through _Exit, so it cannot
        // run the parent's checks or delete the shared directory in TearDown.
        if (child == 0) {
            close(acknowledged[0]);
            Engine engine;
            // Continues from the stored number; in the first round the key is missing, reads as 0
            // and the count starts at 1.
            for (int i = StoredPreferences::GetInt("a") + 1;; ++i) {
                // Both keys go in one batch, so the file never holds one without the other.
                StoredPreferences::SetInt("a", i);
                StoredPreferences::SetString("b", std::to_string(i));
                StoredPreferences::Save();
                // Written after Save and not before, so a number in the pipe implies a finished
                // commit. _Exit skips destructors and exit handlers, which belong to the parent's
                // copy of the test.
                if (write(acknowledged[1], &i, sizeof i) != sizeof i) std::_Exit(1);
                // Leaves a change pending in the batch, so the kill can strike while there is
                // uncommitted work.
                StoredPreferences::SetInt("unsaved", i);
                engine.Step(0.4f);
            }
        }
        // The parent must drop its own write end, or the draining loop below would wait forever
        // instead of seeing end of file once the child is dead.
        close(acknowledged[1]);
        int saved = 0;
        for (int n = 0; n < stopAfter; ++n) {
            ASSERT_EQ(::read(acknowledged[0], &saved, sizeof saved), sizeof saved);
        }
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        // Picks up numbers the child reported between the last counted read and the kill, so that
        // saved is the newest acknowledged one. With stopAfter 5 the child may already have
        // reported 7.
        for (int later = 0; ::read(acknowledged[0], &later, sizeof later) == sizeof later;) {
            saved = later;
        }
        close(acknowledged[0]);

        LogCapture log;
        int a = StoredPreferences::GetInt("a");
        // Greater is allowed because the kill can fall between Save and the pipe write: the file
        // may then hold 8 while the last report was 7.
        EXPECT_GE(a, saved);
        // Both keys were set in one batch, so a mismatch would mean that half a transaction
        // survived.
        EXPECT_EQ(StoredPreferences::GetString("b"), std::to_string(a));
        EXPECT_EQ(log.Count(LogSeverity::Error) + log.Count(LogSeverity::Warning), 0);
        EXPECT_FALSE(fs::exists(AsideFile(1)));
    }
}

TEST_F(StoredPreferencesTest, CloseLeavesTheMainFileCompleteOnItsOwn) {
    // With an engine alive the writes below are still pending, so Close has to commit them as well
    // as release the file.
    Engine engine;
    StoredPreferences::SetInt("level", 3);
    StoredPreferences::SetString("name", "Quimbly");
    StoredPreferences::Close();

    // Only the main file travels, as when a backup copies it alone.
    fs::path copy = directory_ / "copy";
    fs::create_directories(copy);
    // The copy leaves out any "-wal" file on purpose. If Close left rows in the write-ahead log,
    // they would be missing from the copy.
    fs::copy_file(DatabaseFile(), copy / "preferences.sqlite3");
    DataPaths::Configure(copy, DataPaths::AssetsPath());

    EXPECT_EQ(StoredPreferences::GetInt("level"), 3);
    EXPECT_EQ(StoredPreferences::GetString("name"), "Quimbly");
}

// No explicit Close stands between the switches, so changing the directory must by itself make
// later calls use the other file. The two values of "level", 1 and 2, would reveal data leaking
// either way.
TEST_F(StoredPreferencesTest, ConfigureSwitchesToTheNewDataDirectorysPreferences) {
    StoredPreferences::SetInt("level", 1);

    fs::path other = directory_ / "other" / "nested"; // Not there yet: made on first use.
    DataPaths::Configure(other, DataPaths::AssetsPath());
    EXPECT_FALSE(StoredPreferences::HasKey("level"));
    StoredPreferences::SetInt("level", 2);
    EXPECT_TRUE(fs::is_regular_file(other / "preferences.sqlite3"));

    DataPaths::Configure(directory_, DataPaths::AssetsPath());
    EXPECT_EQ(StoredPreferences::GetInt("level"), 1);
}

TEST_F(StoredPreferencesTest, EmptyConfiguredPathsFallBackToTheEnvironment) {
    struct Case {
        const char* name;
        // nullopt leaves the variable unset and "" sets it to nothing; the second case expects
        // both to fall through to the built-in locations.
        std::optional<std::string> dataVariable;
        std::optional<std::string> assetsVariable;
        fs::path expectedData;
        fs::path expectedAssets;
    };
    const fs::path home = directory_ / "home";
    const std::vector<Case> cases = {
        {"variables set", (directory_ / "env-data").string(), (directory_ / "env-assets").string(),
         directory_ / "env-data", directory_ / "env-assets"},
        {"variables empty or unset", "", std::nullopt, home / ".local" / "share" / "quimbly",
         fs::current_path() / "assets"},
    };
    // Redirects HOME into the test directory, so the fallback under ".local/share" is created
    // there and not in the real home of whoever runs the tests.
    ScopedEnvironment homeVariable("HOME", home.string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both guards end with the loop body, so one case's variables do not carry over into the
        // next.
        ScopedEnvironment data("QUIMBLY_DATA_DIR", c.dataVariable);
        ScopedEnvironment assets("QUIMBLY_ASSETS", c.assetsVariable);
        DataPaths::Configure({}, {});

        EXPECT_EQ(DataPaths::PersistentDataPath(), c.expectedData);
        EXPECT_EQ(DataPaths::AssetsPath(), c.expectedAssets);
        EXPECT_EQ(DataPaths::StreamingAssetsPath(), c.expectedAssets / "streaming");
        // A write proves that the resolved directory is used by the store and created on demand,
        // not merely reported by the getter.
        StoredPreferences::SetInt("level", 5);
        EXPECT_TRUE(fs::is_regular_file(c.expectedData / "preferences.sqlite3"));
    }
}

// The failure is remembered until Close: six calls produce a single error line, reads answer
// defaults, and writes are dropped instead of being held in memory. That is why GetInt gives -1
// right after SetInt stored 3.
TEST_F(StoredPreferencesTest, AnUnopenableFileLogsOnceAnswersDefaultsAndIsRetriedAfterClose) {
    fs::create_directories(DatabaseFile()); // A folder where the database file belongs.
    {
        LogCapture log;
        StoredPreferences::SetInt("level", 3);
        EXPECT_EQ(StoredPreferences::GetInt("level", -1), -1);
        EXPECT_FALSE(StoredPreferences::HasKey("level"));
        StoredPreferences::DeleteKey("level");
        StoredPreferences::DeleteAll();
        StoredPreferences::Save();

        std::vector<LogEntry> errors = log.Entries(LogSeverity::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0].message, HasSubstr("'" + DatabaseFile().string() + "'"));
        EXPECT_THAT(errors[0].message, HasSubstr("unable to open database file"));
    }
    EXPECT_TRUE(fs::is_directory(DatabaseFile())) << "not damage: must not be moved aside";
    EXPECT_FALSE(fs::exists(AsideFile(1)));

    // The obstacle is an empty folder, which fs::remove can delete. Close must follow so that the
    // next call tries to open the file again.
    fs::remove(DatabaseFile());
    StoredPreferences::Close();
    StoredPreferences::SetInt("level", 3);
    EXPECT_EQ(StoredPreferences::GetInt("level", -1), 3);
}

struct Damage {
    const char* name;
    // Receives the path where the database belongs and must leave a non-empty file there. The
    // directory may not exist when it is called.
    void (*apply)(const fs::path& file);
    const char* reason; ///< A fragment of the SQLite diagnosis the error line must carry.
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

void WriteGarbage(const fs::path& file) {
    fs::create_directories(file.parent_path());
    WriteBytes(file, Garbage(8192));
}

void WriteHeaderThenGarbage(const fs::path& file) {
    fs::create_directories(file.parent_path());
    // The explicit length 16 keeps the terminating NUL, which is part of SQLite's file signature;
    // without it the string would end after 15 bytes. With 8176 bytes of noise the file is 8192
    // bytes long, the same as the pure garbage one.
    WriteBytes(file, std::string("SQLite format 3\0", 16) + Garbage(8176));
}

void OverwriteTablePages(const fs::path& file) {
    StoredPreferences::SetInt("level", 9);
    StoredPreferences::SetString("name", "Quimbly");
    // Closing first puts all rows into the main file and leaves no open connection that could
    // write over the damage.
    StoredPreferences::Close();
    // Page 1 (header and schema) stays intact; the table's pages turn to noise.
    std::string bytes = ReadBytes(file);
    // The subtraction below is unsigned, so a file of less than one page would wrap to a huge
    // size. This check stops before that happens.
    ASSERT_GT(bytes.size(), 4096u);
    std::string noise = Garbage(bytes.size() - 4096);
    bytes.replace(4096, noise.size(), noise);
    WriteBytes(file, bytes);
}

// A crash can leave a write-ahead log beside a file that is then found damaged. The log holds
// only the newest write, so the damaged page 1 still has to be read from the main file.
void GarbleAFileThatHasALeftoverLog(const fs::path& file) {
    StoredPreferences::SetInt("level", 9);
    StoredPreferences::Close();
    StoredPreferences::SetInt("level", 10);
    fs::path log = file;
    log += "-wal";
    fs::path kept = file;
    kept += ".kept-wal";
    // The log has to be copied while the store is open, because closing the last connection folds
    // it into the main file and removes it. The copy is moved back once the main file has been
    // garbled.
    fs::copy_file(log, kept);
    StoredPreferences::Close();
    WriteBytes(file, Garbage(8192));
    fs::rename(kept, log);
}

void WriteForeignPrefsTable(const fs::path& file) {
    fs::create_directories(file.parent_path());
    // A healthy database whose table merely shares the name prefs. The file opens, and the
    // mismatch appears when the expected columns are queried, which the store treats like damage.
    ExecuteSql(file, "CREATE TABLE prefs (name TEXT, data BLOB);"
                     "INSERT INTO prefs VALUES ('level', x'00ff');");
}

std::vector<Damage> DamageKinds() {
    return {
        {"GarbageBytes", WriteGarbage, "file is not a database"},
        {"SqliteHeaderThenGarbage", WriteHeaderThenGarbage, "file is not a database"},
        {"OverwrittenPagesOfARealFile", OverwriteTablePages, "Page 2"},
        {"GarbageBesideALeftoverLog", GarbleAFileThatHasALeftoverLog, "file is not a database"},
        {"SomeoneElsesPrefsTable", WriteForeignPrefsTable, "no such column"},
    };
}

class StoredPreferencesDamageTest : public StoredPreferencesTest,
                                    public ::testing::WithParamInterface<Damage> {};

// Follows one damaged file through recovery: the first read moves it aside and answers defaults,
// one error line names both paths and the cause, and a new database then takes writes that survive
// a restart.
TEST_P(StoredPreferencesDamageTest, IsMovedAsideUntouchedAndAFreshOneTakesOver) {
    GetParam().apply(DatabaseFile());
    // Taken before the store is touched, since the first read below already moves the file.
    const std::string damaged = ReadBytes(DatabaseFile());
    ASSERT_FALSE(damaged.empty());
    fs::path writeAheadLog = DatabaseFile();
    writeAheadLog += "-wal";
    // Also recorded beforehand, because the fresh database may create a log of the same name
    // later. Only the leftover-log kind starts with one.
    const bool hadLog = fs::exists(writeAheadLog);
    {
        LogCapture log;
        EXPECT_EQ(StoredPreferences::GetInt("level", -1), -1);
        EXPECT_FALSE(StoredPreferences::HasKey("level"));

        std::vector<LogEntry> errors = log.Entries(LogSeverity::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0].message, HasSubstr("'" + DatabaseFile().string() + "'"));
        EXPECT_THAT(errors[0].message, HasSubstr("'" + AsideFile(1).string() + "'"));
        EXPECT_THAT(errors[0].message, HasSubstr(GetParam().reason));
        // A diagnosis from SQLite may span several lines; the log entry must stay on one.
        EXPECT_THAT(errors[0].message, Not(HasSubstr("\n")));
    }
    // Compares with == inside EXPECT_TRUE so that a failure does not print kilobytes of noise, as
    // EXPECT_EQ would.
    EXPECT_TRUE(ReadBytes(AsideFile(1)) == damaged) << "the copy set aside was altered";
    if (hadLog) {
        fs::path asideLog = AsideFile(1);
        asideLog += "-wal";
        EXPECT_TRUE(fs::exists(asideLog)) << "the damaged file's log belongs with it";
    }

    StoredPreferences::SetInt("level", 7);
    Restart();
    LogCapture log;
    EXPECT_EQ(StoredPreferences::GetInt("level"), 7);
    EXPECT_EQ(log.Count(LogSeverity::Error), 0);
    EXPECT_TRUE(ReadBytes(AsideFile(1)) == damaged) << "the copy set aside was altered";
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoredPreferencesDamageTest, ::testing::ValuesIn(DamageKinds()),
                         [](const ::testing::TestParamInfo<Damage>& tested) {
                             return std::string(tested.param.name);
                         });

// With ".corrupt-1" taken, the new damaged file must go to ".corrupt-2". Here the first access is
// a write, so recovery has to finish and then still store the value that triggered it.
TEST_F(StoredPreferencesTest, AnEarlierDamagedCopyIsNeverOverwritten) {
    fs::create_directories(directory_);
    WriteBytes(AsideFile(1), "kept from an earlier launch");
    WriteBytes(DatabaseFile(), Garbage(4096));
    {
        LogCapture log;
        StoredPreferences::SetInt("level", 1);
        EXPECT_EQ(log.Count(LogSeverity::Error), 1);
    }
    EXPECT_EQ(ReadBytes(AsideFile(1)), "kept from an earlier launch");
    EXPECT_EQ(ReadBytes(AsideFile(2)), Garbage(4096));
    EXPECT_EQ(StoredPreferences::GetInt("level"), 1);
}

TEST_F(StoredPreferencesTest, RowsThatDoNotDecodeAreSkippedWithOneWarning) {
    // Rows as a hand edit or a newer build might leave them, beside one ordinary int (type 1).
    fs::create_directories(directory_);
    // The value column has no declared type, so SQLite keeps each value as given and 'seven' stays
    // text. 4294967296 is 2^32, which would turn into 0 if cut to 32 bits, and 1e300 lies far
    // beyond the largest float, about 3.4e38.
    ExecuteSql(DatabaseFile(),
               "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
               "INSERT INTO prefs VALUES ('kept', 1, 42), ('unknown type', 99, 1),"
               "('int too big', 1, 4294967296), ('int as text', 1, 'seven'),"
               "('float too big', 2, 1e300), ('string as blob', 3, x'00');");
    const std::vector<std::string> skipped = {"unknown type", "int too big", "int as text",
                                              "float too big", "string as blob"};
    {
        LogCapture log;
        EXPECT_EQ(StoredPreferences::GetInt("kept"), 42);
        for (const std::string& key : skipped) {
            EXPECT_FALSE(StoredPreferences::HasKey(key)) << key;
        }
        EXPECT_EQ(log.Count(LogSeverity::Error), 0);
        // Five unusable rows share one warning, and none of them prevents "kept" from loading.
        EXPECT_EQ(log.Count(LogSeverity::Warning), 1);
    }
    EXPECT_FALSE(fs::exists(AsideFile(1))) << "a readable file is not damaged";

    for (const std::string& key : skipped) {
        // These keys already had rows in the file, so the store must replace them and not fail on
        // the primary key. The missing warning after the restart confirms that the bad rows are
        // gone.
        StoredPreferences::SetString(key, "rewritten");
    }
    Restart();
    LogCapture log;
    for (const std::string& key : skipped) {
        EXPECT_EQ(StoredPreferences::GetString(key), "rewritten") << key;
    }
    EXPECT_EQ(log.Count(LogSeverity::Warning), 0);
}

// Two threads write 200 keys each under separate prefixes and read back every value at once. The
// keys do not overlap, so any mismatch is a lost or mixed-up update and not a legitimate race
// between the writers.
TEST_F(StoredPreferencesTest, ConcurrentWritersLoseNothing) {
    constexpr int kWrites = 200;
    // Both threads increment this, hence the atomic. Counting also gives one summary failure
    // instead of hundreds of lines.
    std::atomic<int> misreads = 0;
    auto write = [&misreads](const std::string& prefix) {
        for (int i = 0; i < kWrites; ++i) {
            StoredPreferences::SetInt(prefix + std::to_string(i), i);
            if (StoredPreferences::GetInt(prefix + std::to_string(i), -1) != i) {
                ++misreads;
            }
        }
    };
    // The worker gets its own copy of the lambda, but misreads is captured by reference, so the
    // join must come before the counter is checked and goes out of scope.
    std::thread worker(write, "worker ");
    write("main ");
    worker.join();
    EXPECT_EQ(misreads, 0);

    Restart();
    int missing = 0;
    for (const char* prefix : {"worker ", "main "}) {
        for (int i = 0; i < kWrites; ++i) {
            // The default -1 is outside the written range 0 to 199, so a lost key cannot pass as a
            // stored value.
            missing += StoredPreferences::GetInt(prefix + std::to_string(i), -1) != i ? 1 : 0;
        }
    }
    EXPECT_EQ(missing, 0);
}

} // namespace
} // namespace engine
