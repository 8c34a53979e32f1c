/*
 * Builds the string table: fixed id and text pairs for titles, the document-type string, the two
 * refusal messages and the toolbar texts, followed by every entry that CommandPromptStrings
 * returns.
 */
#include "res/Strings.h"

#include "platform/ui/FrameworkIds.h"
#include "res/CommandPrompts.h"
#include "res/ResourceIds.h"
#include "res/Toolbars.h"

#include <algorithm>
#include <iterator>

std::vector<StringResource> StringTable()
{
    // Split at its newlines, the document-type string gives seven fields, and the first, fourth
    // and fifth are empty: nothing comes before the first newline, and the run of three newlines
    // holds two empty fields.
    std::vector<StringResource> table = {
        {IDR_MAINFRAME, "Varselind"},
        // Window title, document name, New-dialog name, filter name, filter
        // extension, file-type id, file-type name.
        {IDR_DOCUMENT_TYPE, "\nMyKorvane\nMyKorvane\n\n\nMyKorvane.Document\nMyKorvane.Document"},
        {IDS_EDIT_MENU, "Edit"},
        {IDS_LETTER_LIMIT, "This edit was not made: it would take the document past %1 letters, more than the "
                           "editor can hold in memory with its undo history. The document is unchanged; save it and "
                           "go on in a new document."},
        {IDS_COORDINATE_LIMIT, "This edit was not made: it would take letters or marks more than %1 units away from "
                               "the page's top left corner, or make them larger than a document can hold. The "
                               "document is unchanged."},
        {IDS_TOOLBAR_STANDARD, "Standard"},
        {IDS_TOOLBAR_CUSTOMIZE, "Customize..."},
        {ID_WINDOW_MANAGER, "&Windows..."},
        {AFX_IDS_APP_TITLE, "Varselind"},
    };
    // Moves the prompt entries onto the end rather than copying them, so the fixed entries stay at
    // the front.
    std::ranges::move(CommandPromptStrings(), std::back_inserter(table));
    return table;
}
