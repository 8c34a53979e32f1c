#pragma once
// An opened, empty document and its view with no window, at the size a new
// view starts with: the view has had its initial update, so every edit
// pushes an undo snapshot as in the editor. Destroying the object frees the
// words and both undo stacks.
#include "engine/EngineView.h"
#include "model/MyDoc.h"

#include <string>

class BenchView : public CEngineView {
public:
    BenchView()
    {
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

// Bytes the default allocator holds for the program now (mallinfo2), so a
// difference measures what an operation keeps, allocator overhead included.
std::size_t HeapBytesInUse();
// Page faults (minor and major) of the process so far.
long PageFaults();
// The process's peak resident set so far, in bytes.
long PeakResidentBytes();
// Hands the freed memory at the top of the heap back to the system, so the
// next allocations fault their pages in again as in a fresh process.
void ReturnFreedMemory();
