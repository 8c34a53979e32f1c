#pragma once
// The shapes of the resource tables (menus, accelerators, strings, dialogs)
// that res/ fills in, and their lookup by id. Texts are UTF-8.
#include <QCursor>
#include <QImage>
#include <QString>

#include <string>
#include <vector>

// Menu item flags.
inline constexpr unsigned MF_GRAYED = 0x1;
inline constexpr unsigned MF_SEPARATOR = 0x800;
inline constexpr unsigned MF_HELP = 0x4000; // right-justified in the menu bar

struct MenuItemResource {
    unsigned id = 0;   // 0 for a separator
    std::string text;  // "&Save\tCtrl+S": mnemonic and the key shown beside it
    unsigned flags = 0;
};

struct PopupResource {
    std::string text;
    std::vector<MenuItemResource> items;
    unsigned flags = 0;
};

struct MenuResource {
    unsigned id = 0;
    std::vector<PopupResource> popups;
};

struct AcceleratorResource {
    std::string keys; // portable key text, "Ctrl+Shift+Z", "Shift+Del", "F6"
    unsigned command = 0;
};

struct AcceleratorTableResource {
    unsigned id = 0;
    std::vector<AcceleratorResource> keys;
};

struct StringResource {
    unsigned id = 0;
    std::string text;
};

enum class DialogControlKind { Static, PushButton, DefPushButton };

struct DialogControlResource {
    DialogControlKind kind = DialogControlKind::Static;
    unsigned id = 0;   // IDOK, IDCANCEL or the control's own id; 0xFFFF for a static label
    std::string text;
};

struct DialogResource {
    unsigned id = 0;
    std::string caption;
    std::vector<DialogControlResource> controls;
};

// A cursor drawn by its resource: a 32 × 32 picture with transparency and
// the hot spot in it.
struct CursorResource {
    unsigned id = 0;
    int hotX = 0;
    int hotY = 0;
    QImage (*draw)() = nullptr;
};

struct ResourceTables {
    std::vector<MenuResource> menus;
    std::vector<AcceleratorTableResource> accelerators;
    std::vector<StringResource> strings;
    std::vector<DialogResource> dialogs;
    std::vector<CursorResource> cursors;
};

// Makes tables the program's resources; the tables must outlive their use.
void AfxSetResourceTables(const ResourceTables* tables);

// Lookups; null, or an empty string, when the id has no resource.
const MenuResource* AfxFindMenu(unsigned id);
const AcceleratorTableResource* AfxFindAccelerators(unsigned id);
const DialogResource* AfxFindDialog(unsigned id);
QString AfxLoadString(unsigned id);
// A command's prompt string is its string-table entry: the description, then
// "\n" and the tooltip; an entry without "\n" is both. Empty when the command
// has no entry.
QString AfxCommandDescription(unsigned id);
QString AfxCommandTooltip(unsigned id);
// The cursor of a cursor resource; the arrow when the id has none.
QCursor AfxLoadCursor(unsigned id);
