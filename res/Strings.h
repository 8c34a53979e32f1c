#pragma once
#include "platform/ui/Resources.h"

// The string table.
std::vector<StringResource> StringTable();
