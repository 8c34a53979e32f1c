/*
 * Builds the document window's key-to-command table under IDR_DOCUMENT_TYPE; each entry pairs
 * portable key text with a command id.
 */
#include "res/Accelerators.h"

#include "platform/ui/FrameworkIds.h"
#include "res/ResourceIds.h"

std::vector<AcceleratorTableResource> AcceleratorTable()
{
    // Several commands take two keys, such as Ctrl+C and Ctrl+Ins for Copy; this is the only
    // table, so a lookup by any other id finds nothing.
    return {
        {IDR_DOCUMENT_TYPE,
         {
             {"Alt+C", ID_CHANGE_LETTERS},
             {"Ctrl+C", ID_EDIT_COPY},
             {"Ctrl+Ins", ID_EDIT_COPY},
             {"Shift+Del", ID_EDIT_CUT},
             {"Ctrl+X", ID_EDIT_CUT},
             {"Ctrl+V", ID_EDIT_PASTE},
             {"Shift+Ins", ID_EDIT_PASTE},
             {"Alt+Z", ID_EDIT_WORD},
             {"Ctrl+N", ID_FILE_NEW},
             {"Ctrl+O", ID_FILE_OPEN},
             {"Ctrl+S", ID_FILE_SAVE},
             {"Alt+V", ID_LOCK_LETTERS},
             {"Alt+A", ID_TOGGLE_TYPE_MODE},
             {"Ctrl+T", ID_RESIZE_SELECTED_WORDS},
             {"F6", ID_NEXT_PANE},
             {"Shift+F6", ID_PREV_PANE},
             {"Ctrl+Shift+Z", ID_REDO},
             {"Ctrl+A", ID_SELECT_ALL},
             {"Alt+X", ID_SHOW_CHANGEABLES},
             {"Ctrl+Z", ID_UNDO},
             {"Alt+B", ID_UNLOCK_LETTERS},
             {"Ctrl+D", ID_DESELECT_ALL},
         }},
    };
}
