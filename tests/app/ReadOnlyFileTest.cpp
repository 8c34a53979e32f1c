// Save and the page exports over a file without write permission: a message
// that names the file and says it is read-only, the file as it was (bytes and
// mode), and the work still in the window for a Save As elsewhere.
#include "EditorFixture.h"

#include "engine/GlyphMetricsTable.h"
#include "platform/ui/CommandDispatch.h"

namespace {

// A file of these bytes that nobody may write (mode 0444).
void WriteReadOnly(const QString& path, const QByteArray& bytes)
{
    WriteFileBytes(path, bytes);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
}

// The file's mode; Qt's "User" bits say what this process may do, which for
// the administrator includes writing.
QFile::Permissions Mode(const QString& path)
{
    return QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;

} // namespace

class ReadOnlyFileTest : public EditorTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        StartEditor();
    }

    // An edit as the view makes one: a drawn letter appended, then one snapshot.
    void AddWord()
    {
        auto* letter = new Letters;
        letter->m_code = 0x628;
        letter->m_glyph = 1;
        letter->m_x = 100;
        letter->m_y = 100;
        letter->m_size = 0.04f;
        letter->m_metrics = GetGlyphMetrics(1, 0.04f);
        auto* word = new Word;
        word->m_letters.Add(letter);
        ActiveView()->m_words.Add(word);
        ActiveView()->PushUndoSnapshot();
    }

    void ExpectReadOnlyMessage(const QString& path) const
    {
        ASSERT_EQ(m_messages.size(), 1);
        EXPECT_TRUE(m_messages.front().contains(path)) << m_messages.front().toStdString();
        EXPECT_TRUE(m_messages.front().contains(QStringLiteral("read-only"))) << m_messages.front().toStdString();
    }

};

TEST_F(ReadOnlyFileTest, SaveIsRefusedAndTheWorkStaysForSaveAs)
{
    const QString path = DocumentPath("kept.kvel");
    const QByteArray empty(4, '\0'); // a document of no words
    WriteReadOnly(path, empty);
    ASSERT_NE(m_app->OpenDocumentFile(path), nullptr);
    AddWord();

    EXPECT_TRUE(ExecuteCommand(*m_frame, ID_FILE_SAVE));
    ExpectReadOnlyMessage(path);
    EXPECT_EQ(FileBytes(path), empty);
    EXPECT_EQ(Mode(path), kReadOnly);
    EXPECT_TRUE(ActiveDocument()->IsModified());
    EXPECT_FALSE(ActiveView()->m_saved) << "Save and Save As stay enabled";

    // Save As elsewhere writes the words.
    m_messages.clear();
    m_chosenFiles = {DocumentPath("copy.kvel")};
    EXPECT_TRUE(ExecuteCommand(*m_frame, ID_FILE_SAVE_AS));
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
    EXPECT_GT(FileBytes(DocumentPath("copy.kvel")).size(), empty.size());
    EXPECT_FALSE(ActiveDocument()->IsModified());
}

TEST_F(ReadOnlyFileTest, PageExportsOverAReadOnlyFileAreRefused)
{
    AddWord();
    const std::pair<void (CMyView::*)(), QString> exports[] = {
        {&CMyView::OnExportPng, QStringLiteral("page.png")},
        {&CMyView::OnExportEmf, QStringLiteral("page.emf")},
        {&CMyView::OnExportSvg, QStringLiteral("page.svg")},
    };
    for (const auto& [command, name] : exports) {
        SCOPED_TRACE(name.toStdString());
        const QString path = DocumentPath(name);
        WriteReadOnly(path, "the old picture");
        m_messages.clear();
        m_chosenFiles = {path};
        (ActiveView()->*command)();
        ExpectReadOnlyMessage(path);
        EXPECT_EQ(FileBytes(path), "the old picture");
        EXPECT_EQ(Mode(path), kReadOnly);
    }
}
