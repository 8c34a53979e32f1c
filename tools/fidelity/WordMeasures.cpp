#include "WordMeasures.h"

#include "FontWords.h"
#include "InkGrid.h"
#include "InkMeasures.h"

#include "engine/FixedSizeView.h"
#include "glyphs/stems/GlyphStems.h"
#include "tools/outlinepath/OutlinePath.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr float kSize = 0.04f;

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
    // `text` must outlive the object.
    explicit Outlines(const std::string& text) : m_text(text) {}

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
    const std::string& m_text;
    std::map<int, QPainterPath> m_paths;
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

// Each mark's distance from where the font puts it, both relative to the
// centre of their letter's ink.
void MeasureDots(const FontWords& fontWords, Outlines& outlines, const std::set<int>& given, const Word& word,
                 const ShapedWord& shaped, WordResult& r)
{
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

// The word's letters, glyphs, given rows and ink.
WordResult ComposedWord(Outlines& outlines, const std::set<int>& given, const Word& word, int lineNumber, int index)
{
    WordResult r;
    r.line = lineNumber;
    r.word = index;
    r.ours = WordInk();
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
    return r;
}

// Each measured word's ink shared with the next word of the line and the gap
// to it beside the font's; `wordInks` holds the ink of every word of the line.
void MeasureNeighbours(const FontWords& fontWords, const CEngineView& view, const std::vector<QPainterPath>& wordInks,
                       std::vector<WordResult>& results)
{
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
}

std::vector<WordResult> MeasureLine(const FontWords& fontWords, Outlines& outlines, const std::set<int>& given,
                                    const std::u16string& line, int lineNumber)
{
    FixedSizeView view(kSize);
    view.ComposeText(CString(line));
    std::vector<WordResult> results;
    std::vector<QPainterPath> wordInks(static_cast<std::size_t>(view.m_words.GetSize()));
    for (int w = 0; w < view.m_words.GetSize(); ++w) {
        const Word& word = *view.m_words[w];
        WordResult r = ComposedWord(outlines, given, word, lineNumber, w);
        wordInks[static_cast<std::size_t>(w)] = r.ours;
        if (r.ours.isEmpty())
            continue;
        const ShapedWord shaped = fontWords.Shape(r.text);
        if (!shaped.complete) // Latin signs and digits: the font has nothing to compare with
            continue;
        r.font = shaped.ink;
        r.overlap = AlignedOverlap(r.ours, r.font);
        MeasureDots(fontWords, outlines, given, word, shaped, r);
        MeasureJoins(outlines, word, r);
        results.push_back(std::move(r));
    }
    MeasureNeighbours(fontWords, view, wordInks, results);
    return results;
}

} // namespace

std::vector<WordResult> MeasureCorpus(const FontWords& font, const std::string& outlineText, const std::set<int>& given,
                                      const std::string& corpus)
{
    Outlines outlines(outlineText);
    std::vector<WordResult> all;
    const QStringList lines = QString::fromUtf8(corpus).split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        for (WordResult& r : MeasureLine(font, outlines, given, line.toStdU16String(), n + 1))
            all.push_back(std::move(r));
    }
    return all;
}

double WorstDot(const WordResult& r)
{
    double worst = 0;
    for (const DotResult& d : r.dots)
        worst = std::max(worst, d.distance);
    return worst;
}

std::string Utf8(const std::u16string& s) { return QString::fromStdU16String(s).toStdString(); }
