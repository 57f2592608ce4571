#include "profile/ProfileFile.h"

#include "app/Form1.h"
#include "profile/ProfileRecord.h"
#include "profile/ProfileSettings.h"
#include "ui/ClickLabel.h"
#include "ui/ControlColours.h"
#include "ui/FontCustomisation.h"
#include "ui/Panel.h"
#include "ui/ReadingField.h"
#include "ui/WindowSurface.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScrollBar>

#include <cmath>

namespace {
using namespace ProfileRecord;

// The bytes of record n (from 1); short or empty past the end of the file.
QByteArrayView record(const QByteArray& content, int n)
{
    const qsizetype at = qsizetype(n - 1) * size;
    if (at >= content.size())
        return {};
    return QByteArrayView(content).sliced(at, std::min<qsizetype>(size, content.size() - at));
}

// Writes record n; a value that cannot be written leaves the record as it was.
bool put(QByteArray& content, int n, const std::optional<QByteArray>& bytes)
{
    if (!bytes)
        return false;
    const qsizetype at = qsizetype(n - 1) * size;
    if (content.size() < at + size)
        content.append(at + size - content.size(), '\0');
    content.replace(at, size, *bytes);
    return true;
}

std::optional<qint32> colourText(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qint32 v = text->trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(v) : std::nullopt;
}

bool setFace(QWidget* w, const std::optional<QString>& face)
{
    if (!face)
        return false;
    // A face whose name did not fit its record was never stored: the control keeps its own.
    if (!face->isEmpty())
        FontCustomisation::setFace(w, *face);
    return true;
}

bool setSize(QWidget* w, const std::optional<float>& points)
{
    // Beyond what any font offers, or no size at all: the field refuses it.
    if (!points || !std::isfinite(*points) || *points <= 0 || *points > 2048)
        return false;
    QFont font = w->font();
    font.setPointSizeF(*points);
    w->setFont(font);
    return true;
}

// A share of a text, which the offer to continue shows in whole percent and skips in
// characters. More than a thousand million percent is nothing a reading leaves behind, and
// keeps the characters to skip within 64 bits for any text below 900 GB.
std::optional<double> percent(const std::optional<Value>& value)
{
    const auto v = value ? toDouble(*value) : std::nullopt;
    if (!v || !std::isfinite(*v) || *v < 0 || *v > 1e9)
        return std::nullopt;
    return v;
}

template <typename T> bool assign(T& field, const std::optional<T>& value)
{
    if (!value)
        return false;
    field = *value;
    return true;
}

bool onOff(bool& setting, QByteArrayView bytes)
{
    const auto v = readTagged(bytes);
    if (!v)
        return false;
    const auto number = toDouble(*v);
    setting = number && *number == 1;
    return true;
}
} // namespace

ProfileFile::ProfileFile(Form1& form) : f(form), st(form.st) {}

bool ProfileFile::isUsableName(const QString& name)
{
    for (QChar c : name) {
        if (c == '/' || c == '\\' || c.unicode() == 0 || c.category() == QChar::Other_Control ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

std::optional<QString> ProfileFile::path() const
{
    if (!isUsableName(st.userName))
        return std::nullopt;
    return st.dataDir() + st.userName + QStringLiteral(".dat");
}

ProfileFile::Content ProfileFile::load() const
{
    const auto p = path();
    if (!p)
        return std::nullopt;
    const QFileInfo info(*p);
    if (!info.exists())
        return QByteArray();
    // Asked before opening: opening a FIFO waits for a writer, and a device never ends.
    if (!info.isFile())
        return std::nullopt;
    QFile file(*p);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return std::nullopt;
    // What lies past the records is kept, up to a bound.
    QByteArray content = file.read(qint64(usedRecords) * size + keptTail);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

bool ProfileFile::store(const QByteArray& content) const
{
    const auto p = path();
    if (!p)
        return false;
    QSaveFile file(*p);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
        return false;
    if (beforeReplace && !beforeReplace()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool ProfileFile::ReadProfile()
{
    if (apply())
        return true;
    st.isNewUser = true;
    DeleteProfile();
    return false;
}

bool ProfileFile::apply()
{
    const Content content = load();
    if (!content)
        return false;
    const QByteArray& c = *content;
    const auto tag = [&](int n) { return readTagged(record(c, n)); };
    const auto int16At = [&](int n) -> std::optional<qint16> {
        const auto v = tag(n);
        return v ? toInt16(*v) : std::nullopt;
    };
    const auto int32At = [&](int n) -> std::optional<qint32> {
        const auto v = tag(n);
        return v ? toInt32(*v) : std::nullopt;
    };
    const auto textAt = [&](int n) -> std::optional<QString> {
        const auto v = tag(n);
        return v ? toText(*v) : std::nullopt;
    };
    using namespace ControlColours;
    const auto colour = [](QWidget* w, bool text, const std::optional<qint32>& ref) {
        return ref && (text ? setTextColour(w, *ref) : setBackColour(w, *ref));
    };

    const auto interval = int16At(7);
    if (!interval)
        return false;
    st.fixedInterval = *interval;
    if (st.fixedInterval == 0)
        return false;
    if (st.fixedInterval < f.HScroll1->minimum() || st.fixedInterval > f.HScroll1->maximum())
        return false;
    f.HScroll1->setValue(st.fixedInterval);

    if (!assign<int>(st.randomInterval, int16At(8)))
        return false;
    const auto size = tag(9);
    if (!size || !setSize(f.Text1, toFloat(*size)))
        return false;
    st.fixedSymbols = readBareInt16(record(c, 10));
    if (!colour(f.Frame1, true, colourText(readCounted(record(c, 11)))))
        return false;
    if (!assign<int>(st.randomSymbols, int16At(12)))
        return false;
    if (!setFace(f.Frame1, textAt(13)) || !setFace(f.Text1, textAt(14)) ||
        !setFace(f.Drive1, textAt(15)) || !setFace(f.Dir1, textAt(16)) ||
        !setFace(f.File1, readCounted(record(c, 17))))
        return false;
    if (!colour(f.Drive1, true, int32At(18)) || !colour(f.Dir1, true, int32At(19)) ||
        !colour(f.File1, true, colourText(readCounted(record(c, 20)))) ||
        !colour(f.Label3, true, int32At(21)))
        return false;
    if (!setFace(f.Label3, textAt(22)))
        return false;

    const auto last = tag(23);
    if (!last)
        return false;
    if (std::holds_alternative<Empty>(*last)) {
        st.lastFileName.reset();
        st.savedFileName.clear();
    } else if (const auto* name = std::get_if<QString>(&*last)) {
        st.lastFileName = *name;
        st.savedFileName = *name;
    } else {
        return false;
    }
    if (!assign(st.savedPercent, percent(tag(24))))
        return false;
    for (int k = 0; k < int(st.updateChecks.size()); ++k) {
        if (!onOff(st.updateChecks[k], record(c, 25 + k)))
            return false;
    }

    return colour(f.Text1, false, int32At(1)) && colour(f.Text1, true, int32At(2)) &&
           colour(f.surface, false, int32At(3)) && colour(f.Drive1, false, int32At(4)) &&
           colour(f.Dir1, false, int32At(5)) && colour(f.File1, false, int32At(6));
}

void ProfileFile::DataRecordWrite()
{
    Content content = load();
    if (!content)
        return;
    QByteArray& c = *content;
    const ProfileSettings s = ProfileSettings::capture(f);
    put(c, 7, tagged(qint16(s.fixedInterval)));
    put(c, 8, tagged(qint16(s.randomInterval)));
    put(c, 9, tagged(s.text1Size));
    put(c, 10, bareInt16(qint16(s.fixedSymbols)));
    put(c, 11, counted(s.hintColour));
    put(c, 12, tagged(qint16(s.randomSymbols)));
    put(c, 13, tagged(s.hintFont));
    put(c, 14, tagged(s.text1Font));
    put(c, 15, tagged(s.drive1Font));
    put(c, 16, tagged(s.dir1Font));
    put(c, 17, counted(s.file1Font));
    put(c, 18, tagged(s.drive1Text));
    put(c, 19, tagged(s.dir1Text));
    put(c, 20, counted(s.file1Text));
    put(c, 21, tagged(s.indicationColour));
    put(c, 22, tagged(s.indicationFont));
    put(c, 1, tagged(s.text1Back));
    put(c, 2, tagged(s.text1Text));
    put(c, 3, tagged(s.formBack));
    put(c, 4, tagged(s.drive1Back));
    put(c, 5, tagged(s.dir1Back));
    put(c, 6, tagged(s.file1Back));
    // The update settings follow in the same content, so the settings and they land together.
    putUpdateSettings(c);
    store(c);
}

void ProfileFile::RecordReadInformation()
{
    Content content = load();
    if (!content)
        return;
    const Value last = st.lastFileName ? Value(*st.lastFileName) : Value(Empty{});
    if (put(*content, 23, tagged(last))) {
        st.savedPercent = st.percentRead;
        put(*content, 24, tagged(st.savedPercent));
    }
    store(*content);
}

void ProfileFile::RecordUpdateInformation()
{
    Content content = load();
    if (!content)
        return;
    putUpdateSettings(*content);
    store(*content);
}

void ProfileFile::putUpdateSettings(QByteArray& content) const
{
    for (int k = 0; k < int(st.updateChecks.size()); ++k)
        put(content, 25 + k, tagged(qint16(st.updateChecks[k] ? 1 : 0)));
}

void ProfileFile::DeleteProfile()
{
    // Only a profile goes; whatever else stands under its name is left alone.
    if (const auto p = path(); p && QFileInfo(*p).isFile())
        QFile::remove(*p);
}
