#include "res/Toolbars.h"

#include <algorithm>

namespace {

// Machine-extracted rows: button order, command ids and glyph ids are fixed
// data of the program.
// Toolbar 129 in its groups, with the buttons' names in the customize dialog
// (the tooltips of the commands that have no prompt string).
const std::vector<std::vector<ToolBarButtonResource>> kMainToolBarGroups = {
    {{57600, "New"}, {57601, "Open"}, {57603, "Save"}},
    {{57635, "Cut"}, {57634, "Copy"}, {57637, "Paste"}},
    {{37786, "Size"}},
    {{32771, "Type"}},
    {{32772, "Zoom In"}, {32775, "Zoom Out"}, {32777, "Show Full Page"}},
    {{32782, "Undo"}, {32783, "Redo"}},
    {{32840, "Guide-line mode"}, {32807, "Edit Word"}, {32808, "Show Changeables"}, {32809, "Change Letters"}, {32780, "ReSize Selected Words"}},
    {{32810, "Selection as PNG"}, {32815, "Selection as EMF"}, {32910, "Selection as SVG"}, {32835, "Export Quality"}},
    {{32816, "Lock Letters"}, {32817, "UnLock Letters"}},
    {{32819, "Delete Letters"}},
    {{57664, "About"}},
};

// The palette tools in button order, separators not counted.
constexpr PaletteTool kPaletteTools[kPaletteToolCount] = {
    {128, 32886, 1685}, // tool 0: button 1
    {128, 32887, 1686}, // tool 1: button 2
    {128, 32888, 1687}, // tool 2: button 3
    {128, 32889, 1688}, // tool 3: button 4
    {128, 32890, 1689}, // tool 4: button 5
    {128, 32891, 1690}, // tool 5: button 6
    {128, 32892, 1691}, // tool 6: button 7
    {128, 32893, 1692}, // tool 7: button 8
    {128, 32894, 1693}, // tool 8: button 9
    {128, 32895, 1694}, // tool 9: button 10
    {128, 32896, 1695}, // tool 10: button 11
    {128, 32897, 1696}, // tool 11: button 12
    {128, 32898, 1697}, // tool 12: button 13
    {128, 32899, 1698}, // tool 13: button 14
    {128, 32900, 1699}, // tool 14: button 15
    {128, 32901, 1700}, // tool 15: button 16
    {128, 32902, 1701}, // tool 16: button 17
    {128, 32903, 1702}, // tool 17: button 18
    {128, 32904, 1703}, // tool 18: button 19
    {128, 32905, 1704}, // tool 19: button 20
    {128, 32845, 1705}, // tool 20: button 21
    {128, 32846, 1706}, // tool 21: button 22
    {128, 32847, 1707}, // tool 22: button 23
    {128, 32848, 1708}, // tool 23: button 24
    {128, 32849, 1709}, // tool 24: button 25
    {128, 32850, 1710}, // tool 25: button 26
    {128, 32851, 1711}, // tool 26: button 27
    {128, 32852, 1712}, // tool 27: button 28
    {128, 32853, 1713}, // tool 28: button 29
    {128, 32854, 1714}, // tool 29: button 30
    {128, 32855, 1715}, // tool 30: button 31
    {128, 32857, 1716}, // tool 31: button 32
    {128, 32906, 1717}, // tool 32: button 33
    {128, 32859, 1718}, // tool 33: button 34
    {128, 32860, 1719}, // tool 34: button 35
    {128, 32861, 1720}, // tool 35: button 36
    {128, 32862, 1721}, // tool 36: button 37
    {128, 32863, 1722}, // tool 37: button 38
    {128, 32864, 1723}, // tool 38: button 39
    {128, 32865, 1724}, // tool 39: button 40
    {313, 32907, 1730}, // tool 40: button 1
    {313, 32908, 1731}, // tool 41: button 2
    {313, 32789, 1732}, // tool 42: button 3
    {313, 32790, 1733}, // tool 43: button 4
    {313, 32791, 1734}, // tool 44: button 5
    {313, 32792, 1735}, // tool 45: button 6
    {313, 32793, 1736}, // tool 46: button 7
    {313, 32794, 1737}, // tool 47: button 8
    {313, 32795, 1738}, // tool 48: button 9
    {313, 32796, 1739}, // tool 49: button 10
    {313, 32797, 1740}, // tool 50: button 11
    {313, 32798, 1741}, // tool 51: button 12
    {313, 32799, 1742}, // tool 52: button 13
    {313, 32800, 1743}, // tool 53: button 14
    {313, 32801, 1744}, // tool 54: button 15
    {313, 32802, 1745}, // tool 55: button 16
    {313, 32803, 1746}, // tool 56: button 17
    {313, 32804, 1747}, // tool 57: button 18
    {313, 32805, 1748}, // tool 58: button 19
    {313, 32843, 1749}, // tool 59: button 20
    {313, 32844, 1750}, // tool 60: button 21
    {313, 32866, 1751}, // tool 61: button 22
    {313, 32867, 1752}, // tool 62: button 23
    {313, 32868, 1753}, // tool 63: button 24
    {313, 32869, 1754}, // tool 64: button 25
    {313, 32909, 1755}, // tool 65: button 26
    {313, 32871, 1756}, // tool 66: button 27
    {313, 32872, 1757}, // tool 67: button 28
    {313, 32873, 1758}, // tool 68: button 29
    {313, 32874, 1759}, // tool 69: button 30
    {313, 32875, 1760}, // tool 70: button 31
    {313, 32876, 1793}, // tool 71: button 32
    {313, 32877, 1765}, // tool 72: button 33
    {313, 32878, 1779}, // tool 73: button 34
    {313, 32879, 1786}, // tool 74: button 35
    {313, 32880, 1725}, // tool 75: button 36
    {313, 32881, 1726}, // tool 76: button 37
    {313, 32883, 1727}, // tool 77: button 38
    {313, 32884, 1728}, // tool 78: button 39
    {313, 32885, 1729}, // tool 79: button 40
};

// The buttons, counted from 1, that a separator comes before.
const std::vector<int> kPaletteBarSeparatorsBefore = {5, 9, 12, 14, 21, 24, 30, 32, 36};
const std::vector<int> kPaletteBar2SeparatorsBefore = {3, 10, 12, 15, 16, 19, 21, 23, 29, 32, 35, 36};

constexpr ToolBarButtonResource kSeparator{};

std::vector<ToolBarButtonResource> MainToolBarButtons()
{
    std::vector<ToolBarButtonResource> buttons;
    for (const auto& group : kMainToolBarGroups) {
        if (!buttons.empty())
            buttons.push_back(kSeparator);
        buttons.insert(buttons.end(), group.begin(), group.end());
    }
    return buttons;
}

std::vector<ToolBarButtonResource> PaletteButtons(unsigned toolbar, const std::vector<int>& separatorsBefore)
{
    std::vector<ToolBarButtonResource> buttons;
    int number = 0;
    for (const PaletteTool& tool : kPaletteTools) {
        if (tool.toolbar != toolbar)
            continue;
        ++number;
        if (std::ranges::find(separatorsBefore, number) != separatorsBefore.end())
            buttons.push_back(kSeparator);
        buttons.push_back({tool.command, ""});
    }
    return buttons;
}

} // namespace

std::span<const PaletteTool> PaletteTools()
{
    return kPaletteTools;
}

std::span<const ToolBarResource> ToolBarTable()
{
    static const std::vector<ToolBarResource> table{
        {IDR_MAIN_TOOLBAR, QSize(30, 29), MainToolBarButtons()},
        {IDR_PALETTE_BAR, QSize(25, 25), PaletteButtons(IDR_PALETTE_BAR, kPaletteBarSeparatorsBefore)},
        {IDR_PALETTE_BAR2, QSize(25, 25), PaletteButtons(IDR_PALETTE_BAR2, kPaletteBar2SeparatorsBefore)},
    };
    return table;
}
