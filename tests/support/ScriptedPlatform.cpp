#include "ScriptedPlatform.h"

#include <QTest>

ScriptedPlatform::ScriptedPlatform() = default;

QString ScriptedPlatform::dataHome()
{
    return home.path();
}

Platform::Answer ScriptedPlatform::messageBox(const QString& text, int style, const QString& title)
{
    boxes.append({text, style, title});
    if (!answers.isEmpty())
        return answers.dequeue();
    return (style & 7) == YesNo ? AnswerYes : AnswerOk;
}

double ScriptedPlatform::nextRandom()
{
    return randoms.isEmpty() ? 0.5 : randoms.dequeue();
}

qint32 ScriptedPlatform::chooseColour(QWidget* owner, CustomColours& custom)
{
    pickerOwners.append(owner);
    offeredCustom.append(custom);
    if (picks.isEmpty() || std::holds_alternative<QString>(picks.head().answer)) {
        QTest::qFail("the colour picker opened without a colour or cancel queued", __FILE__,
                     __LINE__);
        return noColour;
    }
    const Pick pick = picks.dequeue();
    // What the user left in the dialog comes back even on cancel; the program keeps it only on OK.
    if (pick.custom)
        custom = *pick.custom;
    const auto* colour = std::get_if<qint32>(&pick.answer);
    return colour ? *colour : noColour;
}

std::optional<QString> ScriptedPlatform::chooseFont(QWidget* owner)
{
    pickerOwners.append(owner);
    ++fontPickers;
    if (picks.isEmpty() || std::holds_alternative<qint32>(picks.head().answer)) {
        QTest::qFail("the font picker opened without a face or cancel queued", __FILE__, __LINE__);
        return std::nullopt;
    }
    const Pick pick = picks.dequeue();
    if (const auto* face = std::get_if<QString>(&pick.answer))
        return *face;
    return std::nullopt;
}
