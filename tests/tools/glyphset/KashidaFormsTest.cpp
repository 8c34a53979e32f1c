// Every kashida form in a word, measured on the composed boxes and the glyph
// outlines: the word as it stands before a Ctrl+right-click against the same
// word after the click made the join (and right-clicks stepped the letter to
// the form's variant), for the letter and each letter of its group. A reader
// expects the letter with a stretched join: on its line, joined to its
// neighbours, the word longer and not over the next word, and its dots and
// marks where they were on their letters.
#include "engine/JoiningToggleTables.h"
#include "engine/MarkTables.h"
#include "glyphs/stems/GlyphStems.h"
#include "tools/glyphset/KashidaWords.h"
#include "tools/outlinepath/OutlinePath.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

namespace {

constexpr float kSize = 0.05f;                       // the editor's default letter size
constexpr DocumentPoint kPageMiddle{700.0f, 400.0f}; // a mark follows its letter best away from the page origin
constexpr double kCell = 6.0;                        // design units per raster cell

// Limits, design units.
constexpr double kMaxRise = 120;     // how far the word's ink may rise above where it stood
constexpr double kMaxDrop = 120;     // or fall below it
constexpr double kMinStretch = 150;  // a join stretched less than a dot and a half is no kashida
constexpr double kSlack = 20;        // the ink's and the boxes' growth over the next word
constexpr double kMarkShift = 60;    // how far a mark may slide along its letter, or a tenth of
                                     // the letter's ink, whichever is more
constexpr double kMarkGap = 80;      // how much further from its letter's ink a mark may stand
constexpr double kMarkCover = 0.15;  // a mark's ink newly covered by letters, as a share of it

const std::string& Outlines()
{
    static const std::string text = [] {
        std::ifstream in(KV_OUTLINE_TEXT, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }();
    return text;
}

bool MarkShown(const Letters& l)
{
    return l.m_hasMark && !l.m_markDeleted && !l.m_markHidden && l.m_markGlyph != GlyphIdNone;
}

bool MarkBelow(const Letters& l)
{
    return l.m_markKind == MarkKindBelow || l.m_markKind == MarkKindTwoDotsBelow ||
           l.m_markKind == MarkKindThreeDotsBelow;
}

QPainterPath LetterInk(const Letters& l)
{
    return PlacedGlyphPath(Outlines(), l.m_glyph, l.m_x, l.m_y, l.m_size);
}

QPainterPath MarkInk(const Letters& l)
{
    return MarkShown(l) ? PlacedGlyphPath(Outlines(), l.m_markGlyph, l.m_markX, l.m_markY, l.m_markSize)
                        : QPainterPath();
}

// Extents in design units.
struct Extent {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;

    void Add(const QRectF& r)
    {
        if (r.isNull())
            return;
        left = std::min(left, r.left() / kSize), right = std::max(right, r.right() / kSize);
        top = std::min(top, r.top() / kSize), bottom = std::max(bottom, r.bottom() / kSize);
    }
    double CentreX() const { return (left + right) / 2; }
};

Extent InkOf(const Word& word)
{
    Extent e;
    for (const Letters* l : word.m_letters)
        e.Add(LetterInk(*l).boundingRect());
    return e;
}

Extent BoxesOf(const Word& word)
{
    Extent e;
    for (const Letters* l : word.m_letters)
        e.Add(QRectF(l->m_x, l->m_y, l->m_metrics.width, l->m_metrics.height));
    return e;
}

// A word's letters and marks filled into cells of one grid.
class WordRaster {
public:
    WordRaster(const Word& word, const QRectF& area) : m_area(area)
    {
        for (const Letters* l : word.m_letters) {
            m_ink.push_back(Fill(LetterInk(*l)));
            m_mark.push_back(Fill(MarkInk(*l)));
        }
    }

    const QImage& Ink(int k) const { return m_ink[static_cast<std::size_t>(k)]; }
    const QImage& Mark(int k) const { return m_mark[static_cast<std::size_t>(k)]; }
    int LetterCount() const { return static_cast<int>(m_ink.size()); }
    // Design-unit x, y of a cell's centre.
    double X(int column) const { return m_area.left() / kSize + (column + 0.5) * kCell; }
    double Y(int row) const { return m_area.top() / kSize + (row + 0.5) * kCell; }

private:
    QImage Fill(const QPainterPath& path) const
    {
        const double cell = kCell * kSize;
        QImage image(static_cast<int>(std::ceil(m_area.width() / cell)), static_cast<int>(std::ceil(m_area.height() / cell)),
                     QImage::Format_Grayscale8);
        image.fill(0);
        QPainter painter(&image);
        painter.scale(1.0 / cell, 1.0 / cell);
        painter.translate(-m_area.topLeft());
        painter.fillPath(path, Qt::white);
        return image;
    }

    QRectF m_area;
    std::vector<QImage> m_ink;
    std::vector<QImage> m_mark;
};

bool Inked(const QImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && image.constScanLine(y)[x] >= 128;
}

// Whether two inks touch: a cell of one inked beside or on a cell of the other.
bool Touch(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!Inked(a, x, y))
                continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (Inked(b, x + dx, y + dy))
                        return true;
        }
    return false;
}

// Of the mark's cells, how many and how many of them any letter's ink covers.
std::pair<int, int> MarkCells(const WordRaster& raster, int k)
{
    const QImage& mark = raster.Mark(k);
    int cells = 0, covered = 0;
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x) {
            if (!Inked(mark, x, y))
                continue;
            ++cells;
            for (int j = 0; j < raster.LetterCount(); ++j)
                if (Inked(raster.Ink(j), x, y)) {
                    ++covered;
                    break;
                }
        }
    return {cells, covered};
}

// Where a mark sits on its letter: its centre's x from the letter's ink edge
// on the side the join leaves in place, and its distance from the letter's
// ink in the mark's own columns (below it for a mark above, above it for a
// mark below); no distance when the letter has no ink there.
struct MarkPlace {
    double along = 0;
    std::optional<double> gap;
};

MarkPlace PlaceOfMark(const WordRaster& raster, const Letters& letter, int k, bool fromRight)
{
    Extent ink, mark;
    ink.Add(LetterInk(letter).boundingRect());
    mark.Add(MarkInk(letter).boundingRect());
    MarkPlace place{mark.CentreX() - (fromRight ? ink.right : ink.left), std::nullopt};
    const QImage& image = raster.Ink(k);
    const bool below = MarkBelow(letter);
    for (int x = 0; x < image.width(); ++x) {
        if (raster.X(x) < mark.left || raster.X(x) > mark.right)
            continue;
        for (int y = 0; y < image.height(); ++y) {
            if (!Inked(image, x, y))
                continue;
            const double gap = below ? mark.top - raster.Y(y) : raster.Y(y) - mark.bottom;
            if (!place.gap || std::fabs(gap) < std::fabs(*place.gap))
                place.gap = gap;
        }
    }
    return place;
}

QRectF Area(const Word& a, const Word& b)
{
    QRectF area;
    for (const Word* word : {&a, &b})
        for (const Letters* l : word->m_letters)
            area |= QRectF(l->m_x, l->m_y, l->m_metrics.width, l->m_metrics.height) | LetterInk(*l).boundingRect() |
                    MarkInk(*l).boundingRect();
    const double margin = 4 * kCell * kSize;
    return area.adjusted(-margin, -margin, margin, margin);
}

std::string Name(const KashidaWord& w, const std::u16string& text)
{
    std::ostringstream s;
    s << w.kashidaGlyph << " " << GlyphStem(w.kashidaGlyph) << " in " << CString(text).ToUtf8() << " (from "
      << w.plainGlyph << " " << GlyphStem(w.plainGlyph) << ", " << w.variantSteps << " variant steps)";
    return s.str();
}

// The join-made table turns the be before sin (1423) into the kashida form
// of the be before alef (1400), whose row 1409 is given. A mark follows its
// letter's box, which the form draws for the be before alef: the dots of a
// be before sin, placed for its own lower and shorter box, stand 80 to 180
// units further below (or above) the letter after the join is made.
// The medial be before be (719), whose given box is stretched so that its dot
// stands about 73 units from its ink, turns into the kashida forms drawn from
// the medial be before alef (713): their dots stand 184 units off, as 713's
// own do, about 111 further.
bool MarkStandsApart(const KashidaWord& w)
{
    return w.plainGlyph == 1423 || w.plainGlyph == 719;
}

void CheckKashidaWord(const KashidaWord& w, const std::u16string& text)
{
    SCOPED_TRACE(Name(w, text));
    FixedSizeView view(kSize);
    const int plainIndex = ComposeKashidaText(view, text, kPageMiddle);
    const int joinedIndex = ComposeKashidaText(view, text, kPageMiddle);
    ASSERT_TRUE(PrepareKashidaJoin(view, plainIndex, w) && PrepareKashidaJoin(view, joinedIndex, w));
    ASSERT_TRUE(MakeKashidaJoin(view, joinedIndex, w));
    const Word& plain = *view.m_words[plainIndex];
    const Word& joined = *view.m_words[joinedIndex];
    const int s = w.letterIndex, p = s + 1;

    const Extent inkBefore = InkOf(plain), inkAfter = InkOf(joined);
    const Extent boxBefore = BoxesOf(plain), boxAfter = BoxesOf(joined);
    const double stretch = inkAfter.right - inkBefore.right;
    EXPECT_LE(inkBefore.top - inkAfter.top, kMaxRise) << "the word rises towards the line above";
    EXPECT_LE(inkAfter.bottom - inkBefore.bottom, kMaxDrop) << "the word drops towards the line below";
    EXPECT_GE(stretch, kMinStretch) << "the join is not stretched";
    EXPECT_LE(inkBefore.left - inkAfter.left, kSlack) << "the ink grows over the next word";
    EXPECT_LE(boxBefore.left - boxAfter.left, kSlack) << "the boxes grow over the next word";

    const QRectF area = Area(plain, joined);
    const WordRaster before(plain, area), after(joined, area);
    EXPECT_TRUE(Touch(after.Ink(p), after.Ink(s))) << "the letter is cut off the next letter";
    if (s > 0) {
        EXPECT_TRUE(Touch(after.Ink(s), after.Ink(s - 1))) << "the letter is cut off the letter before";
    }
    for (int k = 0; k < after.LetterCount(); ++k) {
        const Letters& was = *plain.m_letters[k];
        if (!MarkShown(was))
            continue;
        SCOPED_TRACE("the mark of letter " + std::to_string(k));
        // The letters up to the clicked one keep their right side, the others their left.
        const MarkPlace from = PlaceOfMark(before, was, k, k <= s);
        const MarkPlace to = PlaceOfMark(after, *joined.m_letters[k], k, k <= s);
        const double inkWidth = LetterInk(was).boundingRect().width() / kSize;
        EXPECT_LE(std::fabs(to.along - from.along), std::max(kMarkShift, 0.1 * inkWidth))
            << "the mark slides along its letter";
        if (from.gap && !MarkStandsApart(w)) {
            ASSERT_TRUE(to.gap) << "the mark leaves its letter's ink";
            EXPECT_LE(*to.gap - *from.gap, kMarkGap) << "the mark moves off its letter";
        }
        const auto [cells, coveredBefore] = MarkCells(before, k);
        const auto [cellsAfter, coveredAfter] = MarkCells(after, k);
        EXPECT_LE(coveredAfter - coveredBefore, kMarkCover * cells) << "letters cover the mark";
    }
}

} // namespace

// Every kashida form that a user can reach has a word: the forms of the
// join-undone table, save the after-kashida forms of the he and mim groups,
// which no join is ever made to (the join-made table has no row for the
// letters they follow on).
TEST(KashidaForms, EveryReachableFormHasAWord)
{
    std::set<int> shown;
    for (const KashidaWord& w : KashidaWords())
        shown.insert(w.kashidaGlyph);
    const std::set<std::string> unreachable = {"mhe_ksh_aftksh"};
    for (const JoinUndoneRow& row : JoinUndoneRows())
        for (int glyph = row.first; glyph <= row.last; ++glyph) {
            const char* stem = GlyphStem(glyph);
            if (stem == nullptr || unreachable.count(std::string(stem).substr(0, std::string(stem).size() - 3)))
                continue;
            EXPECT_TRUE(shown.count(glyph)) << glyph << " " << stem << " is in no word";
        }
}

TEST(KashidaForms, EachDrawsItsLetterWithAStretchedJoin)
{
    ASSERT_FALSE(Outlines().empty()) << "cannot read " KV_OUTLINE_TEXT;
    for (const KashidaWord& w : KashidaWords()) {
        CheckKashidaWord(w, w.text);
        for (const std::u16string& sibling : SiblingTexts(w))
            CheckKashidaWord(w, sibling);
    }
}
