/*
 * Lists the dialog templates as plain data: each entry is a dialog id, its caption and the
 * controls the template itself holds, each given by control kind, control id and text. The whole
 * table is built again on each call and returned by value.
 */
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
        // The edit box (IDC_TEXT_ENTRY_EDIT) is made by EnetrTextDlg itself.
        {IDD_TEXT_ENTRY,
         "متن خود را وارد کنید(بدون اعراب گذاری)",
         {
             {DialogControlKind::PushButton, IDOK, "OK"},
         }},
        // The trackbar (IDC_EXPORT_QUALITY_SLIDER) is made by Eprt_Qualty_Dlg itself.
        {IDD_EXPORT_QUALITY,
         "تنظیم کیفیت خروجی",
         {
             {DialogControlKind::DefPushButton, IDOK, "OK"},
             {DialogControlKind::Static, IDC_EXPORT_QUALITY_TEXT, "Static"},
             {DialogControlKind::Static, 0xFFFF,
              "با احتیاط عدد زیر را زیاد کنید. خروجی کیفیت بالا امکان کمبود رم را را بوجود می آورد"},
         }},
    };
}
