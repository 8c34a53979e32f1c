// The 80 palette tools: one toggle and one update handler serve every tool's
// command id through the palette's tool table.
#include "view/MyView.h"

#include "res/Toolbars.h"

namespace {

// Tool k of the table bound to the command id, or -1.
int PaletteToolOfCommand(unsigned id)
{
    const std::span<const PaletteTool> tools = PaletteTools();
    for (std::size_t k = 0; k < tools.size(); ++k)
        if (tools[k].command == id)
            return static_cast<int>(k);
    return -1;
}

} // namespace

void CMyView::RegisterPaletteCommands()
{
    for (const PaletteTool& tool : PaletteTools()) {
        MessageMap()
            .OnCommandRange(tool.command, tool.command, this, &CMyView::OnPaletteTool)
            .OnUpdateCommand(tool.command, this, &CMyView::OnUpdatePaletteTool);
    }
}

// No repaint and no cursor change: the cursor follows at the next pointer
// move over the view.
void CMyView::OnPaletteTool(unsigned id)
{
    TogglePaletteTool(PaletteToolOfCommand(id));
}

void CMyView::OnUpdatePaletteTool(CCmdUI* pCmdUI)
{
    ShowCommandState(pCmdUI, UpdatePaletteTool(PaletteToolOfCommand(pCmdUI->m_nID)));
}
