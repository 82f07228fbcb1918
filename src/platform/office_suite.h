#pragma once
// The office programs the operation sections are worked in. The program uses
// LibreOffice for Word, Excel and PowerPoint: each request starts it detached,
// with an argument list and never through a shell, on a new document.
// Failures come back as values for the caller to report.

#include <QString>
#include <QList>
#include <QStringList>

#include <memory>

class QTemporaryDir;

enum class OfficeProgram { Word, Excel, PowerPoint };

// One cell of a table handed to the spreadsheet: its address in A1 style
// ("a1", "g17") and its text. A text that reads as a number is stored as a number.
struct SourceCell {
    QString address;
    QString text;
    bool operator==(const SourceCell &) const = default;
};

class OfficeSuite {
public:
    virtual ~OfficeSuite() = default;
    // A new empty text document.
    virtual bool newDocument() = 0;
    // A new workbook with this many sheets (at least one).
    virtual bool newWorkbook(int sheets) = 0;
    // A new presentation in a window of its own.
    virtual bool newPresentation() = 0;
    // A new untitled text document holding this text, one paragraph to a line.
    // A suite that cannot open documents with content reports failure.
    virtual bool openText(const QString &) { return false; }
    // A new untitled workbook whose first sheet holds these cells.
    virtual bool openTable(const QList<SourceCell> &) { return false; }
};

// The name the learner knows a program by, and what stands in for it here.
QString officeProgramName(OfficeProgram program);

// The message a learner reads when a program could not be started.
QString officeFailureMessage(OfficeProgram program);

class LibreOfficeSuite : public OfficeSuite {
public:
    // The office program to start; found on the search path when empty.
    explicit LibreOfficeSuite(QString program = {});
    ~LibreOfficeSuite() override;

    bool newDocument() override;
    bool newWorkbook(int sheets) override;
    bool newPresentation() override;
    bool openText(const QString &text) override;
    bool openTable(const QList<SourceCell> &cells) override;

    // The program that would be started ("" when none is installed).
    QString program() const;

    // The flat spreadsheet file of an empty workbook with this many sheets.
    static QByteArray emptyWorkbook(int sheets);
    // The flat text document of a text, one paragraph to a line, blanks kept.
    static QByteArray textDocument(const QString &text);
    // The flat spreadsheet file of a one-sheet workbook ("sheet1") holding the cells.
    static QByteArray tableWorkbook(const QList<SourceCell> &cells);

private:
    bool start(const QStringList &arguments);
    // Writes the content to a private file and opens it as a new document, in
    // the module ("--writer", "--calc") when one is given.
    bool openAsNew(const QString &module, const QString &name, const QByteArray &content);
    QString writePrivateFile(const QString &name, const QByteArray &content);

    QString m_program;
    std::unique_ptr<QTemporaryDir> m_files;
    int m_fileCount = 0;
};
