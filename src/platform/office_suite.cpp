/*
 * Starts LibreOffice as a detached process for Word, Excel and PowerPoint requests, either on a
 * blank module or on a generated flat OpenDocument file opened as a new untitled document.
 * Requests that carry content build the XML in memory with textDocument, tableWorkbook or
 * emptyWorkbook. openAsNew writes it through writePrivateFile into one private temporary folder,
 * created on first use and kept for the object's life, and then passes the file with -n to start.
 * program() resolves the executable on every call. Each request returns false when no executable
 * is found, the file cannot be written or the launch fails.
 */
#include "platform/office_suite.h"

#include "platform/environment.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <algorithm>

// Maps the enum to the name learners know; the trailing empty return covers a value that matches
// none of the three cases.
QString officeProgramName(OfficeProgram program)
{
    switch (program) {
    case OfficeProgram::Word: return QStringLiteral("Word");
    case OfficeProgram::Excel: return QStringLiteral("Excel");
    case OfficeProgram::PowerPoint: return QStringLiteral("PowerPoint");
    }
    return {};
}

// Names the Office program and the LibreOffice module used for it in the message; for a value
// outside the switch the module name stays empty.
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

// A path given to the constructor wins; otherwise soffice is tried before libreoffice on the
// search path and the first hit is returned, so an empty result means neither was found.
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

// The argument list goes straight to the process with no shell to parse it; false covers both a
// missing executable and a failed launch.
bool LibreOfficeSuite::start(const QStringList &arguments)
{
    const QString executable = program();
    if (executable.isEmpty())
        return false;
    return QProcess::startDetached(executable, arguments);
}

// --nologo skips the splash screen and --writer opens a blank text document with no file behind
// it.
bool LibreOfficeSuite::newDocument()
{
    return start({QStringLiteral("--nologo"), QStringLiteral("--writer")});
}

bool LibreOfficeSuite::newPresentation()
{
    return start({QStringLiteral("--nologo"), QStringLiteral("--impress")});
}

// An empty module leaves LibreOffice to choose the component from the .fods file; %1 in the name
// is filled with the running file number.
bool LibreOfficeSuite::newWorkbook(int sheets)
{
    return openAsNew(QString(), QStringLiteral("workbook%1.fods"), emptyWorkbook(sheets));
}

bool LibreOfficeSuite::openAsNew(const QString &module, const QString &name, const QByteArray &content)
{
    // Checked before writing, so no file is left in the private folder when nothing could open it.
    if (program().isEmpty())
        return false;
    const QString file = writePrivateFile(name, content);
    if (file.isEmpty())
        return false;
    // "-n" opens the file as a template: the learner gets a new, untitled document.
    QStringList arguments{QStringLiteral("--nologo")};
    // The module switch is added only when one is given, ahead of -n and the file.
    if (!module.isEmpty())
        arguments << module;
    return start(arguments << QStringLiteral("-n") << file);
}

// The name is a pattern with %1, and the counter is advanced before use, so "text%1.fodt" gives
// text1.fodt on the first call and text2.fodt on the next; an empty result means failure.
QString LibreOfficeSuite::writePrivateFile(const QString &name, const QByteArray &content)
{
    if (!m_files) {
        // Readable by this user alone; removed when the program ends, or at the
        // next start when the program was killed.
        const QString temp = usableTempFolder();
        if (temp.isEmpty())
            return {};
        m_files = std::make_unique<QTemporaryDir>(privateFolderTemplate(temp));
        if (!m_files->isValid()) {
            // The invalid folder is dropped so that a later call tries to create it again instead
            // of reusing it.
            m_files.reset();
            return {};
        }
    }
    // NewOnly refuses to overwrite an existing file and a short write counts as failure; the
    // counter has already moved on, so a retry gets a fresh name.
    QFile file(m_files->filePath(name.arg(++m_fileCount)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(content) != content.size())
        return {};
    // Closing flushes the content to disk before LibreOffice is pointed at the file.
    file.close();
    return file.fileName();
}

bool LibreOfficeSuite::openText(const QString &text)
{
    return openAsNew(QStringLiteral("--writer"), QStringLiteral("text%1.fodt"), textDocument(text));
}

bool LibreOfficeSuite::openTable(const QList<SourceCell> &cells)
{
    return openAsNew(QStringLiteral("--calc"), QStringLiteral("table%1.fods"), tableWorkbook(cells));
}

namespace {

// The three ODF namespace URIs, all declared on the root element so later elements carry the
// office, table and text prefixes.
const QString officeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString tableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString textNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

// Opens office:document (version 1.2, with the given mimetype) and office:body of a single-file
// ODF document; callers add the body's content element, and writeEndDocument closes every element
// still open.
void startDocument(QXmlStreamWriter &xml, const QString &mimetype)
{
    // No indentation: blanks inside a paragraph would become part of its text.
    xml.setAutoFormatting(false);
    xml.writeStartDocument();
    xml.writeNamespace(officeNs, QStringLiteral("office"));
    xml.writeNamespace(tableNs, QStringLiteral("table"));
    xml.writeNamespace(textNs, QStringLiteral("text"));
    xml.writeStartElement(officeNs, QStringLiteral("document"));
    xml.writeAttribute(officeNs, QStringLiteral("version"), QStringLiteral("1.2"));
    xml.writeAttribute(officeNs, QStringLiteral("mimetype"), mimetype);
    xml.writeStartElement(officeNs, QStringLiteral("body"));
}

// A paragraph's text with its blanks kept: a document collapses runs of
// blanks, so every blank that would be lost is written as a space element.
void writeParagraph(QXmlStreamWriter &xml, const QString &line)
{
    xml.writeStartElement(textNs, QStringLiteral("p"));
    qsizetype i = 0;
    // Alternates between a run of non-blanks, written as plain text, and a run of blanks, handled
    // below.
    while (i < line.size()) {
        if (line.at(i) != QLatin1Char(' ')) {
            qsizetype j = i;
            while (j < line.size() && line.at(j) != QLatin1Char(' '))
                ++j;
            xml.writeCharacters(line.mid(i, j - i));
            i = j;
            continue;
        }
        qsizetype j = i;
        while (j < line.size() && line.at(j) == QLatin1Char(' '))
            ++j;
        qsizetype blanks = j - i;
        // A run between two words keeps one plain space and puts the rest in text:s; runs at the
        // start or end of the line go wholly into text:s. Example: "a   b" gives a, a space,
        // <text:s text:c="2"/>, b; "  a" gives <text:s text:c="2"/> then a; "a " gives a and a
        // bare <text:s/>.
        const bool keepFirst = i > 0 && j < line.size();
        if (keepFirst) {
            xml.writeCharacters(QStringLiteral(" "));
            --blanks;
        }
        if (blanks > 0) {
            xml.writeEmptyElement(textNs, QStringLiteral("s"));
            if (blanks > 1)
                xml.writeAttribute(textNs, QStringLiteral("c"), QString::number(blanks));
        }
        i = j;
    }
    xml.writeEndElement();
}

// Column (from 0) and row (from 0) of an A1-style address; false when it is none.
bool cellPosition(const QString &address, int &column, int &row)
{
    // One to three letters, then a row of one to seven digits with no leading zero; the anchors
    // reject anything before or after.
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z]{1,3})([1-9][0-9]{0,6})$"));
    const QRegularExpressionMatch match = pattern.match(address);
    if (!match.hasMatch())
        return false;
    column = 0;
    // Letters count in base 26 with a=1, case ignored: "AA" gives 1*26+1 = 27, minus one is column
    // 26; "g17" gives column 6 and row 16.
    for (QChar c : match.captured(1))
        column = column * 26 + (c.toLower().unicode() - 'a' + 1);
    --column;
    row = match.captured(2).toInt() - 1;
    return true;
}

bool readsAsNumber(const QString &text)
{
    // An optional minus, digits and an optional fraction: "-3.5" and "42" qualify, while "+1",
    // ".5", "3." and "1e3" stay text.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return number.match(text).hasMatch();
}

} // namespace

// Each line split at \n becomes one text:p, so an empty text still gives one empty paragraph and a
// trailing newline gives an empty last paragraph.
QByteArray LibreOfficeSuite::textDocument(const QString &text)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    startDocument(xml, QStringLiteral("application/vnd.oasis.opendocument.text"));
    xml.writeStartElement(officeNs, QStringLiteral("text"));
    for (const QString &line : text.split(QLatin1Char('\n')))
        writeParagraph(xml, line);
    xml.writeEndDocument();
    return out;
}

QByteArray LibreOfficeSuite::tableWorkbook(const QList<SourceCell> &cells)
{
    // Lay the cells out on a grid; a later cell at the same address wins, as
    // a later write would.
    QMap<int, QMap<int, QString>> grid;  // row -> column -> text
    // Starts at one column, so an empty or wholly invalid cell list still yields a valid one-cell
    // sheet.
    int columns = 1;
    for (const SourceCell &cell : cells) {
        int column = 0;
        int row = 0;
        // Cells whose address is not in A1 style are dropped without notice.
        if (!cellPosition(cell.address, column, row))
            continue;
        // QMap keeps rows and columns in ascending order, which the gap filling below depends on.
        grid[row][column] = cell.text;
        columns = std::max(columns, column + 1);
    }

    QByteArray out;
    QXmlStreamWriter xml(&out);
    startDocument(xml, QStringLiteral("application/vnd.oasis.opendocument.spreadsheet"));
    xml.writeStartElement(officeNs, QStringLiteral("spreadsheet"));
    xml.writeStartElement(tableNs, QStringLiteral("table"));
    xml.writeAttribute(tableNs, QStringLiteral("name"), QStringLiteral("sheet1"));
    // A single column declaration, repeated up to the widest column used.
    xml.writeEmptyElement(tableNs, QStringLiteral("table-column"));
    xml.writeAttribute(tableNs, QStringLiteral("number-columns-repeated"), QString::number(columns));
    // Writes a run of blank cells as one element with a repeat count; zero or negative counts
    // write nothing.
    const auto emptyCells = [&xml](int count) {
        if (count <= 0)
            return;
        xml.writeEmptyElement(tableNs, QStringLiteral("table-cell"));
        if (count > 1)
            xml.writeAttribute(tableNs, QStringLiteral("number-columns-repeated"), QString::number(count));
    };
    int nextRow = 0;
    for (auto row = grid.cbegin(); row != grid.cend(); ++row) {
        // Rows skipped since the last written row become one repeated empty row: with cells only
        // in rows 0 and 3, rows 1 and 2 are written as one table-row repeated 2 times.
        if (row.key() > nextRow) {
            xml.writeStartElement(tableNs, QStringLiteral("table-row"));
            xml.writeAttribute(tableNs, QStringLiteral("number-rows-repeated"), QString::number(row.key() - nextRow));
            emptyCells(columns);
            xml.writeEndElement();
        }
        xml.writeStartElement(tableNs, QStringLiteral("table-row"));
        int nextColumn = 0;
        for (auto cell = row->cbegin(); cell != row->cend(); ++cell) {
            // Fills the gap from the previous cell; cells in columns 0 and 3 leave 2 empty cells
            // between them.
            emptyCells(cell.key() - nextColumn);
            xml.writeStartElement(tableNs, QStringLiteral("table-cell"));
            // Numeric text gets the float type with office:value holding the text as written; the
            // paragraph still shows the same text.
            if (readsAsNumber(cell.value())) {
                xml.writeAttribute(officeNs, QStringLiteral("value-type"), QStringLiteral("float"));
                xml.writeAttribute(officeNs, QStringLiteral("value"), cell.value());
            } else {
                xml.writeAttribute(officeNs, QStringLiteral("value-type"), QStringLiteral("string"));
            }
            writeParagraph(xml, cell.value());
            xml.writeEndElement();
            nextColumn = cell.key() + 1;
        }
        // Pads each row out to the full column count.
        emptyCells(columns - nextColumn);
        xml.writeEndElement();
        nextRow = row.key() + 1;
    }
    // With no valid cells the loop writes no row, so one empty row is written instead.
    if (grid.isEmpty()) {
        xml.writeStartElement(tableNs, QStringLiteral("table-row"));
        emptyCells(columns);
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return out;
}

QByteArray LibreOfficeSuite::emptyWorkbook(int sheets)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    startDocument(xml, QStringLiteral("application/vnd.oasis.opendocument.spreadsheet"));
    xml.writeStartElement(officeNs, QStringLiteral("spreadsheet"));
    // A sheet count below one is raised to one; sheets are named Sheet1, Sheet2 and so on, each
    // holding a single empty row and cell.
    for (int i = 1; i <= std::max(1, sheets); ++i) {
        xml.writeStartElement(tableNs, QStringLiteral("table"));
        xml.writeAttribute(tableNs, QStringLiteral("name"), QStringLiteral("Sheet%1").arg(i));
        xml.writeStartElement(tableNs, QStringLiteral("table-row"));
        xml.writeEmptyElement(tableNs, QStringLiteral("table-cell"));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return out;
}
