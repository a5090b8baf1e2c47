/*
 * Wraps one SQLite connection: a statement is compiled on first use, cached by its text, and then
 * bound, stepped and reset for each run. Results are copied into plain rows before the reset, so
 * callers hold nothing of SQLite's.
 */
#include "local_server/store/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace {

// How long a call waits for a lock of another connection before it fails as busy: half a minute.
constexpr int kLockPatienceMs = 30'000;

int Bind(sqlite3_stmt* statement, int position, const Database::Parameter& parameter) {
    if (const auto* number = std::get_if<int64_t>(&parameter)) {
        return sqlite3_bind_int64(statement, position, *number);
    }
    const auto bytes = std::get<std::span<const uint8_t>>(parameter);
    // SQLITE_STATIC makes SQLite keep the pointer without a copy, so the bytes must stay put until
    // Run clears the bindings. A span with a null pointer is bound as NULL.
    return sqlite3_bind_blob64(statement, position, bytes.data(), bytes.size(), SQLITE_STATIC);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; column < std::ssize(row); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
            row[column].Number = sqlite3_column_int64(statement, column);
        } else if (const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement, column))) {
            // NULL and an empty blob both give a null pointer, and so leave the value at 0 and
            // without bytes.
            row[column].Bytes.assign(bytes, bytes + sqlite3_column_bytes(statement, column));
        }
    }
    return row;
}

} // namespace

Database::Database(const std::filesystem::path& file) : m_handle(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(file.c_str(), &handle);
    // SQLite can hand out a handle even when opening fails, so it is owned before the result is
    // looked at.
    m_handle.reset(handle);
    if (result != SQLITE_OK) {
        throw Failure(fmt::format("Cannot open {}: {}", file.string(), sqlite3_errstr(result)));
    }
    Check(sqlite3_busy_timeout(handle, kLockPatienceMs));
}

void Database::RunScript(const char* sql) {
    Check(sqlite3_exec(m_handle.get(), sql, nullptr, nullptr, nullptr));
}

void Database::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

sqlite3_stmt* Database::Prepared(const char* sql) {
    auto& statement = m_statements[sql];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        const int result = sqlite3_prepare_v2(m_handle.get(), sql, -1, &prepared, nullptr);
        statement.reset(prepared);
        if (result != SQLITE_OK) {
            // The lookup above has already made an entry, which must not stay behind as a null
            // statement.
            m_statements.erase(sql);
            Check(result);
        }
    }
    return statement.get();
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = Prepared(sql);
    // Ready for the next run, and holding on to none of these parameters.
    const auto reset = [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        return sqlite3_clear_bindings(used);
    };
    // Set up before the binding, so that it runs on every way out, also when a bind, a step or a
    // copy throws.
    const std::unique_ptr<sqlite3_stmt, decltype(reset)> guard(statement, reset);
    int position = 0;
    for (const Parameter& parameter : parameters) {
        Check(Bind(statement, ++position, parameter));
    }

    std::vector<Row> rows;
    int result = sqlite3_step(statement);
    for (; result == SQLITE_ROW; result = sqlite3_step(statement)) {
        rows.push_back(ReadRow(statement));
    }
    Check(result);
    return rows;
}

int64_t Database::Insert(const char* sql, std::initializer_list<Parameter> parameters) {
    Run(sql, parameters);
    // The id is that of the connection's latest insert, so no other may come in between.
    return sqlite3_last_insert_rowid(m_handle.get());
}

bool Database::IsInTransaction() const {
    return !sqlite3_get_autocommit(m_handle.get());
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        throw Failure(
            fmt::format("{}: {}", sqlite3_db_filename(m_handle.get(), "main"), sqlite3_errmsg(m_handle.get())));
    }
}
