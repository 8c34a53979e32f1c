/*
 * Builds the application's resource tables once, on the first call, and returns that same object,
 * which lives until the program ends.
 */
#include "res/ApplicationResources.h"

#include "res/Accelerators.h"
#include "res/Cursors.h"
#include "res/Dialogs.h"
#include "res/Menus.h"
#include "res/Strings.h"

const ResourceTables& ApplicationResources()
{
    static const ResourceTables tables{MenuTable(), AcceleratorTable(), StringTable(), DialogTable(), CursorTable()};
    return tables;
}
