// Save and Save As: the final file name, the question before a file is
// replaced, the one path that every later save uses, the save prompt on
// closing, and failed writes that must leave the previous file alone.
#include "DocumentTestSupport.h"

#include "tests/common/FileSizeLimit.h"

namespace {

class DocumentSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.SetPrompts(&prompts);
        doc.SetView(&view);
        ASSERT_TRUE(doc.OnNewDocument());
        AddWord(view.words, 2, 10);
        Edit();
    }

    // What a recorded edit does to the two flags.
    void Edit()
    {
        doc.SetModifiedFlag(true);
        view.saved = false;
    }

    Bytes ViewBytes() { return StoredBytes(view.words); }

    TempFolder folder;
    ScriptedPrompts prompts;
    WordsView view;
    CMyDoc doc;
};

TEST_F(DocumentSave, DialogShowsTheDocumentFileType)
{
    prompts.dialogPath.reset();
    doc.OnFileSaveAs();
    EXPECT_EQ(prompts.lastRequest.title.ToUtf8(), "Save as a zenvarlok (*.kvel) file");
    EXPECT_EQ(prompts.lastRequest.filterName.ToUtf8(), "ZenvFile(*.kvel)");
    EXPECT_EQ(prompts.lastRequest.pattern.ToUtf8(), "*.kvel");
}

// ".kvel" is looked for anywhere in the path, case-sensitively.
TEST_F(DocumentSave, ExtensionIsAppendedOnlyWhenThePathLacksIt)
{
    std::filesystem::create_directory(folder / "old.kvel.d");
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"plain", "plain.kvel"},
        {"named.kvel", "named.kvel"},
        {"CAPS.KVEL", "CAPS.KVEL.kvel"},          // the search is case-sensitive
        {"old.kvel.d/inside", "old.kvel.d/inside"}, // a folder name counts
    };
    for (const auto& c : cases) {
        Edit();
        prompts.dialogPath = folder / c.chosen;
        doc.OnFileSaveAs();
        EXPECT_EQ(ReadBytes(folder / c.written), ViewBytes()) << c.chosen;
        EXPECT_EQ(doc.m_savePath.ToUtf8(), folder / c.written);
        EXPECT_FALSE(doc.IsModified());
    }
    EXPECT_TRUE(prompts.replaceQuestions.empty());
    EXPECT_TRUE(prompts.errors.empty());
}

// The user picks "report" while "report.kvel" exists: the question is about
// the file really written, and a No writes nothing.
TEST_F(DocumentSave, ReplacingAnExistingFileIsAskedAfterTheExtensionIsSettled)
{
    const Bytes old{1, 2, 3};
    WriteBytes(folder / "report.kvel", old);
    prompts.dialogPath = folder / "report";

    prompts.replaceAnswer = false;
    doc.OnFileSaveAs();
    ASSERT_EQ(prompts.replaceQuestions, std::vector<std::string>{folder / "report.kvel"});
    EXPECT_EQ(ReadBytes(folder / "report.kvel"), old);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.m_savePath.IsEmpty());

    prompts.replaceAnswer = true;
    doc.OnFileSaveAs();
    EXPECT_EQ(ReadBytes(folder / "report.kvel"), ViewBytes());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentSave, AfterSaveAsEverySaveUsesTheChosenPath)
{
    const Bytes opened{0, 0, 0, 0};
    WriteBytes(folder / "opened.kvel", opened);
    ASSERT_TRUE(doc.OnOpenDocument(CString::FromUtf8(folder / "opened.kvel")));
    Edit();
    prompts.dialogPath = folder / "copy";
    doc.OnFileSaveAs();
    EXPECT_EQ(doc.GetPathName().ToUtf8(), folder / "copy.kvel");
    EXPECT_EQ(doc.GetTitle().ToUtf8(), "copy.kvel");
    EXPECT_FALSE(view.saved); // Save As leaves the view's flag alone

    // The save prompt on closing writes to the same path, not the opened one.
    AddWord(view.words, 1, 30);
    Edit();
    prompts.saveChangesAnswer = DocumentPrompts::Answer::Yes;
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(ReadBytes(folder / "copy.kvel"), ViewBytes());
    EXPECT_EQ(ReadBytes(folder / "opened.kvel"), opened);

    // So does Save, without a dialog, and it marks the view saved.
    AddWord(view.words, 1, 40);
    Edit();
    doc.OnFileSave();
    EXPECT_EQ(ReadBytes(folder / "copy.kvel"), ViewBytes());
    EXPECT_EQ(prompts.dialogsShown, 1);
    EXPECT_TRUE(view.saved);
    EXPECT_FALSE(doc.IsSaveAsEnabled());
}

// Each document stores its own view's words, whichever is saved first and
// whatever else is open.
TEST_F(DocumentSave, EachDocumentWritesItsOwnView)
{
    WordsView otherView;
    AddWord(otherView.words, 3, 50);
    CMyDoc other;
    other.SetPrompts(&prompts);
    other.SetView(&otherView);
    other.m_savePath = CString::FromUtf8(folder / "other.kvel");
    other.SetModifiedFlag(true);
    doc.m_savePath = CString::FromUtf8(folder / "mine.kvel");

    prompts.saveChangesAnswer = DocumentPrompts::Answer::Yes;
    EXPECT_TRUE(other.SaveModified());
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_EQ(ReadBytes(folder / "other.kvel"), StoredBytes(otherView.words));
    EXPECT_EQ(ReadBytes(folder / "mine.kvel"), ViewBytes());
}

TEST_F(DocumentSave, ClosePromptAnswers)
{
    doc.m_savePath = CString::FromUtf8(folder / "mine.kvel");
    prompts.saveChangesAnswer = DocumentPrompts::Answer::Cancel;
    EXPECT_FALSE(doc.SaveModified());
    prompts.saveChangesAnswer = DocumentPrompts::Answer::No;
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_FALSE(std::filesystem::exists(folder / "mine.kvel"));
    EXPECT_TRUE(doc.IsModified());

    // Yes, but the write fails: the document must stay open.
    doc.m_savePath = CString::FromUtf8(folder / "no-such-folder/mine.kvel");
    prompts.saveChangesAnswer = DocumentPrompts::Answer::Yes;
    EXPECT_FALSE(doc.SaveModified());
    EXPECT_TRUE(doc.IsModified());

    // Not modified: nothing to ask.
    doc.SetModifiedFlag(false);
    prompts.saveChangesAnswer = DocumentPrompts::Answer::Cancel;
    EXPECT_TRUE(doc.SaveModified());
}

// A write that fails half way (the disk is full, say) must leave the old
// file exactly as it was, no temporary file behind, the document modified,
// the view unsaved, and the user told which file could not be saved.
TEST_F(DocumentSave, FailedWriteKeepsThePreviousFile)
{
    const std::string path = folder / "kept.kvel";
    const Bytes old{0, 0, 0, 0};
    WriteBytes(path, old);
    doc.m_savePath = CString::FromUtf8(path);
    ASSERT_GT(ViewBytes().size(), 100u);
    {
        FileSizeLimit limit(100);
        doc.OnFileSave();
    }
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(view.saved);
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_NE(prompts.errors[0].find(path), std::string::npos) << prompts.errors[0];
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++files;
    EXPECT_EQ(files, 1);

    // The same through Save As: the paths stay as they were.
    prompts.dialogPath = folder / "kept";
    prompts.replaceAnswer = true;
    {
        FileSizeLimit limit(100);
        doc.OnFileSaveAs();
    }
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
    EXPECT_EQ(prompts.errors.size(), 2u);
}

TEST_F(DocumentSave, SavedFileKeepsThePermissionsOfTheOneItReplaces)
{
    const std::string path = folder / "shared.kvel";
    WriteBytes(path, {0, 0, 0, 0});
    namespace fs = std::filesystem;
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read);
    const fs::perms before = fs::status(path).permissions();
    doc.m_savePath = CString::FromUtf8(path);
    doc.OnFileSave();
    EXPECT_EQ(ReadBytes(path), ViewBytes());
    EXPECT_EQ(fs::status(path).permissions(), before);
}

TEST_F(DocumentSave, WithoutAViewNothingIsWritten)
{
    doc.SetView(nullptr);
    doc.m_savePath = CString::FromUtf8(folder / "none.kvel");
    doc.OnFileSave();
    EXPECT_FALSE(std::filesystem::exists(folder / "none.kvel"));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(prompts.errors.size(), 1u);
}

} // namespace
