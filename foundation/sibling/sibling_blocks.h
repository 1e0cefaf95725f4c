// The three blocks that gantry exchanges with its sibling tools, read and
// written byte for byte. Integers are little-endian; texts are NUL-terminated
// in fields of fixed width. Reading never goes past the block: a text without
// a NUL is cut at its width, and the counts are bounded by what fits.
//
// The passwords travel in plain text because that is what the siblings speak;
// the blocks pass only through the user's own socket folder and are never
// logged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gantry::sibling {

// Width of the text fields shared by all blocks.
inline constexpr std::size_t kNameWidth = 32;

// The login part at the head of every block.
struct LoginFields {
    std::string server;
    std::string login;
    std::string password;
    std::string database;
};

// Object kinds of a schema tool entry.
enum class SchemaKind : uint16_t { View = 1, Procedure = 2, Table = 3, Index = 4 };

struct SchemaEntry {
    uint16_t kind = 0;  // 1 to 4; other values are kept and skipped by the handler
    std::string name;   // the object name; for an index the index name
    std::string table;  // the table of an index
};

// From the schema tool: a login and a selection of objects.
struct SchemaToolRequest {
    LoginFields login;
    std::vector<SchemaEntry> entries;
};

inline constexpr std::size_t kSchemaFixedSize = 130;
inline constexpr std::size_t kSchemaEntrySize = 66;

// nullopt when the block is shorter than its fixed part. Entries that do not
// fit whole in the block are not read.
std::optional<SchemaToolRequest> ReadSchemaToolRequest(std::span<const uint8_t> block);
std::vector<uint8_t> WriteSchemaToolRequest(const SchemaToolRequest& request);

// From the query tool: back up one table, or restore it with a mapping.
enum class QueryToolCode : int32_t { Restore = 0, Backup = 1 };

struct QueryToolRequest {
    LoginFields login;
    std::string table;
    int32_t code = 0;              // 1 backup, 0 restore, others ignored
    int32_t columnCount = 0;       // written by gantry on a restore
    std::vector<int32_t> mapping;  // file field number of each table column
};

inline constexpr std::size_t kQueryTableOffset = 160;
inline constexpr std::size_t kQueryTableWidth = 44;
inline constexpr std::size_t kQueryCodeOffset = 204;
inline constexpr std::size_t kQueryColumnCountOffset = 208;
inline constexpr std::size_t kQueryMappingCountOffset = 212;
inline constexpr std::size_t kQueryMappingOffset = 216;
inline constexpr std::size_t kQueryFixedSize = kQueryMappingOffset;

// The request code, when the block reaches it: a block too short to be read
// whole still tells which announcement answers it.
std::optional<int32_t> ReadQueryToolCode(std::span<const uint8_t> block);

// nullopt when the block is shorter than its fixed part. The mapping holds
// the entries that fit in the block (a negative count reads none).
std::optional<QueryToolRequest> ReadQueryToolRequest(std::span<const uint8_t> block);
std::vector<uint8_t> WriteQueryToolRequest(const QueryToolRequest& request);

// gantry's answer to a restore: the backup job's column count at offset 208.
// False when the block is too short to hold it.
bool WriteRestoreColumnCount(std::span<uint8_t> block, int32_t columnCount);

// To the query tool: the script files to run on a connection.
inline constexpr std::size_t kQueryCallFixedSize = 176;
inline constexpr std::size_t kPathWidth = 260;

struct QueryToolCall {
    LoginFields login;  // database: the target database
    std::vector<std::string> files;
};

inline std::size_t QueryToolCallSize(std::size_t fileCount) {
    return kQueryCallFixedSize + kPathWidth * fileCount;
}

// A path fits when it leaves room for its NUL in its field. The call is
// refused rather than cut: this gives the first path that does not fit, or
// nullopt when all do.
std::optional<std::string> FirstUnfitPath(const QueryToolCall& call);

// Fills a block of QueryToolCallSize(files) bytes. False (the block untouched)
// when it is too small or a text does not fit its field.
bool WriteQueryToolCall(const QueryToolCall& call, std::span<uint8_t> block);
std::optional<QueryToolCall> ReadQueryToolCall(std::span<const uint8_t> block);

}  // namespace gantry::sibling
