// fidelity: composes a corpus with ComposeText, draws each word with the glyph
// outlines and holds it against the same word shaped by HarfBuzz with the
// Nastaliq font the glyph set is made from.
//
// Usage: kv_fidelity --font FILE --outlines lett_info.dat --corpus FILE
//                    [--given fixed_rows.txt] [--table OUT.tsv] [--sheet OUT.png]
//                    [--min-median X] [--min-mean X] [--floor X] [--designed-floor X] [--max-dot UNITS]
//                    [--allow TEXT]... [--allow-mark TEXT]... [--every-form LETTERS]
//                    [--max-given-dot-median UNITS] [--max-shared-ink SHARE] [--allow-shared "TEXT NEXT"]... [--min-gap-share X]
//                    [--letters OUT.tsv]
// Per word: ink overlap (intersection over union after aligning the two inks),
// the distance of each dot or mark from the font's (relative to its letter's
// ink; a gaf's bar, which the font draws as part of the letter, from the ink
// its gaf has beyond its kaf), ink gaps and overlaps at joins, and ink shared
// with the next word, and the gap between its ink and the next word's beside
// the font's gap between the same two words.
// With the limits given it exits 1 when one is broken; --allow names a word
// (as typed, UTF-8) that may fall below --floor; --designed-floor is the
// floor of the words that hold no letter whose row is given (a given mark
// does not count: the letters around it have boxes of their own; needs
// --given); --allow-mark names a word whose marks may lie further off than
// --max-dot. Words with a character the font lacks (Latin digits and signs)
// are left out.
// --every-form names letters (UTF-8, spaces ignored) that the corpus must show
// in every form they take: a joining letter isolated, initial, medial and
// final; a letter that ends its group isolated and final; any other alone. It
// exits 1 and names each form that no word shows.
// --max-given-dot-median is the largest median distance of the dots and marks
// of letters whose rows are given (needs --given). --max-shared-ink is the largest share of ink a word may have in common with
// the next, save the pairs --allow-shared names (the word and the next, parted
// by one space, as typed in UTF-8); --min-gap-share the least
// median gap between words that a space parts, as a share of the font's
// median gap between the same words.
// --letters writes one line per letter of the compared words: its glyph, the
// word as typed and the letter's index in it (from 0, in typing order); the
// glyph set picks from it the font glyph each glyph id is drawn from
// (tools/glyphset/make_glyphset.py --contexts).
#include "FontWords.h"
#include "InkGrid.h"

#include "engine/EngineView.h"
#include "engine/TextScan.h"
#include "glyphs/stems/GlyphStems.h"
#include "tools/outlinepath/OutlinePath.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

constexpr float kSize = 0.04f;
constexpr double kCell = 12.0; // design units per grid cell

class QuietView : public CEngineView {
public:
    QuietView() { m_initialized = 1; }

protected:
    void UpdateGlyphScale() override { m_currentSize = kSize; }
    void InvalidateView() override {}
    void MarkDocumentModified() override {}
};

// A path to gather a word's ink in: filled by the non-zero rule, as the
// outlines mean, so that letters overlapping at their joins stay inked.
QPainterPath WordInk()
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    return path;
}

class Outlines {
public:
    explicit Outlines(std::string text) : m_text(std::move(text)) {}

    // The glyph's outline in design units, its box's top-left at the origin;
    // an empty path for a glyph without one.
    const QPainterPath& Of(int glyph)
    {
        auto found = m_paths.find(glyph);
        if (found != m_paths.end())
            return found->second;
        const char* stem = GlyphStem(glyph);
        const std::optional<QPainterPath> path = stem ? GlyphOutlinePath(m_text, stem) : std::nullopt;
        return m_paths.emplace(glyph, path.value_or(WordInk())).first->second;
    }

private:
    std::string m_text;
    std::map<int, QPainterPath> m_paths;
};

struct Options {
    std::string font, outlines, corpus, given, table, sheet, letters;
    double minMedian = -1, minMean = -1, floor = -1, designedFloor = -1, maxDot = -1, maxShared = -1, minGapShare = -1,
           maxGivenDotMedian = -1;
    std::set<std::u16string> allowed, allowedMarks, allowedShared;
    std::u16string everyForm;
};

struct DotResult {
    double distance;
    bool given;
    int glyph;
    char16_t code;
};

struct WordResult {
    int line;
    int word;
    std::u16string text;
    double overlap = 0;
    std::vector<DotResult> dots;
    double joinGap = 0;     // largest ink gap between joined letters, design units
    double joinOverlap = 0; // largest shared ink of joined letters, share of the smaller
    double collision = 0;   // ink shared with the next word, share of the smaller
    std::u16string nextText; // the next word's letters, empty for the last word of a line
    // Ink gap to the next word, from this word's left ink edge to the next's
    // right one, and the font's between the same words (design units); unset
    // for the last word of a line.
    std::optional<double> gap, fontGap;
    bool spaced = false; // a space parts this word from the next
    std::set<int> givenRows; // glyphs of the word and its marks whose rows are given
    // A letter's own row is given: its box and joins, not the letter boxes
    // chosen around a given mark, may force the word off the font's.
    bool givenLetter = false;
    std::vector<int> glyphs; // the letters' glyphs, right to left
    QPainterPath ours = WordInk(), font; // aligned, for the sheet
};

bool Drawn(const Letters& l) { return l.m_glyph != GlyphIdNone && !l.m_deleted && l.m_glyph != GlyphIdLineBreak; }

QPainterPath LetterInk(Outlines& outlines, const Letters& l)
{
    return outlines.Of(l.m_glyph).translated(l.m_x / l.m_size, l.m_y / l.m_size);
}

QPainterPath MarkInk(Outlines& outlines, const Letters& l)
{
    if (!l.m_hasMark || l.m_markDeleted || l.m_markHidden || l.m_markSize == 0.0f)
        return {};
    return outlines.Of(l.m_markGlyph).translated(l.m_markX / l.m_markSize, l.m_markY / l.m_markSize);
}

QPointF Centroid(const QPainterPath& path)
{
    const QRectF box = path.boundingRect();
    InkGrid grid(box, kCell);
    grid.Fill(path);
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x)
            if (grid.At(x, y)) {
                sx += x;
                sy += y;
                ++n;
            }
    if (n == 0)
        return box.center();
    return box.topLeft() + QPointF((sx / n + 0.5) * kCell, (sy / n + 0.5) * kCell);
}

// Where the font puts a gaf's bar, from the centre of the letter's ink: the
// font draws the gaf whole, so the bar is the ink that its gaf glyph has
// beyond the kaf glyph that shapes in the gaf's place. Nullopt when the two
// glyphs do not differ so.
std::optional<QPointF> FontGafBar(const FontWords& font, const std::u16string& text, std::size_t index,
                                  const ShapedCharacter& gaf)
{
    std::u16string kafText = text;
    kafText[index] = u'\u06A9';
    const ShapedCharacter kaf = font.Shape(kafText).characters[index];
    if (gaf.baseGlyph == 0 || kaf.baseGlyph == 0 || gaf.baseGlyph == kaf.baseGlyph)
        return std::nullopt;
    const QPainterPath kafInk = font.GlyphInk(kaf.baseGlyph);
    const QPainterPath bar = font.GlyphInk(gaf.baseGlyph).subtracted(kafInk);
    if (bar.isEmpty())
        return std::nullopt;
    return Centroid(bar) - kafInk.boundingRect().center();
}

// Moves `font` onto `ours` (centroids first, then the best cell shift found
// within ten cells) and returns the intersection over union. A misplaced mark
// moves a word's centroid by up to a hundred units, so a narrower search can
// miss the best alignment of the letters.
double AlignedOverlap(const QPainterPath& ours, QPainterPath& font)
{
    font.translate(Centroid(ours) - Centroid(font));
    constexpr int kSearch = 10;
    const QRectF area = ours.boundingRect().united(font.boundingRect()).adjusted(
        -kSearch * kCell, -kSearch * kCell, kSearch * kCell, kSearch * kCell);
    InkGrid a(area, kCell), b(area, kCell);
    a.Fill(ours);
    b.Fill(font);
    const int na = a.Count(), nb = b.Count();
    double best = 0;
    int bx = 0, by = 0;
    const auto tryShift = [&](int dx, int dy) {
        const int both = a.CountBoth(b, dx, dy);
        const double iou = na + nb - both > 0 ? static_cast<double>(both) / (na + nb - both) : 0.0;
        if (iou > best) {
            best = iou;
            bx = dx;
            by = dy;
        }
    };
    // Every second cell, then the cells around the best of those.
    for (int dy = -kSearch; dy <= kSearch; dy += 2)
        for (int dx = -kSearch; dx <= kSearch; dx += 2)
            tryShift(dx, dy);
    const int cx = bx, cy = by;
    for (int dy = cy - 1; dy <= cy + 1; ++dy)
        for (int dx = cx - 1; dx <= cx + 1; ++dx)
            tryShift(dx, dy);
    font.translate(bx * kCell, by * kCell);
    return best;
}

void MeasureJoins(Outlines& outlines, const Word& word, WordResult& r)
{
    std::vector<QPainterPath> inks;
    QRectF area;
    for (const Letters* l : word.m_letters) {
        inks.push_back(Drawn(*l) ? LetterInk(outlines, *l) : QPainterPath());
        area = area.united(inks.back().boundingRect());
    }
    area.adjust(-20 * kCell, -20 * kCell, 20 * kCell, 20 * kCell);
    for (std::size_t i = 0; i + 1 < inks.size(); ++i) {
        if (inks[i].isEmpty() || inks[i + 1].isEmpty())
            continue;
        InkGrid right(area, kCell), left(area, kCell);
        right.Fill(inks[i]);
        left.Fill(inks[i + 1]);
        const int both = right.CountBoth(left);
        if (both > 0) {
            r.joinOverlap = std::max(r.joinOverlap, static_cast<double>(both) / std::min(right.Count(), left.Count()));
        } else {
            const int gap = left.NearestAmong(right.Distances());
            r.joinGap = std::max(r.joinGap, gap * kCell);
        }
    }
}

// The font's ink gap between two words shaped as one text, `right` first,
// parted by a space when `spaced`, else by a zero width non-joiner (the words
// of one written word, which a non-joining letter or that sign part): the
// left edge of the ink of `right`'s characters less the right edge of `left`'s.
double FontWordGap(const FontWords& font, const std::u16string& right, const std::u16string& left, bool spaced)
{
    const std::u16string text = right + (spaced ? u" " : u"\u200C") + left;
    const ShapedWord shaped = font.Shape(text);
    QRectF inkRight, inkLeft;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == right.size())
            continue;
        QRectF& ink = i < right.size() ? inkRight : inkLeft;
        for (const QRectF& part : {shaped.characters[i].baseInk, shaped.characters[i].markInk})
            if (!part.isNull())
                ink = ink.isNull() ? part : ink.united(part);
    }
    return inkRight.left() - inkLeft.right();
}

double SharedInk(const QPainterPath& a, const QPainterPath& b)
{
    const QRectF common = a.boundingRect().intersected(b.boundingRect());
    if (common.isEmpty())
        return 0;
    InkGrid ga(common, kCell), gb(common, kCell);
    ga.Fill(a);
    gb.Fill(b);
    const int smaller = std::min(ga.Count(), gb.Count());
    return smaller > 0 ? static_cast<double>(ga.CountBoth(gb)) / smaller : 0.0;
}

std::vector<WordResult> MeasureLine(const FontWords& fontWords, Outlines& outlines, const std::set<int>& given,
                                    const std::u16string& line, int lineNumber)
{
    QuietView view;
    view.ComposeText(CString(line));
    std::vector<WordResult> results;
    std::vector<QPainterPath> wordInks(static_cast<std::size_t>(view.m_words.GetSize()));
    for (int w = 0; w < view.m_words.GetSize(); ++w) {
        const Word& word = *view.m_words[w];
        WordResult r;
        r.line = lineNumber;
        r.word = w;
        for (const Letters* l : word.m_letters) {
            r.text += static_cast<char16_t>(l->m_code);
            r.glyphs.push_back(l->m_glyph);
            for (const int glyph : {l->m_glyph, l->m_hasMark ? l->m_markGlyph : GlyphIdNone})
                if (given.count(glyph))
                    r.givenRows.insert(glyph);
            r.givenLetter = r.givenLetter || given.count(l->m_glyph) > 0;
            if (Drawn(*l)) {
                r.ours.addPath(LetterInk(outlines, *l));
                r.ours.addPath(MarkInk(outlines, *l));
            }
        }
        wordInks[static_cast<std::size_t>(w)] = r.ours;
        if (r.ours.isEmpty())
            continue;
        const ShapedWord shaped = fontWords.Shape(r.text);
        if (!shaped.complete) // Latin signs and digits: the font has nothing to compare with
            continue;
        r.font = shaped.ink;
        r.overlap = AlignedOverlap(r.ours, r.font);
        for (int i = 0; i < word.m_letters.GetSize(); ++i) {
            const Letters& l = *word.m_letters[i];
            const ShapedCharacter& c = shaped.characters[static_cast<std::size_t>(i)];
            const QPainterPath mark = MarkInk(outlines, l);
            if (!Drawn(l) || mark.isEmpty())
                continue;
            std::optional<QPointF> theirs;
            if (!c.markInk.isNull() && !c.baseInk.isNull())
                theirs = c.markInk.center() - c.baseInk.center();
            else if (l.m_code == 0x06AF)
                theirs = FontGafBar(fontWords, r.text, static_cast<std::size_t>(i), c);
            if (!theirs)
                continue;
            const QPointF ours = mark.boundingRect().center() - LetterInk(outlines, l).boundingRect().center();
            r.dots.push_back({std::hypot(ours.x() - theirs->x(), ours.y() - theirs->y()), given.count(l.m_glyph) > 0,
                              l.m_glyph, static_cast<char16_t>(l.m_code)});
        }
        MeasureJoins(outlines, word, r);
        results.push_back(std::move(r));
    }
    for (std::size_t k = 0; k < results.size(); ++k) {
        WordResult& r = results[k];
        const auto next = static_cast<std::size_t>(r.word + 1);
        if (next < wordInks.size()) {
            r.collision = SharedInk(wordInks[static_cast<std::size_t>(r.word)], wordInks[next]);
            for (const Letters* l : view.m_words[static_cast<int>(next)]->m_letters)
                r.nextText += static_cast<char16_t>(l->m_code);
        }
        if (k + 1 < results.size() && results[k + 1].word == r.word + 1) {
            const WordResult& n = results[k + 1];
            r.spaced = view.m_words[n.word]->m_letters[0]->m_gap > 0;
            r.gap = r.ours.boundingRect().left() - n.ours.boundingRect().right();
            r.fontGap = FontWordGap(fontWords, r.text, n.text, r.spaced);
        }
    }
    return results;
}

std::string Utf8(const std::u16string& s) { return QString::fromStdU16String(s).toStdString(); }

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Writes the items of `items` separated by single spaces, each by write(out, item).
template <class Items, class Write>
void WriteSpaced(std::ostream& out, const Items& items, Write write)
{
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            out << ' ';
        first = false;
        write(out, item);
    }
}

double Mean(const std::vector<double>& v)
{
    return v.empty() ? 0.0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

void WriteSheet(const std::vector<const WordResult*>& worst, const std::string& path)
{
    constexpr int kCellW = 360, kCellH = 200, kColumns = 4;
    const int rows = (static_cast<int>(worst.size()) + kColumns - 1) / kColumns;
    QImage image(kCellW * kColumns, kCellH * std::max(rows, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t k = 0; k < worst.size(); ++k) {
        const WordResult& r = *worst[k];
        const QRectF cell((k % kColumns) * kCellW, (k / kColumns) * kCellH, kCellW, kCellH);
        painter.setPen(QColor(200, 200, 200));
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        double dot = 0;
        for (const DotResult& d : r.dots)
            dot = std::max(dot, d.distance);
        painter.setPen(Qt::black);
        painter.drawText(cell.adjusted(4, 2, -4, 0), Qt::AlignLeft | Qt::AlignTop,
                         QString("line %1 word %2  IoU %3  dot %4  %5")
                             .arg(r.line).arg(r.word).arg(r.overlap, 0, 'f', 2).arg(dot, 0, 'f', 0)
                             .arg(QString::fromStdU16String(r.text)));
        const QRectF box = r.ours.boundingRect().united(r.font.boundingRect());
        const QRectF room = cell.adjusted(8, 22, -8, -8);
        const double scale = std::min(room.width() / box.width(), room.height() / box.height());
        painter.save();
        painter.translate(room.center());
        painter.scale(scale, scale);
        painter.translate(-box.center());
        painter.fillPath(r.font, QColor(0, 90, 255, 110));
        painter.fillPath(r.ours, QColor(230, 30, 30, 110));
        painter.restore();
    }
    painter.end();
    if (!image.save(QString::fromStdString(path)))
        throw std::runtime_error("cannot write " + path);
}

void WriteLetters(const std::vector<WordResult>& all, const std::string& path)
{
    std::ofstream out(path);
    out << "glyph\tword\tindex\n";
    for (const WordResult& r : all)
        for (std::size_t i = 0; i < r.glyphs.size(); ++i)
            out << r.glyphs[i] << '\t' << Utf8(r.text) << '\t' << i << '\n';
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

Options ParseOptions(int argc, char** argv)
{
    Options o;
    for (int k = 1; k + 1 < argc; k += 2) {
        const std::string key = argv[k], value = argv[k + 1];
        if (key == "--font") o.font = value;
        else if (key == "--outlines") o.outlines = value;
        else if (key == "--corpus") o.corpus = value;
        else if (key == "--given") o.given = value;
        else if (key == "--table") o.table = value;
        else if (key == "--sheet") o.sheet = value;
        else if (key == "--letters") o.letters = value;
        else if (key == "--min-median") o.minMedian = std::stod(value);
        else if (key == "--min-mean") o.minMean = std::stod(value);
        else if (key == "--floor") o.floor = std::stod(value);
        else if (key == "--designed-floor") o.designedFloor = std::stod(value);
        else if (key == "--max-dot") o.maxDot = std::stod(value);
        else if (key == "--max-shared-ink") o.maxShared = std::stod(value);
        else if (key == "--max-given-dot-median") o.maxGivenDotMedian = std::stod(value);
        else if (key == "--allow-shared") o.allowedShared.insert(QString::fromUtf8(value).toStdU16String());
        else if (key == "--min-gap-share") o.minGapShare = std::stod(value);
        else if (key == "--allow") o.allowed.insert(QString::fromUtf8(value).toStdU16String());
        else if (key == "--allow-mark") o.allowedMarks.insert(QString::fromUtf8(value).toStdU16String());
        else if (key == "--every-form") o.everyForm = QString::fromUtf8(value).remove(' ').toStdU16String();
        else throw std::runtime_error("unknown option " + key);
    }
    if (o.font.empty() || o.outlines.empty() || o.corpus.empty())
        throw std::runtime_error("usage: kv_fidelity --font FILE --outlines FILE --corpus FILE [options]");
    return o;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The ids of the rows kept exactly as designed: the first number of each line.
std::set<int> GivenRows(const std::string& path)
{
    std::set<int> ids;
    if (path.empty())
        return ids;
    std::istringstream lines(ReadFile(path));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#')
            ids.insert(std::atoi(line.c_str()));
    return ids;
}

enum LetterForm { FormIsolated, FormInitial, FormMedial, FormFinal };

// The forms of `letters` that no word of `all` shows, as "letter form" lines.
std::vector<std::string> MissingForms(const std::vector<WordResult>& all, const std::u16string& letters)
{
    std::set<std::pair<char16_t, LetterForm>> seen;
    for (const WordResult& r : all)
        for (std::size_t i = 0; i < r.text.size(); ++i) {
            const LetterForm form = r.text.size() == 1 ? FormIsolated
                                    : i == 0           ? FormInitial
                                    : i + 1 == r.text.size() ? FormFinal
                                                             : FormMedial;
            seen.insert({r.text[i], form});
        }
    static const char* const kNames[] = {"isolated", "initial", "medial", "final"};
    std::vector<std::string> missing;
    for (const char16_t letter : letters) {
        std::vector<LetterForm> forms{FormIsolated};
        if (ClassifyForScan(letter) == ScanClass::Joining)
            forms = {FormIsolated, FormInitial, FormMedial, FormFinal};
        else if (ClassifyForScan(letter) == ScanClass::NonJoining)
            forms = {FormIsolated, FormFinal};
        for (const LetterForm form : forms)
            if (!seen.count({letter, form}))
                missing.push_back(Utf8(std::u16string(1, letter)) + " " + kNames[form]);
    }
    return missing;
}

int Run(const Options& o)
{
    const FontWords fontWords(o.font);
    Outlines outlines(ReadFile(o.outlines));
    const std::set<int> given = GivenRows(o.given);

    std::vector<WordResult> all;
    const QStringList lines = QString::fromUtf8(ReadFile(o.corpus)).split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        for (WordResult& r : MeasureLine(fontWords, outlines, given, line.toStdU16String(), n + 1))
            all.push_back(std::move(r));
    }

    std::vector<double> overlaps, longOverlaps, dotsFree, dotsGiven, gaps, wordGaps, fontWordGaps;
    int below07 = 0, below05 = 0, below05Given = 0, joinsGapped = 0, collisions = 0, sharing = 0;
    std::map<std::set<int>, int> below05ByRows; // words below 0.5 by the given rows they hold
    for (const WordResult& r : all) {
        overlaps.push_back(r.overlap);
        if (r.text.size() > 1)
            longOverlaps.push_back(r.overlap);
        if (r.gap && r.spaced) {
            wordGaps.push_back(*r.gap);
            fontWordGaps.push_back(*r.fontGap);
        }
        sharing += r.collision > 0;
        below07 += r.overlap < 0.7;
        below05 += r.overlap < 0.5;
        if (r.overlap < 0.5 && !r.givenRows.empty()) {
            ++below05Given;
            ++below05ByRows[r.givenRows];
        }
        for (const DotResult& d : r.dots)
            (d.given ? dotsGiven : dotsFree).push_back(d.distance);
        gaps.push_back(r.joinGap);
        joinsGapped += r.joinGap > kCell;
        collisions += r.collision > 0.02;
    }
    const auto worstOf = [](const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); };
    std::ostringstream summary;
    summary << "words " << all.size() << "\n"
            << "median overlap " << Median(overlaps) << "\n"
            << "mean overlap " << Mean(overlaps) << "\n"
            << "median overlap of words of two or more letters " << Median(longOverlaps) << "\n"
            << "share below 0.7 " << (all.empty() ? 0.0 : static_cast<double>(below07) / all.size()) << "\n"
            << "words below 0.5 " << below05 << ", of which " << below05Given << " hold a given row\n";
    for (const auto& [rows, count] : below05ByRows) {
        summary << "  " << count << " holding given rows ";
        WriteSpaced(summary, rows, [](std::ostream& out, int glyph) { out << glyph; });
        summary << "\n";
    }
    summary
            << "dots of other rows: " << dotsFree.size() << ", median " << Median(dotsFree) << ", worst "
            << worstOf(dotsFree) << " design units\n"
            << "dots of given rows: " << dotsGiven.size() << ", median " << Median(dotsGiven) << ", worst "
            << worstOf(dotsGiven) << " design units\n"
            << "words with a join gap over " << kCell << " units " << joinsGapped << ", worst gap " << worstOf(gaps)
            << " design units\n"
            << "words sharing over 2% ink with the next " << collisions << ", any ink " << sharing << "\n"
            << "gaps between words a space parts: " << wordGaps.size() << ", median " << Median(wordGaps)
            << ", the font's median " << Median(fontWordGaps) << " design units\n";
    std::fputs(summary.str().c_str(), stdout);

    if (!o.table.empty()) {
        std::ofstream table(o.table);
        std::istringstream s(summary.str());
        for (std::string line; std::getline(s, line);)
            table << "# " << line << "\n";
        table << "line\tword\ttext\toverlap\tdots\tworst dot\tjoin gap\tjoin overlap\tnext word shared\tgap to next"
                 "\tfont's gap\tgiven rows\tglyphs\tmarks (letter glyph, code, distance)\n";
        for (const WordResult& r : all) {
            double dot = 0;
            for (const DotResult& d : r.dots)
                dot = std::max(dot, d.distance);
            table << r.line << '\t' << r.word << '\t' << Utf8(r.text) << '\t' << r.overlap << '\t' << r.dots.size()
                  << '\t' << dot << '\t' << r.joinGap << '\t' << r.joinOverlap << '\t' << r.collision << '\t';
            if (r.gap)
                table << std::lround(*r.gap) << (r.spaced ? "" : " joined") << '\t' << std::lround(*r.fontGap);
            else
                table << '\t';
            table << '\t';
            const auto writeGlyph = [](std::ostream& out, int glyph) { out << glyph; };
            WriteSpaced(table, r.givenRows, writeGlyph);
            table << '\t';
            WriteSpaced(table, r.glyphs, writeGlyph);
            table << '\t';
            WriteSpaced(table, r.dots, [](std::ostream& out, const DotResult& d) {
                out << d.glyph << ":U+" << std::hex << std::uppercase << static_cast<int>(d.code) << std::dec
                    << std::nouppercase << ':' << std::lround(d.distance) << (d.given ? "g" : "");
            });
            table << "\n";
        }
    }
    if (!o.letters.empty())
        WriteLetters(all, o.letters);
    std::vector<const WordResult*> worst;
    for (const WordResult& r : all)
        worst.push_back(&r);
    std::sort(worst.begin(), worst.end(), [](auto a, auto b) { return a->overlap < b->overlap; });
    if (worst.size() > 24)
        worst.resize(24);
    if (!o.sheet.empty())
        WriteSheet(worst, o.sheet);

    bool ok = true;
    if (o.minMean >= 0 && Mean(overlaps) < o.minMean) {
        std::printf("FAIL: mean overlap %.3f is below %.3f\n", Mean(overlaps), o.minMean);
        ok = false;
    }
    if (o.minMedian >= 0 && Median(overlaps) < o.minMedian) {
        std::printf("FAIL: median overlap %.3f is below %.3f\n", Median(overlaps), o.minMedian);
        ok = false;
    }
    for (const WordResult& r : all) {
        const double floor = r.givenLetter ? o.floor : std::max(o.floor, o.designedFloor);
        if (floor >= 0 && r.overlap < floor && !o.allowed.count(r.text)) {
            std::printf("FAIL: line %d word %d (%s) overlaps %.3f, below %.3f\n", r.line, r.word, Utf8(r.text).c_str(),
                        r.overlap, floor);
            ok = false;
        }
    }
    for (const WordResult& r : all)
        for (const DotResult& d : r.dots)
            if (o.maxDot >= 0 && !d.given && d.distance > o.maxDot && !o.allowedMarks.count(r.text)) {
                std::printf("FAIL: line %d word %d (%s): the mark of U+%04X (glyph %d) lies %.0f units off\n", r.line,
                            r.word, Utf8(r.text).c_str(), d.code, d.glyph, d.distance);
                ok = false;
            }
    for (const WordResult& r : all)
        if (o.maxShared >= 0 && r.collision > o.maxShared && !o.allowedShared.count(r.text + u' ' + r.nextText)) {
            std::printf("FAIL: line %d word %d (%s) shares %.3f of its ink with the next\n", r.line, r.word,
                        Utf8(r.text).c_str(), r.collision);
            ok = false;
        }
    if (o.maxGivenDotMedian >= 0 && Median(dotsGiven) > o.maxGivenDotMedian) {
        std::printf("FAIL: the median distance of the marks of given rows, %.0f units, is above %.0f\n",
                    Median(dotsGiven), o.maxGivenDotMedian);
        ok = false;
    }
    if (o.minGapShare >= 0 && Median(wordGaps) < o.minGapShare * Median(fontWordGaps)) {
        std::printf("FAIL: the median gap between words, %.0f units, is below %.2f of the font's %.0f\n",
                    Median(wordGaps), o.minGapShare, Median(fontWordGaps));
        ok = false;
    }
    for (const std::string& form : MissingForms(all, o.everyForm)) {
        std::printf("FAIL: no word of the corpus shows %s\n", form.c_str());
        ok = false;
    }
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    try {
        return Run(ParseOptions(argc, argv));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kv_fidelity: %s\n", e.what());
        return 2;
    }
}
