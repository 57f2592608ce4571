// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QTranslator;

// One text the user sees: its English form, which is the source string of Qt's translation
// system. The other languages come from translations/velorn_<language>.ts, embedded in the
// program; the translator installed for the chosen language picks the form shown (Language).
struct Text {
    static constexpr const char* context = "Texts";
    const char* source;
    // Tells apart two texts that read the same in English but not in another language.
    const char* disambiguation = nullptr;

    // In the language chosen now, at the moment the text is set or shown.
    QString translated() const
    {
        return QCoreApplication::translate(context, source, disambiguation);
    }
    // A text counting `n`, which replaces its %n: the form the chosen language's plural rules
    // give for n ("1 слово", "2 слова", "5 слов").
    QString translated(int n) const
    {
        return QCoreApplication::translate(context, source, disambiguation, n);
    }
    // In `language` ("en", "ru"), whichever language is chosen now; English where the program
    // has no translation into it.
    QString inLanguage(const QString& language) const;
    // In English and in each language the program has a translation for.
    QStringList inEveryLanguage() const;
};

namespace Texts {
// Loads the program's own translation into `translator` (":/i18n/velorn_<language>.qm");
// false when it has none for that language, as for English.
bool loadTranslation(QTranslator& translator, const QString& language);

// Every text is marked for lupdate in the context "Texts": Text{QT_TRANSLATE_NOOP("Texts", ...)},
// or with a disambiguation Text QT_TRANSLATE_NOOP3("Texts", ..., "which one"). A text counting a
// number, shown by translated(n), takes QT_TRANSLATE_N_NOOP and %n, so that lupdate gives it
// the plural forms of every language.

// Window and menus
inline constexpr Text windowCaption{QT_TRANSLATE_NOOP("Texts", "Velorn")};
inline constexpr Text namePrompt{QT_TRANSLATE_NOOP("Texts", "Enter your name")};
inline constexpr Text menuInfo{QT_TRANSLATE_NOOP("Texts", "Program")};
inline constexpr Text menuHelp{QT_TRANSLATE_NOOP("Texts", "Get help")};
inline constexpr Text menuAuthor{QT_TRANSLATE_NOOP("Texts", "Author")};
inline constexpr Text menuTune{QT_TRANSLATE_NOOP("Texts", "Tunings")};
inline constexpr Text menuUpdateCheck{QT_TRANSLATE_NOOP("Texts", "Check for updates")};
inline constexpr Text menuEncoding{QT_TRANSLATE_NOOP("Texts", "Encoding of the text")};
inline constexpr Text menuWords{QT_TRANSLATE_NOOP("Texts", "One word at a time")};
inline constexpr Text menuFocalColour{QT_TRANSLATE_NOOP("Texts", "Colour of the focal letter...")};
inline constexpr Text menuWordCount{QT_TRANSLATE_NOOP("Texts", "Words at a time")};
inline constexpr Text wordCounts[] = {{QT_TRANSLATE_NOOP("Texts", "One word")},
                                      {QT_TRANSLATE_NOOP("Texts", "Two words")},
                                      {QT_TRANSLATE_NOOP("Texts", "Three words")}};
// Beside the time of demonstration, one word at a time: 60 000 / T.
inline constexpr Text wordsPerMinuteValue{QT_TRANSLATE_N_NOOP("Texts", "%n words/min")};
inline constexpr Text encodingGuessed{QT_TRANSLATE_NOOP("Texts", "Automatically")};
inline constexpr Text encodingDos{QT_TRANSLATE_NOOP("Texts", "CP866 (DOS)")};
inline constexpr Text encodingMac{QT_TRANSLATE_NOOP("Texts", "Mac Cyrillic")};
inline constexpr Text helpCaption{QT_TRANSLATE_NOOP("Texts", "Get help")};
inline constexpr Text aboutRelease{QT_TRANSLATE_NOOP("Texts", "Release of ")};
inline constexpr Text menuProgress{QT_TRANSLATE_NOOP("Texts", "Progress")};
// The contents of the open text: its window, the columns of its tree, the entry being read, the
// time left at the speed set and the command that reads from the entry chosen.
inline constexpr Text menuContents{QT_TRANSLATE_NOOP("Texts", "Contents")};
inline constexpr Text menuUnderstanding{QT_TRANSLATE_NOOP("Texts", "Check understanding")};
inline constexpr Text menuCheckAfterRuns{
    QT_TRANSLATE_NOOP("Texts", "Check understanding after reading")};
// The check of understanding after a run: its window, the questions, the end and why none.
inline constexpr Text understandingCaption{QT_TRANSLATE_NOOP("Texts", "Understanding")};
inline constexpr Text understandingQuestion{QT_TRANSLATE_N_NOOP("Texts", "Question %1 of %n")};
inline constexpr Text understandingStood{
    QT_TRANSLATE_NOOP("Texts", "Which of these stood in what you just read?")};
inline constexpr Text understandingMissing{QT_TRANSLATE_NOOP("Texts", "Which word is missing?")};
inline constexpr Text understandingRight{QT_TRANSLATE_N_NOOP("Texts", "%1 of %n answered right")};
inline constexpr Text understandingSpeed{
    QT_TRANSLATE_N_NOOP("Texts", "Effective speed: %n words a minute")};
inline constexpr Text understandingSuggested{
    QT_TRANSLATE_N_NOOP("Texts", "Time for the next run: %n ms")};
inline constexpr Text understandingTake{QT_TRANSLATE_NOOP("Texts", "Take it")};
inline constexpr Text understandingKeep{QT_TRANSLATE_N_NOOP("Texts", "Keep %n ms")};
inline constexpr Text understandingTooFewWords{
    QT_TRANSLATE_N_NOOP("Texts", "This run showed %n words: a check needs 100 words or more.")};
inline constexpr Text understandingTooFewSentences{
    QT_TRANSLATE_NOOP("Texts", "This run showed too few whole sentences to ask about.")};
inline constexpr Text understandingChoice{QT_TRANSLATE_NOOP("Texts", "Choice %1")};
inline constexpr Text contentsTitleColumn{QT_TRANSLATE_NOOP("Texts", "Title")};
inline constexpr Text contentsLeftColumn{QT_TRANSLATE_NOOP("Texts", "Minutes left")};
inline constexpr Text contentsBeingRead{QT_TRANSLATE_NOOP("Texts", "being read")};
// %1: minutes, %2: characters a minute.
inline constexpr Text contentsBookLeft{
    QT_TRANSLATE_NOOP("Texts", "Left in the text: %1 min at %2 characters a minute")};
inline constexpr Text contentsReadFrom{QT_TRANSLATE_NOOP("Texts", "Read from here")};
inline constexpr Text contentsClose{QT_TRANSLATE_NOOP("Texts", "Close")};

// Panels
inline constexpr Text frame1{QT_TRANSLATE_NOOP("Texts", "Choose drive")};
inline constexpr Text frame2{QT_TRANSLATE_NOOP("Texts", "Choose folder")};
inline constexpr Text frame3{QT_TRANSLATE_NOOP("Texts", "Choose file")};
inline constexpr Text frame4{QT_TRANSLATE_NOOP("Texts", "Parameters of reading")};
inline constexpr Text frame5{QT_TRANSLATE_NOOP("Texts", "Read already")};
inline constexpr Text frame6{QT_TRANSLATE_NOOP("Texts", "Interface")};

// Commands and captions
inline constexpr Text fixedPosition{QT_TRANSLATE_NOOP("Texts", "Fixed position of text field")};
inline constexpr Text accidentalPosition{
    QT_TRANSLATE_NOOP("Texts", "Accidental position of text field")};
inline constexpr Text startReading{QT_TRANSLATE_NOOP("Texts", "Start reading")};
inline constexpr Text stopReading{QT_TRANSLATE_NOOP("Texts", "Stop reading")};
inline constexpr Text clipboardLabel{QT_TRANSLATE_NOOP("Texts", "Text from clipboard")};
inline constexpr Text timeOfDemonstration{QT_TRANSLATE_NOOP("Texts", "Time of demonstration")};
inline constexpr Text amountOfSymbols{QT_TRANSLATE_NOOP("Texts", "Amount of symbols")};
inline constexpr Text textReadingTime{QT_TRANSLATE_NOOP("Texts", "Text reading time")};
inline constexpr Text totalReadingTime{QT_TRANSLATE_NOOP("Texts", "Total time of reading")};
inline constexpr Text readCaption{QT_TRANSLATE_NOOP("Texts", "Read")};
inline constexpr Text colorOfObjects{QT_TRANSLATE_NOOP("Texts", "Color of objects")};
inline constexpr Text fontOfObjects{QT_TRANSLATE_NOOP("Texts", "Font of objects")};

// What a screen reader tells of the controls
inline constexpr Text readingFieldName{QT_TRANSLATE_NOOP("Texts", "Reading field")};
inline constexpr Text readingFieldHelp{
    QT_TRANSLATE_NOOP("Texts", "The part of the text shown now")};
inline constexpr Text timeHelp{
    QT_TRANSLATE_NOOP("Texts", "Milliseconds each part of the text is shown")};
inline constexpr Text amountHelp{QT_TRANSLATE_NOOP("Texts", "Characters shown at once")};
inline constexpr Text entryHelp{QT_TRANSLATE_NOOP("Texts", "Type the value and press Enter")};
inline constexpr Text languageHelp{QT_TRANSLATE_NOOP("Texts", "Language of the program")};
inline constexpr Text bannerPicture{QT_TRANSLATE_NOOP("Texts", "Sponsor's banner")};

// Units
inline constexpr Text seconds{QT_TRANSLATE_NOOP("Texts", "  sec")};
inline constexpr Text minutes{QT_TRANSLATE_NOOP("Texts", "  min")};
inline constexpr Text percent{QT_TRANSLATE_NOOP("Texts", "  %")};
inline constexpr Text symbols{QT_TRANSLATE_NOOP("Texts", " simbols")};
inline constexpr Text kilobytes{QT_TRANSLATE_NOOP("Texts", " KB")};
inline constexpr Text bytes{QT_TRANSLATE_NOOP("Texts", " B")};

// Notices in the reading field
inline constexpr Text endNotice{QT_TRANSLATE_NOOP("Texts", "End of text")};
inline constexpr Text chooseFileNotice{QT_TRANSLATE_NOOP("Texts", "Choose text file")};

// Window caption while a text is chosen
inline constexpr Text captionArrows{QT_TRANSLATE_NOOP("Texts", "   >>>>   ")};
inline constexpr Text clipboardCaption{
    QT_TRANSLATE_NOOP("Texts", "Velorn   >>>>   Text from clipboard   >>>>   ")};

// The offer to continue a file
inline constexpr Text resumeTitle{QT_TRANSLATE_NOOP("Texts", "Read ")};
inline constexpr Text resumeSymbols{QT_TRANSLATE_NOOP("Texts", "  simbols")};
inline constexpr Text resumeQuestion{QT_TRANSLATE_NOOP("Texts", "Continue reading  <<  ")};
inline constexpr Text resumeQuestionEnd{QT_TRANSLATE_NOOP("Texts", "  >>  ?")};

// Closing the program
inline constexpr Text closingTitle{QT_TRANSLATE_NOOP("Texts", "Closing program")};
inline constexpr Text savePrompt{QT_TRANSLATE_NOOP("Texts", "Save changes to user  <<<  ")};
inline constexpr Text registerPrompt{QT_TRANSLATE_NOOP("Texts", "Register user  <<<  ")};
inline constexpr Text promptEnd{QT_TRANSLATE_NOOP("Texts", "  >>>  ?")};

// Update checks
inline constexpr Text newVersion{QT_TRANSLATE_NOOP(
    "Texts", "A new version of the program is available on the author's web site\r\nDo you want to "
             "download it ?")};
inline constexpr Text noUpdates{QT_TRANSLATE_NOOP("Texts", "No updates are available")};
inline constexpr Text notConnected{
    QT_TRANSLATE_NOOP("Texts", "Your computer is not connected to Internet")};
inline constexpr Text connectionTitle{QT_TRANSLATE_NOOP("Texts", "Checing connection")};

// The update-check settings window
inline constexpr Text checksAllowed{QT_TRANSLATE_NOOP("Texts", "Check for updates is allowed")};
inline constexpr Text checksRestricted{
    QT_TRANSLATE_NOOP("Texts", "Check for updates is restricted")};
inline constexpr Text timeToCheck{QT_TRANSLATE_NOOP("Texts", "Time to check for updates")};
inline constexpr Text checkAtStart{QT_TRANSLATE_NOOP("Texts", "Check when start")};
inline constexpr Text checkAtExit{QT_TRANSLATE_NOOP("Texts", "Check when finish")};
inline constexpr Text dayToCheck{QT_TRANSLATE_NOOP("Texts", "Day to check for updates")};
inline constexpr Text weekdays[] = {
    {QT_TRANSLATE_NOOP("Texts", "Mon")}, {QT_TRANSLATE_NOOP("Texts", "Tue")},
    {QT_TRANSLATE_NOOP("Texts", "Wen")}, {QT_TRANSLATE_NOOP("Texts", "Thu")},
    {QT_TRANSLATE_NOOP("Texts", "Fri")}, {QT_TRANSLATE_NOOP("Texts", "Sat")},
    {QT_TRANSLATE_NOOP("Texts", "Sun")}};
inline constexpr Text checkNow{QT_TRANSLATE_NOOP("Texts", "Check now")};

// The speed tooltip of the reading parameters: characters, then words a minute, a line each
inline constexpr Text speedTipCharacters{QT_TRANSLATE_N_NOOP("Texts", "%n characters a minute")};
inline constexpr Text speedTipWords{QT_TRANSLATE_N_NOOP("Texts", "%n words a minute")};
// The note beside the reading field after a key changed the time of demonstration: %1 the time
inline constexpr Text speedNote{QT_TRANSLATE_N_NOOP("Texts", "%1 ms · %n words a minute")};

// The progress window; its caption is the menu command's
inline constexpr Text lastDays{QT_TRANSLATE_N_NOOP("Texts", "The last %n days")};
inline constexpr Text speedChart{QT_TRANSLATE_NOOP("Texts", "Words per minute")};
inline constexpr Text dayMean{QT_TRANSLATE_NOOP("Texts", "Mean of the day")};
inline constexpr Text bestRun{QT_TRANSLATE_NOOP("Texts", "Best run")};
inline constexpr Text minutesChart{QT_TRANSLATE_NOOP("Texts", "Minutes of reading a day")};
inline constexpr Text totalDays{QT_TRANSLATE_N_NOOP("Texts", "Days of training: %n")};
inline constexpr Text totalMinutes{QT_TRANSLATE_N_NOOP("Texts", "Minutes: %n")};
inline constexpr Text totalWords{QT_TRANSLATE_N_NOOP("Texts", "Words: %n")};
inline constexpr Text bestSpeed{QT_TRANSLATE_N_NOOP("Texts", "Best speed: %n words a minute")};
inline constexpr Text noBestSpeed{QT_TRANSLATE_NOOP("Texts", "Best speed: none yet")};
inline constexpr Text currentRun{QT_TRANSLATE_N_NOOP("Texts", "Days in a row: %n")};
inline constexpr Text exportCsv{QT_TRANSLATE_NOOP("Texts", "Export to CSV...")};
inline constexpr Text exportTitle{QT_TRANSLATE_NOOP("Texts", "Export the journal")};
inline constexpr Text csvFiles{QT_TRANSLATE_NOOP("Texts", "CSV files (*.csv)")};
// Followed by the file's path, a line break and the system's reason.
inline constexpr Text exportFailed{
    QT_TRANSLATE_NOOP("Texts", "The journal could not be written to the file.\n\n")};
// Followed by the file's path.
inline constexpr Text exportDone{
    QT_TRANSLATE_NOOP("Texts", "The journal was written to the file\n\n")};
inline constexpr Text axisDate{QT_TRANSLATE_NOOP("Texts", "Date")};
inline constexpr Text axisWordsPerMinute{QT_TRANSLATE_NOOP("Texts", "words a minute")};
inline constexpr Text axisMinutes{QT_TRANSLATE_NOOP("Texts", "minutes")};
inline constexpr Text beyondAxis{QT_TRANSLATE_NOOP("Texts", "Beyond the axis")};
inline constexpr Text totalTime{QT_TRANSLATE_NOOP("Texts", "Reading time: %1")};
// A time: hours and minutes, minutes alone, less than one minute.
inline constexpr Text hoursMinutes{QT_TRANSLATE_NOOP("Texts", "%1 h %2 min")};
inline constexpr Text minutesOnly{QT_TRANSLATE_NOOP("Texts", "%1 min")};
inline constexpr Text underAMinute{QT_TRANSLATE_NOOP("Texts", "under 1 min")};
inline constexpr Text trendLine{QT_TRANSLATE_NOOP("Texts", "Mean of 7 training days")};
inline constexpr Text wholeJournal{QT_TRANSLATE_NOOP("Texts", "The whole journal")};
inline constexpr Text periodDays{QT_TRANSLATE_N_NOOP("Texts", "%n days")};
// The runs of a day, a row each: its start, minutes, words a minute, N, T, mode and text.
inline constexpr Text runsOfDay{QT_TRANSLATE_NOOP("Texts", "Runs of %1")};
inline constexpr Text runStart{QT_TRANSLATE_NOOP("Texts", "Start")};
inline constexpr Text runMinutes{QT_TRANSLATE_NOOP("Texts", "Minutes")};
inline constexpr Text runSpeed{QT_TRANSLATE_NOOP("Texts", "Words a minute")};
inline constexpr Text runSymbols{QT_TRANSLATE_NOOP("Texts", "N")};
inline constexpr Text runInterval{QT_TRANSLATE_NOOP("Texts", "T, ms")};
inline constexpr Text runMode{QT_TRANSLATE_NOOP("Texts", "Mode")};
inline constexpr Text runText{QT_TRANSLATE_NOOP("Texts", "Text")};
// The run's check of understanding: the share right, and words a minute times it.
inline constexpr Text runUnderstood{QT_TRANSLATE_NOOP("Texts", "Understood")};
inline constexpr Text totalUnderstood{QT_TRANSLATE_NOOP("Texts", "Understood: %1 %")};
inline constexpr Text runEffectiveSpeed{QT_TRANSLATE_NOOP("Texts", "Effective speed")};
// The chart of the share understood each day with a check, and a day's tip: %1 the share in
// percent.
inline constexpr Text understoodChart{QT_TRANSLATE_NOOP("Texts", "Share understood a day")};
inline constexpr Text dayUnderstood{QT_TRANSLATE_NOOP("Texts", "%1 % understood")};
inline constexpr Text modeFixed{QT_TRANSLATE_NOOP("Texts", "fixed")};
inline constexpr Text modeAccidental{QT_TRANSLATE_NOOP("Texts", "accidental")};
inline constexpr Text modeWords{QT_TRANSLATE_NOOP("Texts", "words")};
// The reading the charts show: every run, chunks in either position, one word at a time (the
// menu command's text).
inline constexpr Text chartKind{QT_TRANSLATE_NOOP("Texts", "Mode:")};
inline constexpr Text chartKindName{QT_TRANSLATE_NOOP("Texts", "Mode of the charts")};
inline constexpr Text chartPeriodName{QT_TRANSLATE_NOOP("Texts", "Period of the charts")};
inline constexpr Text kindAll{QT_TRANSLATE_NOOP("Texts", "All")};
inline constexpr Text kindChunks{QT_TRANSLATE_NOOP("Texts", "Chunks")};
inline constexpr Text dailyGoal{QT_TRANSLATE_NOOP("Texts", "Goal of a day, minutes:")};
inline constexpr Text targetSpeed{QT_TRANSLATE_NOOP("Texts", "Target speed:")};
inline constexpr Text targetLine{QT_TRANSLATE_NOOP("Texts", "Target speed")};
inline constexpr Text goalLine{QT_TRANSLATE_NOOP("Texts", "Goal of a day")};
// Today's reading time, then the goal.
inline constexpr Text todayOfGoal{QT_TRANSLATE_NOOP("Texts", "Today: %1 of %2")};
inline constexpr Text textsRead{QT_TRANSLATE_NOOP("Texts", "Texts read")};
inline constexpr Text lastRead{QT_TRANSLATE_NOOP("Texts", "Last read")};
inline constexpr Text textPlace{QT_TRANSLATE_NOOP("Texts", "Place")};
inline constexpr Text removeRun{QT_TRANSLATE_NOOP("Texts", "Remove the run...")};
inline constexpr Text clearJournal{QT_TRANSLATE_NOOP("Texts", "Clear the journal...")};
// The date and the time of the run's start.
inline constexpr Text removeRunQuestion{
    QT_TRANSLATE_NOOP("Texts", "Remove the run of %1 started at %2 from the journal?")};
inline constexpr Text clearQuestion{QT_TRANSLATE_N_NOOP(
    "Texts", "Remove the whole journal, %n runs? They cannot be brought back.")};
inline constexpr Text runsCount{QT_TRANSLATE_N_NOOP("Texts", "Runs: %n")};

// Error boxes
inline constexpr Text error{QT_TRANSLATE_NOOP("Texts", "Error")};
inline constexpr Text wrongSymbols{QT_TRANSLATE_NOOP("Texts", "Wrong amount of symbols")};
inline constexpr Text wrongTime{QT_TRANSLATE_NOOP("Texts", "Wrong time of demonstration")};
inline constexpr Text driveUnavailable{QT_TRANSLATE_NOOP("Texts", "This disk can't be chosen")};
// Followed by the profile's path, a line break and the system's reason.
inline constexpr Text profileUnreadable{QT_TRANSLATE_NOOP(
    "Texts", "The user's settings file cannot be read. It is left as it is; until the program "
             "ends the default settings are used, and they are not saved.\n\n")};
// Followed by the book's file name, a line break and one of the reasons below.
inline constexpr Text bookUnreadable{QT_TRANSLATE_NOOP("Texts", "This book can't be read: ")};
inline constexpr Text bookCannotOpen{QT_TRANSLATE_NOOP("Texts", "The file cannot be opened.")};
// The command line: a text file that velorn --text cannot read, and what --help tells.
inline constexpr Text textUnreadable{QT_TRANSLATE_NOOP("Texts", "This text can't be read: ")};
// An encoding chosen for a text whose file has changed since.
inline constexpr Text textChangedSince{
    QT_TRANSLATE_NOOP("Texts", "the file has changed since it was chosen: choose it again.")};
// %1: the formats of books the reader plugins declare, a line or more, each indented.
inline constexpr Text usage{QT_TRANSLATE_NOOP(
    "Texts", "Without options Velorn opens its window: a trainer for speed reading.\n"
             "%1\n"
             "  --text FILE  prints the text Velorn would read from FILE (a text file or a book\n"
             "               of a format below) in UTF-8, and ends\n"
             "  --contents FILE  prints the contents of FILE, an entry a line: its title, a\n"
             "               tab and the share of the text before it in percent, and ends\n"
             "  --help       prints this help\n"
             "  --version    prints the version\n"
             "\n"
             "Books:\n"
             "%2")};
inline constexpr Text usageLine{QT_TRANSLATE_NOOP(
    "Texts", "usage: velorn [FILE | --text FILE | --contents FILE | --help | --version]")};
inline constexpr Text usageFile{QT_TRANSLATE_NOOP(
    "Texts", "  velorn FILE  opens the window and reads FILE once the reader is in; while Velorn\n"
             "               runs, hands FILE to it and ends")};
inline constexpr Text unknownOption{QT_TRANSLATE_NOOP("Texts", "velorn: unknown option %1")};
inline constexpr Text runningNoAnswer{
    QT_TRANSLATE_NOOP("Texts", "velorn: Velorn is running but does not answer; try again.")};
inline constexpr Text bookDamagedArchive{
    QT_TRANSLATE_NOOP("Texts", "It is not a zip archive, or the archive is damaged.")};
inline constexpr Text bookDamagedMarkup{
    QT_TRANSLATE_NOOP("Texts", "Its markup is damaged (broken XML).")};
inline constexpr Text bookUnknownEncoding{
    QT_TRANSLATE_NOOP("Texts", "It is written in an encoding the program does not know.")};
inline constexpr Text bookNotABook{QT_TRANSLATE_NOOP(
    "Texts", "It is not an FB2 book, or the archive does not hold exactly one FB2 book.")};
inline constexpr Text bookNoPackage{
    QT_TRANSLATE_NOOP("Texts", "The EPUB's list of contents is missing.")};
inline constexpr Text bookMissingPart{
    QT_TRANSLATE_NOOP("Texts", "A part of the book is missing from the file.")};
inline constexpr Text bookEncrypted{QT_TRANSLATE_NOOP(
    "Texts", "The book is encrypted (copy protection); only its seller's reader can show it.")};
inline constexpr Text bookPasswordProtected{
    QT_TRANSLATE_NOOP("Texts", "Its archive is protected by a password.")};
inline constexpr Text bookTooLarge{QT_TRANSLATE_NOOP(
    "Texts", "It holds more text than a book can have; the file is damaged or hostile.")};
inline constexpr Text bookUnpacksTooLarge{QT_TRANSLATE_NOOP(
    "Texts", "It unpacks to more text than a book can have; the file is damaged or hostile.")};
inline constexpr Text bookTooDeep{QT_TRANSLATE_NOOP(
    "Texts", "Its markup is nested too deep, deeper than any document's; the file is damaged or "
             "hostile.")};
inline constexpr Text bookNoText{QT_TRANSLATE_NOOP("Texts", "There is no text in it.")};
inline constexpr Text bookOnlyPagePictures{
    QT_TRANSLATE_NOOP("Texts", "This DjVu holds only pictures of pages.")};
inline constexpr Text bookNoReader{QT_TRANSLATE_NOOP(
    "Texts", "The program's reader of this format is not installed; install the program again.")};
inline constexpr Text bookReaderBroken{QT_TRANSLATE_NOOP(
    "Texts", "The program's reader of this format is broken; install the program again.")};
inline constexpr Text bookDamaged{
    QT_TRANSLATE_NOOP("Texts", "The file is damaged and cannot be read.")};
inline constexpr Text bookNotAFile{QT_TRANSLATE_NOOP(
    "Texts", "It is not a regular file (a pipe, a device or a socket); only files are read.")};
inline constexpr Text bookTookTooLong{QT_TRANSLATE_NOOP(
    "Texts", "Reading it took too long for its size; the file is damaged or hostile.")};
// Followed by the name of the book's part where the problem is.
inline constexpr Text bookPart{QT_TRANSLATE_NOOP("Texts", "Part: ")};

// Followed by the database's path, a line break and the reason.
inline constexpr Text journalUnavailable{QT_TRANSLATE_NOOP(
    "Texts", "The training journal cannot be used. Its file is left as it is; until the program "
             "ends, reading goes on without a journal.\n\n")};

// The progress window without the plugin of its charts.
inline constexpr Text chartsMissing{QT_TRANSLATE_NOOP(
    "Texts", "The charts cannot be shown: their part of the program is not installed.")};

// A PDF book that gives no text, by what PdfBook found.
inline constexpr Text pdfOnlyPictures{
    QT_TRANSLATE_NOOP("Texts", "This PDF holds only pictures of pages")};
inline constexpr Text pdfLocked{QT_TRANSLATE_NOOP("Texts", "This PDF needs a password to open")};
inline constexpr Text pdfDamaged{
    QT_TRANSLATE_NOOP("Texts", "This PDF is damaged and cannot be read")};
inline constexpr Text pdfEmpty{QT_TRANSLATE_NOOP("Texts", "This PDF holds no text")};
inline constexpr Text pdfHiddenLetters{
    QT_TRANSLATE_NOOP("Texts", "This PDF's fonts hide its letters")};

// The database of the places and the journal: followed by its path, a line break and the
// system's reason.
inline constexpr Text databaseUnusable{QT_TRANSLATE_NOOP(
    "Texts", "The file of reading places and the training journal cannot be opened or written. "
             "Until the program ends reading goes on without it; the file is left as it is.\n\n")};
inline constexpr Text databaseDamaged{QT_TRANSLATE_NOOP(
    "Texts", "The file of reading places and the training journal is damaged. Until the program "
             "ends reading goes on without it; the file is left as it is, to be repaired or "
             "removed by hand.\n\n")};
inline constexpr Text databaseLocked{QT_TRANSLATE_NOOP(
    "Texts", "The file of reading places and the training journal is in use by another running "
             "program. Until this one ends reading goes on without it.\n\n")};
inline constexpr Text databaseNewer{QT_TRANSLATE_NOOP(
    "Texts", "The file of reading places and the training journal was written by a newer version "
             "of the program. Until the program ends reading goes on without it; the file is "
             "left as it is.\n\n")};

// The progress of a text that takes long to count, or of a PDF that takes long to read
inline constexpr Text openingTitle{QT_TRANSLATE_NOOP("Texts", "Opening the text")};
inline constexpr Text countingCharacters{
    QT_TRANSLATE_NOOP("Texts", "Counting the characters of the text...")};
inline constexpr Text readingPdfPages{
    QT_TRANSLATE_NOOP("Texts", "Reading the pages of the PDF...")};
inline constexpr Text openingBook{QT_TRANSLATE_NOOP("Texts", "Opening the book...")};
inline constexpr Text cancelOpening{QT_TRANSLATE_NOOP("Texts", "Cancel")};

// Items of the colour list and the font list, by position
inline constexpr Text colourItems[] = {
    {QT_TRANSLATE_NOOP("Texts", "Text field background")},
    {QT_TRANSLATE_NOOP("Texts", "Text to read")},
    {QT_TRANSLATE_NOOP("Texts", "General background")},
    {QT_TRANSLATE_NOOP("Texts", "Drive background")},
    {QT_TRANSLATE_NOOP("Texts", "Font of drive dialog")},
    {QT_TRANSLATE_NOOP("Texts", "Folder background")},
    {QT_TRANSLATE_NOOP("Texts", "Font of folder dialog")},
    {QT_TRANSLATE_NOOP("Texts", "File background")},
    {QT_TRANSLATE_NOOP("Texts", "Font of file dialog")},
    {QT_TRANSLATE_NOOP("Texts", "Indications")},
    {QT_TRANSLATE_NOOP("Texts", "Help")},
};
inline constexpr Text fontItems[] = {
    {QT_TRANSLATE_NOOP("Texts", "Text to read")},  {QT_TRANSLATE_NOOP("Texts", "Drive dialog")},
    {QT_TRANSLATE_NOOP("Texts", "Folder dialog")}, {QT_TRANSLATE_NOOP("Texts", "File dialog")},
    {QT_TRANSLATE_NOOP("Texts", "Indications")},   {QT_TRANSLATE_NOOP("Texts", "Help")},
};

// The help window's text. A block's first line is its lead paragraph, each further line a
// sub-item under it; a language may give a block more sub-items or fewer than English. The
// window breaks the paragraphs into lines that fit its box (HelpText).
inline constexpr Text helpIntroduction{QT_TRANSLATE_NOOP(
    "Texts", "This program was designed to train mental skills of a human. Using it you will be "
             "able to read 500 words per minute. The only thing you need is 10 minutes every day "
             "for 2 months. Regular training will also help you to improve your memory.")};
inline constexpr Text helpTitle{
    QT_TRANSLATE_NOOP("Texts", "Main functions of the program Velorn.")};
inline constexpr Text helpBlocks[] = {
    {QT_TRANSLATE_NOOP("Texts",
                       "1. User can save his tunings to his own file. After the language will be "
                       "chosen you will be asked to enter your name, which will be used to make "
                       "your data file. In the end of its work program will suggest you two "
                       "things :\n"
                       "- Register new user.\n"
                       "- Save changing in tunings.")},
    {QT_TRANSLATE_NOOP("Texts", "2. Two regimes of reading are available in this program :\n"
                                "- In fixed one you will see text field standing in one exact "
                                "place. It can be draged to any other place.\n"
                                "- In accidental regime text field changes its position "
                                "periodically.")},
    {QT_TRANSLATE_NOOP("Texts", "3. User has an opportunity to read text from the clipboard.")},
    {QT_TRANSLATE_NOOP("Texts", "4. Program remembers name of the last text file, which can be "
                                "read in any other time.")},
    {QT_TRANSLATE_NOOP("Texts",
                       "5. It is possible to get information about quantity of read text.")},
    {QT_TRANSLATE_NOOP("Texts", "6. User can change fonts and colors of any object.")},
    {QT_TRANSLATE_NOOP("Texts", "7. Interface optimizes automatically to different screen sizes.")},
    {QT_TRANSLATE_NOOP("Texts", "8. Program checks updates on its web site, if it is, user will "
                                "be asked to download new version of the program.")},
    {QT_TRANSLATE_NOOP("Texts", "9. Every 5-7 minutes program shows banners for 8 seconds. Click "
                                "them and you will visit some useful web site.")},
    {QT_TRANSLATE_NOOP("Texts",
                       "10. There some other not very important, but useful functions :\n"
                       "program stops reading if you minimize its window or move text field;\n"
                       "you can hide all elements of the interface by clicking in free field;\n"
                       "user can enter time of demonstration and amount of symbols manually by "
                       "clicking on the numbers near horizontal scroll bars;\n"
                       "you can see size of the file in a caption of the program;")},
};
} // namespace Texts
