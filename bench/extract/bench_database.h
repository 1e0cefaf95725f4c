// The database of the extraction benchmarks: groups of 8 objects, each 2
// procedures, 2 views and a table with its key, index and trigger.
#pragma once

#include <string>

#include "sqlbridge/embedded/embedded.h"

// Objects of one group, and those of them with a text (procedures, views, trigger).
constexpr int kObjectsPerGroup = 8;
constexpr int kTextsPerGroup = 5;

inline void BuildBenchDatabase(sqlbridge::embedded::DatabaseBuilder db, int groups) {
    for (int i = 0; i < groups; ++i) {
        const std::string n = std::to_string(i);
        db.Table("t_" + n, {"id int", "name varchar(40)", "qty int null", "price numeric(10,2) null"});
        db.Key("t_" + n, 1, {"id"});
        db.Index("t_" + n, "ix_" + n, {"name", "id"}, 0x2, "default", 0);
        db.Trigger("tr_" + n, "t_" + n, "insert",
                   "create trigger tr_" + n + " on t_" + n + " for insert as\r\nupdate t_" + n +
                       " set qty = 0 where qty is null");
        for (int k = 0; k < 2; ++k) {
            const std::string p = "p_" + n + "_" + std::to_string(k);
            std::string text = "create procedure " + p + " @id int as\r\n";
            for (int line = 0; line < 6; ++line)
                text += "select name, qty from t_" + n + " where id = @id and qty > " + std::to_string(line) +
                        "\r\n";
            db.Procedure(p, text);
            db.View("v_" + n + "_" + std::to_string(k),
                    "create view v_" + n + "_" + std::to_string(k) + " as select id, name from t_" + n);
        }
    }
}
