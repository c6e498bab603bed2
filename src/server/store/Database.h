#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// The server's SQLite file. Callers do not check statements one by one: one that fails yields no rows and dooms the
/// transaction around it.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string_view>;

    struct Cell {
        std::int64_t number;
        std::string text;

        [[nodiscard]] int asInt() const { return static_cast<int>(number); }
    };
    using Row = std::vector<Cell>;

    /// Makes what is missing of folder, file and tables, for the owner alone. With no folder, the data is in memory.
    explicit Database(const std::string& folder);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Why the database could not be opened; empty when it was.
    [[nodiscard]] const std::string& openError() const { return _openError; }

    /// `sql` is a literal, kept as the key to its prepared statement.
    std::vector<Row> run(std::string_view sql, std::initializer_list<Value> values = {});

    /// The first cell of the first row, or 0.
    [[nodiscard]] std::int64_t number(std::string_view sql, std::initializer_list<Value> values = {});

    /// Commits what `work` did if it returns true, and undoes it otherwise. False when the database failed.
    [[nodiscard]] bool transact(const std::function<bool()>& work);

private:
    std::string _open(const std::string& folder);
    sqlite3_stmt* _prepare(std::string_view sql);
    void _noteFailure();

    sqlite3* _handle = nullptr;
    std::map<std::string_view, sqlite3_stmt*> _statements;
    std::string _openError;
    bool _hasFailed = false;
};

} // namespace server
