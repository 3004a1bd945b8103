#include "MessageBox.h"

#include "MessageBoxText.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

QMessageBox::Icon IconOf(int flags) {
    switch (flags & 0xF0) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// A third of the screen's width: with the icon, the rest of the message and the margins the
// box stays well inside the screen.
int QuotedWidthLimit(const QWidget *parent) {
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() / 3 : 300;
}

} // namespace

int TQtMessagePresenter::Show(const TMessageBoxCall &call) {
    const bool withCancel = (call.flags & 0x0F) == MB_OKCANCEL;
    QWidget *parent = QApplication::activeWindow();
    QMessageBox box(IconOf(call.flags), QString::fromStdString(call.caption), QString(),
                    withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, parent);
    box.setText(MessageTextForDisplay(QString::fromStdString(call.text), box.fontMetrics(),
                                      QuotedWidthLimit(parent)));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec() == QMessageBox::Ok ? IDOK : IDCANCEL;
}
