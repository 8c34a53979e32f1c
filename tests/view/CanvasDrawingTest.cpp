// The drawing layers checked on the painted page's pixels: letters and their
// marks, the outlines of selection and Show Changeables, the handles, the
// guides and the grid.
#include "ViewFixture.h"

#include <set>
#include <tuple>

namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 178, 0);
const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);
const QColor kGridGrey(230, 230, 230);

constexpr int kDotGlyph = 1793;

// The colours on the outline of box, (left, top) to (right - 1, bottom - 1),
// other than the white page and the grid.
std::set<QRgb> OutlineColours(const QImage& image, QRect box)
{
    std::set<QRgb> colours;
    auto look = [&](int x, int y) {
        const QRgb rgb = image.pixel(x, y) & 0xFFFFFFu;
        if (rgb != 0xFFFFFFu && rgb != (kGridGrey.rgb() & 0xFFFFFFu))
            colours.insert(rgb);
    };
    for (int x = box.left(); x <= box.right(); ++x) {
        look(x, box.top());
        look(x, box.bottom());
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
        look(box.left(), y);
        look(box.right(), y);
    }
    return colours;
}

std::set<QRgb> Colours(std::initializer_list<QColor> colours)
{
    std::set<QRgb> set;
    for (const QColor& colour : colours)
        set.insert(colour.rgb() & 0xFFFFFFu);
    return set;
}

int CountColour(const QImage& image, QRect box, QColor colour)
{
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// A letter with no glyph and a dot for its mark at (markX, markY).
Letters* AddMarkedLetter(CMyView& view, float markX, float markY, float markSize)
{
    Letters* letter = AddLetter(view, GlyphIdNone, markX - 40, markY - 40, 30, 30);
    letter->m_hasMark = true;
    letter->m_markGlyph = kDotGlyph;
    letter->m_markX = markX;
    letter->m_markY = markY;
    letter->m_markSize = markSize;
    return letter;
}

} // namespace

// Every dot the engine attaches to composed text adds ink inside its own
// box: hiding the marks takes that ink away again.
TEST_F(ViewTest, ComposedMarksAreDrawnInTheirBoxes)
{
    CMyView& view = NewView();
    view.ComposeText(CString::FromUtf8("بخ نیت"));
    std::vector<Letters*> marked;
    for (Word* word : view.m_words)
        for (Letters* letter : word->m_letters)
            if (letter->m_hasMark)
                marked.push_back(letter);
    ASSERT_GE(marked.size(), 4u);
    for (float factor : {1.0f, 3.0f}) {
        view.ZoomIn(nullptr, factor / view.GetZoomFactor());
        view.CenterOnDocPoint({460, 200});
        const QImage withMarks = Paint(view).copy();
        for (Letters* letter : marked)
            letter->m_markHidden = true;
        const QImage withoutMarks = Paint(view).copy();
        for (Letters* letter : marked) {
            letter->m_markHidden = false;
            const GlyphMetrics box = GetGlyphMetrics(letter->m_markGlyph, letter->m_markSize);
            const QPointF topLeft = view.DocToClient(letter->m_markX, letter->m_markY);
            const QRect client(topLeft.toPoint(), QSize(static_cast<int>(box.width * factor),
                                                        static_cast<int>(box.height * factor)));
            EXPECT_TRUE(Ink(withMarks, client)) << "mark " << letter->m_markGlyph << " of letter " << letter->m_code
                                                << " at factor " << factor;
            EXPECT_NE(withMarks.copy(client), withoutMarks.copy(client));
        }
    }
}

// A mark is drawn unless it is hidden, deleted or absent, and at its own
// size: at 0.16 a dot fills a 24-unit box around its centre.
TEST_F(ViewTest, MarkFlagsAndOwnSize)
{
    struct Case {
        bool hasMark, hidden, deleted, ink;
    };
    for (const Case c : {Case{true, false, false, true}, Case{true, true, false, false}, Case{true, false, true, false},
                         Case{false, false, false, false}}) {
        CMyView& view = NewView();
        Letters* letter = AddMarkedLetter(view, 300, 300, 0.16f);
        letter->m_size = 0.04f;
        letter->m_hasMark = c.hasMark;
        letter->m_markHidden = c.hidden;
        letter->m_markDeleted = c.deleted;
        ASSERT_EQ(GetGlyphMetrics(kDotGlyph, 0.16f).width, 24.0f);
        const QImage& image = Paint(view);
        EXPECT_EQ(Ink(image, QRect(310, 310, 4, 4)), c.ink)
            << "hasMark " << c.hasMark << " hidden " << c.hidden << " deleted " << c.deleted;
    }
}

// A deleted letter leaves the page as if it were not there, whatever flags
// it carries.
TEST_F(ViewTest, DeletedLetterDrawsNothing)
{
    CMyView& view = NewView();
    view.m_showChangeables = true;
    const QImage empty = Paint(view).copy();
    Letters* letter = AddMarkedLetter(view, 300, 300, 0.04f);
    letter->m_glyph = 1;
    letter->m_selected = letter->m_changeable = letter->m_connectorForm = letter->m_markSelected = true;
    letter->m_deleted = true;
    EXPECT_EQ(Paint(view), empty);
}

// Which outlines a letter gets, by its flags and the view's modes.
struct OutlineCase {
    const char* name;
    bool selected, locked, changeable, secondary, connector;
    bool showChangeables, moving, handles;
    std::set<QRgb> colours;
};

class OutlineTest : public ViewTest, public ::testing::WithParamInterface<OutlineCase> {};

TEST_P(OutlineTest, ColoursOnTheLetterBox)
{
    const OutlineCase& c = GetParam();
    CMyView& view = NewView();
    // No glyph: the outline is drawn at the box all the same.
    Letters* letter = AddLetter(view, GlyphIdNone, 400, 200, 50, 30);
    letter->m_selected = c.selected;
    letter->m_locked = c.locked;
    letter->m_changeable = c.changeable;
    letter->m_secondaryChangeable = c.secondary;
    letter->m_connectorForm = c.connector;
    view.m_showChangeables = c.showChangeables;
    view.m_movingSelection = c.moving;
    view.m_showHandles = c.handles;
    const QImage& image = Paint(view);
    EXPECT_EQ(OutlineColours(image, QRect(400, 200, 50, 30)), c.colours);
    EXPECT_EQ(OutlineColours(image, QRect(399, 199, 52, 32)), std::set<QRgb>{}) << "nothing outside the box";
}

INSTANTIATE_TEST_SUITE_P(
    Letters, OutlineTest,
    ::testing::Values(
        OutlineCase{"Plain", false, false, false, false, false, false, false, false, {}},
        OutlineCase{"Selected", true, false, false, false, false, false, false, false, Colours({kRed})},
        OutlineCase{"SelectedLocked", true, true, false, false, false, false, false, false, {}},
        OutlineCase{"SelectedWhileMoving", true, false, false, false, false, false, true, false, {}},
        OutlineCase{"SelectedWithHandles", true, false, false, false, false, false, false, true, {}},
        OutlineCase{"ChangeableHidden", false, false, true, false, false, false, false, false, {}},
        OutlineCase{"Changeable", false, false, true, false, false, true, false, false, Colours({kGreen})},
        OutlineCase{"Secondary", false, false, false, true, false, true, false, false, Colours({kYellow})},
        OutlineCase{"GreenUnderRed", false, false, true, false, true, true, false, false, Colours({kRed})},
        OutlineCase{"SelectedChangeable", true, false, true, false, false, true, false, false, Colours({kRed})},
        OutlineCase{"LockedChangeable", false, true, true, true, true, true, false, false, {}}),
    [](const ::testing::TestParamInfo<OutlineCase>& info) { return std::string(info.param.name); });

// The selection outline is dotted, one pixel on and one off; a connector
// form's is solid, so drawn over green it leaves no green showing.
TEST_F(ViewTest, DottedSelectionSolidConnector)
{
    CMyView& view = NewView();
    AddLetter(view, GlyphIdNone, 400, 200, 50, 30)->m_selected = true;
    Letters* connector = AddLetter(view, GlyphIdNone, 600, 200, 50, 30);
    connector->m_changeable = connector->m_connectorForm = true;
    view.m_showChangeables = true;
    const QImage& image = Paint(view);
    const int top = CountColour(image, QRect(400, 200, 50, 1), kRed);
    EXPECT_GE(top, 24);
    EXPECT_LE(top, 26);
    EXPECT_EQ(CountColour(image, QRect(600, 200, 50, 1), kRed), 50);
    EXPECT_EQ(CountColour(image, QRect(600, 200, 50, 30), kGreen), 0);
}

// A selected mark is outlined unless it is being dragged or its letter is
// locked.
TEST_F(ViewTest, SelectedMarkOutline)
{
    for (const auto& [locked, dragging, outlined] :
         {std::tuple{false, false, true}, std::tuple{true, false, false}, std::tuple{false, true, false}}) {
        CMyView& view = NewView();
        Letters* letter = AddMarkedLetter(view, 300, 300, 0.16f);
        letter->m_markSelected = true;
        letter->m_locked = locked;
        view.m_draggingMark = dragging;
        const int redOnTop = CountColour(Paint(view), QRect(300, 300, 24, 1), kRed);
        EXPECT_EQ(redOnTop, outlined ? 12 : 0) << "locked " << locked << " dragging " << dragging;
    }
}

// The blue dotted frame around the selection, and two 20 × 10 handles
// centred on its top and bottom edges unless a resize is under way.
TEST_F(ViewTest, HandlesCentredOnTheFrame)
{
    CMyView& view = NewView();
    view.m_showHandles = true;
    view.m_selLeft = 200;
    view.m_selTop = 100;
    view.m_selRight = 400;
    view.m_selBottom = 300;
    const QImage& image = Paint(view);
    EXPECT_EQ(view.m_selDevLeft, 200.0f);
    EXPECT_EQ(view.m_selDevBottom, 300.0f);
    EXPECT_GT(CountColour(image, QRect(200, 100, 200, 1), kBlue), 40);
    for (const int edge : {100, 300}) {
        const QRect handle(290, edge - 5, 20, 10);
        EXPECT_EQ(OutlineColours(image, handle), Colours({kBlack})) << "handle on " << edge;
        EXPECT_EQ(CountColour(image, QRect(290, edge - 5, 20, 1), kBlack), 20);
        EXPECT_EQ(CountColour(image, QRect(289, edge - 6, 22, 12), kBlack), CountColour(image, handle, kBlack))
            << "nothing black around the handle";
    }
    view.m_resizing = true;
    EXPECT_EQ(CountColour(Paint(view), QRect(280, 90, 40, 220), kBlack), 0);
}

// A guide at document y 300: at factor 1 on client row 300, at factor 2
// (scrolled to the top left) on row 600; from x 0 to the page's width in
// pixels either way, even where the page is centred in a wider window.
TEST_F(ViewTest, GuideRowFollowsTheZoom)
{
    CMyView& view = NewView();
    view.resize(1600, 800);
    view.SetDocumentExtent({1400, 800});
    view.m_guides.Add(CPoint{700, 300});
    for (const auto& [factor, row] : {std::pair{1.0f, 300}, std::pair{2.0f, 600}}) {
        view.ZoomIn(nullptr, factor / view.GetZoomFactor());
        view.horizontalScrollBar()->setValue(0);
        view.verticalScrollBar()->setValue(0);
        ASSERT_EQ(view.GetScrollPosition().y, 0);
        const QImage& image = Paint(view);
        EXPECT_EQ(image.pixelColor(0, row), kBlue) << "factor " << factor;
        EXPECT_EQ(image.pixelColor(1399, row), kBlue);
        EXPECT_NE(image.pixelColor(1400, row), kBlue);
        EXPECT_EQ(CountColour(image, QRect(0, row - 1, 1600, 1), kBlue), 0);
        EXPECT_EQ(CountColour(image, QRect(0, row + 1, 1600, 1), kBlue), 0);
    }
}

// Grid lines every 80 units across and every 40 down, none on the page's
// right or bottom edge. The page sits centred in a larger window.
TEST_F(ViewTest, GridLinesStopBeforeThePageEdge)
{
    CMyView& view = NewView();
    view.resize(1500, 900);
    view.SetDocumentExtent({1400, 800});
    const CPoint offset{-view.GetScrollPosition().x, -view.GetScrollPosition().y};
    ASSERT_GT(offset.x, 0);
    ASSERT_GT(offset.y, 0);
    const QImage& image = Paint(view);
    std::vector<int> columns, rows;
    for (int x = 0; x < 1500; ++x)
        if (CountColour(image, QRect(x, offset.y + 1, 1, 38), kGridGrey) > 0)
            columns.push_back(x - offset.x);
    for (int y = 0; y < 900; ++y)
        if (CountColour(image, QRect(offset.x + 1, y, 78, 1), kGridGrey) > 0)
            rows.push_back(y - offset.y);
    std::vector<int> expectedColumns, expectedRows;
    for (int x = 0; x <= 1360; x += 80)
        expectedColumns.push_back(x);
    for (int y = 0; y <= 760; y += 40)
        expectedRows.push_back(y);
    EXPECT_EQ(columns, expectedColumns);
    EXPECT_EQ(rows, expectedRows);
}

// Zoomed in past one pixel per unit, each grid line is a solid band a unit
// wide around its position, also when wheel notches leave the two axes'
// scales slightly apart.
TEST_F(ViewTest, ZoomedInGridLinesAreSolidBandsAUnitWide)
{
    CMyView& view = NewView();
    const CPoint anchor{700, 400};
    for (const int notches : {10, 25, 35}) {
        view.ZoomIn(nullptr, 1.0f / view.GetZoomFactor());
        for (int notch = 0; notch < notches; ++notch)
            view.ZoomIn(&anchor, 1.04f);
        view.horizontalScrollBar()->setValue(0);
        view.verticalScrollBar()->setValue(0);
        ASSERT_EQ(view.GetScrollPosition(), (CPoint{0, 0}));
        const double scaleX = view.GetZoomedSize().cx / 1400.0;
        const double scaleY = view.GetZoomedSize().cy / 800.0;
        const QImage& image = Paint(view);
        // The grey run through a pixel, along a row or down a column.
        auto grey = [&](int x, int y) { return image.valid(x, y) && image.pixelColor(x, y) == kGridGrey; };
        auto run = [&](int x, int y, int dx, int dy) {
            int before = 0, after = 0;
            while (grey(x - (before + 1) * dx, y - (before + 1) * dy))
                ++before;
            while (grey(x + (after + 1) * dx, y + (after + 1) * dy))
                ++after;
            return before + 1 + after;
        };
        const int column = static_cast<int>(80 * scaleX);
        const int row = static_cast<int>(40 * scaleY);
        ASSERT_EQ(image.pixelColor(column, row / 2), kGridGrey) << notches;
        ASSERT_EQ(image.pixelColor(column / 2, row), kGridGrey) << notches;
        const int across = run(column, row / 2, 1, 0);
        const int down = run(column / 2, row, 0, 1);
        EXPECT_TRUE(across == static_cast<int>(scaleX) || across == static_cast<int>(scaleX) + 1) << across;
        EXPECT_TRUE(down == static_cast<int>(scaleY) || down == static_cast<int>(scaleY) + 1) << down;
        EXPECT_EQ(CountColour(image, QRect(column, 0, 1, image.height()), kGridGrey), image.height()) << "solid";
        EXPECT_EQ(CountColour(image, QRect(0, row, image.width(), 1), kGridGrey), image.width()) << "solid";
    }
}
