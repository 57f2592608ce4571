#include "app/Form1.h"
#include "app/Subsystems.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velorn");
    // Ties the window to its menu entry, as desktops that group windows by it expect.
    QGuiApplication::setDesktopFileName("org.example.velorn");
    QApplication::setStyle("Fusion");
    // The buttons of the system's boxes speak the desktop's language, as they do elsewhere.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale::system(), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    QtPlatform platform;
    Form1 form(platform);
    form.showMaximized();
    return QApplication::exec();
}
