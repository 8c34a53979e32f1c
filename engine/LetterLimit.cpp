// The one check of the letter limit, which every edit that adds letters
// makes before it changes anything.
#include "engine/EngineView.h"

bool CEngineView::AdmitsLetters(std::int64_t added)
{
    std::int64_t held = 0;
    for (const Word* word : m_words)
        held += word->m_letters.GetSize();
    if (!ExceedsLetterLimit(held, added, m_letterLimit))
        return true;
    ReportLetterLimit();
    return false;
}
