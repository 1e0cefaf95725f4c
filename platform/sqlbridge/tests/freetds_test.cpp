// The FreeTDS backend: a server that cannot be reached fails cleanly and the
// library's error reaches the error callback.
#include <cstdlib>
#include <fstream>

#include "bridge_test.h"

using namespace bridgetest;

namespace {

class FreeTds : public BridgeTest {};

TEST_F(FreeTds, UnreachableServerFailsWithTheLibrarysError) {
    std::string conf = PrivateTempPath("sqlbridge_freetds.conf");
    {
        std::ofstream out(conf);
        out << "[global]\n\ttds version = 7.4\n[NOWHERE]\n\thost = 127.0.0.1\n\tport = 1\n\ttds version = "
               "7.4\n";
    }
    setenv("FREETDSCONF", conf.c_str(), 1);
    DBHANDLE h = dbconnect("NOWHERE", "sa", "pw", "host", "TX/gantry", 2, 1, 0);
    unsetenv("FREETDSCONF");
    EXPECT_EQ(h, nullptr);
    bool libraryError = false;
    for (const Note& n : Notes())
        if (n.error && n.number >= 20000 && n.handle == nullptr) libraryError = true;
    EXPECT_TRUE(libraryError);
}

}  // namespace
