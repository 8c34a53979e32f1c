#pragma once
// The real program started with the glyph folder as its current folder, and
// helpers to reach the active canvas view and paint it.
#include "tests/app/AppFixture.h"

#include "engine/GlyphMetricsTable.h"
#include "view/MyView.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScrollBar>

class ViewTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        m_previousDir = QDir::currentPath();
        QDir::setCurrent(QFileInfo(QStringLiteral(KV_METAFILES_DIR)).absolutePath());
    }
    void TearDown() override
    {
        AppTest::TearDown();
        QDir::setCurrent(m_previousDir);
    }

    static CMyView* ActiveView()
    {
        CFrameWnd* main = AfxGetMainWnd();
        CFrameWnd* frame = main ? main->GetActiveFrame() : nullptr;
        return frame ? dynamic_cast<CMyView*>(frame->GetActiveView()) : nullptr;
    }

    // A new document whose view, shown, has a 1400 × 800 page at factor 1,
    // its first paints done. The frame decides the client area's size.
    CMyView& NewView()
    {
        if (!m_app) {
            EXPECT_TRUE(Start());
        }
        m_app->OnFileNew();
        CMyView* view = ActiveView();
        EXPECT_NE(view, nullptr);
        m_app->m_pMainWnd->GetWindow()->resize(1000, 700);
        m_app->m_pMainWnd->GetWindow()->show();
        view->m_firstPaintCountdown = 0;
        view->SetDocumentExtent({1400, 800});
        return *view;
    }

    static const QImage& Paint(CMyView& view)
    {
        view.Invalidate();
        view.UpdateWindow();
        return view.PaintedImage();
    }

    QString m_previousDir;
};

// A letter with a box and no mark, owned by its word.
inline Letters* AddLetter(CMyView& view, int glyph, float x, float y, float width, float height)
{
    auto* word = new Word;
    auto* letter = new Letters;
    letter->m_glyph = glyph;
    letter->m_x = x;
    letter->m_y = y;
    letter->m_metrics.width = width;
    letter->m_metrics.height = height;
    letter->m_size = 0.04f;
    word->m_letters.Add(letter);
    view.m_words.Add(word);
    return letter;
}

inline bool Ink(const QImage& image, QRect box)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 128)
                return true;
    return false;
}
