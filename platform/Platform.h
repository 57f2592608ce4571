// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QSize>
#include <QString>
#include <QUrl>

#include <array>
#include <memory>
#include <optional>

class QWidget;

// Everything that leaves the process or waits on a person. The program talks to the
// desktop only through this interface; tests put a scripted one in its place.
class Platform {
public:
    // Message box styles: the buttons plus the icon. The program's boxes use the combined ones.
    enum Style {
        Ok = 0,
        YesNo = 4,
        Critical = 16,
        Question = 32,
        Information = 64,
        OkCritical = Ok | Critical,
        YesNoQuestion = YesNo | Question,
        OkInformation = Ok | Information,
        YesNoInformation = YesNo | Information,
        // Added to a Yes/No style: No is the default, for a question whose Yes cannot be undone.
        DefaultNo = 256,
    };
    // The buttons part of a style.
    static constexpr int buttonsMask = 7;
    static constexpr bool asksYesNo(int style) { return (style & buttonsMask) == YesNo; }
    // The button the user chose.
    enum Answer { AnswerOk = 1, AnswerYes = 6, AnswerNo = 7 };

    // A mounted file system a person can choose to read from.
    struct Drive {
        QString root; // where it is mounted
        QString name; // its label; empty when it has none
    };

    virtual ~Platform() = default;

    // The folder under which the program keeps its own files (no trailing slash).
    virtual QString dataHome() = 0;

    // Shows a modal box and returns the button the user chose.
    virtual Answer messageBox(const QString& text, int style, const QString& title) = 0;

    // The desktop's locale, whose language the language choice offers first.
    virtual QLocale locale() = 0;
    virtual QDate localDate() = 0;
    virtual QDateTime localDateTime() = 0;

    // The clipboard's plain text; empty when it holds none.
    virtual QString clipboardText() = 0;

    // Uniform random numbers on [0, 1); reseed() starts a new sequence from the clock.
    virtual void reseedRandom() = 0;
    virtual double nextRandom() = 0;

    // The screen in logical pixels and how many twips one pixel holds on each axis.
    virtual QSize screenPixels() = 0;
    virtual double twipsPerPixelX() = 0;
    virtual double twipsPerPixelY() = 0;

    // The mounted file systems a person can read, "/" first; system and pseudo file systems
    // are left out.
    virtual QList<Drive> drives() = 0;

    // The custom colours a colour picker offers, as 0x00BBGGRR references.
    using CustomColours = std::array<qint32, 16>;
    static constexpr qint32 noColour = -1;

    // The modal colour picker over the owner window, opening on black with `custom` as its custom
    // colours. Returns the colour as 0x00BBGGRR, or noColour on cancel; `custom` comes back as
    // the user left it, and only after OK is that worth keeping.
    virtual qint32 chooseColour(QWidget* owner, CustomColours& custom) = 0;
    // The modal font picker over the owner window: the face name chosen, nothing on cancel.
    virtual std::optional<QString> chooseFont(QWidget* owner) = 0;
    // The modal save-file dialog over the owner window, offering `suggested` (a path) and the
    // files of `filter` ("CSV (*.csv)"): the path chosen, nothing on cancel.
    virtual std::optional<QString> chooseSaveFile(QWidget* owner, const QString& title,
                                                  const QString& suggested,
                                                  const QString& filter) = 0;

    // A progress dialog with a Cancel button, modal to the owner window, shown at once and
    // closed when the object goes. The caller keeps the events flowing meanwhile.
    class Progress {
    public:
        static constexpr int steps = 1000; // the value of a finished task
        virtual ~Progress() = default;
        virtual void setValue(int value) = 0; // 0 .. steps
        // The user asked to stop.
        virtual bool cancelled() = 0;
    };
    virtual std::unique_ptr<Progress> showProgress(QWidget* owner, const QString& text,
                                                   const QString& cancelText,
                                                   const QString& title) = 0;

    // Ends the program at once, after the window has been taken off the screen.
    virtual void endProgram() = 0;

    // HTTP GET: the body of a successful answer within the time and size limits, else nothing.
    // The call waits; windows keep painting meanwhile but take no input.
    virtual std::optional<QByteArray> httpGet(const QUrl& url, int timeoutMs, qint64 maxBytes) = 0;
    // Whether a web server answers at the address within the time, whatever it answers.
    virtual bool httpAnswers(const QUrl& url, int timeoutMs) = 0;
    // Hands the address to the user's web browser; the program does not wait for it.
    virtual void openUrl(const QUrl& url) = 0;
};
