// A good document whose window fails its first update: the view runs out of
// memory for its copy of the words. The failure is reported, the editor
// goes on without the document, and the file keeps its place in the recent
// list; a file that cannot be read at all leaves the list.
#include "AppFixture.h"

#include "model/WordArena.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CommandDispatch.h"
#include "tests/model/fixtures/DamagedDocuments.h"
#include "view/MyView.h"

#include <QApplication>
#include <QFile>

#include <algorithm>

namespace {

std::string Listed(const QStringList& lines)
{
    return lines.join(u'\n').toStdString();
}

const QString kOutOfMemory = QStringLiteral("Out of memory. The operation was not completed.");

// The word arena's gate: the words of a document are read before its window
// exists, and its view's copy of them is made once it does.
bool NoDocumentViewYet()
{
    const QWidgetList widgets = QApplication::allWidgets();
    return std::none_of(widgets.begin(), widgets.end(),
                        [](QWidget* widget) { return dynamic_cast<CMyView*>(widget) != nullptr; });
}

// While one lives, a document's view cannot copy its words.
class ViewCopyFails {
public:
    ViewCopyFails() { WordArena::SetAllocationGate(&NoDocumentViewYet); }
    ~ViewCopyFails() { WordArena::SetAllocationGate(nullptr); }
    ViewCopyFails(const ViewCopyFails&) = delete;
    ViewCopyFails& operator=(const ViewCopyFails&) = delete;
};

} // namespace

class DocumentWindowFailureTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        m_good = DocumentPath(QStringLiteral("good.kvel"));
        QFile file(m_good);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string bytes = damaged::GoodDocument();
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
    }

    std::size_t OpenDocuments() const { return m_app->GetDocTemplate()->GetDocuments().size(); }

    // The messages, once the reports that wait for the event loop have shown.
    QStringList Reported()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return m_messages;
    }

    QString m_good;
};

// On the command line, even on a first start.
TEST_F(DocumentWindowFailureTest, StartWithTheFileShowsTheReportAndGoesOnWithoutIt)
{
    {
        const ViewCopyFails fails;
        ASSERT_TRUE(Start({m_good})) << "the start ended: " << m_messages.join('\n').toStdString();
    }
    EXPECT_EQ(Listed(Reported()), Listed({kOutOfMemory}));
    ASSERT_NE(m_app->m_pMainWnd, nullptr);
    EXPECT_TRUE(m_app->m_pMainWnd->GetWindow()->isVisible());
    EXPECT_EQ(OpenDocuments(), 0u);
    EXPECT_EQ(Listed(m_app->GetRecentFiles()), Listed({m_good}));
    EXPECT_EQ(StoredLaunchCount().toInt(), 2);

    // The editor goes on: the file opens once memory is there.
    ASSERT_TRUE(ExecuteCommand(*m_app->m_pMainWnd, ID_FILE_MRU_FILE1));
    EXPECT_EQ(OpenDocuments(), 1u);
}

// From the recent list at start: the good file keeps its entry, a file that
// cannot be read loses its own.
TEST_F(DocumentWindowFailureTest, RecentFileWhoseWindowFailsKeepsItsEntry)
{
    const QString missing = DocumentPath(QStringLiteral("missing.kvel"));
    {
        QSettings settings(SettingsFile(), QSettings::IniFormat);
        settings.setValue("Recent File List/File1", m_good);
        settings.setValue("Recent File List/File2", missing);
    }
    ASSERT_TRUE(Start());
    ASSERT_EQ(Listed(m_app->GetRecentFiles()), Listed({m_good, missing}));
    {
        const ViewCopyFails fails;
        ExecuteCommand(*m_app->m_pMainWnd, ID_FILE_MRU_FILE1);
    }
    EXPECT_EQ(Listed(Reported()), Listed({kOutOfMemory}));
    EXPECT_EQ(OpenDocuments(), 0u);
    EXPECT_EQ(Listed(m_app->GetRecentFiles()), Listed({m_good, missing}));

    m_messages.clear();
    ExecuteCommand(*m_app->m_pMainWnd, ID_FILE_MRU_FILE1 + 1);
    ASSERT_EQ(Reported().size(), 1);
    EXPECT_TRUE(m_messages[0].contains(QStringLiteral("missing.kvel"))) << m_messages[0].toStdString();
    EXPECT_EQ(Listed(m_app->GetRecentFiles()), Listed({m_good}));
    EXPECT_EQ(QSettings(SettingsFile(), QSettings::IniFormat).value("Recent File List/File1").toString(), m_good);
}
