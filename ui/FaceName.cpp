#include "ui/FaceName.h"

namespace FaceName {

QString field(const QString& name)
{
    qsizetype length = std::min<qsizetype>(name.size(), fieldSize - 1);
    if (length > 0 && length < name.size() && name.at(length - 1).isHighSurrogate())
        --length;
    QString text = name.left(length);
    text.append(QString(fieldSize - length, QChar(0)));
    return text;
}

QString CutAtNull(const QString& text)
{
    const qsizetype at = text.indexOf(QChar(0));
    return at < 0 ? QString() : text.left(at);
}

} // namespace FaceName
