#include "FrameFixture.h"

#include "platform/ui/CommandDispatch.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ShellOpen.h"

#include <QFile>

// Records the message boxes and the files handed to the desktop while it
// lives; the desktop's answer is accepted.
class HelpCommandTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        m_previousBox = SetMessageBoxHook([this](const QString& text, unsigned) {
            m_messages << text;
            return IDOK;
        });
        m_previousOpen = SetShellOpenHook([this](const QString& path) {
            m_opened << path;
            return m_openSucceeds;
        });
    }

    void TearDown() override
    {
        SetShellOpenHook(m_previousOpen);
        SetMessageBoxHook(m_previousBox);
        FrameTest::TearDown();
    }

    QString GuideInWorkDir() const { return m_workDir.filePath(QStringLiteral("Help_Varselind.pdf")); }

    static void WriteFile(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
    }

    QStringList m_messages;
    QStringList m_opened;
    bool m_openSucceeds = true;

private:
    MessageBoxHook m_previousBox;
    ShellOpenHook m_previousOpen;
};

// The command needs no document window, and leaves its check mark alone.
TEST_F(HelpCommandTest, IsEnabledWithoutADocumentAndNeverChecked)
{
    MakeFrame();
    const CCmdUI state = QueryCommandState(*m_frame, ID_PDF_HELP);
    EXPECT_TRUE(state.IsEnabled());
    EXPECT_FALSE(state.IsCheckSet());
}

TEST_F(HelpCommandTest, MissingGuideIsReportedWithItsPath)
{
    MakeFrame();
    ASSERT_TRUE(ExecuteCommand(*m_frame, ID_PDF_HELP));
    EXPECT_TRUE(m_opened.isEmpty());
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].contains(QStringLiteral("not found"))) << m_messages[0].toStdString();
    EXPECT_TRUE(m_messages[0].contains(GuideInWorkDir())) << m_messages[0].toStdString();
}

// The guide is looked for where the glyph folder was at start-up, even after
// the current folder has moved elsewhere, where a decoy lies.
TEST_F(HelpCommandTest, OpensTheGuideBesideTheGlyphFolderOfStartUp)
{
    WriteFile(GuideInWorkDir());
    MakeFrame();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    WriteFile(elsewhere.filePath(QStringLiteral("Help_Varselind.pdf")));
    QDir::setCurrent(elsewhere.path());

    ASSERT_TRUE(ExecuteCommand(*m_frame, ID_PDF_HELP));
    EXPECT_EQ(m_opened, QStringList{GuideInWorkDir()});
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(HelpCommandTest, GuideThatNoProgramOpensIsReportedWithItsPath)
{
    WriteFile(GuideInWorkDir());
    m_openSucceeds = false;
    MakeFrame();
    ASSERT_TRUE(ExecuteCommand(*m_frame, ID_PDF_HELP));
    EXPECT_EQ(m_opened, QStringList{GuideInWorkDir()});
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].contains(QStringLiteral("No program"))) << m_messages[0].toStdString();
    EXPECT_TRUE(m_messages[0].contains(GuideInWorkDir())) << m_messages[0].toStdString();
}
