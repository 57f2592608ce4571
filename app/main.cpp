#include "app/Form1.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velorn");
    QApplication::setStyle("Fusion");
    QtPlatform platform;
    Form1 form(platform);
    form.showMaximized();
    return QApplication::exec();
}
