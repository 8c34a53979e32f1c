#pragma once
// The application's resource ids: menus, accelerators, strings, dialogs and
// its own command ids. The framework's ids are in platform/ui/FrameworkIds.h.

// Resources.
inline constexpr unsigned IDR_MAINFRAME = 128;      // main frame: menu, title string
inline constexpr unsigned IDR_DOCUMENT_TYPE = 130;  // document template: menu, accelerators, document string
inline constexpr unsigned IDR_CONTEXT_EDIT = 119;   // the view's context menu
inline constexpr unsigned IDD_ABOUTBOX = 100;
inline constexpr unsigned IDD_TEXT_ENTRY = 310;
inline constexpr unsigned IDC_TEXT_ENTRY_EDIT = 1005;
inline constexpr unsigned IDD_EXPORT_QUALITY = 342;
inline constexpr unsigned IDC_EXPORT_QUALITY_SLIDER = 1009;
inline constexpr unsigned IDC_EXPORT_QUALITY_TEXT = 1010;
inline constexpr unsigned IDS_EDIT_MENU = 306;      // name of the context menu
inline constexpr unsigned IDS_LETTER_LIMIT = 307;   // an edit refused at the letter limit; %1 the limit
inline constexpr unsigned IDS_COORDINATE_LIMIT = 308; // an edit refused at the coordinate limit; %1 the limit

// Commands of the application.
inline constexpr unsigned ID_TOGGLE_TYPE_MODE = 32771;
inline constexpr unsigned ID_ZOOM_IN_MODE = 32772;
inline constexpr unsigned ID_ZOOM_OUT_MODE = 32775;
inline constexpr unsigned ID_SHOW_FULL_PAGE = 32777;
inline constexpr unsigned ID_RESIZE_SELECTED_WORDS = 32780;
inline constexpr unsigned ID_UNDO = 32782;
inline constexpr unsigned ID_REDO = 32783;
inline constexpr unsigned ID_EDIT_WORD = 32807;
inline constexpr unsigned ID_SHOW_CHANGEABLES = 32808;
inline constexpr unsigned ID_CHANGE_LETTERS = 32809;
inline constexpr unsigned ID_EXPORT_SELECTION_PNG = 32810;
inline constexpr unsigned ID_EXPORT_SELECTION_EMF = 32815;
inline constexpr unsigned ID_LOCK_LETTERS = 32816;
inline constexpr unsigned ID_UNLOCK_LETTERS = 32817;
inline constexpr unsigned ID_DELETE_LETTERS = 32819;
inline constexpr unsigned ID_PDF_HELP = 32822;
inline constexpr unsigned ID_EXPORT_QUALITY = 32835;
inline constexpr unsigned ID_DESELECT_ALL = 32838;
inline constexpr unsigned ID_GUIDE_MODE = 32840;
inline constexpr unsigned ID_EXPORT_SELECTION_SVG = 32910;
inline constexpr unsigned ID_EXPORT_SVG = 32911;
inline constexpr unsigned ID_EXPORT_PNG = 32916;
inline constexpr unsigned ID_SELECT_ALL = 32920;
inline constexpr unsigned ID_EXPORT_EMF = 38819;
