#pragma once

#include <QString>

class Form1;
struct AppState;

// Choosing the text: the drive, folder and file lists, the caption naming the text, and what
// the window shows when reading is asked for without one.
class FileChooser {
public:
    explicit FileChooser(Form1& form);

    // Fills the three lists for the start: the drives, the home folder and its texts. Raises
    // none of their events.
    void setUpLists();
    // Opens the folder in the folder list, as a double click on it there does; the file list
    // follows. False when the folder cannot be read.
    bool setFolder(const QString& folder);
    // The folder whose texts the file list shows.
    QString folder() const;

    void Drive1Change();
    void Drive1GotFocus();
    void Dir1Change();
    void Dir1Click();
    void File1Click();
    void DriveFolderFileDialogClick();
    void ShowTextInformation();
    void IfNoFileWasChosen();

    QString selectedFileName() const;

private:
    void showFolderAndFilePanels();

    Form1& f;
    AppState& st;
};
