/*
 * Wraps a SQLite connection so that callers can run statements without checking each one. `run`
 * prepares a statement on first use, binds the values and collects the rows. Any failure sets
 * `_hasFailed`, after which `run` does nothing until `transact` clears the flag. Work that has to
 * succeed or fail as a whole therefore belongs inside `transact`, whose result tells whether the
 * database held up.
 */
#include "server/store/Database.h"

#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include "server/store/Schema.h"

namespace server {
namespace {

constexpr const char* kFileName = "server.db";
constexpr int kBusyMilliseconds = 500; // Two games on one desktop share the file.

/// SQLite gives its other files the permissions of this one.
std::error_code createPrivately(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // A file that already exists keeps its permissions.
    if (error || std::filesystem::exists(file, error)) {
        return error;
    }
    // Made before SQLite opens it, since SQLite would create it readable by others under a common
    // umask.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        return {errno, std::generic_category()};
    }
    ::close(descriptor);
    return {};
}

void bind(sqlite3_stmt* statement, int position, const Database::Value& value) {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
        // SQLite makes its own copy, so the text need not outlive the call.
        sqlite3_bind_text(statement, position, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_int64(statement, position, std::get<std::int64_t>(value));
    }
}

Database::Row readRow(sqlite3_stmt* statement) {
    // Cells start with number 0 and empty text, and only the one that fits the column's type is
    // filled. NULL reads as 0.
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; column < std::ssize(row); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
            row[column].text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        } else {
            row[column].number = sqlite3_column_int64(statement, column);
        }
    }
    return row;
}

} // namespace

Database::Database(const std::string& folder) {
    _openError = _open(folder);
}

Database::~Database() {
    // SQLite refuses to close a connection that still has prepared statements.
    for (const auto& [sql, statement] : _statements) {
        sqlite3_finalize(statement);
    }
    sqlite3_close(_handle);
}

std::vector<Database::Row> Database::run(std::string_view sql, std::initializer_list<Value> values) {
    sqlite3_stmt* statement = _hasFailed ? nullptr : _prepare(sql);
    if (statement == nullptr) {
        return {};
    }
    for (int position = 0; const Value& value : values) {
        // SQLite counts parameters from 1.
        bind(statement, ++position, value);
    }
    std::vector<Row> rows;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        rows.push_back(readRow(statement));
    }
    if (step != SQLITE_DONE) {
        _noteFailure();
        // Rows read before the error are dropped, so a caller never sees part of a result.
        rows.clear();
    }
    // Ends the statement's hold on the database and readies it for its next use.
    sqlite3_reset(statement);
    return rows;
}

std::int64_t Database::number(std::string_view sql, std::initializer_list<Value> values) {
    const std::vector<Row> rows = run(sql, values);
    return rows.empty() ? 0 : rows.front().front().number;
}

bool Database::transact(const std::function<bool()>& work) {
    if (!_openError.empty()) {
        return false;
    }
    _hasFailed = false;
    // Takes the write lock at once, so waiting for another process happens here and not halfway
    // through the work.
    run("BEGIN IMMEDIATE");
    if (!_hasFailed && work()) {
        // Does nothing if a statement within `work` failed, even though `work` returned true.
        run("COMMIT");
    }
    // Cleared before the rollback, which `run` would otherwise skip.
    const bool hasFailed = std::exchange(_hasFailed, false);
    // Zero means that a transaction is still open: the work declined, a statement failed or the
    // commit did. A declined transaction is undone but still returns true.
    if (sqlite3_get_autocommit(_handle) == 0) {
        run("ROLLBACK");
    }
    return !hasFailed;
}

std::string Database::_open(const std::string& folder) {
    const std::filesystem::path file = folder.empty() ? ":memory:" : std::filesystem::path(folder) / kFileName;
    if (const std::error_code error = folder.empty() ? std::error_code() : createPrivately(file)) {
        return error.message();
    }
    const bool isOpen = sqlite3_open(file.c_str(), &_handle) == SQLITE_OK &&
                        sqlite3_busy_timeout(_handle, kBusyMilliseconds) == SQLITE_OK &&
                        sqlite3_exec(_handle, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
    return isOpen ? "" : sqlite3_errmsg(_handle);
}

sqlite3_stmt* Database::_prepare(std::string_view sql) {
    // A reference into the map, so preparing stores the statement there. After a failure it stays
    // null and the next call tries again.
    sqlite3_stmt*& statement = _statements[sql];
    if (statement == nullptr &&
        sqlite3_prepare_v2(_handle, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
        _noteFailure();
    }
    return statement;
}

void Database::_noteFailure() {
    _hasFailed = true;
    fmt::print(stderr, "The server's database failed: {}\n", sqlite3_errmsg(_handle));
}

} // namespace server
