#pragma once

#include <QString>

class Form1;
struct AppState;

// Choosing the text: the drive, folder and file lists, the caption naming the text, and what
// the window shows when reading is asked for without one.
class FileChooser {
public:
    explicit FileChooser(Form1& form);

    // The folder whose "*.txt" files the file list shows.
    void setFolder(const QString& folder);
    QString folder() const { return m_folder; }

    void File1Click();
    void DriveFolderFileDialogClick();
    void ShowTextInformation();
    void IfNoFileWasChosen();

    // Opens a file as the text source, as a click on it in the file list does.
    void OpenTextFile(const QString& path);

    QString selectedFileName() const;

private:
    Form1& f;
    AppState& st;
    QString m_folder;
};
