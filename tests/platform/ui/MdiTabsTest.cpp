/*
 * Checks the tabbed look of the document area once tabbed groups are on: which tab carries the
 * close button, that tabs show no icon, the drop-down document menu, where its button sits when
 * the tabs overflow, and the tab colours. Each test starts from the fixture's main frame with
 * three documents open and finds the tab bar and the menu button among the area's children, by
 * type and by object name. Tests act through the frame and the template, then read the Qt widgets
 * back, delivering queued events wherever the tabs update later.
 */
#include "UiFixture.h"

#include "platform/ui/MdiTabs.h"

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>

#include <map>

namespace {

// Every helper reads m_bar, so SetUp must have found the bar before any test body runs.
class MdiTabsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // One setting per later test: the style for the colours, the close button only on the
        // active tab, no icons, automatic colours and the document menu.
        CMDITabInfo info;
        info.m_style = CMFCTabCtrl::STYLE_3D_ONENOTE;
        info.m_bActiveTabCloseButton = true;
        info.m_bTabIcons = false;
        info.m_bAutoColor = true;
        info.m_bDocumentMenu = true;
        // Turned on before any document opens; the count check below then requires one tab for
        // each opened document.
        m_mainFrame->EnableMDITabbedGroups(true, info);
        for (int i = 0; i < 3; ++i)
            ASSERT_NE(m_app->OpenDocumentFile(QString()), nullptr);
        // Taken as the first tab bar among the area's descendants.
        m_bar = m_mainFrame->GetMdiArea()->findChild<QTabBar*>();
        ASSERT_NE(m_bar, nullptr);
        ASSERT_EQ(m_bar->count(), 3);
        // Delivers the events queued by the openings before a test reads the bar.
        QCoreApplication::processEvents();
    }

    // The index follows the template's document list, which the tests match to tab positions.
    CMDIChildWndEx* Frame(int index) const
    {
        return m_app->GetDocTemplate()->GetFrame(m_app->GetDocTemplate()->GetDocuments()[index]);
    }

    // The tabs whose close button shows.
    std::vector<int> TabsWithCloseButton() const
    {
        // A tab's button may sit on either side, so the right side is tried first and the left one
        // after.
        std::vector<int> shown;
        for (int i = 0; i < m_bar->count(); ++i) {
            QWidget* button = m_bar->tabButton(i, QTabBar::RightSide);
            if (!button)
                button = m_bar->tabButton(i, QTabBar::LeftSide);
            // Visibility is judged relative to the bar, so the result does not hang on the main
            // window being on screen.
            if (button && button->isVisibleTo(m_bar))
                shown.push_back(i);
        }
        return shown;
    }

    QToolButton* DocumentMenuButton() const
    {
        // Null when the area has no button of that name, and DocumentMenu passes the null on.
        return m_mainFrame->GetMdiArea()->findChild<QToolButton*>(QStringLiteral("documentMenu"));
    }

    QMenu* DocumentMenu() const
    {
        QToolButton* button = DocumentMenuButton();
        return button ? button->menu() : nullptr;
    }

    QTabBar* m_bar = nullptr;
};

// The colour that covers most of a tab: its background, whatever the label.
QRgb MainColour(const QImage& image, const QRect& rect)
{
    // QRect's right() and bottom() are inclusive, hence the <= bounds.
    std::map<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[image.pixel(x, y)];
    // On a tie max_element keeps the first entry, which is the lowest colour value in the map's
    // order.
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

} // namespace

TEST_F(MdiTabsTest, OnlyTheActiveTabShowsItsCloseButtonAsTabsChange)
{
    // Setup opened three documents and the last one opened is the active tab.
    EXPECT_EQ(m_bar->currentIndex(), 2);
    EXPECT_EQ(TabsWithCloseButton(), std::vector<int>{2});

    m_mainFrame->MDIActivate(Frame(0));
    EXPECT_EQ(TabsWithCloseButton(), std::vector<int>{0});

    m_bar->moveTab(0, 1); // the active tab moves along with its button
    EXPECT_EQ(m_bar->currentIndex(), 1);
    EXPECT_EQ(TabsWithCloseButton(), std::vector<int>{1});

    ASSERT_NE(m_app->OpenDocumentFile(QString()), nullptr); // a new tab becomes the active one
    QCoreApplication::processEvents();
    EXPECT_EQ(TabsWithCloseButton(), std::vector<int>{3});

    m_mainFrame->MDIGetActive()->close(); // closing it hands the button to the next active tab
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    ASSERT_EQ(m_bar->count(), 3);
    // Which tab becomes current after the close is left to the area, so the check follows whatever
    // index it picked.
    EXPECT_EQ(TabsWithCloseButton(), std::vector<int>{m_bar->currentIndex()});
}

TEST_F(MdiTabsTest, TabsShowNoIconEvenWhenAWindowGetsOne)
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    Frame(1)->setWindowIcon(QIcon(red));
    QCoreApplication::processEvents();
    m_bar->grab(); // a paint puts right what the area set on its own
    for (int i = 0; i < m_bar->count(); ++i)
        EXPECT_TRUE(m_bar->tabIcon(i).isNull()) << "tab " << i;
}

TEST_F(MdiTabsTest, DocumentMenuListsTheDocumentsAndActivatesTheChosenOne)
{
    QMenu* menu = DocumentMenu();
    ASSERT_NE(menu, nullptr);
    for (int round = 0; round < 2; ++round) { // filled afresh each time it opens
        menu->popup(QPoint());
        QStringList titles;
        QStringList checked;
        for (QAction* action : menu->actions()) {
            titles << action->text();
            if (action->isChecked())
                checked << action->text();
        }
        menu->hide();
        EXPECT_EQ(titles, (QStringList{"TestDoc1", "TestDoc2", "TestDoc3"}));
        // Round 0 checks the last opened document; triggering the first action activates TestDoc1,
        // so round 1 checks that one.
        EXPECT_EQ(checked, QStringList{round == 0 ? "TestDoc3" : "TestDoc1"});
        if (round == 0)
            menu->actions().at(0)->trigger();
    }
    EXPECT_EQ(m_mainFrame->MDIGetActive(), Frame(0));
    EXPECT_EQ(m_bar->currentIndex(), 0);
}

TEST_F(MdiTabsTest, DocumentMenuButtonStaysClearOfTheTabsWhenTheyOverflow)
{
    // Thirty more documents in a 500-pixel-wide window give far more tabs than fit.
    for (int i = 0; i < 30; ++i)
        ASSERT_NE(m_app->OpenDocumentFile(QString()), nullptr);
    m_mainFrame->resize(500, 400);
    QCoreApplication::processEvents();
    QToolButton* button = DocumentMenuButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->geometry().intersects(m_bar->geometry()));
    EXPECT_GE(button->geometry().left(), m_bar->geometry().right()); // at the right end
    EXPECT_LE(button->geometry().right(), m_mainFrame->GetMdiArea()->width());
}

TEST_F(MdiTabsTest, NeighbouringTabsArePaintedInTheirOwnColours)
{
    // The inner third of each tab, trimmed 4 pixels at the top and 2 at the bottom, keeps the
    // measured colour off the edges.
    const QImage image = m_bar->grab().toImage();
    std::vector<QRgb> colours;
    for (int i = 0; i < m_bar->count(); ++i) {
        const QRect rect = m_bar->tabRect(i);
        // Inside the shape: clear of the slant, the outline and the raised top.
        colours.push_back(MainColour(image, rect.adjusted(rect.width() / 3, 4, -rect.width() / 3, -2)));
    }
    // Only neighbours are compared; tabs 0 and 2 may share a colour.
    EXPECT_NE(colours[0], colours[1]);
    EXPECT_NE(colours[1], colours[2]);
    // The inactive tabs wear their cycle colours, not the bar's palette.
    EXPECT_NE(QColor(colours[0]), m_bar->palette().color(QPalette::Button));
}
