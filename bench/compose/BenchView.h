#pragma once
// An opened, empty document and its view with no window, at the size a new
// view starts with: the view has had its initial update, so every edit
// pushes an undo snapshot as in the editor; it has no letter limit.
// Destroying the object frees the words and both undo stacks.
#include "engine/EngineView.h"
#include "model/MyDoc.h"

#include <cstdint>
#include <limits>

class BenchView : public CEngineView {
public:
    BenchView()
    {
        m_letterLimit = std::numeric_limits<std::int64_t>::max(); // measured at any size
        m_document.OnNewDocument();
        OnInitialUpdate(m_document);
    }
    ~BenchView() override { m_document.SetView(nullptr); }

protected:
    void UpdateGlyphScale() override { m_currentSize = 0.04f; }
    void InvalidateView() override {}
    void MarkDocumentModified() override {}

private:
    CMyDoc m_document;
};
