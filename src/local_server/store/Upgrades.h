#pragma once

#include "local_server/store/Database.h"

/// Brings the store's file from the version it was left at up to this one, within the caller's transaction, so that a
/// store killed at any moment of it opens at one version or the other. What only the server can read, the records, it
/// sorts and ranks afterwards: the tables of what is left to do are filled here.
void UpgradeStore(Database& database);
