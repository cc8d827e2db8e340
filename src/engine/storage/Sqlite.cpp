/*
 * Wraps a SQLite connection: the constructor opens it, and `Run` executes one statement and
 * returns its rows as stored values. Result codes go through `Check`, which throws a `SqliteError`
 * that also says whether the file itself seems damaged. `RollBack` alone ignores its result.
 */
#include "engine/storage/Sqlite.h"

#include <sqlite3.h>

#include <cstring>

namespace Engine {
namespace {

int Bind(sqlite3_stmt* statement, int index, const StoredValue& value) {
    if (const auto* bytes = std::get_if<std::string>(&value)) {
        // Texts are bound as blobs with an explicit size, so zero bytes inside them survive, as
        // encrypted entries need. `SQLITE_STATIC` means that SQLite makes no copy: the value must
        // outlive the statement's use of it, as the parameters of `Run` do.
        return sqlite3_bind_blob64(statement, index, bytes->data(), bytes->size(), SQLITE_STATIC);
    }
    return sqlite3_bind_int(statement, index, std::get<int>(value));
}

StoredValue Column(sqlite3_stmt* statement, int index) {
    if (sqlite3_column_type(statement, index) == SQLITE_INTEGER) {
        return sqlite3_column_int(statement, index);
    }
    // An empty blob comes back as a null pointer with size 0, which the pair of pointers below
    // turns into an empty string.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
    return std::string(bytes, bytes + sqlite3_column_bytes(statement, index));
}

} // namespace

Sqlite::Sqlite(const std::string& path) : m_Connection(nullptr, &sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // A failed open can still leave a connection. It is owned before the check, so that `Check`
    // can read its message and it is closed when the constructor throws.
    m_Connection.reset(connection);
    Check(result);
    // SQLite falls back to reading without a word, and the first save would be the first to tell.
    if (sqlite3_db_readonly(connection, "main") == 1) {
        throw SqliteError("the file is read-only", false);
    }
}

std::vector<Sqlite::Row> Sqlite::Run(const char* sql, std::initializer_list<StoredValue> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_Connection.get(), sql, -1, &statement, nullptr));
    // The statement is finalized on every way out, including a throw from a bind or a step.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, &sqlite3_finalize);

    int index = 0;
    for (const StoredValue& parameter : parameters) {
        // SQLite counts parameters from 1, hence the increment before use.
        Check(Bind(statement, ++index, parameter));
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(Column(statement, column));
        }
    }
    // The loop ends on anything but a row, so only this check tells the regular end from a failure
    // midway; rows read before a failure are not returned.
    Check(result);
    return rows;
}

void Sqlite::RollBack() noexcept {
    // The result is ignored, since SQLite reports an error when no transaction is open, for
    // instance after it has rolled back by itself.
    sqlite3_exec(m_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Sqlite::SetCheckpointOnClose(bool isOn) {
    // The option switches the checkpoint off, so the flag is passed inverted.
    Check(sqlite3_db_config(m_Connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, isOn ? 0 : 1, nullptr));
}

void Sqlite::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        // Our statements are fixed, so the general error means that the file lacks a table or a column.
        const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
        // The message is copied because its memory belongs to the connection, which is closed if
        // the constructor is what fails.
        std::string message = sqlite3_errmsg(m_Connection.get());
        // "disk I/O error" alone does not tell a full disk from a failing one.
        const int kind = result & 0xff;
        const int reason = sqlite3_system_errno(m_Connection.get());
        if ((kind == SQLITE_IOERR || kind == SQLITE_FULL || kind == SQLITE_CANTOPEN) && reason != 0) {
            message += fmt::format(" ({})", std::strerror(reason));
        }
        throw SqliteError(message, isDamage);
    }
}

} // namespace Engine
