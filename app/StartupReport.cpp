// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/StartupReport.h"

#include <QFile>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <ctime>

namespace {

// The memory is read once the start is over and the window waits for the user.
constexpr int restMs = 1500;

// Seconds and nanoseconds joined in one number: 2 s and 5 ns give 2000000005. The cast comes
// before the multiplication, which would overflow in 32 bits. Setting the system's date does not
// make this clock jump.
qint64 monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The colon is part of the match, so a longer name with the same start is not taken. "VmRSS:
// 5120 kB" gives "5120 kB", unit included; a missing field gives an empty array.
QByteArray statusField(const QByteArray& status, const QByteArray& name)
{
    for (const QByteArray& line : status.split('\n'))
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed();
    return {};
}

class FirstFrame final : public QObject {
public:
    FirstFrame(QString path, QObject* parent) : QObject(parent), m_path(std::move(path)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Expose events also arrive when a window is covered or hidden, hence the isExposed()
        // test; m_shown lets only the first real showing start the timers. The cast holds because
        // watch() installs the filter on a QWindow alone.
        if (event->type() == QEvent::Expose && !m_shown) {
            auto* window = static_cast<QWindow*>(watched);
            if (window->isExposed()) {
                m_shown = true;
                // After the expose is painted and flushed.
                QTimer::singleShot(0, this, [this] {
                    m_frameNs = monotonicNs();
                    QTimer::singleShot(restMs, this, [this] { report(); });
                });
            }
        }
        // The event goes on to the window, which needs it to paint the frame being timed.
        return false;
    }

private:
    void report()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        QFile maps(QStringLiteral("/proc/self/maps"));
        status.open(QIODevice::ReadOnly);
        maps.open(QIODevice::ReadOnly);
        const QByteArray fields = status.readAll();
        QSet<QByteArray> libraries;
        for (const QByteArray& line : maps.readAll().split('\n')) {
            // The path starts at the first slash; mappings without a file have none. A library is
            // mapped in several pieces, and the set keeps it once, in no particular order.
            const qsizetype slash = line.indexOf('/');
            if (slash >= 0 && line.contains(".so"))
                libraries.insert(line.mid(slash));
        }
        QFile out(m_path);
        if (out.open(QIODevice::WriteOnly)) {
            out.write("frame_ns " + QByteArray::number(m_frameNs) + '\n');
            out.write("rss " + statusField(fields, "VmRSS") + '\n');
            for (const QByteArray& library : libraries)
                out.write("library " + library + '\n');
        }
        out.close();
        // Ends the process without destructors or exit handlers, so the report must be closed, and
        // thereby flushed, before this.
        std::_Exit(0);
    }

    const QString m_path;
    bool m_shown = false;
    qint64 m_frameNs = 0;
};

} // namespace

namespace StartupReport {

void watch(QWidget& window)
{
    const QString path = qEnvironmentVariable("VELORN_STARTUP_REPORT");
    if (path.isEmpty())
        return;
    window.winId(); // the native window, to watch before it shows
    if (QWindow* handle = window.windowHandle())
        handle->installEventFilter(new FirstFrame(path, &window));
}

} // namespace StartupReport
