#pragma once
// The visual looks: command ids 205 to 219 choose a visual manager (a Qt
// style, a palette and a style sheet of our own for the toolbars, menus and
// tabs), some with the Office 2007 manager's colour style or smart docking.
// Like the framework's visual managers, the choice is process-wide: the
// current manager, the Office 2007 style and the docking mode stay set until
// a later look changes them.
#include <optional>

class QMainWindow;

inline constexpr unsigned ID_VIEW_APPLOOK_FIRST = 205;
inline constexpr unsigned ID_VIEW_APPLOOK_LAST = 219;
inline constexpr unsigned ID_VIEW_APPLOOK_VS_2008 = 210; // the look of a fresh settings file

enum class VisualManager {
    Classic,    // 205
    OfficeXP,   // 206
    Windows,    // 207
    Office2003, // 208
    VS2005,     // 209
    VS2008,     // 210
    Office2007, // 215 to 218, and every id without a look of its own
    Windows7,   // 219
};

enum class Office2007Style { LunaBlue = 0, ObsidianBlack = 1, Aqua = 2, Silver = 3 };

// What a look id asks for.
struct VisualLookChoice {
    VisualManager manager = VisualManager::Office2007;
    // Set before the switch; none leaves the Office 2007 style as it is.
    std::optional<Office2007Style> office2007Style;
    bool smartDocking = false;
    // The Windows manager's three-dimensional tabs, set before the switch.
    bool threeDTabs = false;
};

// The look table. Ids 211 to 214 and any id outside 205 to 219 choose the
// Office 2007 manager in its current style, with smart docking.
VisualLookChoice ChooseVisualLook(unsigned lookId);

// Switches the application to the look: its style, palette and style sheet,
// and the docking options of frame when the look asks for smart docking.
void ApplyVisualLook(const VisualLookChoice& choice, QMainWindow& frame);

// The process-wide state that the looks leave behind.
VisualManager CurrentVisualManager();
Office2007Style CurrentOffice2007Style();
