#pragma once

#include "engine/core/Facility.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class FolderLock;
class Sqlite;

/// The separate sets of keys in the file. The last is for the engine's own notes.
enum class Shelf { Plain, Encrypted, Engine };

/// A whole number, or bytes.
using StoredValue = std::variant<int, std::string>;

/// The one SQLite file in the data folder behind `Preferences` and `EncryptedPreferences`. A change is on the disk when
/// its call returns, or is not made at all. Whatever fails is an `Error` that names the file and never a value.
class StoreFile : public Facility<StoreFile> {
public:
    static constexpr std::string_view FileName = "preferences.db";

    /// Touches nothing yet.
    explicit StoreFile(std::string dataFolder);
    ~StoreFile();

    /// Happens at the first use; the application calls it at start-up to hear of a folder that cannot be written or
    /// that another game is using. A damaged file is logged as an error and moved with its write-ahead log into a new
    /// folder "damaged-N" beside it, and an empty store takes its place.
    void Open();

    const std::string& Folder() const { return m_Folder; }
    std::string Path() const;

    /// Where `Open` has put a damaged file in this run.
    const std::optional<std::string>& DamagedFolder() const { return m_DamagedFolder; }

    std::optional<StoredValue> Read(Shelf shelf, std::string_view key);
    std::map<std::string, StoredValue> ReadAll(Shelf shelf);
    void Write(Shelf shelf, std::string_view key, const StoredValue& value);
    void Delete(Shelf shelf, std::string_view key);

    /// An `Error` when `from` is missing or `to` is taken.
    void Rename(Shelf shelf, std::string_view from, std::string_view to);

    /// Empties the write-ahead log into the file, so that a copy of the file alone is complete.
    void Flush();

    /// For tests: the `step`-th step from now (1 is the next) fails as a faulty disk would; 0 calls it off. A read and
    /// a flush are one step each; a change is two, its statement and its commit.
    void FailStep(int step) { m_FailingStep = step > 0 ? m_StepsTaken + step : 0; }
    std::int64_t StepsTaken() const { return m_StepsTaken; }

private:
    template <class Work>
    auto Step(std::string_view verb, std::string_view key, Work work);

    template <class Work>
    void Change(std::string_view verb, std::string_view key, Work work);

    std::string m_Folder;
    std::optional<std::string> m_DamagedFolder;
    std::unique_ptr<FolderLock> m_Lock;
    std::unique_ptr<Sqlite> m_Database;
    std::int64_t m_StepsTaken = 0;
    std::int64_t m_FailingStep = 0;
};

} // namespace Engine
