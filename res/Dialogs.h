#pragma once
#include "platform/ui/Resources.h"

// Dialog templates.
std::vector<DialogResource> DialogTable();
