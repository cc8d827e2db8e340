#pragma once

#include "engine/storage/StoreFile.h"

#include <initializer_list>
#include <vector>

struct sqlite3;

namespace Engine {

class SqliteError : public Error {
public:
    SqliteError(const std::string& message, bool isDamage) : Error(message), m_IsDamage(isDamage) {}

    /// The fault lies in the file's contents, as opposed to the disk, the memory or the permissions.
    bool IsDamage() const { return m_IsDamage; }

private:
    bool m_IsDamage;
};

/// A connection for reading and writing. Whatever fails is a `SqliteError`.
class Sqlite {
public:
    using Row = std::vector<StoredValue>;

    /// Makes the file if it is missing.
    explicit Sqlite(const std::string& path);

    /// Runs one statement. Bytes are bound as blobs.
    std::vector<Row> Run(const char* sql, std::initializer_list<StoredValue> parameters = {});

    /// Harmless outside a transaction.
    void RollBack() noexcept;

    /// On by default: closing empties the write-ahead log into the file and deletes it.
    void SetCheckpointOnClose(bool isOn);

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
};

} // namespace Engine
