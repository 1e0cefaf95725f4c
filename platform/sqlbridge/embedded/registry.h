// The process-wide list of embedded servers.
#pragma once

#include <memory>
#include <string>

#include "sqlbridge/embedded/embedded.h"
#include "sqlbridge/embedded/server.h"

namespace sqlbridge::embedded {

// A plain server name usable as a folder name.
bool IsServerName(const std::string& name);
// A registered server, or (with open) one opened from its folder; DEMO is
// created from the demo catalogue when its folder does not exist.
std::shared_ptr<Server> FindServer(const std::string& name, bool open, std::string* error);
void RegisterFixture(const std::string& name, std::shared_ptr<Server> server);
void UnregisterFixture(const std::string& name);
// What every server starts with: version, model and tempdb, us_english, the
// catalogue procedures' version row.
void InitServer(ServerBuilder& builder, int32_t version);

}  // namespace sqlbridge::embedded
