#include "foundation/sibling/sibling_blocks.h"

#include <algorithm>
#include <cstring>

namespace gantry::sibling {
namespace {

constexpr std::size_t kServerOffset = 0;
constexpr std::size_t kLoginOffset = 32;
constexpr std::size_t kPasswordOffset = 64;
constexpr std::size_t kDatabaseOffset = 96;

constexpr std::size_t kSchemaCountOffset = 128;

constexpr std::size_t kCallFlagOffset = 160;
constexpr std::size_t kCallCountOffset = 172;

// Up to the first NUL, and never past the width or the block.
std::string ReadText(std::span<const uint8_t> block, std::size_t offset, std::size_t width) {
    if (offset >= block.size()) return {};
    const std::size_t end = std::min(block.size(), offset + width);
    const auto first = block.begin() + static_cast<std::ptrdiff_t>(offset);
    const auto last = block.begin() + static_cast<std::ptrdiff_t>(end);
    return std::string(first, std::find(first, last, uint8_t{0}));
}

bool Fits(const std::string& text, std::size_t width) {
    return text.size() < width;
}

// The text and its NUL; the rest of the field is left as it is (zero in a
// fresh block).
void WriteText(std::span<uint8_t> block, std::size_t offset, const std::string& text) {
    std::memcpy(block.data() + offset, text.data(), text.size());
    block[offset + text.size()] = 0;
}

uint16_t ReadU16(std::span<const uint8_t> block, std::size_t offset) {
    return static_cast<uint16_t>(block[offset] | (block[offset + 1] << 8));
}

int32_t ReadI32(std::span<const uint8_t> block, std::size_t offset) {
    uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v |= uint32_t{block[offset + i]} << (8 * i);
    return static_cast<int32_t>(v);
}

void WriteU16(std::span<uint8_t> block, std::size_t offset, uint16_t value) {
    block[offset] = static_cast<uint8_t>(value & 0xff);
    block[offset + 1] = static_cast<uint8_t>(value >> 8);
}

void WriteI32(std::span<uint8_t> block, std::size_t offset, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) block[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

LoginFields ReadLogin(std::span<const uint8_t> block) {
    return {ReadText(block, kServerOffset, kNameWidth), ReadText(block, kLoginOffset, kNameWidth),
            ReadText(block, kPasswordOffset, kNameWidth), ReadText(block, kDatabaseOffset, kNameWidth)};
}

bool LoginFits(const LoginFields& l) {
    return Fits(l.server, kNameWidth) && Fits(l.login, kNameWidth) && Fits(l.password, kNameWidth) &&
           Fits(l.database, kNameWidth);
}

void WriteLogin(std::span<uint8_t> block, const LoginFields& l) {
    WriteText(block, kServerOffset, l.server);
    WriteText(block, kLoginOffset, l.login);
    WriteText(block, kPasswordOffset, l.password);
    WriteText(block, kDatabaseOffset, l.database);
}

}  // namespace

std::optional<SchemaToolRequest> ReadSchemaToolRequest(std::span<const uint8_t> block) {
    if (block.size() < kSchemaFixedSize) return std::nullopt;
    SchemaToolRequest request;
    request.login = ReadLogin(block);
    const std::size_t fit = (block.size() - kSchemaFixedSize) / kSchemaEntrySize;
    const std::size_t count = std::min<std::size_t>(ReadU16(block, kSchemaCountOffset), fit);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kSchemaFixedSize + kSchemaEntrySize * i;
        request.entries.push_back({ReadU16(block, at), ReadText(block, at + 2, kNameWidth),
                                   ReadText(block, at + 2 + kNameWidth, kNameWidth)});
    }
    return request;
}

std::vector<uint8_t> WriteSchemaToolRequest(const SchemaToolRequest& request) {
    std::vector<uint8_t> block(kSchemaFixedSize + kSchemaEntrySize * request.entries.size());
    std::span<uint8_t> out(block);
    WriteLogin(out, request.login);
    WriteU16(out, kSchemaCountOffset, static_cast<uint16_t>(request.entries.size()));
    for (std::size_t i = 0; i < request.entries.size(); ++i) {
        const std::size_t at = kSchemaFixedSize + kSchemaEntrySize * i;
        const SchemaEntry& e = request.entries[i];
        WriteU16(out, at, e.kind);
        WriteText(out, at + 2, e.name.substr(0, kNameWidth - 1));
        WriteText(out, at + 2 + kNameWidth, e.table.substr(0, kNameWidth - 1));
    }
    return block;
}

std::optional<int32_t> ReadQueryToolCode(std::span<const uint8_t> block) {
    if (block.size() < kQueryCodeOffset + 4) return std::nullopt;
    return ReadI32(block, kQueryCodeOffset);
}

std::optional<QueryToolRequest> ReadQueryToolRequest(std::span<const uint8_t> block) {
    if (block.size() < kQueryFixedSize) return std::nullopt;
    QueryToolRequest request;
    request.login = ReadLogin(block);
    request.table = ReadText(block, kQueryTableOffset, kQueryTableWidth);
    request.code = ReadI32(block, kQueryCodeOffset);
    request.columnCount = ReadI32(block, kQueryColumnCountOffset);
    const int32_t asked = ReadI32(block, kQueryMappingCountOffset);
    const std::size_t fit = (block.size() - kQueryFixedSize) / 4;
    const std::size_t count = asked < 0 ? 0 : std::min(static_cast<std::size_t>(asked), fit);
    for (std::size_t i = 0; i < count; ++i)
        request.mapping.push_back(ReadI32(block, kQueryMappingOffset + 4 * i));
    return request;
}

std::vector<uint8_t> WriteQueryToolRequest(const QueryToolRequest& request) {
    std::vector<uint8_t> block(kQueryFixedSize + 4 * request.mapping.size());
    std::span<uint8_t> out(block);
    WriteLogin(out, request.login);
    WriteText(out, kQueryTableOffset, request.table.substr(0, kQueryTableWidth - 1));
    WriteI32(out, kQueryCodeOffset, request.code);
    WriteI32(out, kQueryColumnCountOffset, request.columnCount);
    WriteI32(out, kQueryMappingCountOffset, static_cast<int32_t>(request.mapping.size()));
    for (std::size_t i = 0; i < request.mapping.size(); ++i)
        WriteI32(out, kQueryMappingOffset + 4 * i, request.mapping[i]);
    return block;
}

bool WriteRestoreColumnCount(std::span<uint8_t> block, int32_t columnCount) {
    if (block.size() < kQueryColumnCountOffset + 4) return false;
    WriteI32(block, kQueryColumnCountOffset, columnCount);
    return true;
}

std::optional<std::string> FirstUnfitPath(const QueryToolCall& call) {
    for (const std::string& path : call.files)
        if (!Fits(path, kPathWidth)) return path;
    return std::nullopt;
}

bool WriteQueryToolCall(const QueryToolCall& call, std::span<uint8_t> block) {
    if (block.size() < QueryToolCallSize(call.files.size())) return false;
    if (!LoginFits(call.login) || FirstUnfitPath(call)) return false;
    WriteLogin(block, call.login);
    WriteI32(block, kCallFlagOffset, 1);
    WriteI32(block, kCallCountOffset, static_cast<int32_t>(call.files.size()));
    for (std::size_t i = 0; i < call.files.size(); ++i)
        WriteText(block, kQueryCallFixedSize + kPathWidth * i, call.files[i]);
    return true;
}

std::optional<QueryToolCall> ReadQueryToolCall(std::span<const uint8_t> block) {
    if (block.size() < kQueryCallFixedSize) return std::nullopt;
    QueryToolCall call;
    call.login = ReadLogin(block);
    const int32_t asked = ReadI32(block, kCallCountOffset);
    const std::size_t fit = (block.size() - kQueryCallFixedSize) / kPathWidth;
    const std::size_t count = asked < 0 ? 0 : std::min(static_cast<std::size_t>(asked), fit);
    for (std::size_t i = 0; i < count; ++i)
        call.files.push_back(ReadText(block, kQueryCallFixedSize + kPathWidth * i, kPathWidth));
    return call;
}

}  // namespace gantry::sibling
