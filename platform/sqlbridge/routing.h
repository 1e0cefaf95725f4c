// Which backend serves a server name, and what each backend offers the
// shared layer beyond logins.
#pragma once

#include <string>
#include <vector>

#include "sqlbridge/backend.h"

namespace sqlbridge {

// The embedded server backend (embedded/).
Backend& EmbeddedBackend();
bool IsEmbeddedServer(const std::string& name);
std::vector<std::string> EmbeddedServerNames();
std::string EmbeddedDescription();
void CloseEmbeddedServers();

// The FreeTDS backend.
Backend& FreeTdsBackend();
std::vector<std::string> FreeTdsServerNames();
std::string FreeTdsDescription();
void* FreeTdsModule();

}  // namespace sqlbridge
