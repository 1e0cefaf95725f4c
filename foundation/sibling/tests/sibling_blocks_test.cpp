// Tests of the blocks the sibling tools exchange, byte for byte and within
// their bounds.
#include "foundation/sibling/sibling_blocks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace gantry::sibling;

using Bytes = std::vector<uint8_t>;

// A golden block: zeros with the given pieces laid at their offsets.
struct Piece {
    std::size_t offset;
    Bytes bytes;
};

Bytes Text(const char* s) {
    return Bytes(s, s + std::strlen(s));
}

Bytes Golden(std::size_t size, const std::vector<Piece>& pieces) {
    Bytes block(size, 0);
    for (const Piece& p : pieces)
        std::copy(p.bytes.begin(), p.bytes.end(), block.begin() + static_cast<long>(p.offset));
    return block;
}

const LoginFields kLogin{"PROD1", "sa", "s3cret", "sales"};

std::vector<Piece> LoginPieces() {
    return {{0, Text("PROD1")}, {32, Text("sa")}, {64, Text("s3cret")}, {96, Text("sales")}};
}

TEST(SiblingBlocks, SchemaRequestMatchesItsLayout) {
    SchemaToolRequest request{kLogin, {{1, "v_orders", ""}, {4, "ix_date", "orders"}, {3, "customers", ""}}};
    std::vector<Piece> pieces = LoginPieces();
    pieces.push_back({128, {3, 0}});
    pieces.push_back({130, {1, 0}});
    pieces.push_back({132, Text("v_orders")});
    pieces.push_back({196, {4, 0}});
    pieces.push_back({198, Text("ix_date")});
    pieces.push_back({230, Text("orders")});
    pieces.push_back({262, {3, 0}});
    pieces.push_back({264, Text("customers")});
    const Bytes golden = Golden(130 + 66 * 3, pieces);

    EXPECT_EQ(WriteSchemaToolRequest(request), golden);
    const auto read = ReadSchemaToolRequest(golden);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->login.server, "PROD1");
    EXPECT_EQ(read->login.password, "s3cret");
    EXPECT_EQ(read->login.database, "sales");
    ASSERT_EQ(read->entries.size(), 3u);
    EXPECT_EQ(read->entries[1].kind, 4);
    EXPECT_EQ(read->entries[1].name, "ix_date");
    EXPECT_EQ(read->entries[1].table, "orders");
    EXPECT_EQ(read->entries[2].name, "customers");
}

TEST(SiblingBlocks, QueryRequestMatchesItsLayout) {
    QueryToolRequest request{kLogin, "dbo.orders", 0, 7, {1, -1, 300}};
    std::vector<Piece> pieces = LoginPieces();
    pieces.push_back({160, Text("dbo.orders")});
    pieces.push_back({204, {0, 0, 0, 0}});
    pieces.push_back({208, {7, 0, 0, 0}});
    pieces.push_back({212, {3, 0, 0, 0}});
    pieces.push_back({216, {1, 0, 0, 0}});
    pieces.push_back({220, {0xff, 0xff, 0xff, 0xff}});
    pieces.push_back({224, {0x2c, 0x01, 0, 0}});
    const Bytes golden = Golden(228, pieces);

    EXPECT_EQ(WriteQueryToolRequest(request), golden);
    const auto read = ReadQueryToolRequest(golden);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->table, "dbo.orders");
    EXPECT_EQ(read->code, 0);
    EXPECT_EQ(read->columnCount, 7);
    EXPECT_EQ(read->mapping, (std::vector<int32_t>{1, -1, 300}));
    EXPECT_EQ(ReadQueryToolCode(golden), 0);

    Bytes backup = golden;
    backup[204] = 1;
    EXPECT_EQ(ReadQueryToolRequest(backup)->code, 1);
}

TEST(SiblingBlocks, RestoreAnswerWritesTheColumnCountOnly) {
    Bytes block = WriteQueryToolRequest({kLogin, "t", 0, 0, {2}});
    const Bytes before = block;
    ASSERT_TRUE(WriteRestoreColumnCount(block, 0x01020304));
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (i >= 208 && i < 212) continue;
        EXPECT_EQ(block[i], before[i]) << "byte " << i;
    }
    EXPECT_EQ(Bytes(block.begin() + 208, block.begin() + 212), (Bytes{4, 3, 2, 1}));

    Bytes shortBlock(211, 0);
    EXPECT_FALSE(WriteRestoreColumnCount(shortBlock, 5));
    EXPECT_EQ(shortBlock, Bytes(211, 0));
}

TEST(SiblingBlocks, QueryToolCallMatchesItsLayout) {
    QueryToolCall call{kLogin, {"/home/u/out/a.sql", "/home/u/out/b.sql"}};
    std::vector<Piece> pieces = LoginPieces();
    pieces.push_back({160, {1, 0, 0, 0}});
    pieces.push_back({172, {2, 0, 0, 0}});
    pieces.push_back({176, Text("/home/u/out/a.sql")});
    pieces.push_back({436, Text("/home/u/out/b.sql")});
    const Bytes golden = Golden(176 + 260 * 2, pieces);

    ASSERT_EQ(QueryToolCallSize(2), golden.size());
    Bytes block(QueryToolCallSize(2), 0);
    ASSERT_TRUE(WriteQueryToolCall(call, block));
    EXPECT_EQ(block, golden);
    const auto read = ReadQueryToolCall(golden);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->files, call.files);
    EXPECT_EQ(read->login.database, "sales");
}

TEST(SiblingBlocks, QueryToolCallRefusesWhatDoesNotFit) {
    const std::string longest(259, 'p');
    const std::string tooLong(260, 'p');
    QueryToolCall fits{kLogin, {longest}};
    Bytes block(QueryToolCallSize(1), 0);
    EXPECT_FALSE(FirstUnfitPath(fits));
    ASSERT_TRUE(WriteQueryToolCall(fits, block));
    EXPECT_EQ(ReadQueryToolCall(block)->files.front(), longest);

    struct Case {
        const char* what;
        QueryToolCall call;
        std::size_t blockSize;
    };
    LoginFields longPassword = kLogin;
    longPassword.password = std::string(32, 'x');
    const Case cases[] = {
        {"path of 260 bytes", {kLogin, {"/a.sql", tooLong}}, QueryToolCallSize(2)},
        {"password of 32 bytes", {longPassword, {"/a.sql"}}, QueryToolCallSize(1)},
        {"block too small", {kLogin, {"/a.sql", "/b.sql"}}, QueryToolCallSize(2) - 1},
    };
    for (const Case& c : cases) {
        Bytes out(c.blockSize, 0xee);
        EXPECT_FALSE(WriteQueryToolCall(c.call, out)) << c.what;
        EXPECT_EQ(out, Bytes(c.blockSize, 0xee)) << c.what << ": block touched";
    }
    EXPECT_EQ(FirstUnfitPath({kLogin, {"/a.sql", tooLong}}), tooLong);
}

// Damaged blocks from outside: nothing is read past the block.
struct DamagedCase {
    const char* what;
    Bytes block;
    bool readable;
    std::size_t entries;    // schema entries or restore mapping entries
    std::string firstText;  // server name, or the table for query blocks
};

void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.what;
}

Bytes SchemaBlock(std::size_t size, uint16_t count) {
    Bytes b(size, 0);
    std::memcpy(b.data(), "SRV", 3);
    if (size >= 130) {
        b[128] = static_cast<uint8_t>(count & 0xff);
        b[129] = static_cast<uint8_t>(count >> 8);
    }
    for (std::size_t at = 130; at + 66 <= size; at += 66) b[at] = 3;
    return b;
}

Bytes Unterminated(Bytes b, std::size_t offset, std::size_t width) {
    std::fill(b.begin() + static_cast<long>(offset), b.begin() + static_cast<long>(offset + width), 'A');
    return b;
}

class DamagedSchemaBlock : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSchemaBlock, IsReadWithinItsBounds) {
    const DamagedCase& c = GetParam();
    const auto read = ReadSchemaToolRequest(c.block);
    ASSERT_EQ(read.has_value(), c.readable);
    if (!read) return;
    EXPECT_EQ(read->entries.size(), c.entries);
    EXPECT_EQ(read->login.server, c.firstText);
    for (const SchemaEntry& e : read->entries) {
        EXPECT_LE(e.name.size(), 32u);
        EXPECT_LE(e.table.size(), 32u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedSchemaBlock,
    ::testing::Values(DamagedCase{"shorter than the count", SchemaBlock(129, 0), false, 0, ""},
                      DamagedCase{"empty", Bytes{}, false, 0, ""},
                      DamagedCase{"count past the end", SchemaBlock(130 + 66 * 2, 500), true, 2, "SRV"},
                      DamagedCase{"last entry cut", SchemaBlock(130 + 66 * 2 - 1, 2), true, 1, "SRV"},
                      DamagedCase{"server without NUL", Unterminated(SchemaBlock(130, 0), 0, 32), true, 0,
                                  std::string(32, 'A')},
                      DamagedCase{"entry name and table without NUL",
                                  Unterminated(SchemaBlock(196, 1), 132, 64), true, 1, "SRV"}));

Bytes QueryBlock(std::size_t size, int32_t code, int32_t count) {
    Bytes b(size, 0);
    std::memcpy(b.data() + std::min<std::size_t>(160, size), "orders", size >= 166 ? 6 : 0);
    auto put = [&](std::size_t at, int32_t v) {
        if (at + 4 > size) return;
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(uint32_t(v) >> (8 * i));
    };
    put(204, code);
    put(212, count);
    return b;
}

class DamagedQueryBlock : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedQueryBlock, IsReadWithinItsBounds) {
    const DamagedCase& c = GetParam();
    const auto read = ReadQueryToolRequest(c.block);
    ASSERT_EQ(read.has_value(), c.readable);
    if (!read) return;
    EXPECT_EQ(read->mapping.size(), c.entries);
    EXPECT_EQ(read->table, c.firstText);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedQueryBlock,
    ::testing::Values(DamagedCase{"backup short of the fixed part", QueryBlock(215, 1, 0), false, 0, ""},
                      DamagedCase{"restore short of the fixed part", QueryBlock(212, 0, 0), false, 0, ""},
                      DamagedCase{"mapping count past the end", QueryBlock(216 + 8, 0, 1000), true, 2,
                                  "orders"},
                      DamagedCase{"mapping count negative", QueryBlock(216 + 8, 0, -5), true, 0, "orders"},
                      DamagedCase{"last mapping entry cut", QueryBlock(216 + 7, 0, 2), true, 1, "orders"},
                      DamagedCase{"table without NUL", Unterminated(QueryBlock(216, 1, 0), 160, 44), true, 0,
                                  std::string(44, 'A')}));

TEST(SiblingBlocks, ShortQueryBlockStillTellsItsCode) {
    // Which announcement answers a block too short to be served.
    EXPECT_EQ(ReadQueryToolCode(QueryBlock(208, 1, 0)), 1);
    EXPECT_EQ(ReadQueryToolCode(QueryBlock(210, 0, 0)), 0);
    EXPECT_FALSE(ReadQueryToolCode(QueryBlock(207, 1, 0)));
}

TEST(SiblingBlocks, DamagedQueryToolCallIsReadWithinItsBounds) {
    Bytes block(176 + 260, 0);
    block[172] = 9;  // nine files announced, one fits
    std::fill(block.begin() + 176, block.end(), 'q');
    const auto read = ReadQueryToolCall(block);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->files.size(), 1u);
    EXPECT_EQ(read->files[0], std::string(260, 'q'));
    EXPECT_FALSE(ReadQueryToolCall(Bytes(175, 0)));
}

}  // namespace
