/*
 * Turns a look command id into a choice of visual manager and applies it to the whole application.
 * ChooseVisualLook maps the id to a choice, and ApplyVisualLook writes that choice into one
 * process-wide state. From that state it then derives a Qt style, a palette and a style sheet
 * through the appearance table. The appearance depends only on the stored manager and Office 2007
 * style, so a look that leaves the style unset reuses the one an earlier look stored.
 */
#include "frame/VisualLooks.h"

#include <QApplication>
#include <QColor>
#include <QMainWindow>
#include <QMdiArea>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {

struct VisualState {
    VisualManager manager = VisualManager::Classic; // before any look is applied
    Office2007Style office2007Style = Office2007Style::LunaBlue;
    bool threeDTabs = false;
};

// Created on first use, so the defaults above hold until the first ApplyVisualLook.
VisualState& State()
{
    static VisualState state;
    return state;
}

// The colours and shapes of one appearance.
struct Appearance {
    const char* style;  // the Qt style underneath
    QColor window;      // frame, dialogs, menus
    QColor text;        // text on the window colour
    QColor base;        // lists and edit fields
    QColor workspace;   // behind the document windows
    QColor barTop;      // toolbar and menu bar gradient
    QColor barBottom;
    QColor barBorder;
    QColor hover;       // a button under the pointer
    QColor hoverBorder;
    QColor checked;     // a pressed or checked button
    QColor highlight;   // selected list entries and menu items
    int radius;         // corners of the buttons and tabs
};

// Office 2007 is the only manager whose appearance depends on the style. Each entry is built once,
// on the first call, and is returned by reference.
const Appearance& AppearanceOf(VisualManager manager, Office2007Style style)
{
    // Each entry gives the fields in declaration order. The four Office 2007 entries share their
    // hover, hover border, checked and highlight colours.
    static const Appearance kClassic{"Windows", {212, 208, 200}, Qt::black, Qt::white, {128, 128, 128},
                                     {212, 208, 200}, {212, 208, 200}, {128, 128, 128}, {228, 226, 220},
                                     {128, 128, 128}, {190, 187, 180}, {10, 36, 106}, 0};
    static const Appearance kOfficeXP{"Windows", {239, 237, 232}, Qt::black, Qt::white, {171, 168, 158},
                                      {250, 249, 246}, {232, 230, 222}, {166, 163, 153}, {182, 189, 210},
                                      {10, 36, 106}, {133, 146, 181}, {49, 106, 197}, 0};
    static const Appearance kWindows{"Fusion", {236, 233, 216}, Qt::black, Qt::white, {122, 150, 223},
                                     {253, 252, 248}, {227, 223, 203}, {172, 168, 153}, {255, 240, 207},
                                     {229, 151, 0}, {247, 214, 150}, {49, 106, 197}, 3};
    static const Appearance kOffice2003{"Fusion", {195, 218, 249}, {0, 21, 110}, Qt::white, {144, 153, 174},
                                        {221, 236, 254}, {129, 169, 226}, {59, 97, 156}, {255, 238, 194},
                                        {0, 0, 128}, {254, 192, 125}, {49, 106, 197}, 0};
    static const Appearance kVS2005{"Fusion", {238, 237, 229}, Qt::black, Qt::white, {128, 128, 128},
                                    {250, 250, 246}, {224, 221, 207}, {190, 186, 170}, {193, 210, 238},
                                    {49, 106, 197}, {152, 181, 226}, {49, 106, 197}, 0};
    static const Appearance kVS2008{"Fusion", {233, 236, 245}, Qt::black, Qt::white, {171, 178, 196},
                                    {250, 251, 254}, {207, 214, 229}, {151, 160, 185}, {255, 243, 205},
                                    {229, 195, 101}, {255, 214, 120}, {51, 94, 168}, 2};
    static const Appearance kBlue{"Fusion", {191, 219, 255}, {21, 66, 139}, Qt::white, {101, 147, 207},
                                  {227, 239, 255}, {173, 209, 255}, {101, 147, 207}, {255, 233, 155},
                                  {219, 206, 153}, {255, 189, 105}, {255, 203, 120}, 3};
    static const Appearance kBlack{"Fusion", {83, 83, 83}, {240, 240, 240}, {235, 235, 235}, {40, 40, 40},
                                   {110, 110, 110}, {50, 50, 50}, {20, 20, 20}, {255, 233, 155},
                                   {219, 206, 153}, {255, 189, 105}, {255, 203, 120}, 3};
    static const Appearance kAqua{"Fusion", {196, 212, 231}, {32, 52, 82}, Qt::white, {138, 160, 190},
                                  {233, 240, 249}, {176, 198, 226}, {118, 145, 180}, {255, 233, 155},
                                  {219, 206, 153}, {255, 189, 105}, {255, 203, 120}, 3};
    static const Appearance kSilver{"Fusion", {208, 212, 221}, {76, 83, 92}, Qt::white, {152, 157, 168},
                                    {243, 244, 246}, {196, 200, 212}, {139, 144, 155}, {255, 233, 155},
                                    {219, 206, 153}, {255, 189, 105}, {255, 203, 120}, 3};
    static const Appearance kWindows7{"Fusion", {240, 240, 240}, Qt::black, Qt::white, {171, 186, 208},
                                      {255, 255, 255}, {219, 230, 244}, {160, 175, 195}, {216, 230, 247},
                                      {125, 162, 206}, {194, 220, 243}, {51, 153, 255}, 3};
    switch (manager) {
    case VisualManager::Classic: return kClassic;
    case VisualManager::OfficeXP: return kOfficeXP;
    case VisualManager::Windows: return kWindows;
    case VisualManager::Office2003: return kOffice2003;
    case VisualManager::VS2005: return kVS2005;
    case VisualManager::VS2008: return kVS2008;
    case VisualManager::Windows7: return kWindows7;
    // Office 2007 has no entry of its own and falls through to the style switch.
    case VisualManager::Office2007: break;
    }
    switch (style) {
    case Office2007Style::ObsidianBlack: return kBlack;
    case Office2007Style::Aqua: return kAqua;
    case Office2007Style::Silver: return kSilver;
    case Office2007Style::LunaBlue: break;
    }
    return kBlue;
}

// Text on a disabled item: halfway from the text colour to the background
// it stands on, so it reads as faded in light and dark looks alike.
QColor DisabledText(const QColor& text, const QColor& background)
{
    // Each channel is an integer average: text (240,240,240) on window (83,83,83) gives
    // (161,161,161), and black on (212,208,200) gives (106,104,100).
    return QColor((text.red() + background.red()) / 2, (text.green() + background.green()) / 2,
                  (text.blue() + background.blue()) / 2);
}

QPalette PaletteOf(const Appearance& look)
{
    // The constructor derives every role from the window colour; the lines below then replace the
    // roles the looks use, in every colour group.
    QPalette palette(look.window);
    palette.setColor(QPalette::Window, look.window);
    palette.setColor(QPalette::WindowText, look.text);
    palette.setColor(QPalette::Button, look.window);
    palette.setColor(QPalette::ButtonText, look.text);
    palette.setColor(QPalette::Base, look.base);
    // Edit and list text stays black in every look, because each look's base colour is light.
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, look.highlight);
    // The highlight text colour is chosen by HSL lightness (0 to 255). Highlight (49,106,197) has
    // lightness (197+49)/2 = 123, so its text is white; (255,203,120) has (255+120)/2 = 187, so
    // its text is black.
    palette.setColor(QPalette::HighlightedText, look.highlight.lightness() > 160 ? Qt::black : Qt::white);
    palette.setColor(QPalette::Dark, look.workspace);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    // Set last: setColor above sets every colour group, the disabled one too.
    const QColor disabledText = DisabledText(look.text, look.window);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    // Disabled edit text fades toward the base colour it stands on, not toward the window colour.
    palette.setColor(QPalette::Disabled, QPalette::Text, DisabledText(Qt::black, look.base));
    // The etched shadow under disabled menu text takes the menu's own colour,
    // so it does not thicken the faded text in a dark look.
    palette.setColor(QPalette::Disabled, QPalette::Light, look.base);
    return palette;
}

// Hovered menu items and the selected tab use black text, so they read on the light hover and base
// colours.
QString StyleSheetOf(const Appearance& look, bool threeDTabs)
{
    const auto c = [](const QColor& colour) { return colour.name(); };
    // Placeholders: %1 bar top, %2 bar bottom, %3 border, %4 hover, %5 text, %6 hover border, %7
    // checked, %8 radius, %9 base and %10 faded text. The first arg call fills %1 to %9, and the
    // second fills %10, the lowest one left. A radius of 3, for example, becomes border-radius:
    // 3px.
    QString sheet = QStringLiteral(
                        "QMenuBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2);"
                        " color: %5; border-bottom: 1px solid %3; }"
                        "QMenuBar::item { padding: 3px 8px; background: transparent; }"
                        "QMenuBar::item:selected { background: %4; border: 1px solid %6; border-radius: %8px; color: black; }"
                        "QMenuBar::item:disabled { color: %10; }"
                        "QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2);"
                        " border: 1px solid %3; border-radius: %8px; spacing: 1px; padding: 1px; }"
                        "QToolBar::separator { background: %3; width: 1px; margin: 4px 3px; }"
                        "QToolBar QToolButton { border: 1px solid transparent; border-radius: %8px; padding: 1px; }"
                        "QToolBar QToolButton:hover { background: %4; border-color: %6; }"
                        "QToolBar QToolButton:checked, QToolBar QToolButton:pressed { background: %7; border-color: %6; }"
                        "QTabBar::tab { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2);"
                        " color: %5; border: 1px solid %3; padding: 4px 12px; border-top-left-radius: %8px;"
                        " border-top-right-radius: %8px; }"
                        "QTabBar::tab:selected { background: %9; color: black; }")
                        .arg(c(look.barTop), c(look.barBottom), c(look.barBorder), c(look.hover), c(look.text),
                             c(look.hoverBorder), c(look.checked), QString::number(look.radius), c(look.base))
                        .arg(c(DisabledText(look.text, look.barBottom)));
    // This rule is appended after the tab rule, so its border width and style override the 1px
    // solid border set there.
    if (threeDTabs)
        sheet += QStringLiteral("QTabBar::tab { border-width: 2px; border-style: outset; }");
    return sheet;
}

} // namespace

// Each result lists the manager, the Office 2007 style, smart docking and three-dimensional tabs,
// in that order.
VisualLookChoice ChooseVisualLook(unsigned lookId)
{
    switch (lookId) {
    case 205: return {VisualManager::Classic, std::nullopt, false, false};
    case 206: return {VisualManager::OfficeXP, std::nullopt, false, false};
    // 207 is the only look that asks for three-dimensional tabs, and with 205 and 206 it is one of
    // three without smart docking.
    case 207: return {VisualManager::Windows, std::nullopt, false, true};
    case 208: return {VisualManager::Office2003, std::nullopt, true, false};
    case 209: return {VisualManager::VS2005, std::nullopt, true, false};
    case 210: return {VisualManager::VS2008, std::nullopt, true, false};
    case 215: return {VisualManager::Office2007, Office2007Style::LunaBlue, true, false};
    case 216: return {VisualManager::Office2007, Office2007Style::ObsidianBlack, true, false};
    case 217: return {VisualManager::Office2007, Office2007Style::Silver, true, false};
    case 218: return {VisualManager::Office2007, Office2007Style::Aqua, true, false};
    case 219: return {VisualManager::Windows7, std::nullopt, true, false};
    // The style is left empty here, so ApplyVisualLook keeps the stored style.
    default: return {VisualManager::Office2007, std::nullopt, true, false};
    }
}

void ApplyVisualLook(const VisualLookChoice& choice, QMainWindow& frame)
{
    VisualState& state = State();
    // This flag is only ever turned on here. Once a look has asked for it, it applies whenever the
    // Windows manager is chosen again.
    if (choice.threeDTabs)
        state.threeDTabs = true;
    if (choice.office2007Style)
        state.office2007Style = *choice.office2007Style;
    state.manager = choice.manager;
    // Docking options are only ever widened here; a look without smart docking keeps what an
    // earlier look set.
    if (choice.smartDocking)
        frame.setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks |
                             QMainWindow::AllowTabbedDocks | QMainWindow::GroupedDragging);

    // For example, id 211 gives the Office 2007 manager with the style last stored by 215 to 218,
    // or Luna Blue if none was.
    const Appearance& look = AppearanceOf(state.manager, state.office2007Style);
    // An unknown style name gives null, and the current Qt style stays.
    if (QStyle* style = QStyleFactory::create(QString::fromLatin1(look.style)))
        QApplication::setStyle(style); // the application takes the style
    QApplication::setPalette(PaletteOf(look));
    // The three-dimensional tabs are drawn only under the Windows manager, even when the flag is
    // set.
    const bool threeDTabs = state.manager == VisualManager::Windows && state.threeDTabs;
    // Setting the sheet replaces the previous look's sheet as a whole.
    qApp->setStyleSheet(StyleSheetOf(look, threeDTabs));
    // The workspace keeps its own brush; the palette does not reach it.
    for (QMdiArea* workspace : frame.findChildren<QMdiArea*>())
        workspace->setBackground(look.workspace);
}

VisualManager CurrentVisualManager()
{
    return State().manager;
}

Office2007Style CurrentOffice2007Style()
{
    return State().office2007Style;
}
