// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/QtPlatform.h"

#include "platform/ColourReference.h"
#include "platform/Twips.h"

#include "platform/Modules.h"

#include <QApplication>
#include <QClipboard>
#include <QCollator>
#include <QColorDialog>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>
#include <chrono>

namespace {
// Kernel and memory file systems, and the read-only images that snaps and live systems mount.
bool pseudoFileSystem(const QByteArray& type)
{
    static const QByteArrayList pseudo{"autofs",    "binfmt_misc", "bpf",
                                       "cgroup",    "cgroup2",     "configfs",
                                       "debugfs",   "devpts",      "devtmpfs",
                                       "efivarfs",  "fusectl",     "fuse.portal",
                                       "hugetlbfs", "mqueue",      "nsfs",
                                       "overlay",   "proc",        "pstore",
                                       "ramfs",     "rpc_pipefs",  "securityfs",
                                       "selinuxfs", "squashfs",    "sysfs",
                                       "tmpfs",     "tracefs",     "fuse.gvfsd-fuse",
                                       "nfsd",      "rootfs"};
    return pseudo.contains(type);
}

// Places where the system keeps its own mounts; removable media under /run/media are the
// user's.
bool systemPlace(const QString& root)
{
    if (root.startsWith(QLatin1String("/run/media/")))
        return false;
    static const QStringList system{"/boot", "/dev", "/efi",     "/proc",     "/run",
                                    "/snap", "/sys", "/var/lib", "/var/snap", "/etc"};
    return std::any_of(system.begin(), system.end(),
                       [&](const QString& s) { return root == s || root.startsWith(s + '/'); });
}

// Qt's progress dialog, there from the first moment: the caller decides when it is due.
class DialogProgress : public Platform::Progress {
public:
    DialogProgress(QWidget* owner, const QString& text, const QString& cancelText,
                   const QString& title)
        : m_dialog(text, cancelText, 0, steps, owner)
    {
        m_dialog.setWindowTitle(title);
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(0);
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        m_dialog.setValue(0);
        m_dialog.show();
    }
    void setValue(int value) override { m_dialog.setValue(std::clamp(value, 0, steps)); }
    bool cancelled() override { return m_dialog.wasCanceled(); }

private:
    QProgressDialog m_dialog;
};

} // namespace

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
    if (asksYesNo(style)) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(style & DefaultNo ? QMessageBox::No : QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? AnswerYes : AnswerNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return AnswerOk;
}

QLocale QtPlatform::locale()
{
    return QLocale::system();
}

QDate QtPlatform::localDate()
{
    return QDate::currentDate();
}

QDateTime QtPlatform::localDateTime()
{
    return QDateTime::currentDateTime();
}

QString QtPlatform::clipboardText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text(QClipboard::Clipboard) : QString();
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

QList<Platform::Drive> QtPlatform::drives()
{
    QList<Drive> root;
    QList<Drive> others;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString path = volume.rootPath();
        // The root stays whatever it is: in a container or a live system it is an overlay.
        const bool isRoot = path == QLatin1String("/");
        if (!isRoot && (pseudoFileSystem(volume.fileSystemType()) || systemPlace(path)))
            continue;
        // Bind mounts of single files (as containers make them) are no place to choose from.
        const QFileInfo dir(path);
        if (!dir.isDir() || !dir.isReadable() || !dir.isExecutable())
            continue;
        QList<Drive>& list = isRoot ? root : others;
        const bool seen =
            std::any_of(list.begin(), list.end(), [&](const Drive& d) { return d.root == path; });
        if (!seen)
            list.append({path, volume.name()});
    }
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(others.begin(), others.end(),
              [&](const Drive& a, const Drive& b) { return collator.compare(a.root, b.root) < 0; });
    return root + others;
}

void QtPlatform::endProgram()
{
    // Leaves the event loop; nothing else runs before the process ends.
    QCoreApplication::exit(0);
}

qint32 QtPlatform::chooseColour(QWidget* owner, CustomColours& custom)
{
    // Qt keeps one set of custom colours for all its dialogs and writes it to its own settings
    // file. This program's custom colours last one run only, so the set is put back after use.
    const int count = static_cast<int>(custom.size());
    std::array<QColor, std::tuple_size_v<CustomColours>> before;
    for (int i = 0; i < count; ++i) {
        before[static_cast<std::size_t>(i)] = QColorDialog::customColor(i);
        QColorDialog::setCustomColor(i,
                                     ColourReference::toColor(custom[static_cast<std::size_t>(i)]));
    }
    // Qt's own dialog, since only it shows and hands back the custom colours.
    QColorDialog dialog(owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setCurrentColor(Qt::black);
    qint32 chosen = noColour;
    if (dialog.exec() == QDialog::Accepted) {
        chosen = ColourReference::fromColor(dialog.selectedColor());
        for (int i = 0; i < count; ++i)
            custom[static_cast<std::size_t>(i)] =
                ColourReference::fromColor(QColorDialog::customColor(i));
    }
    for (int i = 0; i < count; ++i)
        QColorDialog::setCustomColor(i, before[static_cast<std::size_t>(i)]);
    return chosen;
}

std::optional<QString> QtPlatform::chooseFont(QWidget* owner)
{
    QFontDialog dialog(owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFont().family();
}

std::optional<QString> QtPlatform::chooseSaveFile(QWidget* owner, const QString& title,
                                                  const QString& suggested, const QString& filter)
{
    const QString path = QFileDialog::getSaveFileName(owner, title, suggested, filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::unique_ptr<Platform::Progress> QtPlatform::showProgress(QWidget* owner, const QString& text,
                                                             const QString& cancelText,
                                                             const QString& title)
{
    return std::make_unique<DialogProgress>(owner, text, cancelText, title);
}

HttpAccess* QtPlatform::http()
{
    if (!m_http)
        if (const NetworkModule* network = Modules::get<NetworkModule>())
            m_http = network->make();
    return m_http.get();
}

std::optional<QByteArray> QtPlatform::httpGet(const QUrl& url, int timeoutMs, qint64 maxBytes)
{
    // Without the network's plugin no server answers.
    HttpAccess* access = http();
    return access ? access->get(url, timeoutMs, maxBytes) : std::nullopt;
}

bool QtPlatform::httpAnswers(const QUrl& url, int timeoutMs)
{
    HttpAccess* access = http();
    return access && access->answers(url, timeoutMs);
}

void QtPlatform::openUrl(const QUrl& url)
{
    // Only web addresses reach the browser; whether it opens them is not looked at.
    if (url.scheme() == "http" || url.scheme() == "https")
        QDesktopServices::openUrl(url);
}
