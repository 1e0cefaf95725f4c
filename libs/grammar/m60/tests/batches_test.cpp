// Sentences and batches: the root, separators, batch kinds, the lone CREATE
// statements and the dangling ELSE.

#include "m60_fixture.h"

namespace {

class BatchTest : public M60Test {};

TEST_F(BatchTest, Smoke) {
    ASSERT_EQ(Parse("SELECT a FROM t WHERE b = 1\ngo\nSELECT 2\n"), 0);
    std::cout << Tree() << std::endl;
}

}  // namespace
