// kv_glyph_sheets: review pictures of the glyph set (kHelp below).
#include "engine/GlyphMetricsTable.h"
#include "glyphs/stems/GlyphStems.h"
#include "tools/glyphset/KashidaWords.h"
#include "tools/outlinepath/OutlinePath.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

// Printed to stderr on a wrong argument count, and to stdout before kHelp for --help.
const char kUsage[] = "usage: kv_glyph_sheets <lett_info.dat> <output folder>\n";
const char kHelp[] =
    "Draws the glyph set for review into the output folder: contact sheets of every glyph in its\n"
    "box (entry point green, exit point red) as sheet-NN.png, a page of Persian words chained by the\n"
    "metrics table as words.png, and every kashida form in a word as kashida-NN.png.\n"
    "Draws without a window: run it with QT_QPA_PLATFORM=offscreen where there is no display.\n"
    "  --help  this text\n";

// The outline data read from the file named on the command line. It must be filled before any
// drawing function runs, because every outline lookup reads it.
std::string g_outlines;
// Maps a stem name to its glyph id and is filled in main. operator[] yields 0 for a stem the set
// lacks.
std::map<std::string, int> g_ids;

QPainterPath Outline(const char* stem)
{
    // A stem whose outline cannot be found gives an empty path, so its cell shows only the box and
    // the points.
    return GlyphOutlinePath(g_outlines, stem).value_or(QPainterPath());
}

void ContactSheets(const QString& folder)
{
    // Each sheet holds 120 glyphs. Each cell is a 200 pixel square with a 16 pixel label strip
    // below it.
    constexpr int kColumns = 12, kRows = 10, kCell = 200, kLabel = 16;
    const auto all = AllGlyphStems();
    const int perSheet = kColumns * kRows;
    // Sheets are numbered from 1. For example, 250 glyphs give sheets 1 to 3, starting at glyphs
    // 0, 120 and 240.
    for (std::size_t first = 0, sheet = 1; first < all.size(); first += perSheet, ++sheet) {
        QImage image(kColumns * kCell, kRows * (kCell + kLabel), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(QFont("DejaVu Sans", 7));
        for (std::size_t i = first; i < all.size() && i < first + perSheet; ++i) {
            const int cell = static_cast<int>(i - first);
            // For example, cell 13 sits in column 1 of row 1, at (200, 216).
            const QRectF area((cell % kColumns) * kCell, (cell / kColumns) * (kCell + kLabel), kCell, kCell);
            const GlyphMetrics m = GetGlyphMetrics(all[i].id, 1.0f);
            // One scale for all, so sizes compare; only the largest glyphs shrink.
            const double scale = std::min({0.125, (kCell - 30.0) / m.width, (kCell - 30.0) / m.height});
            // Centres the scaled box in the cell's square. `origin` is the box's top-left corner
            // in pixels.
            const QPointF origin(area.center().x() - m.width * scale / 2, area.center().y() - m.height * scale / 2);
            painter.save();
            painter.translate(origin);
            painter.scale(scale, scale);
            // A pen width of 0 is cosmetic: one pixel wide whatever the scale.
            painter.setPen(QPen(QColor(200, 200, 230), 0));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(0, 0, m.width, m.height));
            painter.fillPath(Outline(all[i].stem), Qt::black);
            painter.restore();
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 170, 0));
            // The dots are drawn after restore, so their radii stay in pixels while their
            // positions are scaled from the box corner.
            painter.drawEllipse(origin + QPointF(-m.entryDx, -m.entryDy) * scale, 4, 4);
            painter.setBrush(QColor(220, 0, 0));
            painter.drawEllipse(origin + QPointF(m.exitDx + 0.8f, m.exitDy - 0.35f) * scale, 3, 3);
            painter.setPen(Qt::darkGray);
            painter.drawText(QRectF(area.left(), area.bottom(), kCell, kLabel), Qt::AlignCenter,
                             QString("%1 %2").arg(all[i].id).arg(all[i].stem));
        }
        painter.end();
        // A two-digit, zero-padded number gives names such as sheet-01.png.
        image.save(folder + QString("/sheet-%1.png").arg(sheet, 2, 10, QChar('0')));
    }
}

// Joined groups of a word, each in reading order (right to left).
const std::vector<std::vector<std::vector<const char*>>> kWords = {
    {{"sbe_alef_01", "ealef01"}, {"sbe_alef_01", "ealef01"}},
    {{"skaf_be_01", "mbe_alef_01", "ealef01"}, {"abe01"}},
    {{"sbe_mh", "mh_alef_angle_01", "ealef01"}, {"are01"}},
    {{"ssin_alef_01", "mlam_la_01", "ealef_la_01"}, {"amim01"}},
    {{"aalef01"}, {"slam_allah", "mlam_allah", "eh_allah"}},
    {{"sbe_sin_01", "msin_mim_circle_01", "emim01"}},
    {{"smim_mh_01", "mh_alef_angle_02", "ere01"}},
    {{"smim_he_01", "mhe_mim_angle_mohammad_01", "mmim_angle_dalk", "edal01"}},
    {{"sbe_ksh_01", "ealef_aftksh_01"}},
    {{"skaf_ksh_03", "mbe_alef_aftksh_01", "ealef01"}, {"abe02"}},
    {{"sain_be_01", "mbe_ya_long_01", "eya_long_01"}},
    {{"sfe_alef_01", "ere01"}, {"adal01"}, {"aalef02"}},
    {{"sh_mim_circle_01", "mmim_mh_01", "eh01"}},
    {{"she_alef_01", "ealef01"}, {"alam01"}},
    {{"sta_alef_01", "ealef02"}, {"aya01"}},
    {{"sbe_ksh_04", "mbe_ksh_aftksh_01", "ebe_aftksh_01"}},
    {{"sh_alef_01", "ealef01"}, {"adal02"}},
    {{"ssad_alef_01", "ealef03"}, {"adal03"}},
};

void WordsPage(const QString& folder)
{
    constexpr float kSize = 0.12f;       // document units per design unit
    constexpr double kPixels = 1.0;      // pixels per document unit
    QImage image(1600, 900, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The right and left margins in pixels, and the distance between baselines when a line wraps.
    constexpr double kRight = 1560, kLeft = 40, kLine = 220;
    double penX = kRight, baseline = 200;
    for (const auto& word : kWords) {
        // Each group is chained from its leftmost letter, then the groups are
        // set right to left with a small gap.
        std::vector<std::pair<const char*, QPointF>> placed;
        // Runs leftward from the word's right end and is always 0 or less.
        double x = 0;
        for (const auto& group : word) {
            std::vector<GlyphMetrics> metrics;
            for (const char* stem : group)
                metrics.push_back(GetGlyphMetrics(g_ids[stem], kSize));
            std::vector<QPointF> at(group.size());
            const std::size_t last = group.size() - 1;
            // The leftmost letter of the group is placed first, at x 0.
            at[last] = QPointF(0, metrics[last].entryDy);
            // The loop runs k from last - 1 down to 0, so it does nothing for a one-letter group.
            // Each letter is placed from the letter to its left by that letter's exit offset plus
            // its own entry offset.
            for (std::size_t k = last; k-- > 0;) {
                const GlyphMetrics& l = metrics[k + 1];
                at[k] = QPointF(at[k + 1].x() + l.exitDx + metrics[k].entryDx,
                                at[k + 1].y() + l.exitDy + metrics[k].entryDy);
            }
            // Both start at 0, so the span always includes the leftmost letter's origin.
            double right = 0, left = 0;
            for (std::size_t k = 0; k < group.size(); ++k) {
                right = std::max(right, at[k].x() + metrics[k].width);
                left = std::min(left, at[k].x());
            }
            for (std::size_t k = 0; k < group.size(); ++k)
                placed.emplace_back(group[k], at[k] + QPointF(x - right, 0));
            // Moves left by the group's width plus a 10 unit gap. For example, a group spanning -5
            // to 40 moves x by -55.
            x += left - right - 10;
        }
        // A word whose left end would pass the left margin starts a new line at the right margin.
        // The whole word moves, never part of it.
        if (penX + x < kLeft) {
            penX = kRight;
            baseline += kLine;
        }
        for (const auto& [stem, point] : placed) {
            painter.save();
            // The placed points are in document units, so they are converted to pixels before the
            // glyph's design units are scaled.
            painter.translate((point + QPointF(penX, baseline)) * kPixels);
            painter.scale(kSize * kPixels, kSize * kPixels);
            painter.fillPath(Outline(stem), Qt::black);
            painter.restore();
        }
        // The next word starts 50 units left of this word's left end.
        penX += x - 50;
    }
    painter.end();
    image.save(folder + "/words.png");
}

bool MarkShown(const Letters& letter)
{
    return letter.m_hasMark && !letter.m_markDeleted && !letter.m_markHidden;
}

// The word's letter boxes, its ink and its marks' ink, in document units.
QRectF WordExtent(const Word& word)
{
    // The rectangle starts null, and QRectF's union with a null rectangle returns the other one,
    // so the first letter seeds the extent. A word with only empty letters stays null.
    QRectF extent;
    for (const Letters* l : word.m_letters) {
        if (l->m_glyph == GlyphIdNone)
            continue;
        // Both the box and the ink are taken, since the ink may reach past the box.
        extent |= QRectF(l->m_x, l->m_y, l->m_metrics.width, l->m_metrics.height);
        extent |= PlacedGlyphPath(g_outlines, l->m_glyph, l->m_x, l->m_y, l->m_size).boundingRect();
        if (MarkShown(*l))
            extent |= PlacedGlyphPath(g_outlines, l->m_markGlyph, l->m_markX, l->m_markY, l->m_markSize).boundingRect();
    }
    return extent;
}

// Draws the word as placed (document units): letter boxes light, ink and marks black.
void DrawWord(QPainter& painter, const Word& word)
{
    for (const Letters* l : word.m_letters) {
        if (l->m_glyph == GlyphIdNone)
            continue;
        painter.setPen(QPen(QColor(170, 190, 240), 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(l->m_x, l->m_y, l->m_metrics.width, l->m_metrics.height));
        painter.fillPath(PlacedGlyphPath(g_outlines, l->m_glyph, l->m_x, l->m_y, l->m_size), Qt::black);
        if (MarkShown(*l))
            painter.fillPath(PlacedGlyphPath(g_outlines, l->m_markGlyph, l->m_markX, l->m_markY, l->m_markSize),
                             Qt::black);
    }
}

// Every kashida form in a word: per cell, the word as composed (right) and
// with the join made and the variant stepped to (left), one scale for all.
void KashidaSheets(const QString& folder)
{
    // Each sheet holds 12 cases, two per row, and the image is 1920 by 2628 pixels.
    constexpr int kColumns = 2, kRows = 6, kCellWidth = 960, kCellHeight = 420, kLabel = 18;
    constexpr float kSize = 0.05f;     // the editor's default letter size
    constexpr double kPixels = 3.0;    // pixels per document unit
    constexpr DocumentPoint kPageMiddle{700.0f, 400.0f};
    // The cases are found once and then kept, so every sheet draws from the same list.
    const std::vector<KashidaWord>& words = KashidaWords();
    const std::size_t perSheet = kColumns * kRows;
    for (std::size_t first = 0, sheet = 1; first < words.size(); first += perSheet, ++sheet) {
        QImage image(kColumns * kCellWidth, kRows * (kCellHeight + kLabel), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(QFont("DejaVu Sans", 8));
        for (std::size_t i = first; i < words.size() && i < first + perSheet; ++i) {
            const KashidaWord& word = words[i];
            const int cell = static_cast<int>(i - first);
            const QPointF corner((cell % kColumns) * kCellWidth, (cell / kColumns) * (kCellHeight + kLabel));
            // Both at the middle of a default page: a mark follows its letter
            // by the ratio of its box centre's distance from the page origin.
            FixedSizeView view(kSize);
            // Both copies of the text go into one view at the same point. Each call returns the
            // index of the first word it added.
            const int plain = ComposeKashidaText(view, word.text, kPageMiddle);
            const int joined = ComposeKashidaText(view, word.text, kPageMiddle);
            // Both words are prepared the same way, so they differ only in the join. The checks
            // stop early: when the plain copy fails, the joined copy is never changed, and the
            // label turns red.
            const bool reached = PrepareKashidaJoin(view, plain, word) && PrepareKashidaJoin(view, joined, word) &&
                                 MakeKashidaJoin(view, joined, word);
            const QRectF plainExtent = WordExtent(*view.m_words[plain]);
            const QRectF joinedExtent = WordExtent(*view.m_words[joined]);
            // Both words on one baseline, the joined one left of the plain one.
            const double top = std::min(plainExtent.top(), joinedExtent.top());
            // 300 × 0.05 gives 15 document units, which at 3 pixels per unit is 45 pixels between
            // the words.
            const double gap = 300 * kSize;
            const double right = corner.x() + kCellWidth - 10;
            for (const auto& [index, extent, shift] :
                 {std::tuple{plain, plainExtent, 0.0}, std::tuple{joined, joinedExtent, plainExtent.width() + gap}}) {
                painter.save();
                // With shift 0, the plain word's right edge lands at `right`. For the joined word,
                // the shift places its right edge plainExtent.width() + gap units left of that,
                // which leaves the gap beyond the plain word's left edge.
                painter.translate(right - (extent.right() + shift - plainExtent.right()) * kPixels - plainExtent.right() * kPixels,
                                  corner.y() + kLabel + 6 - top * kPixels);
                painter.scale(kPixels, kPixels);
                DrawWord(painter, *view.m_words[index]);
                painter.restore();
            }
            // A red label marks a case whose steps did not reach the recorded glyphs, so the
            // picture may not show that form.
            painter.setPen(reached ? Qt::darkGray : Qt::red);
            painter.drawText(QRectF(corner.x() + 6, corner.y() + 2, kCellWidth - 12, kLabel), Qt::AlignLeft,
                             QString("%1 %2  (from %3 %4, %5 variant steps)  %6")
                                 .arg(word.kashidaGlyph)
                                 .arg(GlyphStem(word.kashidaGlyph))
                                 .arg(word.plainGlyph)
                                 .arg(GlyphStem(word.plainGlyph))
                                 .arg(word.variantSteps)
                                 .arg(QString::fromStdU16String(word.text)));
        }
        painter.end();
        image.save(folder + QString("/kashida-%1.png").arg(sheet, 2, 10, QChar('0')));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // --help counts only as the sole argument.
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::printf("%s%s", kUsage, kHelp);
        return 0;
    }
    if (argc != 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // The application object must exist before fonts are used or text is drawn.
    QGuiApplication app(argc, argv);
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    g_outlines = text.str();
    // An unreadable file and an empty file both end up here, and the program exits with 1.
    if (g_outlines.empty()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // Filled before WordsPage, which looks its stems up in g_ids.
    for (const GlyphStemEntry& glyph : AllGlyphStems())
        g_ids[glyph.stem] = glyph.id;
    // All three write into the folder given as the second argument.
    ContactSheets(argv[2]);
    WordsPage(argv[2]);
    KashidaSheets(argv[2]);
    return 0;
}
