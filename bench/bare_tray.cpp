// The floor for the start of Trivane's tray program: a Qt program that shows one icon in the
// notification area and does nothing else. bench/startup.sh starts it and Trivane in turn
// and compares the times to their icons; it links the same Qt libraries (Widgets for
// QSystemTrayIcon) and starts the same kind of application object, so what the two differ
// by is Trivane's own work before its icon shows.

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // A drawn disc at the size of a tray icon, as Trivane draws its own.
    QPixmap picture(22, 22);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0x2e, 0x8b, 0x57));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(1, 1, 20, 20);
    }
    QSystemTrayIcon icon{QIcon(picture)};
    icon.setToolTip(QStringLiteral("bare tray"));
    icon.show();
    return QApplication::exec();
}
