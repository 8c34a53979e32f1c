#pragma once
// Toolbar resources: a toolbar's image size and its buttons in order, and
// their lookup by id. A command id of 0 stands for a separator.
#include <QSize>

#include <span>
#include <vector>

struct ToolBarButtonResource {
    unsigned command = 0;   // 0 for a separator
    const char* text = "";  // the button's tooltip and its name in the customize dialog (UTF-8)
};

struct ToolBarResource {
    unsigned id = 0;
    QSize imageSize;
    std::vector<ToolBarButtonResource> buttons;
};

// Makes table the program's toolbar resources; it must outlive their use.
void AfxSetToolBarResources(std::span<const ToolBarResource> table);

// The toolbar resource with this id, or null.
const ToolBarResource* AfxFindToolBar(unsigned id);
