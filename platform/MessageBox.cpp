#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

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

} // namespace

int TQtMessagePresenter::Show(const TMessageBoxCall &call) {
    const bool withCancel = (call.flags & 0x0F) == MB_OKCANCEL;
    QMessageBox box(IconOf(call.flags), QString::fromStdString(call.caption),
                    QString::fromStdString(call.text),
                    withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec() == QMessageBox::Ok ? IDOK : IDCANCEL;
}
