#pragma once
// The editor started with its one empty document, and the files that tests
// write beforehand and read back.
#include "AppFixture.h"

#include "frame/MainFrame.h"
#include "model/MyDoc.h"
#include "view/MyView.h"

#include <QFile>

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class EditorTest : public AppTest {
protected:
    // The third start, the first that opens an empty document.
    void StartEditor()
    {
        StoreLaunchCount(3);
        ASSERT_TRUE(Start());
        m_frame = dynamic_cast<CMainFrame*>(m_app->m_pMainWnd);
        ASSERT_NE(m_frame, nullptr);
    }

    CMyView* ActiveView() const { return dynamic_cast<CMyView*>(m_frame->GetActiveFrame()->GetActiveView()); }
    CMyDoc* ActiveDocument() const { return dynamic_cast<CMyDoc*>(m_frame->GetActiveFrame()->GetActiveDocument()); }

    CMainFrame* m_frame = nullptr;
};
