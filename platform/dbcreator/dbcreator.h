// dbcreator: the texts of database objects, for the libraries that analyse
// them. A text is read exactly as the program's script writers read it
// (sqlbridge/object_text.h), so that what is analysed is what is extracted.
#pragma once

#include <cstdint>

#include "gantry_export.h"

// The full text of the view ('V') or stored procedure ('P') `name` ("name"
// or "owner.name", passed to the server as a quoted literal) on the
// connection, line ends made CR LF, the ends trimmed and closed by one CR LF.
// `version` is the dialect of the server (5 for the one whose pieces end
// with an LF standing for a CR, 4 or 1 otherwise); `reserved` is 0.
// The text belongs to dbcreator and stays valid until the next call. NULL
// when the connection is null or dead, the kind unknown, the name empty,
// the request fails or the server has no text for the object.
GANTRY_C_EXPORT char* CreateDB_LoadOneObjText(void* connection, int32_t version, unsigned char kind,
                                              const char* name, int32_t reserved);
