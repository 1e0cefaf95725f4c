// dbscanf: formats, limits, NULL storage and the result-set indicator.
#include <cstring>

#include "bridge_test.h"

using namespace bridgetest;
namespace emb = sqlbridge::embedded;

namespace {

class Scanf : public BridgeTest {
protected:
    // The first row has a value in every column and the second has NULL in every column, so one
    // query serves both the conversions and the NULL storage. The text of 300 characters is longer
    // than a plain %s can store.
    Scanf() {
        std::string longText(300, 'x');
        fx->Database("shop")
            .Table("dbo.t", {"n int null", "s varchar(255) null", "d datetime null", "b tinyint null",
                             "f float null", "big text null"})
            .Rows("dbo.t", {{"70000", "abcdef", "1997-10-31 14:05:00", "200", "-2.75", longText},
                            {emb::kNull, emb::kNull, emb::kNull, emb::kNull, emb::kNull, emb::kNull}});
        // The ids 7 and 2 are the ones the result-set test passes to Ver_ReadVersionText.
        fx->ArchiveVersion('P', "shop", "p1", 7, 2, "10/31/1997,anna,v2", "create procedure p1 as select 1");
        fx->Repository();
        EXPECT_EQ(fx->Error(), "");
        h = Login();
        dbusedb(h, "shop", 0);
    }
    DBHANDLE h;
};

TEST_F(Scanf, EachFormatAndNullStorage) {
    ASSERT_EQ(dbcallrequest(h, "select * from t"), 1);
    // The variables start with values that differ from the expected ones, so a conversion that
    // stores nothing is noticed.
    int32_t n = -1;
    int16_t s16 = -1;
    char text[256];
    SQLB_DATE d{-1, 1};
    uint8_t byte = 0;
    // Blanks between conversions are optional, as the second call shows. The row has six columns
    // and only four are converted; the rest are passed over.
    ASSERT_EQ(dbscanf(h, nullptr, "%d %s %dt %c", &n, text, &d, &byte), 1);
    EXPECT_EQ(n, 70000);
    EXPECT_STREQ(text, "abcdef");
    SQLB_DATEREC r;
    dbcrackdate(nullptr, &r, &d);
    EXPECT_EQ(r.year, 1997);
    EXPECT_EQ(byte, 200);
    ASSERT_EQ(dbscanf(h, nullptr, "%h%s%dt%c", &s16, text, &d, &byte), 1);
    // NULL overwrites what the first row left: numbers become 0, text becomes empty and the date
    // becomes day 0, tick 0.
    EXPECT_EQ(s16, 0);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(d.days, 0);
    EXPECT_EQ(d.ticks, 0u);
    EXPECT_EQ(byte, 0);
    EXPECT_EQ(dbscanf(h, nullptr, "%d", &n), 0);
    EXPECT_EQ(dbgetconnectionstatus(h), 2);
}

TEST_F(Scanf, NumbersFromOtherTypesAndSixteenBits) {
    ASSERT_EQ(dbcallrequest(h, "select * from t"), 1);
    int16_t s16 = 0;
    int32_t fromText = 0, fromFloat = 0, fromByte = 0;
    char skip[8];
    // %h keeps the low 16 bits of 70000; a float is cut toward zero.
    ASSERT_EQ(dbscanf(h, nullptr, "%h%s8%s8%d%d", &s16, skip, skip, &fromByte, &fromFloat), 1);
    // 70000 - 65536 = 4464.
    EXPECT_EQ(s16, static_cast<int16_t>(70000));
    EXPECT_EQ(fromByte, 200);
    EXPECT_EQ(fromFloat, -2);
    // The second row is still unread, so the query is cancelled before the handle takes another
    // request.
    dbcancelquery(h);
    ASSERT_EQ(dbcallrequest(h, "select db_name()"), 1);
    ASSERT_EQ(dbscanf(h, nullptr, "%d", &fromText), 1);
    EXPECT_EQ(fromText, 0);  // "shop" has no leading integer
}

TEST_F(Scanf, TextLimits) {
    ASSERT_EQ(dbcallrequest(h, "select * from t"), 1);
    char small[4];
    char skip[8];
    std::vector<char> big(400, '#');
    // A width counts the terminator, so %s4 keeps three characters of abcdef. The first %s has no
    // width, and skip is large enough only because 70000 needs six bytes.
    ASSERT_EQ(dbscanf(h, nullptr, "%s%s4%s8%s8%s8%s", skip, small, skip, skip, skip, big.data()), 1);
    EXPECT_STREQ(small, "abc");
    EXPECT_EQ(std::strlen(big.data()), 255u);  // %s alone stores at most 255 characters
    // 255 characters and the terminator fill indexes 0 to 255; the filler after them must be
    // untouched.
    EXPECT_EQ(big[256], '#');
}

TEST_F(Scanf, ExtraConversionsGetNullAndBadFormatsFail) {
    ASSERT_EQ(dbcallrequest(h, "select db_name()"), 1);
    char name[32], extra[32] = "junk";
    int32_t more = 5;
    ASSERT_EQ(dbscanf(h, nullptr, "%s32%s32%d", name, extra, &more), 1);
    EXPECT_STREQ(name, "shop");
    EXPECT_STREQ(extra, "");
    EXPECT_EQ(more, 0);

    for (const char* bad : {"%x", "%s0", "abc", "", "%"}) {
        // A refused format ends the request, so each round sends a new one and clears the notes to
        // see only its own.
        ASSERT_EQ(dbcallrequest(h, "select db_name()"), 1);
        Notes().clear();
        EXPECT_EQ(dbscanf(h, nullptr, bad, name), 0) << bad;
        EXPECT_TRUE(HasNote(SQLB_ERR_USAGE)) << bad;
        EXPECT_EQ(dbgetconnectionstatus(h), 2) << bad;
    }
}

TEST_F(Scanf, ResultSetIndicatorMovesAcrossSets) {
    // The archive text procedure answers a status set, then the text rows.
    ASSERT_EQ(dbcallrequest(h, "TXMM..Ver_ReadVersionText 7, 2"), 1);
    int32_t set = -1, status = -1, length = 0;
    char piece[512];
    ASSERT_EQ(dbscanf(h, &set, "%d", &status), 1);
    EXPECT_EQ(set, 1);
    EXPECT_EQ(status, 0);
    // The end of a set returns 0 just as the end of the request does. The indicator tells them
    // apart: here it already names set 2, while after the last set it is 0.
    EXPECT_EQ(dbscanf(h, &set, "%d", &status), 0);
    EXPECT_EQ(set, 2);
    EXPECT_EQ(dbgetconnectionstatus(h), 5);
    ASSERT_EQ(dbscanf(h, &set, "%s512%d", piece, &length), 1);
    EXPECT_EQ(set, 2);
    EXPECT_STREQ(piece, "create procedure p1 as select 1");
    EXPECT_EQ(length, 31);
    EXPECT_EQ(dbscanf(h, &set, "%s512%d", piece, &length), 0);
    EXPECT_EQ(set, 0);
    EXPECT_EQ(dbgetconnectionstatus(h), 2);

    // Without an indicator the sets are read one after the other.
    ASSERT_EQ(dbcallrequest(h, "TXMM..Ver_ReadVersionText 7, 2"), 1);
    int rows = 0;
    while (dbscanf(h, nullptr, "%s512", piece)) ++rows;
    // One row is the status, read as text, and the other is the procedure text; the change of set
    // does not end the loop.
    EXPECT_EQ(rows, 2);
}

}  // namespace
