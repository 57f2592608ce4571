#pragma once

#include "ScriptedPlatform.h"
#include "app/Form1.h"
#include "app/Subsystems.h"
#include "sources/DriveList.h"
#include "sources/FileList.h"
#include "sources/FolderList.h"

#include <QTemporaryDir>

#include <memory>
#include <source_location>

class QListWidget;

// A real main window on the scripted desktop, with a folder of texts to choose from. A helper
// that cannot do its step fails the test at the line that called it; answers queued for
// questions that never came fail it at the fixture's end.
class MainWindowFixture {
public:
    using Where = std::source_location;

    explicit MainWindowFixture(QSize screen = {1024, 768}, Where where = Where::current());
    ~MainWindowFixture();

    // Chooses a language and logs in under the name, as a user does.
    void logIn(const QString& name = "Anna", bool english = false);
    // Writes a text into the texts folder and returns its path.
    QString writeText(const QString& name, const QByteArray& bytes, Where where = Where::current());
    // Shows the texts folder in the file list and clicks the file.
    void chooseText(const QString& name, Where where = Where::current());
    // Writes the text, chooses it and starts reading with the start command.
    void startReading(const QString& name, const QByteArray& bytes, Where where = Where::current());
    void click(QWidget* w);
    // Clicks a row of a list, scrolled into view first, as a user does.
    void clickItem(QListWidget* list, int row);
    // Types any text, letters of every script included, as key presses.
    static void type(QWidget* w, const QString& text);
    // Runs the chunk tick directly, as the timer would.
    void tick(int times = 1);
    // Closes the main window as the close box does.
    void closeWindow();

    QString dataDir() const;
    // The user's profile file: its bytes (empty when there is none) and a way to lay one down
    // before the login.
    QString profilePath(const QString& name) const;
    QByteArray profile(const QString& name) const;
    bool hasProfile(const QString& name) const;
    void putProfile(const QString& name, const QByteArray& bytes, Where where = Where::current());

    ScriptedPlatform platform;
    std::unique_ptr<Form1> form;
    QTemporaryDir texts;

private:
    static void fail(const QString& message, Where where);

    Where m_created;
};
