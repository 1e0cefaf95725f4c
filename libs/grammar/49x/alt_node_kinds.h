// Node kinds only the 49x grammar writes: its GRANT and REVOKE forms. Each
// code lists the production that builds it (nonterminal and rule number of
// the 49x grammar) and its sons, numbered from 0. Every other code of the
// grammar is one of the s10 grammar's.
#pragma once

#include "grammar/node_kinds.h"

namespace node_kinds {

// GRANT ALL [PRIVILEGES] ON an object
//   grant_statement (607): 0 GRANT, 1 all_privileges, 2 ON, 3 object_reference, 4 column_list_opt,
//       5 grantee_clause, 6 grant_option_opt
inline constexpr Kind NK_49X_GRANT_ALL_PRIVILEGES_ON_AN_OBJECT = 2062;
// GRANT privileges ON an object
//   grant_statement (608): 0 GRANT, 1 privilege_list, 2 ON, 3 object_reference, 4 column_list_opt,
//       5 grantee_clause, 6 grant_option_opt
inline constexpr Kind NK_49X_GRANT_PRIVILEGES_ON_AN_OBJECT = 2063;
// GRANT ALL (statements)
//   grant_statement (609): 0 GRANT, 1 ALL, 2 grantee_clause
inline constexpr Kind NK_49X_GRANT_ALL_STATEMENTS = 2064;
// GRANT statement privileges
//   grant_statement (610): 0 GRANT, 1 statement_privilege_list, 2 grantee_clause
inline constexpr Kind NK_49X_GRANT_STATEMENT_PRIVILEGES = 2065;
// REVOKE ALL [PRIVILEGES] ON an object
//   revoke_statement (615): 0 REVOKE, 1 all_privileges, 2 ON, 3 object_reference, 4 column_list_opt,
//       5 grantee_clause, 6 cascade_opt
inline constexpr Kind NK_49X_REVOKE_ALL_PRIVILEGES_ON_AN_OBJECT = 2114;
// REVOKE ALL (statements)
//   revoke_statement (617): 0 REVOKE, 1 ALL, 2 grantee_clause
inline constexpr Kind NK_49X_REVOKE_ALL_STATEMENTS = 2115;
// REVOKE privileges ON an object
//   revoke_statement (616): 0 REVOKE, 1 privilege_list, 2 ON, 3 object_reference, 4 column_list_opt,
//       5 grantee_clause, 6 cascade_opt
inline constexpr Kind NK_49X_REVOKE_PRIVILEGES_ON_AN_OBJECT = 2116;
// REVOKE statement privileges
//   revoke_statement (618): 0 REVOKE, 1 statement_privilege_list, 2 grantee_clause
inline constexpr Kind NK_49X_REVOKE_STATEMENT_PRIVILEGES = 2117;

}  // namespace node_kinds
