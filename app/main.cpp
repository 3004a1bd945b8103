#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromUtf8("Pruhovka na čtvercovém otvoru a lineární mřížce"));
    window.show();
    return app.exec();
}
