// The report lines of a delta about the permissions it does not carry:
// users, permissions and messages are outside the delta scripts, so an
// object that they drop and create again comes back without its grants.
#pragma once

#include <string>
#include <vector>

class CObjectSelection;
class CServerConnection;

// "Permissions of owner.name are not re-granted by the delta scripts." for
// every re-created object of `created` (the recreated mark) that holds a
// permission in the connection's current database, the reference one.
std::vector<std::string> UngrantedPermissionLines(CServerConnection& connection,
                                                  const CObjectSelection& created);
