// "Load R&PF..." of the BCP Data Transfer dialog over a real release
// profile: the tables it selects, its database and its owner names.
#pragma once

#include "bcp/logic/transfer_logic.h"

class ReleaseProfileTables : public ReleaseTableLoader {
public:
    bool Load(CServerConnection& connection, const std::string& path, OwnerWindow* parent,
              Tables& out) override;
};
