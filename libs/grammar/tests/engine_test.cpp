#include <gtest/gtest.h>
#include "test_grammar_hooks.h"
TEST(Smoke, Links) { EXPECT_NE(TestGrammar_Cmds2Pattern("~1", 2), nullptr); }
