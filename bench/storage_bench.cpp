// How long the game's progress flush takes: SqliteStorage::Save() of 1, 100 and 10,000 changed keys,
// next to the same rows written by plain sqlite3 calls (one prepared INSERT OR REPLACE in one
// transaction) on a file with the same settings (WAL, synchronous=NORMAL). The flush should stay
// within 1.5x of the plain transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "engine/storage/SqliteStorage.h"

namespace {

namespace fs = std::filesystem;

// Owns one benchmark's scratch folder: the constructor creates it and the destructor deletes it
// with its contents. StorageSave declares it before the storage, so the storage is destroyed
// first.
class BenchDir {
public:
    BenchDir() {
        static std::atomic<int> counter{0};
        std::random_device random;
        // create_directory returns false when the name already exists, so the loop tries again
        // with the next counter value and another random number. Other failures throw.
        do {
            _path = fs::temp_directory_path() / ("thaw-storage-bench-" + std::to_string(::getpid()) + "-" +
                                                 std::to_string(counter++) + "-" + std::to_string(random()));
        } while (!fs::create_directory(_path));
    }
    ~BenchDir() {
        // With an error_code, remove_all reports a failure instead of throwing out of the
        // destructor; a failed removal is ignored.
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    // A copy would delete the same folder a second time, while the other object might still be
    // using it.
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
    [[nodiscard]] const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// Keys depend only on the index, so both benchmarks write the same ones for a given n, without
// duplicates.
std::vector<std::string> Keys(int64_t n) {
    std::vector<std::string> keys;
    keys.reserve(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i)
        keys.push_back("colonist-" + std::to_string(i) + "-warmth");
    return keys;
}

// The rows of one round: a third each ints, floats and strings, their values changing each round.
struct Row {
    // Also indexes Kinds in WritePlain, so it has to stay within 0 to 2.
    int kind; // 0 int, 1 float, 2 string
    int i;
    float f;
    std::string s;
};

std::vector<Row> Rows(int64_t n, int round) {
    std::vector<Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int64_t k = 0; k < n; ++k) {
        const int i = static_cast<int>(k);
        // All three values are filled in, but only the one that kind selects is written. For k = 4
        // in round 2, kind is 1 and f is 4 * 0.5 + 2 = 4.0; in round 1 it was 3.0.
        rows.push_back(Row{i % 3, i + round, static_cast<float>(i) * 0.5f + static_cast<float>(round),
                           "note " + std::to_string(i) + " of round " + std::to_string(round)});
    }
    return rows;
}

// Pairs rows[k] with keys[k], so rows must be at least as long as keys.
void Apply(eng::SqliteStorage& storage, const std::vector<std::string>& keys, const std::vector<Row>& rows) {
    for (size_t k = 0; k < keys.size(); ++k) {
        const Row& r = rows[k];
        if (r.kind == 0) {
            storage.SetInt(keys[k], r.i);
        } else if (r.kind == 1) {
            storage.SetFloat(keys[k], r.f);
        } else {
            storage.SetString(keys[k], r.s);
        }
    }
}

void StorageSave(benchmark::State& state) {
    const BenchDir dir;
    eng::SqliteStorage storage(dir.Path());
    const std::vector<std::string> keys = Keys(state.range(0));
    // The rows are there already, as in a running game that saves what changed.
    Apply(storage, keys, Rows(state.range(0), 0));
    storage.Save();
    // Round 0 is already saved, so starting at 1 gives the first timed save changed values.
    int round = 1;
    for (auto _ : state) {
        // Building the rows and calling the setters stay off the clock; only Save() is timed.
        state.PauseTiming();
        Apply(storage, keys, Rows(state.range(0), round++));
        state.ResumeTiming();
        storage.Save();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
}

void WritePlain(sqlite3* db, sqlite3_stmt* insert, const std::vector<std::string>& keys,
                const std::vector<Row>& rows) {
    static constexpr const char* Kinds[] = {"int", "float", "string"};
    // One transaction around the loop; without it each INSERT would commit by itself.
    Exec(db, "BEGIN");
    for (size_t k = 0; k < keys.size(); ++k) {
        const Row& r = rows[k];
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so keys and rows must stay
        // alive and unmodified until the step below has run.
        sqlite3_bind_text(insert, 1, keys[k].data(), static_cast<int>(keys[k].size()), SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, Kinds[r.kind], -1, SQLITE_STATIC);
        if (r.kind == 0) {
            sqlite3_bind_int(insert, 3, r.i);
        } else if (r.kind == 1) {
            sqlite3_bind_double(insert, 3, static_cast<double>(r.f));
        } else {
            sqlite3_bind_text(insert, 3, r.s.data(), static_cast<int>(r.s.size()), SQLITE_STATIC);
        }
        if (sqlite3_step(insert) != SQLITE_DONE) std::abort();
        // A stepped statement must be reset before the next pass can bind new values to it.
        sqlite3_reset(insert);
    }
    Exec(db, "COMMIT");
}

void PlainTransaction(benchmark::State& state) {
    const BenchDir dir;
    sqlite3* db = nullptr;
    if (sqlite3_open((dir.Path() / "progress.sqlite3").c_str(), &db) != SQLITE_OK) std::abort();
    Exec(db, "PRAGMA journal_mode=WAL");
    Exec(db, "PRAGMA synchronous=NORMAL");
    // The primary key on key is what lets INSERT OR REPLACE overwrite a row, so the table stays at
    // n rows however many rounds run.
    Exec(db, "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, "
             "kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), value NOT NULL)");
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO entries(key, kind, value) VALUES(?1, ?2, ?3)", -1,
                           &insert, nullptr) != SQLITE_OK) {
        std::abort();
    }
    const std::vector<std::string> keys = Keys(state.range(0));
    WritePlain(db, insert, keys, Rows(state.range(0), 0));
    int round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<Row> rows = Rows(state.range(0), round++);
        state.ResumeTiming();
        WritePlain(db, insert, keys, rows);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // unfinalized statements.
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

BENCHMARK(StorageSave)->Arg(1)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainTransaction)->Arg(1)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
