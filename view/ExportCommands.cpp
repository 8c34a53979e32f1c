// The view's export commands: they gather the words and settings and hand
// them to export/, then show what came of it.
#include "view/MyView.h"

#include "export/EmfExport.h"
#include "export/ExportDestination.h"
#include "export/ExportProgress.h"
#include "export/ExportSettings.h"
#include "export/PngExport.h"
#include "export/SvgExport.h"
#include "frame/MainFrame.h"
#include "frame/SettingsSection.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CWinAppEx.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgressWindow.h"
#include "platform/ui/ShellOpen.h"
#include "platform/ui/WaitCursor.h"
#include "res/ResourceIds.h"

namespace {

// Without an application object, or with an empty stored entry, the folder is
// DefaultExportFolder().
std::filesystem::path ExportFolder()
{
    CWinAppEx* app = AfxGetApp();
    const QString moved = app ? app->GetProfileString(kSettingsSection,
                                                      QString::fromLatin1(kExportFolderEntry))
                              : QString();
    return moved.isEmpty() ? DefaultExportFolder() : std::filesystem::path(moved.toStdString());
}

// Null when there is no main frame; both export paths then return without doing anything.
const GlyphCatalogue* Catalogue()
{
    const CMainFrame* frame = GetMainFrame();
    return frame ? &frame->GetGlyphCatalogue() : nullptr;
}

} // namespace

// Each format gets a command and an update handler. The selection exports are enabled only with a
// selection, and the page exports always.
void CMyView::RegisterExportCommands()
{
    MessageMap()
        .OnCommand(ID_EXPORT_SELECTION_PNG, this, &CMyView::OnExportSelectionPng)
        .OnUpdateCommand(ID_EXPORT_SELECTION_PNG, this, &CMyView::OnUpdateNeedsSelection)
        .OnCommand(ID_EXPORT_SELECTION_EMF, this, &CMyView::OnExportSelectionEmf)
        .OnUpdateCommand(ID_EXPORT_SELECTION_EMF, this, &CMyView::OnUpdateNeedsSelection)
        .OnCommand(ID_EXPORT_SELECTION_SVG, this, &CMyView::OnExportSelectionSvg)
        .OnUpdateCommand(ID_EXPORT_SELECTION_SVG, this, &CMyView::OnUpdateNeedsSelection)
        .OnCommand(ID_EXPORT_PNG, this, &CMyView::OnExportPng)
        .OnUpdateCommand(ID_EXPORT_PNG, this, &CMyView::OnUpdateAlwaysEnabled)
        .OnCommand(ID_EXPORT_EMF, this, &CMyView::OnExportEmf)
        .OnUpdateCommand(ID_EXPORT_EMF, this, &CMyView::OnUpdateAlwaysEnabled)
        .OnCommand(ID_EXPORT_SVG, this, &CMyView::OnExportSvg)
        .OnUpdateCommand(ID_EXPORT_SVG, this, &CMyView::OnUpdateAlwaysEnabled);
}

void CMyView::OnExportSelectionPng() { ExportSelection(ExportFormat::Png); }
void CMyView::OnExportSelectionEmf() { ExportSelection(ExportFormat::Emf); }
void CMyView::OnExportSelectionSvg() { ExportSelection(ExportFormat::Svg); }
void CMyView::OnExportPng() { ExportPage(ExportFormat::Png); }
void CMyView::OnExportEmf() { ExportPage(ExportFormat::Emf); }
void CMyView::OnExportSvg() { ExportPage(ExportFormat::Svg); }

// ShowCommandState turns the engine's state into the item's enabled and checked look.
void CMyView::OnUpdateNeedsSelection(CCmdUI* pCmdUI)
{
    ShowCommandState(pCmdUI, UpdateNeedsSelection());
}

void CMyView::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(true);
}

namespace {

// What the progress window says of each format: its title and its steps.
QString ProgressTitle(ExportFormat format)
{
    // An extension of svg gives the title "Export SVG".
    return QStringLiteral("Export %1").arg(QString::fromLatin1(ExportExtension(format)).toUpper());
}

// PNG progress counts bands of the picture, while EMF and SVG count letters and marks.
QString ProgressLabel(ExportFormat format)
{
    return format == ExportFormat::Png ? QStringLiteral("%1 of %2 bands of the picture written")
                                       : QStringLiteral("%1 of %2 letters and marks written");
}

// Both scopes end here: one writer call per format, shown in a progress
// window over parent once it lasts. nullopt when the user stopped it: the
// file at path is then as it was, and there is nothing to say.
std::optional<ExportResult> WriteExport(ExportFormat format, const CArray<Word*, Word*>& words, ExportScope scope,
                                        const GlyphCatalogue& catalogue, CSize page, const std::string& path,
                                        QWidget* parent)
{
    // Step returning false throws ExportCancelled from inside the writer, which unwinds it to the
    // catch below.
    CProgressWindow window(ProgressTitle(format), ProgressLabel(format), parent);
    const ExportProgress progress = [&window](std::int64_t done, std::int64_t total) {
        if (!window.Step(done, total))
            throw ExportCancelled();
    };
    try {
        // Svg breaks out to the return after the switch, so every path returns a value. SVG takes
        // the page size, and the other two take the stored quality.
        switch (format) {
        case ExportFormat::Png: return ExportPng(words, scope, catalogue, StoredExportQuality(), path, progress);
        case ExportFormat::Emf: return ExportEmf(words, scope, catalogue, StoredExportQuality(), path, progress);
        case ExportFormat::Svg: break;
        }
        return ExportSvg(words, scope, catalogue, page.cx, page.cy, path, progress);
    } catch (const ExportCancelled&) {
        return std::nullopt;
    }
}

} // namespace

// A selection export writes to a time-stamped name in the export folder, with no dialog. If the
// folder cannot be made, that failure becomes the result and nothing is written. The wait cursor
// goes when its scope ends, before any message box or shell open.
void CMyView::ExportSelection(ExportFormat format)
{
    const GlyphCatalogue* catalogue = Catalogue();
    if (!m_hasSelection || !catalogue)
        return;
    const std::filesystem::path folder = ExportFolder();
    const std::filesystem::path path =
        StampedExportPath(folder, LocalTimeNow(), "." + std::string(ExportExtension(format)));
    std::optional<ExportResult> written;
    {
        const CWaitCursor wait;
        // A failure text here means the folder is not ready; nullopt means writing can go ahead.
        if (const std::optional<std::string> failure = EnsureExportFolder(folder, path))
            written = ExportResult{path.string(), *failure};
        else
            written = WriteExport(format, m_words, ExportScope::Selection, *catalogue, GetDocumentExtent(),
                                  path.string(), window());
    }
    // The user stopped the export, so nothing is shown.
    if (!written)
        return;
    const ExportResult& result = *written;
    if (!result.Succeeded()) {
        AfxMessageBox(QString::fromStdString(result.failure), MB_ICONEXCLAMATION);
        return;
    }
    // Only a successful write opens the folder.
    AfxShellOpenOrReport(QString::fromStdString(folder.string()), QStringLiteral("the export folder"));
}

// A page export asks for the path in a save dialog with overwrite prompting. A cancelled dialog or
// an empty path ends it, and so does a stopped write. Only a failure is reported.
void CMyView::ExportPage(ExportFormat format)
{
    const GlyphCatalogue* catalogue = Catalogue();
    // An empty page has no picture; its SVG is the empty document.
    if (!catalogue || (format != ExportFormat::Svg && m_words.GetSize() == 0))
        return;
    const QString extension = QString::fromLatin1(ExportExtension(format));
    const QString filter = QStringLiteral("PhotoShop (*.%1)|*.%1|All Files (*.*)|*.*||").arg(extension);
    CFileDialog dialog(false, extension, QStringLiteral("DezuDudodir"), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       filter);
    // The dialog may end with OK and still give no path name, so both are checked.
    if (dialog.DoModal() != IDOK || dialog.GetPathName().isEmpty())
        return;
    std::optional<ExportResult> result;
    {
        const CWaitCursor wait;
        result = WriteExport(format, m_words, ExportScope::Page, *catalogue, GetDocumentExtent(),
                             dialog.GetPathName().toStdString(), window());
    }
    // A nullopt result means the user stopped the write, and no message follows.
    if (result && !result->Succeeded())
        AfxMessageBox(QString::fromStdString(result->failure), MB_ICONEXCLAMATION);
}
