/*
 * Describes the application's menus as nested data built fresh on each call: a menu id, its
 * top-level popups, and in each popup a list of items given as command id, text and optional
 * flags. An ampersand marks an item's access letter, and the text after a tab is shown as its
 * shortcut.
 */
#include "res/Menus.h"

#include "platform/ui/FrameworkIds.h"
#include "res/ResourceIds.h"

namespace {

// One separator shared by every menu below: command 0, empty text and the MF_SEPARATOR flag. It is
// copied into each list where it appears.
const MenuItemResource kSeparator{0, "", MF_SEPARATOR};

} // namespace

std::vector<MenuResource> MenuTable()
{
    // The main-frame menu has only file commands and help; the document-type menu repeats those,
    // adds save and export, and adds the Edit popup. The single ID_FILE_MRU_FILE1 entry is grayed
    // in the main-frame menu and not in the document menu, and Deselect All also starts grayed.
    return {
        {IDR_MAINFRAME,
         {
             {"&File",
              {
                  {ID_FILE_NEW, "&New\tCtrl+N"},
                  {ID_FILE_OPEN, "&Open...\tCtrl+O"},
                  {ID_FILE_CLOSE, "&Close"},
                  kSeparator,
                  {ID_FILE_MRU_FILE1, "Recent File", MF_GRAYED},
                  kSeparator,
                  {ID_APP_EXIT, "E&xit"},
              }},
             {"&Help", {{ID_APP_ABOUT, "&About Varselind..."}}},
         }},
        {IDR_DOCUMENT_TYPE,
         {
             {"&File",
              {
                  {ID_FILE_NEW, "&New\tCtrl+N"},
                  {ID_FILE_OPEN, "&Open...\tCtrl+O"},
                  {ID_FILE_CLOSE, "&Close"},
                  {ID_FILE_SAVE, "&Save\tCtrl+S"},
                  {ID_FILE_SAVE_AS, "Save &As..."},
                  kSeparator,
                  {ID_EXPORT_PNG, "Export PNG"},
                  {ID_EXPORT_EMF, "Export EMF"},
                  {ID_EXPORT_SVG, "Export SVG"},
                  kSeparator,
                  {ID_FILE_MRU_FILE1, "Recent File"},
                  kSeparator,
                  {ID_APP_EXIT, "E&xit"},
              }},
             {"&Edit",
              {
                  {ID_TOGGLE_TYPE_MODE, "Type"},
                  {ID_UNDO, "&Undo\tCtrl+Z"},
                  {ID_REDO, "&Redo\tCtrl+Shift+Z"},
                  {ID_EDIT_CUT, "Cu&t\tCtrl+X"},
                  {ID_EDIT_COPY, "&Copy\tCtrl+C"},
                  {ID_EDIT_PASTE, "&Paste\tCtrl+V"},
                  {ID_EDIT_WORD, "Edit Word"},
                  {ID_CHANGE_LETTERS, "Change Letters"},
                  {ID_SHOW_CHANGEABLES, "Show Changeables"},
                  {ID_SELECT_ALL, "Select All"},
                  {ID_DESELECT_ALL, "Deselect All ", MF_GRAYED},
                  kSeparator,
                  {ID_LOCK_LETTERS, "Lock Letters"},
                  {ID_UNLOCK_LETTERS, "UnLock Letters"},
                  kSeparator,
                  {ID_DELETE_LETTERS, "Delete Letters"},
                  kSeparator,
                  {ID_EXPORT_QUALITY, "Export Quality"},
              }},
             {"&Help",
              {
                  {ID_PDF_HELP, "PDF Help", MF_HELP},
                  {ID_APP_ABOUT, "&About Varselind...", MF_HELP},
              }},
         }},
        {IDR_CONTEXT_EDIT,
         {
             {"Edit",
              {
                  {ID_EDIT_CUT, "Cu&t\tCtrl+X"},
                  {ID_EDIT_COPY, "&Copy\tCtrl+C"},
                  {ID_EDIT_PASTE, "&Paste\tCtrl+V"},
              }},
         }},
    };
}
