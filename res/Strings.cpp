#include "res/Strings.h"

#include "platform/ui/FrameworkIds.h"
#include "res/ResourceIds.h"

std::vector<StringResource> StringTable()
{
    return {
        {IDR_MAINFRAME, "Varselind"},
        // Window title, document name, New-dialog name, filter name, filter
        // extension, file-type id, file-type name.
        {IDR_DOCUMENT_TYPE, "\nMyKorvane\nMyKorvane\n\n\nMyKorvane.Document\nMyKorvane.Document"},
        {IDS_EDIT_MENU, "Edit"},
        {AFX_IDS_APP_TITLE, "Varselind"},
    };
}
