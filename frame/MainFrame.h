#pragma once
// The application's main window: an MDI frame whose document windows are
// tabs, with the menu bar, the main toolbar and its size combo box, the two
// palette toolbars at the bottom and the visual look. It also holds what all
// document views share: the glyph catalogue, the internal word clipboard and
// the page size remembered from the first paint. Loaded once at start-up from
// resource 128; the views reach it as the application's main window.
#include "glyphs/GlyphCatalogue.h"
#include "model/Word.h"
#include "platform/core/CArray.h"
#include "platform/ui/CMDIFrameWndEx.h"
#include "platform/ui/CMFCToolBar.h"
#include "platform/ui/CToolBarOwner.h"

#include <filesystem>

class CCmdUI;
class CView;
class CMFCToolBarComboBoxButton;

class CMainFrame : public CMDIFrameWndEx, public CToolBarOwner {
public:
    // Reads the stored look into appLook, the application's current look,
    // and keeps it there while the look changes; appLook must outlive the
    // frame.
    explicit CMainFrame(unsigned& appLook);
    // Destroys the clipboard's words: the frame owns them.
    ~CMainFrame() override;

    // The window is always made maximized, whatever style was asked for.
    bool PreCreateWindow(CREATESTRUCT& cs) override;
    // The base's loading, then the saved toolbar layout; user toolbars get
    // their customize button.
    bool LoadFrame(unsigned resourceId, unsigned defaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE) override;

    void OnWindowManager();
    void OnViewCustomize();
    CMFCToolBar* OnToolbarCreateNew(const QString& name) override;
    // Gives the main toolbar (129) its size combo box whenever it is loaded
    // from its resource; other toolbars are left as they are. Always 0.
    long OnToolbarReset(unsigned resourceId, long) override;
    // The view commands (ViewCommands.cpp) on the active document view.
    void OnToggleTypeMode();
    void OnUpdateToggleTypeMode(CCmdUI* pCmdUI);
    void OnZoomInMode();
    void OnUpdateZoomInMode(CCmdUI* pCmdUI);
    void OnZoomOutMode();
    void OnUpdateZoomOutMode(CCmdUI* pCmdUI);
    void OnShowFullPage();

    void OnApplicationLook(unsigned id);
    void OnUpdateApplicationLook(CCmdUI* pCmdUI);
    // Opens the user guide found beside the glyph folder at start-up, not in
    // whatever the current folder has become since.
    void OnPdfHelp();
    void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);
    // Runs the quality dialog on the stored quality; stores it after OK.
    void OnExportQuality();
    // Unchecked; enabled while a document window is active.
    void OnUpdateNeedsActiveView(CCmdUI* pCmdUI);
    // The active document window's view, found anew: none while no
    // document window is active.
    static CView* ActiveView();

    // The first size combo box on any toolbar, or null when the user has
    // removed it from all of them; readers then keep their current size.
    static CMFCToolBarComboBoxButton* FindSizeCombo();
    // Selects index (0 to 8) in every size combo box.
    static void SelectSizeCombo(int index);

    const GlyphCatalogue& GetGlyphCatalogue() const { return m_glyphCatalogue; }

    // The internal clipboard shared by all views: the words last cut or
    // copied, owned by the frame. Whoever replaces them destroys the old
    // ones first (DestroyWords).
    CArray<Word*, Word*> m_clipboardWords;
    // The page size remembered from the first paint, in pixels; 1 until known.
    int m_firstLaunchWidth = 1;
    int m_firstLaunchHeight = 1;

    CMFCToolBar m_wndToolBar;     // resource 129
    CMFCToolBar m_wndPaletteBar;  // resource 128, palette tools 0 to 39
    CMFCToolBar m_wndPaletteBar2; // resource 313, palette tools 40 to 79

protected:
    int OnCreate() override;

private:
    void LoadGlyphCatalogue();

    unsigned& m_appLook; // command id (205 to 219) of the current look
    GlyphCatalogue m_glyphCatalogue;
    // The current folder when the catalogue was loaded: the glyph folder's
    // parent, where the user guide lies too.
    std::filesystem::path m_glyphDataFolder;
    bool m_created = false; // OnCreate ran to its end
};

// The application's main window as the frame, or null while there is none
// (before start-up ends, or in tests that make views alone).
CMainFrame* GetMainFrame();
