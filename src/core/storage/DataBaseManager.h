#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "core/Singleton.h"

struct sqlite3;

namespace lumora {

/// The file "save.db" in the writable directory, opened and closed around each operation. A failure is logged and
/// the game goes on; a file that cannot be read at all is set aside at start-up. Values from outside the program are
/// bound to a statement's parameters, never pasted into it.
class DataBaseManager final : public Singleton<DataBaseManager> {
public:
    using Values = std::vector<std::variant<std::int64_t, std::string>>;
    /// Each column's value as text; NULL reads as empty.
    using Row = std::map<std::string, std::string>;

    void createTable(const std::string& statement, const std::string& name);
    void insertData(const std::string& statement, const Values& values = {});
    void deleteData(const std::string& statement, const Values& values = {});
    /// True only when the change has been committed.
    [[nodiscard]] bool updateData(const std::string& statement, const Values& values = {});
    [[nodiscard]] std::vector<Row> queryData(const std::string& statement, const Values& values = {});

    // The steps of those operations. Numbers are SQLite's result codes.
    void openDB();
    void closeDB();
    int beginTransaction();
    /// Commits after the code 0 and rolls back after any other.
    int comitTransaction(int code);
    [[nodiscard]] bool tableIsExist(const std::string& name);

private:
    /// A file that SQLite cannot read would keep anything from being stored, and every start would ask for a new
    /// login. It is renamed beside itself, never deleted, and a new one takes its place.
    void _setAsideIfUnreadable();
    bool _change(const char* step, const std::string& statement, const Values& values);
    int _execute(const char* step, const std::string& statement, const Values& values = {},
                 std::vector<Row>* rows = nullptr);

    sqlite3* _handle = nullptr;
    std::string _fileName = "save.db";
};

} // namespace lumora
