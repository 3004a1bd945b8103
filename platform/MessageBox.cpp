#include "MessageBox.h"

#include "MessageBoxText.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

QMessageBox::Icon IconOf(int flags) {
    return (flags & 0xF0) == MB_ICONERROR ? QMessageBox::Critical : QMessageBox::NoIcon;
}

// A third of the screen's width: with the icon, the rest of the message and the margins the
// box stays well inside the screen.
int QuotedWidthLimit(const QWidget *parent) {
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() / 3 : 300;
}

} // namespace

int TQtMessagePresenter::Show(const TMessageBoxCall &call) {
    QWidget *parent = QApplication::activeWindow();
    QMessageBox box(IconOf(call.flags), QString::fromStdString(call.caption), QString(),
                    QMessageBox::Ok, parent);
    box.setText(MessageTextForDisplay(QString::fromStdString(call.text), box.fontMetrics(),
                                      QuotedWidthLimit(parent)));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec() == QMessageBox::Ok ? IDOK : IDCANCEL;
}
