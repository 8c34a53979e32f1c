// A settings file damaged by hand or by another program: every number the
// editor reads from it is one it can serve, or the entry's default.
#include "AppFixture.h"

#include "frame/MainFrame.h"
#include "platform/ui/CommandDispatch.h"
#include "view/MyView.h"

#include <QFile>

#include <climits>
#include <functional>

namespace {

void WriteSettings(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

CMainFrame& Frame(const CMyApp& app)
{
    return *dynamic_cast<CMainFrame*>(app.m_pMainWnd);
}

} // namespace

class DamagedSettingsTest : public AppTest {
protected:
    // What the started editor made of one entry.
    using Served = std::function<long long(DamagedSettingsTest&)>;

    static long long Width(DamagedSettingsTest& t) { return Frame(*t.m_app).m_firstLaunchWidth; }
    static long long Height(DamagedSettingsTest& t) { return Frame(*t.m_app).m_firstLaunchHeight; }
    static long long Look(DamagedSettingsTest& t) { return t.m_app->m_appLook; }
    // The counter as this start wrote it back.
    static long long Count(DamagedSettingsTest& t) { return t.StoredLaunchCount().toLongLong(); }
};

TEST_F(DamagedSettingsTest, EachNumberIsServedWithinItsRangeOrAsItsDefault)
{
    struct Case {
        const char* ini;
        Served served;
        long long expected;
    };
    static_assert(CZoomView::MaxPageSide == 16384, "the rows below name the largest page side");
    const Case cases[] = {
        // The page a document takes: its default 1 measures the window.
        {"[qrv]\nfirst_launch_width=2147483647\nfirst_launch_height=900\n", &Width, 1},
        {"[qrv]\nfirst_launch_width=1200\nfirst_launch_height=2147483647\n", &Height, 1},
        {"[qrv]\nfirst_launch_width=2147483568\n", &Width, 1},
        {"[qrv]\nfirst_launch_width=1e9\n", &Width, 1},
        {"[qrv]\nfirst_launch_width=1000000000\n", &Width, 1},
        {"[qrv]\nfirst_launch_width=16385\n", &Width, 1},
        {"[qrv]\nfirst_launch_width=-2147483648\n", &Width, 1},
        {"[qrv]\nfirst_launch_width=99999999999999999999\n", &Width, 1},
        {"[qrv]\nfirst_launch_width=1600.5\n", &Width, 1},
        {"[qrv]\nfirst_launch_width=16384\n", &Width, 16384},
        {"[qrv]\nfirst_launch_width=1650\n", &Width, 1650},
        // The launch counter saturates; a count beyond 32 bits is no count.
        {"[qrv]\nlaunch_count=2147483647\n", &Count, INT_MAX},
        {"[qrv]\nlaunch_count=-2147483648\n", &Count, INT_MIN + 1},
        {"[qrv]\nlaunch_count=1e9\n", &Count, 2},
        {"[qrv]\nlaunch_count=4294967298\n", &Count, 2},
        // Every look id is served (one without a look of its own falls back);
        // an id beyond 32 bits is no id.
        {"[Workspace]\nApplicationLook=5000\n", &Look, 5000},
        {"[Workspace]\nApplicationLook=4294967512\n", &Look, 210},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        WriteSettings(SettingsFile(), c.ini);
        ASSERT_TRUE(Start());
        EXPECT_EQ(c.served(*this), c.expected);
        Stop();
    }
}

// A remembered page too large to serve: the new document's page is the
// window's area, as on a first launch, and the second paint remembers it.
TEST_F(DamagedSettingsTest, PageTooLargeIsMeasuredFromTheWindow)
{
    for (const char* width : {"2147483647", "2147483568", "1e9"}) {
        SCOPED_TRACE(width);
        WriteSettings(SettingsFile(), QByteArray("[qrv]\nlaunch_count=3\nfirst_launch_height=2147483647\nfirst_launch_width=")
                                          + width + "\n");
        ASSERT_TRUE(Start());
        ASSERT_LE(Frame(*m_app).m_firstLaunchWidth, CZoomView::MaxPageSide) << "painting this page would not end";
        auto* view = dynamic_cast<CMyView*>(Frame(*m_app).GetActiveFrame()->GetActiveView());
        ASSERT_NE(view, nullptr);
        for (int paint = 0; paint < 2; ++paint) {
            view->Invalidate();
            view->UpdateWindow();
        }
        const CRect client = view->GetClientRect();
        EXPECT_EQ(view->GetDocumentExtent(), (CSize{client.Width(), client.Height()}));
        QSettings stored(SettingsFile(), QSettings::IniFormat);
        EXPECT_EQ(stored.value("qrv/first_launch_width").toInt(), client.Width());
        EXPECT_EQ(stored.value("qrv/first_launch_height").toInt(), client.Height());
        Stop();
    }
}

// The recent-file list as edited by hand: empty and repeated entries are
// left out, and an entry that is no document is reported when chosen and
// leaves the list.
TEST_F(DamagedSettingsTest, RecentFilesThatAreNoDocumentsAreReportedAndDropped)
{
    const QString folder = m_documentsDir.path();
    const QString longName = QStringLiteral("/") + QString(5000, u'x') + QStringLiteral(".kvel");
    WriteSettings(SettingsFile(), QStringLiteral("[Recent File List]\nFile1=%1\nFile2=/dev/zero\nFile3=\n"
                                                 "File4=/dev/zero\nFile5=/fifth.kvel\n")
                                      .arg(folder)
                                      .toUtf8());
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_app->GetRecentFiles(), (QStringList{folder, QStringLiteral("/dev/zero")}));
    m_app->AddToRecentFileList(longName);
    for (int entry = 0; entry < 3; ++entry)
        EXPECT_TRUE(ExecuteCommand(Frame(*m_app), ID_FILE_MRU_FILE1));
    EXPECT_TRUE(m_app->GetRecentFiles().isEmpty());
    ASSERT_EQ(m_messages.size(), 3);
    for (const QString& message : m_messages)
        EXPECT_TRUE(message.startsWith(QStringLiteral("Could not open"))) << message.left(200).toStdString();
}
