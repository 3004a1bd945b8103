#pragma once
// What the help and About windows share: a fixed dialog border with the close box only, the
// design's client size and the button-face background.
#include "ColorConversion.h"

#include <QTest>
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
