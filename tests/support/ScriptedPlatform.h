// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/HttpClient.h"
#include "platform/Platform.h"

#include <QHash>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <variant>

// The desktop as a test script: boxes are recorded, a Yes/No question takes the next queued
// answer, the colour and font pickers take the next queued pick, random numbers come from a
// queue, the screen is whatever the test says, the data home is a temporary folder, and so is
// the user's cache ($XDG_CACHE_HOME), inside it. A question
// or a picker with no answer queued fails the test; OK boxes need none.
class ScriptedPlatform : public Platform {
public:
    struct Box {
        QString text;
        int style;
        QString title;
    };

    // One answer of a picker: a colour for the colour picker, a face name for the font picker,
    // or cancel for either; with the custom colours the user leaves in the colour picker, when
    // given.
    struct Pick {
        std::variant<std::monostate, qint32, QString> answer;
        std::optional<CustomColours> custom;
        // Run while the picker stands open, to see what the window does meanwhile.
        std::function<void()> whileOpen;

        static Pick cancel() { return {}; }
        static Pick colour(qint32 ref, std::optional<CustomColours> customAfter = {})
        {
            return {ref, customAfter, {}};
        }
        static Pick face(const QString& name) { return {name, {}, {}}; }
    };

    ScriptedPlatform();
    // What $XDG_CACHE_HOME points at from the platform's making on.
    QString cacheHome() const;

    QString dataHome() override;
    Answer messageBox(const QString& text, int style, const QString& title) override;
    QLocale locale() override { return desktopLocale; }
    QDate localDate() override { return date; }
    QDateTime localDateTime() override { return QDateTime(date, time); }
    QString clipboardText() override { return clipboard; }
    void reseedRandom() override { ++reseeds; }
    double nextRandom() override;
    QSize screenPixels() override { return screen; }
    double twipsPerPixelX() override { return perPixelX; }
    double twipsPerPixelY() override { return perPixelY; }
    QList<Drive> drives() override { return mounted; }
    void endProgram() override { ++ended; }
    qint32 chooseColour(QWidget* owner, CustomColours& custom) override;
    std::optional<QString> chooseFont(QWidget* owner) override;
    std::optional<QString> chooseSaveFile(QWidget* owner, const QString& title,
                                          const QString& suggested, const QString& filter) override;
    std::unique_ptr<Progress> showProgress(QWidget* owner, const QString& text,
                                           const QString& cancelText,
                                           const QString& title) override;
    std::optional<QByteArray> httpGet(const QUrl& url, int timeoutMs, qint64 maxBytes) override;
    bool httpAnswers(const QUrl& url, int timeoutMs) override;
    void openUrl(const QUrl& url) override { opened.append(url); }

    // Fails the test when queued answers or picks were never asked for. Run at the end of a
    // test.
    void checkAnswersUsed(const char* file, int line) const;

    QTemporaryDir home;
    QList<Box> boxes;
    std::function<void()> whileBoxOpen; // runs while a box waits for its answer
    QQueue<Answer> answers;             // answers to the coming Yes/No questions, in order
    QQueue<double> randoms;             // next random numbers; 0.5 when empty
    QQueue<Pick> picks; // next picker answers; a picker opened without one fails the test
    QList<CustomColours> offeredCustom; // the custom colours each colour picker opened with
    int fontPickers = 0;
    QList<QWidget*> pickerOwners;
    // Progress dialogs as they were shown, with every value set while each was open.
    struct ProgressShown {
        QWidget* owner = nullptr;
        QString text;
        QString cancelText;
        QString title;
        QList<int> values;
        bool open = true;
    };
    QList<ProgressShown> progresses;
    std::function<void()> whileProgressOpen; // runs at each value set while a dialog is open
    bool progressCancel = false;             // the user's Cancel, as the dialog reports it
    int reseeds = 0;
    int ended = 0; // how often the program asked to end
    QLocale desktopLocale{QLocale::Russian, QLocale::Russia};
    QDate date{2026, 12, 22};
    QTime time{10, 0}; // with the date, the local time now
    // Answers of the coming save-file dialogs: a path, or nothing for cancel. A dialog opened
    // without one queued fails the test. Each dialog's title and suggested path are kept.
    QQueue<std::optional<QString>> savePaths;
    QList<QStringList> saveDialogs;
    QString clipboard; // the text on the clipboard
    QSize screen{1024, 768};
    double perPixelX = 15;
    double perPixelY = 15;
    QList<Drive> mounted{{"/", QString()}}; // what the drive list finds when it is read
    // The web as the test sets it up: bodies by address (an address not listed fails), the
    // addresses asked for in order, and what was handed to the browser.
    QHash<QString, QByteArray> web;
    bool online = true;            // servers answer at all
    HttpClient* network = nullptr; // when set, the real network is asked instead
    QStringList requests;
    QList<QUrl> opened;
};
