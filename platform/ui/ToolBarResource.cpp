/*
 * Keeps a view of the toolbar table set last and finds a toolbar in it by id; the first match
 * wins, and null is returned when none matches.
 */
#include "platform/ui/ToolBarResource.h"

#include <algorithm>

namespace {

std::span<const ToolBarResource> g_toolBars;

} // namespace

void AfxSetToolBarResources(std::span<const ToolBarResource> table)
{
    g_toolBars = table;
}

const ToolBarResource* AfxFindToolBar(unsigned id)
{
    auto found = std::ranges::find(g_toolBars, id, &ToolBarResource::id);
    return found == g_toolBars.end() ? nullptr : &*found;
}
