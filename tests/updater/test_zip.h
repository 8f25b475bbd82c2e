#pragma once

#include <QByteArray>

#include <string>
#include <utility>
#include <vector>

// A zip archive made in memory with libzip, entries in the order given (a name ending in "/" is a
// folder).
QByteArray MakeZip(const std::vector<std::pair<std::string, std::string>>& entries);
