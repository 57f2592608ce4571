#include "profile/ProfileFile.h"

#include "app/Form1.h"
#include "app/Subsystems.h"
#include "sources/DriveList.h"
#include "sources/FileList.h"
#include "sources/FolderList.h"
#include "profile/ProfileRecord.h"
#include "profile/ProfileRecords.h"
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
#include <tuple>

namespace {
using namespace ProfileRecord;
namespace R = ProfileRecords;

static_assert(std::tuple_size_v<decltype(AppState::updateChecks)> == R::updateChecks.size());

// The bytes of a record; short or empty past the end of the file.
QByteArrayView record(const QByteArray& content, const R::Record& r)
{
    const qsizetype at = r.offset();
    if (at >= content.size())
        return {};
    return QByteArrayView(content).sliced(at, std::min<qsizetype>(size, content.size() - at));
}

// A value that cannot be written leaves the record as it was.
bool put(QByteArray& content, const R::Record& r, const std::optional<QByteArray>& bytes)
{
    if (!bytes)
        return false;
    const qsizetype at = r.offset();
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
    const auto tag = [&](const R::Record& r) { return readTagged(record(c, r)); };
    const auto int16At = [&](const R::Record& r) -> std::optional<qint16> {
        const auto v = tag(r);
        return v ? toInt16(*v) : std::nullopt;
    };
    const auto int32At = [&](const R::Record& r) -> std::optional<qint32> {
        const auto v = tag(r);
        return v ? toInt32(*v) : std::nullopt;
    };
    const auto textAt = [&](const R::Record& r) -> std::optional<QString> {
        const auto v = tag(r);
        return v ? toText(*v) : std::nullopt;
    };
    using namespace ControlColours;
    const auto colour = [](QWidget* w, bool text, const std::optional<qint32>& ref) {
        return ref && (text ? setTextColour(w, *ref) : setBackColour(w, *ref));
    };

    const auto interval = int16At(R::fixedInterval);
    if (!interval)
        return false;
    st.fixedInterval = *interval;
    if (st.fixedInterval == 0)
        return false;
    if (st.fixedInterval < f.HScroll1->minimum() || st.fixedInterval > f.HScroll1->maximum())
        return false;
    f.HScroll1->setValue(st.fixedInterval);

    if (!assign<int>(st.randomInterval, int16At(R::randomInterval)))
        return false;
    const auto points = tag(R::text1Size);
    if (!points || !setSize(f.Text1, toFloat(*points)))
        return false;
    st.fixedSymbols = readBareInt16(record(c, R::fixedSymbols));
    if (!colour(f.Frame1, true, colourText(readCounted(record(c, R::hintColour)))))
        return false;
    if (!assign<int>(st.randomSymbols, int16At(R::randomSymbols)))
        return false;
    if (!setFace(f.Frame1, textAt(R::hintFont)) || !setFace(f.Text1, textAt(R::text1Font)) ||
        !setFace(f.Drive1, textAt(R::drive1Font)) || !setFace(f.Dir1, textAt(R::dir1Font)) ||
        !setFace(f.File1, readCounted(record(c, R::file1Font))))
        return false;
    if (!colour(f.Drive1, true, int32At(R::drive1Text)) ||
        !colour(f.Dir1, true, int32At(R::dir1Text)) ||
        !colour(f.File1, true, colourText(readCounted(record(c, R::file1Text)))) ||
        !colour(f.Label3, true, int32At(R::indicationColour)))
        return false;
    if (!setFace(f.Label3, textAt(R::indicationFont)))
        return false;

    const auto last = tag(R::lastFileName);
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
    if (!assign(st.savedPercent, percent(tag(R::savedPercent))))
        return false;
    for (int k = 0; k < int(st.updateChecks.size()); ++k) {
        if (!onOff(st.updateChecks[k], record(c, R::updateChecks[k])))
            return false;
    }

    return colour(f.Text1, false, int32At(R::text1Back)) &&
           colour(f.Text1, true, int32At(R::text1Text)) &&
           colour(f.surface, false, int32At(R::formBack)) &&
           colour(f.Drive1, false, int32At(R::drive1Back)) &&
           colour(f.Dir1, false, int32At(R::dir1Back)) &&
           colour(f.File1, false, int32At(R::file1Back));
}

void ProfileFile::DataRecordWrite()
{
    Content content = load();
    if (!content)
        return;
    QByteArray& c = *content;
    const ProfileSettings s = ProfileSettings::capture(f);
    put(c, R::fixedInterval, tagged(qint16(s.fixedInterval)));
    put(c, R::randomInterval, tagged(qint16(s.randomInterval)));
    put(c, R::text1Size, tagged(s.text1Size));
    put(c, R::fixedSymbols, bareInt16(qint16(s.fixedSymbols)));
    put(c, R::hintColour, counted(QString::number(s.hintColour)));
    put(c, R::randomSymbols, tagged(qint16(s.randomSymbols)));
    put(c, R::hintFont, tagged(s.hintFont));
    put(c, R::text1Font, tagged(s.text1Font));
    put(c, R::drive1Font, tagged(s.drive1Font));
    put(c, R::dir1Font, tagged(s.dir1Font));
    put(c, R::file1Font, counted(s.file1Font));
    put(c, R::drive1Text, tagged(s.drive1Text));
    put(c, R::dir1Text, tagged(s.dir1Text));
    put(c, R::file1Text, counted(QString::number(s.file1Text)));
    put(c, R::indicationColour, tagged(s.indicationColour));
    put(c, R::indicationFont, tagged(s.indicationFont));
    put(c, R::text1Back, tagged(s.text1Back));
    put(c, R::text1Text, tagged(s.text1Text));
    put(c, R::formBack, tagged(s.formBack));
    put(c, R::drive1Back, tagged(s.drive1Back));
    put(c, R::dir1Back, tagged(s.dir1Back));
    put(c, R::file1Back, tagged(s.file1Back));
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
    if (put(*content, R::lastFileName, tagged(last))) {
        st.savedPercent = st.percentRead;
        put(*content, R::savedPercent, tagged(st.savedPercent));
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
        put(content, R::updateChecks[k], tagged(qint16(st.updateChecks[k] ? 1 : 0)));
}

void ProfileFile::DeleteProfile()
{
    // Only a profile goes; whatever else stands under its name is left alone.
    if (const auto p = path(); p && QFileInfo(*p).isFile())
        QFile::remove(*p);
}
