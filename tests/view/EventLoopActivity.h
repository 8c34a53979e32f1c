#pragma once
// What the event loop does while a test lets it run as the program's own
// loop runs: the passes in which it was about to sleep, and the paints.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <map>
#include <string>

struct EventLoopActivity {
    int idlePasses = 0;
    std::map<QString, int> paints; // by widget class and object name

    int Paints() const
    {
        int total = 0;
        for (const auto& [widget, count] : paints)
            total += count;
        return total;
    }
    // A loop that sleeps wakes for little more than the timer that ends the
    // rest.
    bool Quiet() const { return idlePasses <= 5 && Paints() == 0; }
    std::string Describe() const
    {
        std::string text = std::to_string(idlePasses) + " idle passes; paints:";
        for (const auto& [widget, count] : paints)
            text += " " + widget.toStdString() + " x" + std::to_string(count);
        return text;
    }
};

// Runs the event loop for ms milliseconds.
inline EventLoopActivity Rest(int ms)
{
    struct PaintCounter : QObject {
        EventLoopActivity activity;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++activity.paints[QString::fromLatin1(watched->metaObject()->className()) + u'/' +
                                  watched->objectName()];
            return false;
        }
    } counter;
    qApp->installEventFilter(&counter);
    QEventLoop loop;
    const QMetaObject::Connection idle =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                         [&counter] { ++counter.activity.idlePasses; });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(idle);
    qApp->removeEventFilter(&counter);
    return counter.activity;
}

// Lets the work just done be drawn: rests until a stretch of 100 ms is
// quiet, for at most a few seconds (a slow build draws a full page slowly);
// the paints of all the stretches.
inline EventLoopActivity RestUntilQuiet()
{
    EventLoopActivity all;
    for (int i = 0; i < 40; ++i) {
        const EventLoopActivity stretch = Rest(100);
        for (const auto& [widget, count] : stretch.paints)
            all.paints[widget] += count;
        all.idlePasses += stretch.idlePasses;
        if (stretch.Quiet())
            break;
    }
    return all;
}
