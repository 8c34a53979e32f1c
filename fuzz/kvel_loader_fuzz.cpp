// The .kvel loader on arbitrary bytes. It must refuse what is not a document
// with CArchiveException and nothing else; what it accepts must hold only
// finite positions, sizes and metrics, and store back to as many bytes as it
// read and load again.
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

bool HasOnlyFiniteGeometry(const CArray<Word*, Word*>& words)
{
    for (const Word* word : words)
        for (const Letters* l : word->m_letters) {
            const GlyphMetrics& m = l->m_metrics;
            for (const float value : {l->m_x, l->m_y, l->m_wordWidth, l->m_markX, l->m_markY, l->m_markSize,
                                      l->m_size, m.width, m.height, m.entryDx, m.entryDy, m.exitDx, m.exitDy})
                if (!std::isfinite(value))
                    return false;
        }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CMyDoc doc;
    if (!Load(bytes, doc))
        return 0;
    if (!HasOnlyFiniteGeometry(doc.m_loadedWords))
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
