#pragma once

#include "platform/Platform.h"

#include <QList>
#include <QQueue>
#include <QTemporaryDir>

#include <variant>

// The desktop as a test script: boxes answer from a queue and are recorded, the colour and font
// pickers answer from a queue, random numbers come from a queue, the screen is whatever the test
// says, the data home is a temporary folder.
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

        static Pick cancel() { return {}; }
        static Pick colour(qint32 ref, std::optional<CustomColours> customAfter = {})
        {
            return {ref, customAfter};
        }
        static Pick face(const QString& name) { return {name, {}}; }
    };

    ScriptedPlatform();

    QString dataHome() override;
    Answer messageBox(const QString& text, int style, const QString& title) override;
    QDate localDate() override { return date; }
    void reseedRandom() override { ++reseeds; }
    double nextRandom() override;
    QSize screenPixels() override { return screen; }
    double twipsPerPixelX() override { return perPixelX; }
    double twipsPerPixelY() override { return perPixelY; }
    QList<Drive> drives() override { return mounted; }
    void endProgram() override { ++ended; }
    qint32 chooseColour(QWidget* owner, CustomColours& custom) override;
    std::optional<QString> chooseFont(QWidget* owner) override;

    QTemporaryDir home;
    QList<Box> boxes;
    QQueue<Answer> answers; // next answers; Yes/Ok when empty
    QQueue<double> randoms; // next random numbers; 0.5 when empty
    QQueue<Pick> picks;     // next picker answers; a picker opened without one fails the test
    QList<CustomColours> offeredCustom; // the custom colours each colour picker opened with
    int fontPickers = 0;
    QList<QWidget*> pickerOwners;
    int reseeds = 0;
    int ended = 0; // how often the program asked to end
    QDate date{2026, 12, 22};
    QSize screen{1024, 768};
    double perPixelX = 15;
    double perPixelY = 15;
    QList<Drive> mounted{{"/", QString()}}; // what the drive list finds when it is read
};
