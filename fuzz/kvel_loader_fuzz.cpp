// The .kvel loader on arbitrary bytes. It must refuse what is not a document
// with CArchiveException and nothing else; what it accepts must hold only
// letters an edit could make (DocumentLimits.h), and store back to as many
// bytes as it read and load again.
#include "model/DocumentLimits.h"
#include "model/DocumentView.h"
#include "model/MyDoc.h"
#include "platform/core/CArchive.h"
#include "platform/core/Exceptions.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// Shows a document's loaded words as its view's words.
class LoadedWordsView : public DocumentView {
public:
    explicit LoadedWordsView(CMyDoc& doc) : m_doc(doc) {}
    CArray<Word*, Word*>& GetViewWords() override { return m_doc.m_loadedWords; }
    bool IsSaved() const override { return true; }
    void SetSaved(bool) override {}

private:
    CMyDoc& m_doc;
};

bool Load(const std::string& bytes, CMyDoc& doc)
{
    std::istringstream in(bytes, std::ios::binary);
    CArchive ar(in);
    try {
        doc.Serialize(ar);
    } catch (const CArchiveException&) {
        return false;
    }
    return true;
}

bool InBounds(float value, float bound)
{
    return std::fabs(value) <= bound;
}

bool IsGlyphOrNone(int32_t id)
{
    return id == GlyphIdNone || IsGlyphId(id);
}

// What any edit could have made: glyph ids, position classes, letter codes,
// positions, sizes and metrics within the document's limits, and letters
// numbered by their place.
bool HoldsOnlyEditableLetters(const CArray<Word*, Word*>& words)
{
    std::int64_t letters = 0;
    for (int w = 0; w < words.GetSize(); ++w)
        for (int i = 0; i < words[w]->m_letters.GetSize(); ++i) {
            const Letters* l = words[w]->m_letters[i];
            ++letters;
            if (!IsGlyphOrNone(l->m_glyph) || !IsGlyphOrNone(l->m_markGlyph))
                return false;
            if (l->m_positionClass < PositionNone || l->m_positionClass > PositionIsolated || l->m_code < 0
                || l->m_code > 0xFFFF || l->m_wordIndex != w || l->m_indexInWord != i)
                return false;
            if (!InBounds(l->m_size, MaxLetterSize) || !InBounds(l->m_markSize, MaxLetterSize))
                return false;
            const GlyphMetrics& m = l->m_metrics;
            for (const float value : {l->m_x, l->m_y, l->m_wordWidth, l->m_markX, l->m_markY, m.width, m.height,
                                      m.entryDx, m.entryDy, m.exitDx, m.exitDy})
                if (!InBounds(value, MaxDocumentCoordinate))
                    return false;
        }
    return letters <= MaxDocumentLetters && words.GetSize() <= MaxDocumentLetters;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CMyDoc doc;
    if (!Load(bytes, doc))
        return 0;
    if (!HoldsOnlyEditableLetters(doc.m_loadedWords))
        std::abort();

    LoadedWordsView view(doc);
    doc.SetView(&view);
    std::ostringstream out(std::ios::binary);
    CArchive ar(out);
    doc.Serialize(ar);
    const std::string stored = out.str();
    if (stored.size() != bytes.size())
        std::abort();
    CMyDoc again;
    if (!Load(stored, again) || again.m_loadedWords.GetSize() != doc.m_loadedWords.GetSize())
        std::abort();
    return 0;
}
