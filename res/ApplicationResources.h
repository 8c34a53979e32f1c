#pragma once
// The application's resource tables, to be handed to AfxSetResourceTables.
#include "platform/ui/Resources.h"

const ResourceTables& ApplicationResources();
