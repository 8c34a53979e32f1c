#pragma once
// A fake view that, like the canvas view, marks its own document modified.
#include "FakeView.h"
#include "model/MyDoc.h"

class DocumentFakeView : public FakeView {
public:
    explicit DocumentFakeView(CMyDoc& document) : m_document(document) {}

protected:
    void MarkDocumentModified() override
    {
        FakeView::MarkDocumentModified();
        m_document.SetModifiedFlag(true);
    }

private:
    CMyDoc& m_document;
};
