// The catalogue queries and sp_a_ procedures with their row formats.
#include "bridge_test.h"

using namespace bridgetest;
namespace emb = sqlbridge::embedded;

namespace {

// Ten columns whose order must match the dbscanf call in TableColumnsRowFormat. Status bit 8 marks
// a nullable column and bit 128 an identity. The second systypes join finds the base type as the
// lowest usertype sharing the same storage type.
const char* kColumns600 =
    "select col.name, col.type, typ.name, col.usertype/100, typ2.name,       col.length, col.prec, "
    "col.scale,       "
    "col.status & 8, col.status & 128 from syscolumns col, systypes typ, systypes typ2 where col.id = "
    "object_id('%s')   and typ.usertype = col.usertype   and typ2.usertype = (select min(usertype) from "
    "systypes "
    "where type=typ.type) order by col.colid";
// Same ten columns, but precision, scale and identity are the constant 0, so it does not touch
// col.prec and col.scale and one row format serves both queries.
const char* kColumns490 =
    "select col.name, col.type, typ.name, col.usertype/100, typ2.name,       col.length, 0, 0,       "
    "col.status & "
    "8, 0 from syscolumns col, systypes typ, systypes typ2 where col.id = object_id('%s')   and typ.usertype "
    "= "
    "col.usertype   and typ2.usertype = (select min(usertype) from systypes where type=typ.type) order by "
    "col.colid";

// Replaces only the first marker. A pattern without "%s" makes replace throw std::out_of_range,
// because find returns npos.
std::string Fill(const char* pattern, const std::string& value) {
    std::string s = pattern;
    s.replace(s.find("%s"), 2, value);
    return s;
}

// A small shop with one object of every kind.
void BuildShop(emb::ServerBuilder& fx) {
    // The tests below compare against these names, dates and flags literally, so a change here
    // must be carried into their expected rows.
    fx.Login("anna", "pw", "shop");
    emb::DatabaseBuilder db = fx.Database("shop", "1997-01-10");
    // Dated applies to what is added after it: customers falls on 1 February and orders on 15
    // March, and the date filters rely on that gap. The rule is bound both to qty_t and to
    // orders.qty, which gives the binding test one row of each sort.
    db.Dated("1997-02-01")
        .Group("clerks")
        .User("anna", "anna", "clerks")
        .Guest()
        .Rule("dbo.r_positive", "create rule r_positive as @v > 0")
        .Default("dbo.d_zero", "create default d_zero as 0")
        .Type("qty_t", "int")
        .Type("code_t", "varchar(8)", true)
        .Table("dbo.customers", {"id int", "name varchar(40)"})
        .Dated("1997-03-15")
        .Table("anna.orders", {"id numeric(10,0) identity", "cust int", "qty qty_t", "code code_t null",
                               "price numeric(10,2) null"})
        .Index("anna.orders", "ix_orders_cust", {"cust", "id"}, 0x2 | 0x10, "default", 0)
        .Key("dbo.customers", 1, {"id"})
        .Key("anna.orders", 2, {"cust"}, "dbo.customers", {"id"})
        .Constraint("anna.orders", 3, "ck_qty", "check (qty > 0)")
        .BindRule("dbo.r_positive", "qty_t")
        .BindRule("dbo.r_positive", "orders.qty")
        .BindDefault("dbo.d_zero", "orders.qty")
        .View("dbo.v_orders", "create view v_orders as select * from anna.orders")
        .Procedure("dbo.p_orders", "create procedure p_orders as select * from v_orders")
        .Trigger("dbo.t_orders", "anna.orders", "insert,update",
                 "create trigger t_orders on anna.orders for insert as return")
        .Rows("dbo.customers", {{"1", "Ada"}, {"2", "Bob"}});
    // A second database whose constraint points back into shop, needed for the cross-database
    // reference and row count checks.
    fx.Database("archive")
        .Table("dbo.old_orders", {"id int"})
        .Constraint("dbo.old_orders", 0, "fk_old_cust", "(id) references shop..customers (id)",
                    "shop..customers");
}

// Runs against the newest server version these tests use, as sa and with shop current, so
// unqualified names in the queries resolve in shop.
class Catalogue : public BridgeTest {
protected:
    Catalogue() : BridgeTest(emb::kVersion1000) {
        BuildShop(*fx);
        EXPECT_EQ(fx->Error(), "");
        h = Login("sa", "", 1);
        dbusedb(h, "shop", 0);
    }
    // Rows of sp_a_getobjectlist as (name, owner, year of date).
    Table List(const std::string& call) {
        Table out;
        // A refused call looks the same as an empty list, so tests that expect a refusal must also
        // look at the notes.
        if (!dbcallrequest(h, call.c_str())) return out;
        char name[128], owner[128];
        SQLB_DATE d;
        // The widths in the format match the 128-byte buffers and must change with them. The loop
        // stops when dbscanf finds no further row.
        while (dbscanf(h, nullptr, "%s128%s128%dt", name, owner, &d)) {
            SQLB_DATEREC r;
            dbcrackdate(nullptr, &r, &d);
            out.push_back({name, owner, std::to_string(r.year)});
        }
        return out;
    }
    DBHANDLE h;
};

TEST_F(Catalogue, ObjectListForEveryKind) {
    struct Case {
        int kind;
        Table want;
    };
    // The number is the kind passed to the procedure. Keys carry their type and the referenced
    // table in the name, and for indexes the second column holds "1" instead of an owner.
    const Case cases[] = {
        {0, {{"r_positive", "dbo", "1997"}}},
        {1, {{"d_zero", "dbo", "1997"}}},
        {2, {{"code_t", "dbo", "1997"}, {"qty_t", "dbo", "1997"}}},
        {3, {{"customers", "dbo", "1997"}, {"orders", "anna", "1997"}}},
        {4, {{"customers(primary)", "dbo", "1997"}, {"orders(foreign,customers)", "anna", "1997"}}},
        {5, {{"anna.orders(ix_orders_cust)", "1", "1997"}}},
        {6, {{"v_orders", "dbo", "1997"}}},
        {7, {{"p_orders", "dbo", "1997"}}},
        {8, {{"t_orders", "dbo", "1997"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(List("sp_a_getobjectlist " + std::to_string(c.kind)), c.want) << c.kind;
}

TEST_F(Catalogue, ObjectListFilters) {
    // Each filter narrows the same two tables. date1 is inclusive: orders, dated exactly 15 March,
    // passes. The range ending on 14 March leaves only customers.
    EXPECT_EQ(List("sp_a_getobjectlist 3, @owner= 'anna'"), (Table{{"orders", "anna", "1997"}}));
    EXPECT_EQ(List("sp_a_getobjectlist 3, @name= 'cust%'"), (Table{{"customers", "dbo", "1997"}}));
    EXPECT_EQ(List("sp_a_getobjectlist 3, @date1= '03/15/1997'"), (Table{{"orders", "anna", "1997"}}));
    EXPECT_EQ(List("sp_a_getobjectlist 3, @date1= '01/01/1997', @date2= '03/14/1997'"),
              (Table{{"customers", "dbo", "1997"}}));
    // date2 takes its whole day.
    EXPECT_EQ(List("sp_a_getobjectlist 3, @date2= '03/15/1997', @owner= 'anna'").size(), 1u);
    // Both calls below give an empty list, so the numbers tell the causes apart: 241 for a date
    // that cannot be read, 8145 for an unknown parameter.
    Notes().clear();
    EXPECT_TRUE(List("sp_a_getobjectlist 3, @date1= 'garbage'").empty());
    EXPECT_TRUE(HasNote(241));
    EXPECT_TRUE(List("sp_a_getobjectlist 3, @colour= 'x'").empty());
    EXPECT_TRUE(HasNote(8145));
}

TEST_F(Catalogue, DatabasesUsersAndTables) {
    Table dbs = Scan(h, "select name from master..sysdatabases", 1);
    ASSERT_GE(dbs.size(), 5u);
    EXPECT_EQ(dbs[0][0], "master");
    EXPECT_NE(std::find(dbs.begin(), dbs.end(), std::vector<std::string>{"sybsystemprocs"}), dbs.end());
    // The first half skips dbo through uid <> 1 and finds anna; the second adds guest only because
    // the shop has a user with suid -1.
    EXPECT_EQ(Scan(h,
                   "select U.name  from master..syslogins MU, sysusers U  where MU.suid = U.suid    and "
                   "U.uid <> 1    "
                   "and U.suid <> -1 union select 'guest'  from sysusers  where suid = -1",
                   1),
              (Table{{"anna"}, {"guest"}}));
    EXPECT_EQ(Scan(h, "select user_name(uid)+'.'+name from sysobjects where type='U'", 1),
              (Table{{"dbo.customers"}, {"anna.orders"}}));
    EXPECT_EQ(Scan(h, "select 1 from shop..sysobjects where type='P'   and name='p_orders'", 1).size(), 1u);
    // The name exists, but as a procedure: the type filter must take part, not just the name.
    EXPECT_TRUE(Scan(h, "select 1 from shop..sysobjects where type='V'   and name='p_orders'", 1).empty());
    Table created = Query(h, "select crdate from master..sysdatabases where name='shop'");
    ASSERT_EQ(created.size(), 1u);
    // The first 11 characters are the date, which is the creation date given to Database() in
    // BuildShop.
    EXPECT_EQ(created[0][0].substr(0, 11), "Jan 10 1997");
    // Only the row count is checked, as the value changes with each run.
    EXPECT_EQ(Query(h, "select getdate()").size(), 1u);
}

TEST_F(Catalogue, RowCountsByVersion) {
    EXPECT_EQ(Scan(h, "select count(1) from customers", 1), (Table{{"2"}}));
    EXPECT_EQ(Scan(h, "select count(*) from shop..customers", 1), (Table{{"2"}}));
    EXPECT_EQ(
        Scan(h, "select sum(rowcnt(doampg)) from sysindexes where id=object_id('customers') and indid < 2",
             1),
        (Table{{"2"}}));
    // Another database's count comes from that database's sysindexes.
    EXPECT_EQ(
        Scan(h,
             "select sum(rowcnt(doampg)) from archive..sysindexes where id=object_id('archive..old_orders') "
             "and indid < 2",
             1),
        (Table{{"0"}}));
    // Here object_id resolves customers in shop, and archive's sysindexes has no such id. A sum
    // over no rows is NULL, read as an empty string, unlike the "0" of an existing empty table.
    EXPECT_EQ(Scan(h,
                   "select sum(rowcnt(doampg)) from archive..sysindexes where id=object_id('customers') and "
                   "indid < 2",
                   1),
              (Table{{""}}));
    Notes().clear();
    EXPECT_EQ(
        dbcallrequest(
            h, "select sum(rowcnt(doampg)) from nosuch..sysindexes where id=object_id('t') and indid < 2"),
        0);
    EXPECT_TRUE(HasNote(911));
    // The customers table exists, yet the query is refused with 208 because this row count form
    // only works on sysindexes.
    EXPECT_EQ(
        dbcallrequest(h, "select sum(rowcnt(doampg)) from customers where id=object_id('t') and indid < 2"),
        0);
    EXPECT_TRUE(HasNote(208));
    // Cleared so that the 208 checked last belongs to the missing table and not to the refusal
    // above.
    Notes().clear();
    EXPECT_EQ(
        dbcallrequest(h, "select sum(rows) from sysindexes where id=object_id('customers') and indid < 2"),
        0);
    EXPECT_TRUE(HasNote(207));
    EXPECT_EQ(dbcallrequest(h, "select count(1) from nosuch"), 0);
    EXPECT_TRUE(HasNote(208));
}

TEST_F(Catalogue, TableColumnsRowFormat) {
    ASSERT_EQ(dbcallrequest(h, Fill(kColumns600, "anna.orders").c_str()), 1);
    // Field types follow the format: %c stores a single byte, so length, precision and scale are
    // uint8_t, while %d fills an int32_t. The 32-byte names match %s32.
    struct Col {
        char name[32], typeName[32], baseName[32];
        int32_t type, cls, nullable, identity;
        uint8_t length, prec, scale;
    } c;
    std::vector<Col> cols;
    // Pointers follow the select list, not the order of the struct's members. c is overwritten by
    // each row, so a copy is stored.
    while (dbscanf(h, nullptr, "%s32%d%s32%d%s32%c%c%c%d%d", c.name, &c.type, c.typeName, &c.cls, c.baseName,
                   &c.length, &c.prec, &c.scale, &c.nullable, &c.identity))
        cols.push_back(c);
    ASSERT_EQ(cols.size(), 5u);
    EXPECT_STREQ(cols[0].typeName, "numeric");
    EXPECT_EQ(cols[0].prec, 10);
    // The raw bit from col.status & 128, not 1.
    EXPECT_EQ(cols[0].identity, 128);
    EXPECT_STREQ(cols[2].typeName, "qty_t");  // a user data type shows its base type
    // usertype / 100 is 1 for the user data type, so a non-zero class separates it from the
    // built-in types.
    EXPECT_EQ(cols[2].cls, 1);
    EXPECT_STREQ(cols[2].baseName, "int");
    // Column code takes its length of 8 from code_t, a varchar(8); its nullable flag is the raw
    // bit 8.
    EXPECT_EQ(cols[3].nullable, 8);
    EXPECT_EQ(cols[3].length, 8);
    EXPECT_EQ(cols[3].type, SQLB_VARCHAR);
    EXPECT_EQ(cols[4].type, SQLB_NUMERIC);
    EXPECT_EQ(cols[4].scale, 2);
    // The 4.9x form is answered too; a 4.9x server refuses the precision form.
    EXPECT_EQ(Query(h, Fill(kColumns490, "anna.orders")).size(), 5u);
}

TEST_F(Catalogue, ObjectTextsAndBindings) {
    // The second column is the length of the text, 51 characters here, so editing the procedure in
    // BuildShop changes both values.
    EXPECT_EQ(Scan(h, "sp_a_spinfo 'dbo.p_orders'", 2),
              (Table{{"create procedure p_orders as select * from v_orders", "51"}}));
    // The owner may be left out: v_orders is found without the dbo prefix used for the procedure
    // above.
    EXPECT_EQ(Scan(h, "sp_a_viewinfo 'v_orders'", 1).size(), 1u);
    EXPECT_EQ(Scan(h, "sp_a_ruleinfo 'r_positive'", 1).size(), 1u);
    EXPECT_EQ(Scan(h, "sp_a_defaultinfo 'd_zero'", 1).size(), 1u);
    EXPECT_EQ(Scan(h, "sp_a_triggerinfo 'dbo.t_orders'", 1).size(), 1u);
    EXPECT_TRUE(Scan(h, "sp_a_spinfo 'nosuch'", 1).empty());
    // UDT rows name a data type and COL rows a table and column. The rule has both bindings, the
    // default only the column.
    EXPECT_EQ(Scan(h, "sp_a_rulebindinginfo 'r_positive'", 2),
              (Table{{"UDT", "qty_t"}, {"COL", "orders.qty"}}));
    EXPECT_EQ(Scan(h, "sp_a_defaultbindinginfo 'd_zero'", 2), (Table{{"COL", "orders.qty"}}));
    // A check constraint shows its text in the third column. Rules and defaults put
    // "object,column" in the second and leave the third empty.
    EXPECT_EQ(
        Scan(h, "sp_a_tablebindinginfo 'anna.orders'", 3),
        (Table{{"CC", "ck_qty", "check (qty > 0)"}, {"BR", "r_positive,qty", ""}, {"BD", "d_zero,qty", ""}}));
}

TEST_F(Catalogue, TriggersReferencesAndIndexes) {
    // The trigger covers insert and update, so it matches two of the OR branches, yet the join
    // returns it once. Its owner is dbo although the table belongs to anna.
    EXPECT_EQ(Scan(h,
                   "select user_name(TR.uid) + '.' + TR.name from sysobjects TR, sysobjects U where U.type = "
                   "'U'   and "
                   "U.id = object_id('anna.orders')   and (TR.id = U.deltrig or TR.id = U.instrig or TR.id = "
                   "U.updtrig)",
                   1),
              (Table{{"dbo.t_orders"}}));
    // The constraint lives in archive, so the search must look beyond the current database. The
    // row gives constraint, database and table.
    EXPECT_EQ(Scan(h, "sp_a_referencing_constraint 'dbo.customers'", 3),
              (Table{{"fk_old_cust", "archive", "old_orders"}}));

    ASSERT_EQ(dbcallrequest(h, "sp_a_indexinfo 'anna.orders', 1"), 1);
    // rows starts at -1 so that the 0 expected below must come from the row.
    int16_t flags = 0, keys = 0, rows = -1;
    // The row has sixteen key columns of fixed width however many keys the index has. Unused ones
    // come back as empty strings, as k[2] shows.
    char segment[32], k[16][31];
    ASSERT_EQ(
        dbscanf(h, nullptr, "%h%s32%h%h%s31%s31%s31%s31%s31%s31%s31%s31%s31%s31%s31%s31%s31%s31%s31%s31",
                &flags, segment, &keys, &rows, k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8], k[9],
                k[10], k[11], k[12], k[13], k[14], k[15]),
        1);
    // 0x2 | 0x10 from BuildShop, passed through unchanged.
    EXPECT_EQ(flags, 0x12);
    EXPECT_STREQ(segment, "default");
    EXPECT_EQ(keys, 2);
    EXPECT_EQ(rows, 0);
    EXPECT_STREQ(k[0], "cust");
    EXPECT_STREQ(k[1], "id");
    EXPECT_STREQ(k[2], "");
    // One index gives one row, so the second read finds nothing.
    EXPECT_EQ(dbscanf(h, nullptr, "%h", &flags), 0);
}

TEST(CatalogueVersions, OldServersRefuseNewerColumns) {
    // A plain TEST gets nothing from BridgeTest: it starts the layer, builds its own server and
    // closes its handle itself.
    dbinitopenclient(0, 0);
    emb::Fixture fx("OLDSRV", emb::kVersion490);
    BuildShop(fx);
    ASSERT_EQ(fx.Error(), "");
    DBHANDLE h = dbconnect("OLDSRV", "sa", "", "", "", 0, 1, 0);
    dbusedb(h, "shop", 0);
    // This server refuses the form that names col.prec and col.scale. The form with constants
    // returns the same five columns, so callers must choose the query by server version.
    EXPECT_EQ(dbcallrequest(h, Fill(kColumns600, "anna.orders").c_str()), 0);
    EXPECT_EQ(Query(h, Fill(kColumns490, "anna.orders")).size(), 5u);
    EXPECT_EQ(Scan(h, "select count(*) from customers", 1), (Table{{"2"}}));
    dbdisconnect(h);
}

TEST(CatalogueRepository, ArchiveVersionsByKind) {
    dbinitopenclient(0, 0);
    emb::Fixture fx("REPO2", emb::kVersion600);
    // The database holds no p_orders or t_x. Archived versions stand on their own and need no live
    // object.
    fx.Database("shop");
    fx.Repository();
    // Versions 1 and 2 share id 10, so they are two blocks of one object. The comma-separated text
    // is the header, followed by the archived source.
    fx.ArchiveVersion('P', "shop", "p_orders", 10, 1, "01/02/1997,anna,first",
                      "create procedure p_orders as return");
    fx.ArchiveVersion('P', "shop", "p_orders", 10, 2, "02/02/1997,anna,second",
                      "create procedure p_orders as return 1");
    fx.ArchiveVersion('T', "shop", "t_x", 11, 1, "03/02/1997,bob,t",
                      "create trigger t_x on x for insert as return");
    ASSERT_EQ(fx.Error(), "");
    DBHANDLE h = dbconnect("REPO2", "sa", "", "", "", 0, 1, 0);
    // CodNat = 'VER' with CodOrdNum = 0 selects the header lines, so one row comes back per
    // version and no source text. Joining on Spr keeps the trigger, id 11, out.
    Table procs = Query(
        h,
        "select IdObj, SprNam, CodBlkNo, CodLib from TXMM..Cod, TXMM..Spr sp, TXMM..Dbe db where "
        "db.DbeNam = 'shop'   and sp.IdDbe = db.IdDbe   and sp.IdSpr = IdObj   and CodNat = 'VER'   and "
        "CodOrdNum = 0 order by IdObj, CodBlkNo");
    EXPECT_EQ(procs, (Table{{"10", "p_orders", "1", "01/02/1997,anna,first"},
                            {"10", "p_orders", "2", "02/02/1997,anna,second"}}));
    // The same query over Trg must find only the trigger, which shows that the two kinds are kept
    // apart though they share the Cod table.
    Table triggers =
        Query(h,
              "select IdObj, TrgNam, CodBlkNo, CodLib from TXMM..Cod, TXMM..Trg tr, TXMM..Dbe db where "
              "db.DbeNam = 'shop'   and tr.IdDbe = db.IdDbe   and tr.IdTrg = IdObj   and CodNat = 'VER'   "
              "and CodOrdNum = 0 order by IdObj, CodBlkNo");
    EXPECT_EQ(triggers.size(), 1u);
    dbdisconnect(h);
}

}  // namespace
