#include "res/Dialogs.h"

#include "platform/ui/FrameworkIds.h"
#include "res/ResourceIds.h"

std::vector<DialogResource> DialogTable()
{
    return {
        {IDD_ABOUTBOX,
         "About Varselind",
         {
             {DialogControlKind::Static, 0xFFFF, "Varselind, Version 1.0"},
             {DialogControlKind::DefPushButton, IDOK, "OK"},
         }},
    };
}
