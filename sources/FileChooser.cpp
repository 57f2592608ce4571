#include "sources/FileChooser.h"

#include "app/Form1.h"
#include "app/Texts.h"
#include "ui/ClickLabel.h"
#include "ui/ReadingField.h"
#include "ui/TwipGeometry.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>

#include <algorithm>

FileChooser::FileChooser(Form1& form) : f(form), st(form.st) {}

void FileChooser::setFolder(const QString& folder)
{
    m_folder = folder;
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.txt")});
    dir.setFilter(QDir::Files | QDir::Readable | QDir::NoDotAndDotDot);
    QStringList names = dir.entryList();
    QStringList txt;
    for (const QString& n : names)
        if (n.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) && !n.startsWith('.'))
            txt << n;
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(txt.begin(), txt.end(), collator);
    f.File1->clear();
    f.File1->addItems(txt);
}

QString FileChooser::selectedFileName() const
{
    const QListWidgetItem* item = f.File1->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void FileChooser::File1Click()
{
    const QString name = selectedFileName();
    if (name.isEmpty())
        return;
    OpenTextFile(QDir(m_folder).filePath(name));
}

void FileChooser::OpenTextFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const QList<QListWidgetItem*> items = f.File1->findItems(name, Qt::MatchExactly);
    if (!items.isEmpty() && f.File1->currentItem() != items.first())
        f.File1->setCurrentItem(items.first());
    DriveFolderFileDialogClick();
    st.textReady = true;
    st.clipboardMode = false;
    st.lastFileName = name;
    st.file1.close();
    // A file that cannot be opened leaves the old length; the first tick finds it ended.
    if (st.file1.open(path)) {
        st.fileLength = st.file1.length();
        st.fileSizeBytes = st.file1.sizeInBytes();
    }
    ShowTextInformation();
}

void FileChooser::DriveFolderFileDialogClick()
{
    f.statistics.CancelTimeOfReading();
    f.reading.StopTimer();
    st.charsBase = st.charsRead;
    st.textReady = false;
    st.carryTail.clear();
    st.clipboardText.clear();
    st.file1.close();
    f.parameters.IndicationsOfScrollBarsValue();
    f.placement.TopPositionOfTextField();
}

void FileChooser::ShowTextInformation()
{
    const bool eng = st.eng;
    const QString size = st.fileSizeBytes > 1024
                             ? QString::number(st.fileSizeBytes / 1024) + Texts::kilobytes.in(eng)
                             : QString::number(st.fileSizeBytes) + Texts::bytes.in(eng);
    if (st.clipboardMode) {
        f.setWindowTitle(Texts::clipboardCaption.in(eng) + size);
        return;
    }
    const QString name = st.lastFileName.value_or(QString());
    f.setWindowTitle(Texts::windowCaption.in(eng) + Texts::captionArrows.in(eng) +
                     name.left(name.size() - 4) + Texts::captionArrows.in(eng) + size);
}

void FileChooser::IfNoFileWasChosen()
{
    f.parameters.CheckIfText2Text3IsNumeric();
    TwipGeometry::setLeft(f.Text1, 4080 * st.scaleX);
    TwipGeometry::setHeight(f.Text1, 330);
    TwipGeometry::setTop(f.Text1, 4920 * st.scaleY);
    f.Text1->setText((st.textEnded ? Texts::endNotice : Texts::chooseFileNotice).in(st.eng));
    f.panels.ShowAllElements();
    if (!st.panelsOpenedOnce) {
        f.panels.ShowFrame1();
        f.panels.ShowFrame2();
        f.panels.ShowFrame3();
        f.panels.ShowFrame4();
        st.panelsOpenedOnce = true;
    }
    f.panels.ShowFrames();
    f.parameters.Text2Text4VisibleFalse();
    if (!f.Label9->isHidden())
        f.parameters.IndicationsOfScrollBarsValue();
}
