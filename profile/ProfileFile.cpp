// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profile/ProfileFile.h"

#include "core/AppState.h"
#include "core/Texts.h"
#include "platform/Platform.h"
#include "profile/ProfileRecord.h"
#include "profile/ProfileRecords.h"
#include "profile/ProfileSettings.h"
#include "reading/ReadingSession.h"
#include "ui/FaceName.h"
#include "ui/FontCustomisation.h"
#include "ui/MainControls.h"
#include "widgets/ClickLabel.h"
#include "widgets/ControlColours.h"
#include "widgets/DriveList.h"
#include "widgets/FileList.h"
#include "widgets/FolderList.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"
#include "widgets/WindowSurface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSaveFile>
#include <QScrollBar>

#include <array>
#include <cmath>
#include <span>
#include <tuple>
#include <type_traits>
#include <variant>

namespace {
using namespace ProfileRecord;
namespace R = ProfileRecords;

// The loops over the update settings use one index for both the state's array and the record list,
// so the two must be equally long.
static_assert(std::tuple_size_v<decltype(AppState::updateChecks)> == R::updateChecks.size());

// The bytes of a record; short or empty past the end of the file.
QByteArrayView record(const QByteArray& content, const R::Record& r)
{
    // The view points into `content` and owns nothing: it holds only until `content` is changed or
    // goes.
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
    // Content that ends before the record does is first filled up with zero bytes, so a profile
    // can grow from nothing. With empty content and a record starting at 3 * size, 4 * size zeros
    // are added, and the three records passed over read as zeros until they are written.
    const qsizetype at = r.offset();
    if (content.size() < at + size)
        content.append(at + size - content.size(), '\0');
    // The bytes must be exactly `size` long: replacing with another length would shift the records
    // behind this one.
    content.replace(at, size, *bytes);
    return true;
}

// A face name is stored as far as its record holds it.
std::optional<QByteArray> taggedFace(const QString& name)
{
    // Cutting the name first keeps a long one from being refused by the encoder; setFace() finds
    // the font again from the part that was kept.
    return tagged(name.left(taggedTextRoom));
}

std::optional<QByteArray> countedFace(const QString& name)
{
    return counted(name.left(countedTextRoom));
}

// Reads a colour kept as decimal text: " 255 " gives 255. Text that is no number, is empty or does
// not fit 32 bits gives nothing, and the record then counts as unreadable.
std::optional<qint32> colourText(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qint32 v = text->trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(v) : std::nullopt;
}

// The result says whether reading may go on, not whether the font changed: an empty face returns
// true and leaves the control as it is, a missing one returns false and ends apply().
bool setFace(QWidget* w, const std::optional<QString>& face)
{
    if (!face)
        return false;
    // A face whose name had no byte in the code page was never stored: the control keeps its
    // own. One cut short to fit its record is found again by its beginning.
    if (!face->isEmpty())
        FontCustomisation::setFace(w, FaceName::resolve(*face, QFontDatabase::families()));
    return true;
}

bool setSize(QWidget* w, const std::optional<float>& points)
{
    // Beyond what any font offers, or no size at all: the field refuses it.
    if (!points || !std::isfinite(*points) || *points <= 0 || *points > 2048)
        return false;
    // Works on a copy of the control's present font, so that only the size changes and the face
    // stays.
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
    // At the upper bound, 1e9 percent of 9e11 characters is 9e18, still under the 64-bit limit of
    // about 9.22e18. The finite check comes first because a NaN would pass both comparisons.
    const auto v = value ? toDouble(*value) : std::nullopt;
    if (!v || !std::isfinite(*v) || *v < 0 || *v > 1e9)
        return std::nullopt;
    return v;
}

// Without a value the field keeps what it had, and the false result lets apply() stop there.
template <typename T> bool assign(T& field, const std::optional<T>& value)
{
    if (!value)
        return false;
    field = *value;
    return true;
}

// Fails only when the record cannot be read. A readable value other than the number 1, such as 0
// or 2, switches the setting off and still counts as success.
bool onOff(bool& setting, QByteArrayView bytes)
{
    const auto v = readTagged(bytes);
    if (!v)
        return false;
    const auto number = toDouble(*v);
    setting = number && *number == 1;
    return true;
}

// How a value of each type is written in the encodings its records use; a colour stored as a
// counted string is its decimal text.
static_assert(std::is_same_v<qint32, int>);

// The value's type picks the branch at compile time and the record's encoding picks the form
// within it. Nothing is returned for an encoding an int has no form for, and put() then leaves the
// record alone; tableInOrder() keeps such a pair out of the table.
template <typename T> std::optional<QByteArray> encode(R::Encoding e, const T& v)
{
    if constexpr (std::is_same_v<T, int>) {
        switch (e) {
        case R::Int32: return tagged(qint32(v));
        case R::Counted: return counted(QString::number(v));
        case R::BareInt16: return bareInt16(qint16(v));
        case R::Int16: return tagged(qint16(v));
        default: return std::nullopt;
        }
    } else if constexpr (std::is_same_v<T, float>)
        return tagged(v);
    else // the group's texts are face names: each keeps what its record holds
        return e == R::Counted ? countedFace(v) : taggedFace(v);
}

// The reverse of encode(), and it must be changed together with it. Counted strings and bare
// integers have their own readers and are dealt with first; what remains goes through
// readTagged(), and the value found is then converted to the member's type.
template <typename T> std::optional<T> decode(R::Encoding e, QByteArrayView bytes)
{
    if constexpr (std::is_same_v<T, QString>) {
        if (e == R::Counted)
            return readCounted(bytes);
    } else if constexpr (std::is_same_v<T, int>) {
        if (e == R::Counted)
            return colourText(readCounted(bytes));
        if (e == R::BareInt16)
            return readBareInt16(bytes);
    }
    const auto v = readTagged(bytes);
    if (!v)
        return std::nullopt;
    if constexpr (std::is_same_v<T, int>) {
        if (e == R::Int32)
            return toInt32(*v);
        // Of the encodings tableInOrder() admits for an int, only Int16 is left at this point.
        return toInt16(*v);
    } else if constexpr (std::is_same_v<T, float>)
        return toFloat(*v);
    else
        return toText(*v);
}

using S = ProfileSettings;
// Filled in the order member, getter, setter: where the value sits in ProfileSettings, how it is
// read from the running program, and how it is put back there.
template <typename T> using Field = ProfileSetting::Field<T>;

QString faceOf(const QWidget* w)
{
    return w->font().family();
}

// The control is a template argument and not a parameter, so the lambdas capture nothing and the
// entry can be built at compile time for the constexpr table. The setter's result is passed on:
// false ends the reading of the profile.
template <auto control> constexpr ProfileSetting backColourOf(const R::Record& r, int S::*m)
{
    return {r,
            Field<int>{
                m, [](const SettingsOwner& f) { return ControlColours::backColour(f.ui.*control); },
                [](const SettingsOwner& f, const qint32& ref) {
                    return ControlColours::setBackColour(f.ui.*control, ref);
                }}};
}

template <auto control> constexpr ProfileSetting textColourOf(const R::Record& r, int S::*m)
{
    return {r,
            Field<int>{
                m, [](const SettingsOwner& f) { return ControlColours::textColour(f.ui.*control); },
                [](const SettingsOwner& f, const qint32& ref) {
                    return ControlColours::setTextColour(f.ui.*control, ref);
                }}};
}

// Pairs faceOf() with setFace(), so a stored face that is empty leaves the control's own font and
// reading continues.
template <auto control> constexpr ProfileSetting fontOf(const R::Record& r, QString S::*m)
{
    return {r, Field<QString>{m, [](const SettingsOwner& f) { return faceOf(f.ui.*control); },
                              [](const SettingsOwner& f, const QString& face) {
                                  return setFace(f.ui.*control, face);
                              }}};
}

// A reading parameter of a mode, taken as stored.
template <bool random, bool interval> void setParameter(ReadingSession& session, int v)
{
    // setValues() takes both values of a mode together, so the one not being set is read from the
    // session and handed back unchanged.
    if constexpr (interval)
        session.setValues(random, session.symbols(random), v);
    else
        session.setValues(random, v, session.interval(random));
}

// One builder for four records: `random` chooses the mode, `interval` the value within it. The
// setter reports success whatever the number, so such a record fails only when it cannot be
// decoded.
template <bool random, bool interval>
constexpr ProfileSetting parameterOf(const R::Record& r, int S::*m)
{
    return {r, Field<int>{m,
                          [](const SettingsOwner& f) {
                              return interval ? f.session.interval(random)
                                              : f.session.symbols(random);
                          },
                          [](const SettingsOwner& f, const int& v) {
                              setParameter<random, interval>(f.session, v);
                              return true;
                          }}};
}

// Takes the general parameter entry and replaces its setter alone; the record, the member and the
// getter stay those of parameterOf().
constexpr ProfileSetting fixedIntervalSetting()
{
    ProfileSetting s = parameterOf<false, true>(R::fixedInterval, &S::fixedInterval);
    std::get<Field<int>>(s.field).set = [](const SettingsOwner& f, const int& v) {
        // The session has the value before it is judged, so a refused interval is still in the
        // session when the setter returns false. With a bar from 50 to 2000, for example, 3000
        // reaches the session but not the bar, and apply() ends.
        setParameter<false, true>(f.session, v);
        // 0 is no profile at all, and neither is a time the bar cannot show.
        if (v == 0 || v < f.ui.HScroll1->minimum() || v > f.ui.HScroll1->maximum())
            return false;
        f.ui.HScroll1->setValue(v);
        return true;
    };
    return s;
}

// The size is its own record beside the face of the same control, and the table puts it back
// before that face.
constexpr ProfileSetting readingFieldSize()
{
    return {R::text1Size, Field<float>{&S::text1Size,
                                       [](const SettingsOwner& f) {
                                           return float(f.ui.Text1->font().pointSizeF());
                                       },
                                       [](const SettingsOwner& f, const float& points) {
                                           return setSize(f.ui.Text1, points);
                                       }}};
}
} // namespace

// The order is the order of putting back, so it decides what has already changed when a bad record
// ends the reading. The fixed interval stands first: an empty or zeroed profile is refused there,
// before a font or colour is touched. The last `trailingColours` entries are split off by apply(),
// which reads the last file and the update settings before them.
constexpr std::array<ProfileSetting, 22> settingsTable{
    fixedIntervalSetting(),
    parameterOf<true, true>(R::randomInterval, &S::randomInterval),
    readingFieldSize(),
    parameterOf<false, false>(R::fixedSymbols, &S::fixedSymbols),
    textColourOf<&MainControls::Frame1>(R::hintColour, &S::hintColour),
    parameterOf<true, false>(R::randomSymbols, &S::randomSymbols),
    fontOf<&MainControls::Frame1>(R::hintFont, &S::hintFont),
    fontOf<&MainControls::Text1>(R::text1Font, &S::text1Font),
    fontOf<&MainControls::Drive1>(R::drive1Font, &S::drive1Font),
    fontOf<&MainControls::Dir1>(R::dir1Font, &S::dir1Font),
    fontOf<&MainControls::File1>(R::file1Font, &S::file1Font),
    textColourOf<&MainControls::Drive1>(R::drive1Text, &S::drive1Text),
    textColourOf<&MainControls::Dir1>(R::dir1Text, &S::dir1Text),
    textColourOf<&MainControls::File1>(R::file1Text, &S::file1Text),
    textColourOf<&MainControls::Label3>(R::indicationColour, &S::indicationColour),
    fontOf<&MainControls::Label3>(R::indicationFont, &S::indicationFont),
    backColourOf<&MainControls::Text1>(R::text1Back, &S::text1Back),
    textColourOf<&MainControls::Text1>(R::text1Text, &S::text1Text),
    backColourOf<&MainControls::surface>(R::formBack, &S::formBack),
    backColourOf<&MainControls::Drive1>(R::drive1Back, &S::drive1Back),
    backColourOf<&MainControls::Dir1>(R::dir1Back, &S::dir1Back),
    backColourOf<&MainControls::File1>(R::file1Back, &S::file1Back),
};

namespace {
// Records 7 to 22, then 1 to 6, each in an encoding its member's type is written in.
constexpr bool tableInOrder()
{
    // With 22 entries of which 6 trail, k = 0 must be record 7 and k = 15 record 22; k = 16 starts
    // again at record 1 and k = 21 is record 6.
    for (std::size_t k = 0; k < settingsTable.size(); ++k) {
        const ProfileSetting& s = settingsTable[k];
        const std::size_t leading = settingsTable.size() - trailingColours;
        if (s.record.number != int(k < leading ? k + 7 : k - leading + 1))
            return false;
        const R::Encoding e = s.record.encoding;
        // Keeps encode() and decode() from meeting a type and encoding they have no branch for,
        // which would otherwise show only when a profile is written or read.
        const bool fits = std::visit(
            [e]<typename T>(const Field<T>&) {
                if constexpr (std::is_same_v<T, int>)
                    return e == R::Int32 || e == R::Counted || e == R::Int16 || e == R::BareInt16;
                else if constexpr (std::is_same_v<T, float>)
                    return e == R::Float;
                else
                    return e == R::Text || e == R::Counted;
            },
            s.field);
        if (!fits)
            return false;
    }
    return true;
}
// An entry added or moved without regard to the order stops the build here.
static_assert(tableInOrder(), "the settings table lists records 7 to 22, then 1 to 6");
} // namespace

// Copies one value from the controls or the session into its member of `into`; the other members
// are left as they are.
void ProfileSetting::capture(const SettingsOwner& f, ProfileSettings& into) const
{
    std::visit([&](const auto& fd) { into.*fd.member = fd.get(f); }, field);
}

// Encodes from the given settings, not from the live controls, so one snapshot can serve a whole
// save.
std::optional<QByteArray> ProfileSetting::bytes(const ProfileSettings& s) const
{
    return std::visit([&](const auto& fd) { return encode(record.encoding, s.*fd.member); }, field);
}

// False has two causes: the record did not decode, and then nothing was touched, or the setter
// refused the value.
bool ProfileSetting::putBack(const SettingsOwner& f, QByteArrayView bytes) const
{
    return std::visit(
        [&]<typename T>(const Field<T>& fd) {
            const std::optional<T> v = decode<T>(record.encoding, bytes);
            return v && fd.set(f, *v);
        },
        field);
}

bool ProfileSetting::same(const ProfileSettings& a, const ProfileSettings& b) const
{
    return std::visit([&](const auto& fd) { return a.*fd.member == b.*fd.member; }, field);
}

ProfileFile::ProfileFile(const MainControls& controls, AppState& state, ReadingSession& sessionRef,
                         Platform& platformRef)
    : ui(controls), st(state), session(sessionRef), platform(platformRef)
{
}

ProfileSettings ProfileFile::currentSettings() const
{
    return ProfileSettings::capture(ui, session);
}

void ProfileFile::keepLoadedSettings()
{
    m_loadedSettings = currentSettings();
}

// Compares the live state with the snapshot that keepLoadedSettings() took last. That call has to
// follow the loading of settings, or what was loaded would itself count as a change.
bool ProfileFile::settingsChanged() const
{
    return currentSettings() != m_loadedSettings;
}

// The name becomes part of a file name, so separators, which could lead into another folder, and
// control characters are refused. Dots may stay: ".." becomes "...dat" in path(), an ordinary file
// name.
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
    // The parts are joined with nothing between them, so dataDir() has to end with a separator.
    return st.dataDir() + st.userName + QStringLiteral(".dat");
}

// Three outcomes must be kept apart: a missing file is empty content, from which a new profile can
// grow; nothing means there is no content to work on; and `fault` is filled only when opening or
// reading failed, which ReadProfile() uses to tell an unreadable profile from a bad one.
ProfileFile::Content ProfileFile::load(QString* fault) const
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
    const auto unreadable = [&] {
        if (fault)
            *fault = file.errorString();
        return std::nullopt;
    };
    if (!file.open(QIODevice::ReadOnly))
        return unreadable();
    // Asked of the opened file itself, since what stands at the path may have changed after the
    // check above.
    if (file.isSequential())
        return std::nullopt;
    // What lies past the records is kept, up to a bound.
    QByteArray content = file.read(qint64(usedRecords) * size + keptTail);
    // read() can hand back fewer bytes on an error, just as for a short file. Without this check a
    // partly read profile would pass as whole and the next save would write it back cut short.
    if (file.error() != QFileDevice::NoError)
        return unreadable();
    return content;
}

// Writes a new copy beside the profile and puts it in place only at commit(), so a failure on the
// way leaves the old profile standing. The content replaces the whole file; callers therefore
// start from load().
bool ProfileFile::store(const QByteArray& content) const
{
    const auto p = path();
    if (!p || st.profileLeftAlone)
        return false;
    // Must come before the save file is opened, or the copy just being written would match the
    // pattern and be removed too.
    removeStaleCopies(*p);
    QSaveFile file(*p);
    // Flushing here brings a full disk to light before beforeReplace is asked. On return the
    // unfinished copy is discarded with the QSaveFile object.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
        return false;
    // An optional last word, with the new content already written but the old profile still in
    // place; false drops the new copy.
    if (beforeReplace && !beforeReplace()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool ProfileFile::isSaveCopyName(const QString& fileName, const QString& profileName)
{
    // The save names its copy after the profile, with a dot and six ASCII letters added.
    constexpr int tail = 7;
    // For "Ann.dat" (7 characters) a copy is 14 long, such as "Ann.dat.XyZabc". The length is
    // compared first, so the index of the dot is known to lie inside the name.
    if (fileName.size() != profileName.size() + tail || !fileName.startsWith(profileName) ||
        fileName[profileName.size()] != '.')
        return false;
    for (QChar c : QStringView(fileName).last(tail - 1)) {
        if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z'))
            return false;
    }
    return true;
}

// A save cut off before commit() can leave its copy behind; the next store() clears it. Only plain
// files in the profile's own folder are looked at, hidden ones included because a name may begin
// with a dot.
void ProfileFile::removeStaleCopies(const QString& profile) const
{
    const QFileInfo target(profile);
    const QString name = target.fileName();
    // Listed whole and compared by hand: a user's name may hold wildcard characters.
    const QFileInfoList entries =
        target.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (isSaveCopyName(entry.fileName(), name) && entry.isFile())
            QFile::remove(entry.filePath());
    }
}

// A missing profile takes the same way as a bad one: its content is empty, apply() fails at the
// first record, and the user counts as new.
bool ProfileFile::ReadProfile()
{
    QString fault;
    const Content content = load(&fault);
    if (content && apply(*content))
        return true;
    st.isNewUser = true;
    // The file could not be read, which says nothing about what it holds. The flag keeps store()
    // and DeleteProfile() away from it from now on.
    if (!content && !fault.isEmpty()) {
        st.profileLeftAlone = true;
        // path() has a value here, as load() sets a fault only after it found one.
        platform.messageBox(Texts::profileUnreadable.translated() +
                                QDir::toNativeSeparators(*path()) + "\n" + fault,
                            Platform::OkCritical, Texts::error.translated());
        return false;
    }
    DeleteProfile();
    return false;
}

// Works straight on the controls, the session and the state, with no undoing. False therefore
// means partly applied, and ReadProfile() then treats the user as new and deletes the profile.
bool ProfileFile::apply(const QByteArray& c)
{
    const auto tag = [&](const R::Record& r) { return readTagged(record(c, r)); };
    // The first that cannot be put back ends the reading; those before it stay.
    const auto putBack = [&](std::span<const ProfileSetting> settings) {
        for (const ProfileSetting& setting : settings) {
            if (!setting.putBack({ui, session}, record(c, setting.record)))
                return false;
        }
        return true;
    };

    const std::span<const ProfileSetting> table(settingsTable);
    if (!putBack(table.first(table.size() - trailingColours)))
        return false;

    const auto last = tag(R::lastFileName);
    if (!last)
        return false;
    // An Empty value is the valid mark for no last file, as RecordReadInformation() writes it. It
    // is not the same as an unreadable record, which ended the reading just above.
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
    // Right after loading, the share belongs to the last file; it is kept apart so that reading
    // from the clipboard later does not replace it.
    st.lastFilePercent = st.savedPercent;
    for (int k = 0; k < int(st.updateChecks.size()); ++k) {
        if (!onOff(st.updateChecks[k], record(c, R::updateChecks[k])))
            return false;
    }

    return putBack(table.last(trailingColours));
}

// Changes the loaded content in memory and stores it once. Starting from load() keeps the records
// not written here, the last file and its share, and the bytes past the records. When nothing can
// be loaded, nothing is written.
void ProfileFile::DataRecordWrite()
{
    Content content = load();
    if (!content)
        return;
    QByteArray& c = *content;
    // One snapshot for the whole table, so the records written belong to the same moment.
    const ProfileSettings s = ProfileSettings::capture(ui, session);
    for (const ProfileSetting& setting : settingsTable)
        put(c, setting.record, setting.bytes(s));
    // The update settings follow in the same content, so the settings and they land together.
    putUpdateSettings(c);
    store(c);
}

// Stores the last file and how far it was read. If that file stood at 40 percent and a clipboard
// text is now at 75, 40 is written; 75 would be taken only if no share of a file were known.
void ProfileFile::RecordReadInformation()
{
    Content content = load();
    if (!content)
        return;
    const Value last = st.lastFileName ? Value(*st.lastFileName) : Value(Empty{});
    // The share is written only along with its name: if the name cannot be encoded, the old pair
    // stays together.
    if (put(*content, R::lastFileName, tagged(last))) {
        // Read from the clipboard, the last text file keeps its own share.
        st.savedPercent = session.isClipboard() ? st.lastFilePercent.value_or(session.percentRead())
                                                : session.percentRead();
        put(*content, R::savedPercent, tagged(st.savedPercent));
    }
    store(*content);
}

// Writes the update settings alone, so changes to colours, fonts or reading values that are not
// yet saved stay out of the profile.
void ProfileFile::RecordUpdateInformation()
{
    Content content = load();
    if (!content)
        return;
    putUpdateSettings(*content);
    store(*content);
}

// Changes only the content passed in; the caller stores it. The 1 and 0 written are what onOff()
// reads back as on and off.
void ProfileFile::putUpdateSettings(QByteArray& content) const
{
    for (int k = 0; k < int(st.updateChecks.size()); ++k)
        put(content, R::updateChecks[k], tagged(qint16(st.updateChecks[k] ? 1 : 0)));
}

void ProfileFile::DeleteProfile()
{
    // Only a profile goes; whatever else stands under its name is left alone.
    if (st.profileLeftAlone)
        return;
    // With an unusable name there is no path and nothing happens. A link to a file passes the
    // check, but removing it takes away the link and not the file behind it.
    if (const auto p = path(); p && QFileInfo(*p).isFile())
        QFile::remove(*p);
}
