#pragma once
#include "platform/ui/Resources.h"

// The string-table entries of the commands that have a prompt string.
std::vector<StringResource> CommandPromptStrings();
