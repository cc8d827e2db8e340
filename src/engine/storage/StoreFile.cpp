/*
 * Keeps numbers and bytes under a shelf and a key in one SQLite table. Reads, changes and flushes
 * all pass through `Step`, which opens the store on first use, counts the step and, on an `Error`,
 * rolls back and reports with the file's path. `Change` takes two steps: the statement inside a
 * transaction, then the commit. Opening locks the folder before it looks at the files, and
 * replaces a damaged store once.
 */
#include "engine/storage/StoreFile.h"

#include "engine/core/Log.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Sqlite.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr int PageSize = 4096;

std::string LogOf(const std::string& path) {
    return path + "-wal";
}

[[noreturn]] void FailAsDamaged(const std::string& what) {
    throw SqliteError(what, true);
}

/// Made under another name first, so that a store file that is empty or lacks its table is always a damaged one.
void CreateStore(const std::string& path) {
    const std::string draft = path + ".new";
    fs::remove(draft);
    {
        Sqlite database(draft);
        // The page size has to be set before the first table is written; `CheckLength` counts on
        // it.
        database.Run(fmt::format("PRAGMA page_size = {}", PageSize).c_str());
        database.Run("PRAGMA journal_mode = OFF");
        database.Run("CREATE TABLE entries (shelf INTEGER NOT NULL, key TEXT NOT NULL, value NOT NULL, "
                     "PRIMARY KEY (shelf, key))");
    }
    fs::rename(draft, path);
}

/// SQLite would take a missing or empty file for a new one and delete its log, and would fill a cut page with zeros.
void CheckLength(const std::string& path) {
    if (!fs::exists(path)) {
        FailAsDamaged("only its write-ahead log is left");
    }
    const std::uintmax_t size = fs::file_size(path);
    // A checkpoint cut off midway can leave a partial last page that the log still holds in full.
    // A file of 6000 bytes, one page and 1904 bytes, passes with a non-empty log and fails without
    // one.
    const bool logMayComplete = fs::exists(LogOf(path)) && fs::file_size(LogOf(path)) > 0;
    if (size < PageSize || (size % PageSize != 0 && !logMayComplete)) {
        FailAsDamaged("it is cut short");
    }
}

/// Leaves a damaged file and its log exactly as they were.
std::unique_ptr<Sqlite> OpenStore(const std::string& path) {
    if (!fs::exists(path) && !fs::exists(LogOf(path))) {
        CreateStore(path);
    }
    CheckLength(path);
    auto database = std::make_unique<Sqlite>(path);
    // A throw below closes the connection, which would otherwise write the log into the damaged
    // file.
    database->SetCheckpointOnClose(false);
    if (database->Run("PRAGMA integrity_check(1)") != std::vector<Sqlite::Row>{{"ok"}}) {
        FailAsDamaged("it fails the integrity check");
    }
    database->Run("SELECT shelf, key, value FROM entries LIMIT 0");
    database->SetCheckpointOnClose(true);
    // Comes after the checks because switching to WAL can write to the file.
    database->Run("PRAGMA journal_mode = WAL");
    // Syncs the log at each commit, so a change that has returned survives a power cut.
    database->Run("PRAGMA synchronous = FULL");
    return database;
}

/// The files keep their names, so that SQLite's tools still see them as a pair.
std::string SetStoreAside(const std::string& path) {
    fs::path folder;
    // Takes the first free number: with damaged-1 present, the folder becomes damaged-2.
    for (int number = 1; folder.empty() || fs::exists(folder); ++number) {
        folder = fs::path(path).replace_filename(fmt::format("damaged-{}", number));
    }
    fs::create_directory(folder);
    for (const fs::path file : {path, LogOf(path), path + "-shm"}) {
        if (fs::exists(file)) {
            fs::rename(file, folder / file.filename());
        }
    }
    return folder;
}

/// SQLite does not pass on what the system said about a failed write, and a folder that has turned read-only
/// explains such a failure best.
std::string FolderTrouble(const std::string& folder) {
    if (access(folder.c_str(), W_OK) == 0) {
        return {};
    }
    return fmt::format(", and the data folder cannot be written: {}", std::strerror(errno));
}

// Shelves are stored by number, `Plain` as 0 up to `Engine` as 2, so reordering the enum would
// move existing entries to other shelves.
StoredValue Parameter(Shelf shelf) {
    return static_cast<int>(shelf);
}

} // namespace

StoreFile::StoreFile(std::string dataFolder) : m_Folder(std::move(dataFolder)) {}

StoreFile::~StoreFile() = default;

std::string StoreFile::Path() const {
    return fs::path(m_Folder) / FileName;
}

void StoreFile::Open() {
    if (m_Database) {
        return;
    }
    if (!m_Lock) {
        m_Lock = std::make_unique<FolderLock>(m_Folder);
    }
    try {
        try {
            m_Database = OpenStore(Path());
        } catch (const SqliteError& error) {
            // Other failures, such as a full disk, say nothing against the file, so it stays where
            // it is.
            if (!error.IsDamage()) {
                throw;
            }
            // Unwinding has closed the failed connection, so `OpenStore` no longer holds the files
            // when they move.
            m_DamagedFolder = SetStoreAside(Path());
            Log::Error("{} is damaged ({}); it was moved to {}", Path(), error.what(), *m_DamagedFolder);
            m_Database = OpenStore(Path());
        }
    } catch (const std::runtime_error& error) {
        Fail("cannot open {}: {}", Path(), error.what());
    }
}

template <class Work>
auto StoreFile::Step(std::string_view verb, std::string_view key, Work work) {
    // Stays outside the try, since the handler needs `m_Database`, which is null after a failed
    // opening.
    Open();
    try {
        // Steps count from 1, so the 0 of `m_FailingStep` matches none. After 4 steps,
        // `FailStep(1)` sets 5, which the next step reaches.
        if (++m_StepsTaken == m_FailingStep) {
            Fail("simulated disk failure");
        }
        return work();
    } catch (const Error& error) {
        m_Database->RollBack();
        Fail("{}: cannot {}{}: {}{}", Path(), verb, key.empty() ? "" : fmt::format(" \"{}\"", key), error.what(),
             FolderTrouble(m_Folder));
    }
}

template <class Work>
void StoreFile::Change(std::string_view verb, std::string_view key, Work work) {
    Step(verb, key, [&] {
        // Takes the write lock at once. The transaction stays open until the second step, and a
        // failure in either step rolls it back.
        m_Database->Run("BEGIN IMMEDIATE");
        work();
    });
    Step(verb, key, [&] { m_Database->Run("COMMIT"); });
}

std::optional<StoredValue> StoreFile::Read(Shelf shelf, std::string_view key) {
    const std::vector<Sqlite::Row> rows = Step("read", key, [&] {
        // The key is bound as a blob, which SQLite never treats as equal to text, hence the cast.
        return m_Database->Run("SELECT value FROM entries WHERE shelf = ? AND key = CAST(? AS TEXT)",
                               {Parameter(shelf), std::string(key)});
    });
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

std::map<std::string, StoredValue> StoreFile::ReadAll(Shelf shelf) {
    const std::vector<Sqlite::Row> rows = Step("list the entries", "", [&] {
        return m_Database->Run("SELECT CAST(key AS TEXT), value FROM entries WHERE shelf = ?", {Parameter(shelf)});
    });
    std::map<std::string, StoredValue> entries;
    for (const Sqlite::Row& row : rows) {
        entries.emplace(std::get<std::string>(row[0]), row[1]);
    }
    return entries;
}

void StoreFile::Write(Shelf shelf, std::string_view key, const StoredValue& value) {
    // Writing the value that is there already changes no page, and so does not wait for the disk.
    Change("write", key, [&] {
        // The primary key turns a second insert of the same shelf and key into an update. A number
        // and its digits as bytes count as different values.
        m_Database->Run("INSERT INTO entries VALUES (?, CAST(? AS TEXT), ?) "
                        "ON CONFLICT DO UPDATE SET value = excluded.value WHERE value IS NOT excluded.value",
                        {Parameter(shelf), std::string(key), value});
    });
}

void StoreFile::Delete(Shelf shelf, std::string_view key) {
    Change("delete", key, [&] {
        m_Database->Run("DELETE FROM entries WHERE shelf = ? AND key = CAST(? AS TEXT)",
                        {Parameter(shelf), std::string(key)});
    });
}

void StoreFile::Rename(Shelf shelf, std::string_view from, std::string_view to) {
    Change("rename", from, [&] {
        const std::vector<Sqlite::Row> renamed = m_Database->Run(
            "UPDATE entries SET key = CAST(? AS TEXT) WHERE shelf = ? AND key = CAST(? AS TEXT) RETURNING key",
            {std::string(to), Parameter(shelf), std::string(from)});
        // RETURNING gives one row for a renamed entry, so no rows means that `from` was missing.
        if (renamed.empty()) {
            Fail("there is no such entry");
        }
    });
}

void StoreFile::Flush() {
    Step("flush", "", [&] { m_Database->Run("PRAGMA wal_checkpoint(TRUNCATE)"); });
}

} // namespace Engine
