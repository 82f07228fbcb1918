// The flat documents written for the office programs: the text document of a
// source text, the workbook of a source table, and that LibreOffice opens both.
#include "platform/office_suite.h"
#include "study/operation_sources.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {
// The reader matches attributes by these namespace URIs, so the prefixes the writer chose do not
// matter; element names elsewhere are compared by local name only, so they match in any namespace.
const QString textNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString tableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString officeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");

// The text of the paragraph the reader stands on, blanks restored.
QString paragraphText(QXmlStreamReader &xml)
{
    // The reader must stand on a paragraph's start element; text is gathered until the matching
    // end of a "p", so the end of a nested span does not stop it.
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QStringLiteral("p")) {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QStringLiteral("s")) {
            const QStringView c = xml.attributes().value(textNs, QStringLiteral("c"));
            // A text:s element stands for a run of blanks: text:c="3" adds three spaces, and an s
            // without c adds one, so written blanks come back as they were.
            text += QString(c.isEmpty() ? 1 : c.toInt(), QLatin1Char(' '));
        }
        // On a broken or truncated document the loop stops at the end of input and returns what it
        // gathered, instead of reading forever.
        if (xml.atEnd())
            break;
    }
    return text;
}

// One read cell: its address such as "b3", the office:value-type, the office:value (empty unless
// the writer gave one) and the text of its first paragraph.
struct ReadCell {
    QString address;
    QString type;
    QString value;
    QString text;
};

// The written cells of the first sheet, row by row, and the sheet's name.
QList<ReadCell> readCells(const QByteArray &document, QString &sheet)
{
    QList<ReadCell> cells;
    QXmlStreamReader xml(document);
    // Row numbers start at 1, because each table-row adds to row before its cells are read; column
    // restarts at 0 on every row.
    int row = 0;
    int column = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == QStringLiteral("table")) {
            sheet = attributes.value(tableNs, QStringLiteral("name")).toString();
        } else if (xml.name() == QStringLiteral("table-row")) {
            const QStringView repeated = attributes.value(tableNs, QStringLiteral("number-rows-repeated"));
            // A row repeated three times moves the row number on by three, so the rows after a
            // repeated empty block keep their true numbers.
            row += repeated.isEmpty() ? 1 : repeated.toInt();
            column = 0;
        } else if (xml.name() == QStringLiteral("table-cell")) {
            const QStringView repeated = attributes.value(tableNs, QStringLiteral("number-columns-repeated"));
            const QString type = attributes.value(officeNs, QStringLiteral("value-type")).toString();
            // A cell without a value type is empty and is not listed, but its repeat count still
            // moves the column, so the cells after it keep their letters.
            if (type.isEmpty()) {
                column += repeated.isEmpty() ? 1 : repeated.toInt();
                continue;
            }
            // The letter is 'a' plus the column index: column 6 in row 17 gives "g17".
            ReadCell cell{QChar(char16_t(u'a' + column)) + QString::number(row), type,
                          attributes.value(officeNs, QStringLiteral("value")).toString(), {}};
            // The cell's text is read from its first paragraph; a cell with a value type is
            // expected to hold one.
            while (!(xml.isStartElement() && xml.name() == QStringLiteral("p")))
                xml.readNext();
            cell.text = paragraphText(xml);
            cells << cell;
            ++column;
        }
    }
    // A parse error empties the list, so the callers' size and lookup checks fail instead of
    // passing on part of a document.
    if (xml.hasError())
        cells.clear();
    return cells;
}

// Converts a file with headless LibreOffice, in a profile of its own so that
// a running LibreOffice is left alone; the converted file's path, or "".
QString convert(const QString &soffice, const QString &file, const QString &format, const QString &outDir)
{
    QProcess process;
    // -env:UserInstallation points LibreOffice at a profile folder inside outDir.
    process.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + outDir + QStringLiteral("/profile"),
                            QStringLiteral("--headless"), QStringLiteral("--convert-to"), format,
                            QStringLiteral("--outdir"), outDir, file});
    // waitForFinished(-1) waits with no time limit; a failed start or a non-zero exit code gives
    // an empty result.
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return {};
    // The output name is the input's base name plus the part of format before the first colon, so
    // table.fods converted with a "csv:..." format becomes table.csv in outDir.
    const QString converted = outDir + QLatin1Char('/') + QFileInfo(file).completeBaseName() + QLatin1Char('.')
                              + format.section(QLatin1Char(':'), 0, 0);
    return QFile::exists(converted) ? converted : QString();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // A short write counts as failure, not only a failed open.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
} // namespace

class TestOfficeFiles : public QObject {
    Q_OBJECT
private slots:
    void textDocumentKeepsParagraphsAndBlanks()
    {
        // Leading, doubled and trailing blanks and an empty line between paragraphs: the document
        // must give each line back exactly, so blanks may not be merged and the "\n\n" must become
        // an empty paragraph.
        const QString text = QStringLiteral("   第一段  两个空格。\n\n 末尾有空格 ");
        QXmlStreamReader xml(LibreOfficeSuite::textDocument(text));
        QStringList paragraphs;
        while (!xml.atEnd()) {
            xml.readNext();
            // Only text:p elements count here, so a "p" in any other namespace is not taken for a
            // paragraph.
            if (xml.isStartElement() && xml.name() == QStringLiteral("p") && xml.namespaceUri() == textNs)
                paragraphs << paragraphText(xml);
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(paragraphs, text.split(QLatin1Char('\n')));

        QXmlStreamReader source(LibreOfficeSuite::textDocument(wordSourceText()));
        paragraphs.clear();
        while (!source.atEnd()) {
            source.readNext();
            if (source.isStartElement() && source.name() == QStringLiteral("p"))
                paragraphs << paragraphText(source);
        }
        QCOMPARE(paragraphs, wordSourceText().split(QLatin1Char('\n')));
    }

    void workbookHoldsTheCellsOnSheet1()
    {
        // Every source cell must come back at its address with the same text, and the size check
        // rejects any extra written cell.
        const QList<SourceCell> cells = sourceCells(staffTable());
        QString sheet;
        const QList<ReadCell> read = readCells(LibreOfficeSuite::tableWorkbook(cells), sheet);
        QCOMPARE(sheet, QStringLiteral("sheet1"));
        QCOMPARE(read.size(), cells.size());
        QMap<QString, ReadCell> byAddress;
        for (const ReadCell &cell : read)
            byAddress.insert(cell.address, cell);
        for (const SourceCell &cell : cells) {
            QVERIFY2(byAddress.contains(cell.address), qPrintable(cell.address));
            QCOMPARE(byAddress[cell.address].text, cell.text);
        }
        // Numbers are numbers, codes and words are text.
        QCOMPARE(byAddress["a3"].type, QStringLiteral("float"));
        // office:value holds the number itself, showing the cell is stored as a number and not as
        // text that looks like one.
        QCOMPARE(byAddress["a3"].value, QStringLiteral("1"));
        QCOMPARE(byAddress["g17"].type, QStringLiteral("float"));
        QCOMPARE(byAddress["g17"].value, QStringLiteral("6500"));
        QCOMPARE(byAddress["b3"].type, QStringLiteral("string"));
        // A code such as "G001" stays text, so it is not read as a number.
        QCOMPARE(byAddress["b3"].text, QStringLiteral("G001"));
        QCOMPARE(byAddress["a1"].type, QStringLiteral("string"));
    }

    void workbookTypesPerTable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("type");
        QTest::newRow("wage c2") << "wage" << "c2" << "float";
        QTest::newRow("appliance c2") << "appliance" << "c2" << "string";
        QTest::newRow("pass a1") << "pass" << "a1" << "string";
        QTest::newRow("pass a3") << "pass" << "a3" << "float";
        QTest::newRow("book a3") << "book" << "a3" << "string";
        QTest::newRow("book b3") << "book" << "b3" << "float";
    }
    void workbookTypesPerTable()
    {
        QFETCH(QString, table);
        QFETCH(QString, address);
        QFETCH(QString, type);
        // Maps each data row's name to the source table it tests.
        const QMap<QString, const SourceTable *> tables{{"wage", &wageTable()},
                                                         {"appliance", &applianceSalesTable()},
                                                         {"pass", &passMarkTable()},
                                                         {"book", &bookSalesTable()}};
        QString sheet;
        const QList<ReadCell> read = readCells(LibreOfficeSuite::tableWorkbook(sourceCells(*tables[table])), sheet);
        // An empty list would mean the workbook failed to parse, which would also make the loop
        // below check nothing.
        QVERIFY(!read.isEmpty());
        bool found = false;
        for (const ReadCell &cell : read) {
            if (cell.address == address) {
                QCOMPARE(cell.type, type);
                found = true;
            }
            // The book table's a2 stays empty.
            QVERIFY(!(table == QStringLiteral("book") && cell.address == QStringLiteral("a2")));
        }
        QVERIFY(found);
    }

    void missingProgramIsAFailureNotACrash()
    {
        // The program path does not exist: both open calls must report failure by returning false.
        LibreOfficeSuite suite(QStringLiteral("/nonexistent/officeexam-soffice"));
        QVERIFY(!suite.openText(wordSourceText()));
        QVERIFY(!suite.openTable(sourceCells(wageTable())));
    }

    // What the suite starts: LibreOffice with the program's switch, "-n" (a new
    // untitled document from the file) and a private flat file holding the content.
    void startsLibreOfficeOnAPrivateFile_data()
    {
        QTest::addColumn<bool>("table");
        QTest::newRow("text") << false;
        QTest::newRow("table") << true;
    }
    void startsLibreOfficeOnAPrivateFile()
    {
        QFETCH(bool, table);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A stand-in that keeps its arguments and a copy of the file it was given.
        const QString standIn = dir.filePath(QStringLiteral("soffice"));
        // The script copies its fourth argument, the document path, to a ".file" beside itself,
        // and writes every argument on its own line to ".args.tmp" before renaming it, so the test
        // never reads a list that is only half written.
        QVERIFY(writeFile(standIn, "#!/bin/sh\ncp \"$4\" \"$0.file\"\nprintf '%s\\n' \"$@\" > \"$0.args.tmp\"\n"
                                   "mv \"$0.args.tmp\" \"$0.args\"\n"));
        QVERIFY(QFile::setPermissions(standIn, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        LibreOfficeSuite suite(standIn);
        const QList<SourceCell> cells = sourceCells(bookSalesTable());
        QVERIFY(table ? suite.openTable(cells) : suite.openText(wordSourceText()));
        // The .args file is polled for, up to 60000 ms, rather than read at once when the open
        // call returns.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(standIn + QStringLiteral(".args")), 60000);
        QFile argsFile(standIn + QStringLiteral(".args"));
        QVERIFY(argsFile.open(QIODevice::ReadOnly));
        const QStringList args = QString::fromUtf8(argsFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Exactly four arguments, in this order: --nologo, the program switch, -n and the document
        // path.
        QCOMPARE(args.size(), 4);
        QCOMPARE(args[0], QStringLiteral("--nologo"));
        QCOMPARE(args[1], table ? QStringLiteral("--calc") : QStringLiteral("--writer"));
        QCOMPARE(args[2], QStringLiteral("-n"));
        QVERIFY(args[3].endsWith(table ? QStringLiteral(".fods") : QStringLiteral(".fodt")));
        // Readable by this user alone.
        const QFileInfo folder(QFileInfo(args[3]).path());
        // The folder holding the document must have neither the group nor the other read bit set.
        QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        QFile copy(standIn + QStringLiteral(".file"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // The document given to the program must match the builders' output byte for byte, so
        // nothing else is added to it on the way.
        QCOMPARE(copy.readAll(), table ? LibreOfficeSuite::tableWorkbook(cells)
                                       : LibreOfficeSuite::textDocument(wordSourceText()));
    }

    void libreOfficeOpensTheWrittenFiles()
    {
        // The check needs a real soffice on the search path; without one it is skipped, not
        // failed.
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            QSKIP("LibreOffice is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString text = dir.filePath(QStringLiteral("source.fodt"));
        const QString table = dir.filePath(QStringLiteral("table.fods"));
        QVERIFY(writeFile(text, LibreOfficeSuite::textDocument(wordSourceText())));
        QVERIFY(writeFile(table, LibreOfficeSuite::tableWorkbook(sourceCells(basicPayTable()))));

        // Each document must convert to PDF, checked by the "%PDF-" signature at the file's start.
        for (const QString &file : {text, table}) {
            const QString pdf = convert(soffice, file, QStringLiteral("pdf"), dir.path());
            QVERIFY2(!pdf.isEmpty(), qPrintable(file));
            QFile out(pdf);
            QVERIFY(out.open(QIODevice::ReadOnly));
            QVERIFY(out.read(5) == "%PDF-");
        }
        // What LibreOffice reads from the workbook: the cells at their places.
        const QString csv = convert(soffice, table, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                                    dir.path());
        QVERIFY(!csv.isEmpty());
        QFile out(csv);
        QVERIFY(out.open(QIODevice::ReadOnly));
        // Lines are split on "\n", and lines[1] is trimmed before its comparison.
        const QStringList lines = QString::fromUtf8(out.readAll()).split(QLatin1Char('\n'));
        // At least 21 lines, so that index 20 below exists: the title, the header row, the first
        // staff row and later a summary row.
        QVERIFY(lines.size() >= 21);
        QVERIFY(lines[0].startsWith(QStringLiteral("日照公司基本工资情况表")));
        QCOMPARE(lines[1].trimmed(), QStringLiteral("姓名,部门,职位,基本工资"));
        // The first staff row ends in a bare 3000, written without quotes.
        QVERIFY(lines[2].endsWith(QStringLiteral(",总办,主任,3000")));
        QVERIFY(lines[20].startsWith(QStringLiteral("工资小于2000的人数")));
    }
};

// Unlike the appless macro in the environment test, QTEST_MAIN creates an application object
// before the tests run, so QTRY_VERIFY_WITH_TIMEOUT can process events while it waits.
QTEST_MAIN(TestOfficeFiles)
#include "test_office_files.moc"
