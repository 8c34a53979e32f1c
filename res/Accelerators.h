#pragma once
#include "platform/ui/Resources.h"

// Accelerator table 130, active while a document window is.
std::vector<AcceleratorTableResource> AcceleratorTable();
