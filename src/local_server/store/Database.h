#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// An SQLite file. Values reach a statement only as bound parameters, and every failure throws.
class Database {
public:
    /// The file could not be read or written, as on a full disk.
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    using Parameter = std::variant<int64_t, std::span<const uint8_t>>;

    /// A column of a result, which is one or the other.
    struct Value {
        int64_t Number = 0;
        std::vector<uint8_t> Bytes;
    };
    using Row = std::vector<Value>;

    explicit Database(const std::filesystem::path& file);

    /// Several statements without parameters.
    void RunScript(const char* sql);
    std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});
    /// Runs an INSERT, and returns the id of the new row.
    int64_t Insert(const char* sql, std::initializer_list<Parameter> parameters = {});
    bool IsInTransaction() const;

private:
    void Check(int result) const;
    /// Each statement is compiled once, and kept while the file is open.
    sqlite3_stmt* Prepared(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
    /// By their text. Before the handle in destruction, which they must not outlive.
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Finalize>> m_statements;
};
