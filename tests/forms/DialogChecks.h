#pragma once
// What the help and About windows share: a fixed dialog border with the close box only, the
// design's client size and the button-face background.
#include "ColorConversion.h"
#include "Colors.h"

#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>

inline void VerifyFixedDialog(const QWidget &window, const QString &caption, QSize size) {
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(window.size(), size);
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(window.palette().color(QPalette::Window), ToQColor(clBtnFace));
}

// Adds lines below the help text until it is taller than its area, so that it scrolls.
inline void MakeScrollable(QTextEdit &edit) {
    QTextCursor cursor(edit.document());
    cursor.movePosition(QTextCursor::End);
    for (int i = 0; i < 40; ++i)
        cursor.insertBlock();
    QVERIFY(edit.verticalScrollBar()->maximum() > 0);
}
