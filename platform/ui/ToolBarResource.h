#pragma once
// Toolbar resources: a toolbar's image size and its buttons in order, and
// their lookup by id. A command id of 0 stands for a separator.
#include <QSize>

#include <span>
#include <vector>

struct ToolBarButtonResource {
    unsigned command = 0;   // 0 for a separator
    // The button's name in the customize dialog, and its tooltip when the
    // command has no prompt string (UTF-8).
    const char* text = "";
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
