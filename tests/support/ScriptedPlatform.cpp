#include "ScriptedPlatform.h"

ScriptedPlatform::ScriptedPlatform() = default;

QString ScriptedPlatform::dataHome()
{
    return home.path();
}

Platform::Answer ScriptedPlatform::messageBox(const QString& text, int style, const QString& title)
{
    boxes.append({text, style, title});
    if (whileBoxOpen)
        whileBoxOpen();
    if (!answers.isEmpty())
        return answers.dequeue();
    return (style & 7) == YesNo ? AnswerYes : AnswerOk;
}

double ScriptedPlatform::nextRandom()
{
    return randoms.isEmpty() ? 0.5 : randoms.dequeue();
}
