#pragma once
// The office programs the operation sections are worked in. The program uses
// LibreOffice for Word, Excel and PowerPoint: each request starts it detached,
// with an argument list and never through a shell, on a new document.
// Failures come back as values for the caller to report.

#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

enum class OfficeProgram { Word, Excel, PowerPoint };

class OfficeSuite {
public:
    virtual ~OfficeSuite() = default;
    // A new empty text document.
    virtual bool newDocument() = 0;
    // A new workbook with this many sheets (at least one).
    virtual bool newWorkbook(int sheets) = 0;
    // A new presentation in a window of its own.
    virtual bool newPresentation() = 0;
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

    // The program that would be started ("" when none is installed).
    QString program() const;

    // The flat spreadsheet file of an empty workbook with this many sheets.
    static QByteArray emptyWorkbook(int sheets);

private:
    bool start(const QStringList &arguments);
    QString writePrivateFile(const QString &name, const QByteArray &content);

    QString m_program;
    std::unique_ptr<QTemporaryDir> m_files;
    int m_fileCount = 0;
};
