// The commands' prompt strings: the description, then "\n" and the
// tooltip where the two differ. Machine-extracted rows; the texts are the
// program's own and stay exactly as they are.
#include "res/CommandPrompts.h"

std::vector<StringResource> CommandPromptStrings()
{
    return {
        {32771, "Type (Right Click)"},
        {32772, "Zoom In(Ctrl+Middle Mouse Button)"},
        {32775, "Zoom Out(Ctrl+Middle Mouse Button)"},
        {32777, "Show Full Page"},
        {32780, "ReSize Selected Words"},
        {32782, "Undo Last Action"},
        {32783, "Redo Last Undo Action"},
        {32807, "Edit Word By Right Click"},
        {32808, "Display Changeable Letters"},
        {32809, "Change Letter Shape(Right Click)"},
        {32815, "export as emf file"},
        {32816, "Lock Selected Letters"},
        {32817, "Unlock All Letters"},
        {32819, "Delete Selected Letters"},
        {32822, "PDF Help"},
        {32835, "Export Quality Setting"},
        {32838, "DeSelect All"},
        {57603, "Save the active document\nSave"},
        {57634, "Copy the selection and put it on the Clipboard\nCopy"},
        {57635, "Cut the selection and put it on the Clipboard\nCut"},
        {57637, "Insert Clipboard contents\nPaste"},
        {57664, "Varselind 1.0"},
    };
}
