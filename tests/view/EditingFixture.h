#pragma once
// Editing the real view with real input events: mouse events sent to the
// viewport and key events to the view, and commands run through the main
// frame's routing as menus, buttons and keys run them.
#include "ViewFixture.h"

#include "engine/GlyphMetricsTable.h"
#include "frame/MainFrame.h"
#include "model/GlyphIds.h"
#include "platform/ui/CommandDispatch.h"
#include "res/ResourceIds.h"

#include <QCoreApplication>
#include <QMouseEvent>

class EditingTest : public ViewTest {
protected:
    CMainFrame& Frame() { return *dynamic_cast<CMainFrame*>(m_app->m_pMainWnd); }
    bool Run(unsigned id) { return ExecuteCommand(Frame(), id); }
    CommandState State(unsigned id)
    {
        const CCmdUI ui = QueryCommandState(Frame(), id);
        return {ui.IsEnabled(), ui.GetCheck() == 1};
    }

    static void Mouse(CMyView& view, QEvent::Type type, QPoint at, Qt::KeyboardModifiers keys = {})
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const QPointF global = view.viewport()->mapToGlobal(QPointF(at));
        QMouseEvent event(type, QPointF(at), global, button, held, keys);
        QCoreApplication::sendEvent(view.viewport(), &event);
    }
    static void Press(CMyView& view, QPoint at, Qt::KeyboardModifiers keys = {})
    {
        Mouse(view, QEvent::MouseButtonPress, at, keys);
    }
    static void Move(CMyView& view, QPoint at, Qt::KeyboardModifiers keys = {})
    {
        Mouse(view, QEvent::MouseMove, at, keys);
    }
    static void Release(CMyView& view, QPoint at, Qt::KeyboardModifiers keys = {})
    {
        Mouse(view, QEvent::MouseButtonRelease, at, keys);
    }
    // A press, the moves in order, and the release at the last point.
    static void Drag(CMyView& view, QPoint from, std::initializer_list<QPoint> through,
                     Qt::KeyboardModifiers keys = {})
    {
        Press(view, from, keys);
        QPoint last = from;
        for (const QPoint& at : through) {
            Move(view, at, keys);
            last = at;
        }
        Release(view, last, keys);
    }
    static void Key(CMyView& view, int key, Qt::KeyboardModifiers keys = {}, bool autoRepeat = false)
    {
        QKeyEvent press(QEvent::KeyPress, key, keys, QString(), autoRepeat);
        QCoreApplication::sendEvent(&view, &press);
        QKeyEvent release(QEvent::KeyRelease, key, keys, QString(), autoRepeat);
        QCoreApplication::sendEvent(&view, &release);
    }

    // A word of one letter with a width × height box at (x, y), numbered as
    // the next word; with a mark, its dot 100 units right of the letter.
    static Letters& AddWord(CMyView& view, float x, float y, float width = 40, float height = 40, bool mark = false)
    {
        Letters* letter = AddLetter(view, 1, x, y, width, height);
        letter->m_wordIndex = view.m_words.GetUpperBound();
        letter->m_indexInWord = 0;
        if (mark) {
            letter->m_hasMark = true;
            letter->m_markGlyph = GlyphIdDot;
            letter->m_markSize = 0.3f;
            letter->m_markX = x + 100;
            letter->m_markY = y;
        }
        return *letter;
    }
    // The centre of a letter's mark box (measured at the letter's size), in
    // client pixels at factor 1.
    static QPoint MarkCentre(const Letters& letter)
    {
        const GlyphMetrics box = GetGlyphMetrics(letter.m_markGlyph, letter.m_size);
        return {static_cast<int>(letter.m_markX + box.width / 2), static_cast<int>(letter.m_markY + box.height / 2)};
    }
    // A glyph id the catalogue has no picture for: such a letter draws
    // nothing but is selected and moved like any.
    int GlyphWithoutPicture()
    {
        const GlyphCatalogue& catalogue = Frame().GetGlyphCatalogue();
        for (int glyph = 1; glyph <= 2034; ++glyph) {
            const CImage* image = catalogue.GlyphImage(glyph);
            if (!image || image->GetLastStatus() != ImageStatus::Ok)
                return glyph;
        }
        ADD_FAILURE() << "every glyph has a picture";
        return 1;
    }
    static int Snapshots(const CMyView& view) { return view.m_undoStack.GetSize(); }
};
