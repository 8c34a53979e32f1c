#pragma once
// Driving the text dialog as a person does: text committed into its box as
// an input method commits it (how a Persian keyboard layout types), and OK.
#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

inline QPlainTextEdit& EditBox(QDialog& window)
{
    return *window.findChild<QPlainTextEdit*>(QStringLiteral("edit"));
}

inline void Commit(QDialog& window, const QString& text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(&EditBox(window), &commit);
}

inline void ClickOk(QDialog& window)
{
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
}
