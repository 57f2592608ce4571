// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file manager's drag, for the display tests: a small window that starts a drag of the one
// file named when it is pressed, as a file manager offers it (a local file URL, copy or move).
// Prints the action the drop target took once the drag is over.
//
//   velorn_drag_source FILE
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <cstdio>

namespace {
class Source : public QLabel {
public:
    explicit Source(const QString& file) : QLabel(QStringLiteral("drag me")), m_file(file)
    {
        setAlignment(Qt::AlignCenter);
        setWindowTitle(QStringLiteral("Drag source"));
        setStyleSheet(QStringLiteral("background: #3060c0; color: white;"));
        resize(160, 120);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        auto* drag = new QDrag(this);
        auto* carried = new QMimeData;
        carried->setUrls({QUrl::fromLocalFile(m_file)});
        drag->setMimeData(carried);
        const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        std::printf("dropped: %s\n", done == Qt::CopyAction   ? "copy"
                                     : done == Qt::MoveAction ? "move"
                                                              : "none");
        std::fflush(stdout);
    }

private:
    QString m_file;
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velorn_drag_source FILE\n");
        return 2;
    }
    Source source(QString::fromLocal8Bit(argv[1]));
    source.show();
    return app.exec();
}
