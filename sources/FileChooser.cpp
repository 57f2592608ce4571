#include "sources/FileChooser.h"

#include "app/Form1.h"
#include "app/Subsystems.h"
#include "sources/DriveList.h"
#include "sources/FileList.h"
#include "sources/FolderList.h"
#include "app/Texts.h"
#include "platform/Platform.h"
#include "ui/ClickLabel.h"
#include "ui/ReadingField.h"
#include "ui/TwipGeometry.h"

#include <QDir>
#include <QSignalBlocker>

FileChooser::FileChooser(Form1& form) : f(form), st(form.st) {}

void FileChooser::setUpLists()
{
    f.Drive1->setSource([this] { return f.platform.drives(); });
    f.Drive1->refresh();
    const QString home = QDir::homePath();
    {
        const QSignalBlocker quiet(f.Dir1);
        f.Dir1->setPath(home);
    }
    f.Drive1->showDriveOf(f.Dir1->path());
    f.File1->setPath(f.Dir1->path());
}

bool FileChooser::setFolder(const QString& folder)
{
    return f.Dir1->setPath(folder);
}

QString FileChooser::folder() const
{
    return f.File1->path();
}

QString FileChooser::selectedFileName() const
{
    return f.File1->fileName();
}

void FileChooser::showFolderAndFilePanels()
{
    if (st.panelBusy)
        return;
    f.panels.ShowFrame2();
    f.panels.ShowFrame3();
}

void FileChooser::Drive1Change()
{
    const QString root = f.Drive1->root();
    // A drive pulled out since the list was read may leave its empty mount folder behind.
    if (f.Drive1->isMounted(root) && f.Dir1->setPath(root))
        return;
    f.platform.messageBox(Texts::driveUnavailable.in(st.eng), Platform::OkCritical,
                          Texts::error.in(st.eng));
    showFolderAndFilePanels();
    f.setWindowTitle(Texts::windowCaption.in(st.eng));
}

void FileChooser::Drive1GotFocus()
{
    DriveFolderFileDialogClick();
    showFolderAndFilePanels();
}

void FileChooser::Dir1Change()
{
    f.File1->setPath(f.Dir1->path());
    if (!st.panelBusy)
        f.panels.ShowFrame3();
    f.setWindowTitle(Texts::windowCaption.in(st.eng));
}

void FileChooser::Dir1Click()
{
    DriveFolderFileDialogClick();
    if (!st.panelBusy)
        f.panels.ShowFrame3();
}

void FileChooser::File1Click()
{
    const QString name = selectedFileName();
    if (name.isEmpty())
        return;
    DriveFolderFileDialogClick();
    st.textReady = true;
    st.clipboardMode = false;
    st.lastFileName = name;
    st.file1.close();
    // A file that cannot be opened is read as an empty one: the first tick finds it ended.
    st.file1.open(QDir(f.Dir1->path()).filePath(name));
    st.fileLength = st.file1.length();
    st.fileSizeBytes = st.file1.sizeInBytes();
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
    TwipGeometry::setLeft(f.Text1, DesignSizes::fieldLeft * st.scaleX);
    TwipGeometry::setHeight(f.Text1, DesignSizes::lineHeight);
    TwipGeometry::setTop(f.Text1, DesignSizes::fieldTop * st.scaleY);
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
