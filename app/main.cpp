#include "app/Form1.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velorn");
    // Ties the window to its menu entry, as desktops that group windows by it expect.
    QGuiApplication::setDesktopFileName("org.example.velorn");
    QApplication::setStyle("Fusion");
    QtPlatform platform;
    Form1 form(platform);
    form.showMaximized();
    return QApplication::exec();
}
