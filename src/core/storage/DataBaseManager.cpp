/*
 * Keeps tables in one SQLite file, which is opened for each table creation, change or query and
 * closed again afterwards. Changes run inside a transaction, and all prepared statements share one
 * path that binds, steps, logs a failure and finalizes. Creating a table also checks that the file
 * can be read, and moves a damaged one aside for a new one. The open handle is shared by these
 * steps, and openDB overwrites it, so an earlier one must be closed first.
 */
#include "core/storage/DataBaseManager.h"

#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace lumora {

using namespace engine;

namespace {

/// The file holds tokens, and SQLite would create it readable by all.
void keepToOwner(const std::string& path) {
    // Creating the file here, before SQLite does, fixes its permissions from the start. The mode
    // counts only for a new file.
    const int file = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) {
        return;
    }
    if (struct stat status{}; fstat(file, &status) == 0) {
        // A file that already existed loses the group's and others' rights but keeps the owner's:
        // 0644 becomes 0600.
        fchmod(file, status.st_mode & S_IRWXU);
    }
    close(file);
}

int bindAll(sqlite3_stmt* statement, const DataBaseManager::Values& values) {
    int code = SQLITE_OK;
    for (int index = 0; code == SQLITE_OK && index < std::ssize(values); ++index) {
        if (const auto* text = std::get_if<std::string>(&values[index])) {
            // Parameters are numbered from 1, hence the shift. SQLITE_STATIC makes SQLite use the
            // string without copying it, so the values must stay alive and unchanged until the
            // statement has been stepped.
            code = sqlite3_bind_text64(statement, index + 1, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
        } else {
            code = sqlite3_bind_int64(statement, index + 1, std::get<std::int64_t>(values[index]));
        }
    }
    return code;
}

DataBaseManager::Row readRow(sqlite3_stmt* statement) {
    DataBaseManager::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // Asking for the text first converts a number to text, so that the byte count below
        // measures that text. A NULL column gives a null pointer and is stored as an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace(sqlite3_column_name(statement, column),
                    text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string());
    }
    return row;
}

int stepToEnd(sqlite3_stmt* statement, std::vector<DataBaseManager::Row>* rows) {
    int code = sqlite3_step(statement);
    for (; code == SQLITE_ROW; code = sqlite3_step(statement)) {
        if (rows) {
            rows->push_back(readRow(statement));
        }
    }
    // Reaching the end is turned into SQLITE_OK, so that callers have one success code to compare
    // with. Rows are stepped through even when nobody collects them.
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

void logFailure(const char* step, int code, const char* reason) {
    debugLog("%s failed, code:%d, reason:%s\n", step, code, reason);
}

/// A name beside the file that nothing has taken, so that no earlier file set aside is lost.
std::string freeNameBeside(const std::string& path) {
    std::string name = path + ".unreadable";
    // The first file set aside gets the plain suffix, the next ones "-2", "-3" and so on.
    for (int number = 2; fileExists(name); ++number) {
        name = path + ".unreadable-" + std::to_string(number);
    }
    return name;
}

} // namespace

void DataBaseManager::createTable(const std::string& statement, const std::string& name) {
    openDB();
    // Must come before the table is looked up, since it may replace both the file and the handle.
    _setAsideIfUnreadable();
    if (!tableIsExist(name)) {
        _execute("createTable", statement);
    }
    closeDB();
}

void DataBaseManager::insertData(const std::string& statement, const Values& values) {
    _change("insertData", statement, values);
}

void DataBaseManager::deleteData(const std::string& statement, const Values& values) {
    _change("deleteData", statement, values);
}

bool DataBaseManager::updateData(const std::string& statement, const Values& values) {
    return _change("updateData", statement, values);
}

std::vector<DataBaseManager::Row> DataBaseManager::queryData(const std::string& statement, const Values& values) {
    std::vector<Row> rows;
    openDB();
    _execute("queryData", statement, values, &rows);
    closeDB();
    return rows;
}

void DataBaseManager::openDB() {
    const std::string path = files().writableDirectory() + _fileName;
    keepToOwner(path);
    // A failed open usually still leaves a handle that has to be released, which the callers'
    // closeDB does.
    if (const int code = sqlite3_open(path.c_str(), &_handle); code != SQLITE_OK) {
        logFailure("openDB", code, "");
    }
}

void DataBaseManager::closeDB() {
    // The member is nulled so that a later check sees no database; closing a null handle does
    // nothing.
    sqlite3_close(std::exchange(_handle, nullptr));
}

int DataBaseManager::beginTransaction() {
    return _execute("beginTransaction", "begin transaction");
}

int DataBaseManager::comitTransaction(int code) {
    // The code is the result of the work done inside the transaction, and anything but SQLITE_OK
    // undoes that work.
    return code == SQLITE_OK ? _execute("comitTransaction commit", "commit transaction")
                             : _execute("comitTransaction rollback", "rollback transaction");
}

bool DataBaseManager::tableIsExist(const std::string& name) {
    if (!_handle) {
        return false;
    }
    std::vector<Row> rows;
    _execute("tableIsExist", "SELECT count(*) AS n FROM sqlite_master WHERE type = 'table' AND name = ?", {name},
             &rows);
    // The count arrives as text, and only a count of zero starts with the digit 0.
    return !rows.empty() && !rows.front()["n"].starts_with('0');
}

void DataBaseManager::_setAsideIfUnreadable() {
    // SQLite does not read the file when opening it, so damage shows only at a first real query
    // such as this one.
    const int code = sqlite3_exec(_handle, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (code != SQLITE_NOTADB && code != SQLITE_CORRUPT) {
        return; // A lock or a full disk passes, and leaves the file as it is.
    }
    closeDB();
    const std::string path = files().writableDirectory() + _fileName;
    const std::string aside = freeNameBeside(path);
    if (std::rename(path.c_str(), aside.c_str()) == 0) {
        // SQLite finds a journal by the database's name. One left behind could be taken for the
        // new file's and rolled back into it.
        std::rename((path + "-journal").c_str(), (aside + "-journal").c_str()); // Often there is none.
        debugLog("%s cannot be read, code:%d; it is kept as %s, and a new one is made\n", path.c_str(), code,
                 aside.c_str());
    } else {
        debugLog("%s cannot be read, code:%d, and cannot be set aside\n", path.c_str(), code);
    }
    // Opened again even if the renaming failed, because createTable goes on to use the handle.
    openDB();
}

bool DataBaseManager::_change(const char* step, const std::string& statement, const Values& values) {
    openDB();
    bool isCommitted = false;
    if (beginTransaction() == SQLITE_OK) {
        const int code = _execute(step, statement, values);
        // The transaction is ended first, whatever the statement's result. A successful rollback
        // also returns SQLITE_OK, so the statement's own code has to be checked as well.
        isCommitted = comitTransaction(code) == SQLITE_OK && code == SQLITE_OK;
    }
    closeDB();
    return isCommitted;
}

int DataBaseManager::_execute(const char* step, const std::string& statement, const Values& values,
                              std::vector<Row>* rows) {
    sqlite3_stmt* prepared = nullptr;
    // Only the first statement in the text is compiled; anything behind it is ignored.
    int code = sqlite3_prepare_v2(_handle, statement.c_str(), -1, &prepared, nullptr);
    if (code == SQLITE_OK) {
        code = bindAll(prepared, values);
    }
    if (code == SQLITE_OK) {
        code = stepToEnd(prepared, rows);
    }
    if (code != SQLITE_OK) {
        // Read before finalizing, as the message belongs to the latest call on the handle.
        logFailure(step, code, sqlite3_errmsg(_handle));
    }
    // Runs on every path; if preparing failed the pointer is null and this does nothing.
    sqlite3_finalize(prepared);
    return code;
}

} // namespace lumora
