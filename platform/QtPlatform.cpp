#include "platform/QtPlatform.h"

#include "platform/Twips.h"

#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>

#include <chrono>

QtPlatform::QtPlatform()
{
    reseedRandom();
}

QString QtPlatform::dataHome()
{
    // The generic data location is $XDG_DATA_HOME, else ~/.local/share.
    QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    while (home.endsWith('/') && home.size() > 1)
        home.chop(1);
    return home;
}

Platform::Answer QtPlatform::messageBox(const QString& text, int style, const QString& title)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    if (style & Critical)
        box.setIcon(QMessageBox::Critical);
    else if (style & Question)
        box.setIcon(QMessageBox::Question);
    else if (style & Information)
        box.setIcon(QMessageBox::Information);
    if ((style & 7) == YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? AnswerYes : AnswerNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return AnswerOk;
}

QDate QtPlatform::localDate()
{
    return QDate::currentDate();
}

void QtPlatform::reseedRandom()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    m_random.seed(static_cast<std::uint64_t>(now));
}

double QtPlatform::nextRandom()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_random);
}

QSize QtPlatform::screenPixels()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

double QtPlatform::twipsPerPixelX()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return Twips::perPixel(screen ? screen->logicalDotsPerInchX() : 96.0);
}

double QtPlatform::twipsPerPixelY()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return Twips::perPixel(screen ? screen->logicalDotsPerInchY() : 96.0);
}
