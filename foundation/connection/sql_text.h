// Statement text from outside names and values: the quoting and the name
// checks live in the connectivity layer, where libraries reach them too.
#pragma once

#include "sqlbridge/sql_text.h"
