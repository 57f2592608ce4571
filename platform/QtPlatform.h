// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/HttpAccess.h"
#include "platform/Platform.h"

#include <random>

// The real desktop: Qt's message boxes and pickers, the primary screen, the user's data home.
class QtPlatform : public Platform {
public:
    // Seeds the generator at once, so nextRandom() can be called without a reseedRandom() before
    // it.
    QtPlatform();

    QString dataHome() override;
    Answer messageBox(const QString& text, int style, const QString& title) override;
    QLocale locale() override;
    QDate localDate() override;
    QDateTime localDateTime() override;
    QString clipboardText() override;
    void reseedRandom() override;
    double nextRandom() override;
    QSize screenPixels() override;
    // 1440 divided by the primary screen's logical dots per inch: at 96 that is 15 twips to the
    // pixel, the value also taken when there is no screen.
    double twipsPerPixelX() override;
    double twipsPerPixelY() override;
    void endProgram() override;
    QList<Drive> drives() override;
    // Lends `custom` to Qt's shared colour set while the dialog runs and restores the former set
    // whether the user accepts or cancels.
    qint32 chooseColour(QWidget* owner, CustomColours& custom) override;
    std::optional<QString> chooseFont(QWidget* owner) override;
    std::optional<QString> chooseSaveFile(QWidget* owner, const QString& title,
                                          const QString& suggested, const QString& filter) override;
    std::unique_ptr<Progress> showProgress(QWidget* owner, const QString& text,
                                           const QString& cancelText,
                                           const QString& title) override;
    std::optional<QByteArray> httpGet(const QUrl& url, int timeoutMs, qint64 maxBytes) override;
    bool httpAnswers(const QUrl& url, int timeoutMs) override;
    void openUrl(const QUrl& url) override;

private:
    std::mt19937_64 m_random;
    // Made when a server is first asked something.
    HttpAccess* http();
    // Stays null when the network plugin cannot be had, so the next request tries again; callers
    // of http() must check for null.
    std::unique_ptr<HttpAccess> m_http;
};
