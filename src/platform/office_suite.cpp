#include "platform/office_suite.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

QString officeProgramName(OfficeProgram program)
{
    switch (program) {
    case OfficeProgram::Word: return QStringLiteral("Word");
    case OfficeProgram::Excel: return QStringLiteral("Excel");
    case OfficeProgram::PowerPoint: return QStringLiteral("PowerPoint");
    }
    return {};
}

QString officeFailureMessage(OfficeProgram program)
{
    QString standIn;
    switch (program) {
    case OfficeProgram::Word: standIn = QStringLiteral("LibreOffice Writer"); break;
    case OfficeProgram::Excel: standIn = QStringLiteral("LibreOffice Calc"); break;
    case OfficeProgram::PowerPoint: standIn = QStringLiteral("LibreOffice Impress"); break;
    }
    return QStringLiteral("无法启动%1。\n本程序用%2代替%1，但本机没有找到LibreOffice，或者它无法启动。\n"
                          "请先安装LibreOffice（Writer、Calc、Impress），然后再试。")
        .arg(officeProgramName(program), standIn);
}

LibreOfficeSuite::LibreOfficeSuite(QString program) : m_program(std::move(program)) {}

LibreOfficeSuite::~LibreOfficeSuite() = default;

QString LibreOfficeSuite::program() const
{
    if (!m_program.isEmpty())
        return m_program;
    for (const char *name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

bool LibreOfficeSuite::start(const QStringList &arguments)
{
    const QString executable = program();
    if (executable.isEmpty())
        return false;
    return QProcess::startDetached(executable, arguments);
}

bool LibreOfficeSuite::newDocument()
{
    return start({QStringLiteral("--nologo"), QStringLiteral("--writer")});
}

bool LibreOfficeSuite::newPresentation()
{
    return start({QStringLiteral("--nologo"), QStringLiteral("--impress")});
}

bool LibreOfficeSuite::newWorkbook(int sheets)
{
    if (program().isEmpty())
        return false;
    const QString file = writePrivateFile(QStringLiteral("workbook%1.fods"), emptyWorkbook(sheets));
    if (file.isEmpty())
        return false;
    // "-n" opens the file as a template: the learner gets a new, untitled workbook.
    return start({QStringLiteral("--nologo"), QStringLiteral("-n"), file});
}

QString LibreOfficeSuite::writePrivateFile(const QString &name, const QByteArray &content)
{
    if (!m_files) {
        // Readable by this user alone; removed when the program ends.
        m_files = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/officeexam-XXXXXX"));
        if (!m_files->isValid()) {
            m_files.reset();
            return {};
        }
    }
    QFile file(m_files->filePath(name.arg(++m_fileCount)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(content) != content.size())
        return {};
    file.close();
    return file.fileName();
}

QByteArray LibreOfficeSuite::emptyWorkbook(int sheets)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
                     " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
                     " office:version=\"1.2\" office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\">\n"
                     " <office:body>\n  <office:spreadsheet>\n";
    for (int i = 1; i <= std::max(1, sheets); ++i)
        xml += "   <table:table table:name=\"Sheet" + QByteArray::number(i)
               + "\"><table:table-row><table:table-cell/></table:table-row></table:table>\n";
    xml += "  </office:spreadsheet>\n </office:body>\n</office:document>\n";
    return xml;
}
