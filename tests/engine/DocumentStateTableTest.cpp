// The two unsaved-changes indicators (the document's modified flag and the
// view's m_saved) and the remembered path, through New, Open, edits, Save and
// Save As, as one table. A cancelled dialog or a failed write leaves the
// document modified.
#include "DocumentFakeView.h"
#include "tests/model/DocumentTestSupport.h"

namespace {

// LoseFolder deletes the docs folder, so a later Save to the remembered path cannot write.
enum class Step { New, Open, InitialUpdate, Edit, Save, SaveAs, Undo, LoseFolder };

struct Row {
    const char* name;
    std::vector<Step> steps;
    std::optional<std::string> dialogPath; // relative to the scratch folder; nullopt cancels
    bool modified;
    bool saved;
    const char* savePath; // relative to the scratch folder; "" for none
    // When true, the file at savePath must hold exactly the stored bytes of the view's words.
    bool viewWrittenThere;
};

// Names each parameterised instance by its row name in test output.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

using S = Step;
// After a confirmed dialog the rows expect the document unmodified yet m_saved false; cancelled
// dialogs and failed writes keep it modified, and "missing/chosen" fails because that folder is
// never made.
const Row kRows[] = {
    {"New", {S::New, S::InitialUpdate}, {}, false, true, "", false},
    {"Open", {S::Open, S::InitialUpdate}, {}, false, true, "docs/opened.kvel", false},
    {"recorded edit", {S::Open, S::InitialUpdate, S::Edit}, {}, true, false, "docs/opened.kvel", false},
    {"Save to the remembered path", {S::Open, S::InitialUpdate, S::Edit, S::Save}, {}, false, true,
     "docs/opened.kvel", true},
    {"Save without a path, dialog confirmed", {S::New, S::InitialUpdate, S::Edit, S::Save}, "chosen", false,
     false, "chosen.kvel", true},
    {"Save As, dialog confirmed", {S::Open, S::InitialUpdate, S::Edit, S::SaveAs}, "chosen", false, false,
     "chosen.kvel", true},
    {"Save, dialog cancelled", {S::New, S::InitialUpdate, S::Edit, S::Save}, std::nullopt, true, false, "",
     false},
    {"Save As, dialog cancelled", {S::Open, S::InitialUpdate, S::Edit, S::SaveAs}, std::nullopt, true, false,
     "docs/opened.kvel", false},
    {"Save, write fails", {S::Open, S::InitialUpdate, S::Edit, S::LoseFolder, S::Save}, {}, true, false,
     "docs/opened.kvel", false},
    {"Save As, write fails", {S::Open, S::InitialUpdate, S::Edit, S::SaveAs}, "missing/chosen", true, false,
     "docs/opened.kvel", false},
    // Undo changes the words, so there is something to save again.
    {"Undo after Save", {S::Open, S::InitialUpdate, S::Edit, S::Save, S::Undo}, {}, true, false,
     "docs/opened.kvel", false},
};

class DocumentStateTable : public ::testing::TestWithParam<Row> {};

TEST_P(DocumentStateTable, FlagsAndPathAfterEachRoad)
{
    const Row& row = GetParam();
    TempFolder folder;
    std::filesystem::create_directory(folder / "docs");
    WriteBytes(folder / "docs/opened.kvel", Bytes{0, 0, 0, 0});
    ScriptedPrompts prompts;
    if (row.dialogPath)
        prompts.dialogPath = folder / *row.dialogPath;
    CMyDoc doc;
    doc.SetPrompts(&prompts);
    DocumentFakeView view(doc);

    for (Step step : row.steps) {
        switch (step) {
        case Step::New:
            ASSERT_TRUE(doc.OnNewDocument());
            break;
        case Step::Open:
            ASSERT_TRUE(doc.OnOpenDocument(CString::FromUtf8(folder / "docs/opened.kvel")));
            break;
        case Step::InitialUpdate:
            view.OnInitialUpdate(doc);
            break;
        case Step::Edit:
            // An edit adds a word and records it with an undo snapshot, which marks the document
            // modified through DocumentFakeView.
            AddWord(view.m_words, 2);
            view.PushUndoSnapshot();
            break;
        case Step::Save:
            doc.OnFileSave();
            break;
        case Step::SaveAs:
            doc.OnFileSaveAs();
            break;
        case Step::Undo:
            view.OnUndo();
            break;
        case Step::LoseFolder:
            std::filesystem::remove_all(folder / "docs");
            break;
        }
    }

    EXPECT_EQ(doc.IsModified(), row.modified);
    EXPECT_EQ(view.m_saved, row.saved);
    // Save As must be enabled exactly when the view is not saved.
    EXPECT_EQ(doc.IsSaveAsEnabled(), !row.saved);
    // An empty savePath expects an empty remembered path; otherwise the path is joined to the
    // scratch folder.
    const std::string expectedPath = *row.savePath ? folder / row.savePath : "";
    EXPECT_EQ(doc.m_savePath.ToUtf8(), expectedPath);
    if (row.viewWrittenThere) {
        EXPECT_EQ(ReadBytes(expectedPath), StoredBytes(view.m_words));
    }
    // Rows whose name contains "fails" expect exactly one error prompt; all other rows, cancelled
    // dialogs included, expect none.
    const bool writeFailed = std::string(row.name).find("fails") != std::string::npos;
    EXPECT_EQ(prompts.errors.size(), writeFailed ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Roads, DocumentStateTable, ::testing::ValuesIn(kRows));

} // namespace
