# Hooks the engine into a generated parser: at every reduction the engine
# records the rule's length and values, and an empty rule's value starts as
# null instead of the stale stack entry above the top.
file(READ ${IN} text)
set(default_value "yyval = yyvsp[1-yylen];")
string(FIND "${text}" "${default_value}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${IN}: the reduction's default value was not found (bison 3.8 yacc.c expected)")
endif()
string(REPLACE "${default_value}" "yyval = gantry::grammar::Reduce(yylen, yyvsp);" text "${text}")
file(WRITE ${OUT} "${text}")
