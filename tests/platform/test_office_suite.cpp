// The office programs: what the LibreOffice seam starts, with which arguments,
// and what it says when nothing can be started. A stand-in program records the
// arguments it was started with, and makes them known only when they are all
// written.
#include "platform/office_suite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A stand-in for soffice that writes its arguments, one a line, into a file
// of its own and then renames it to "<stand-in>.args": the arguments file
// appears only once it is complete.
QString makeStandIn(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("soffice"));
    QFile script(path);
    script.open(QIODevice::WriteOnly);
    script.write("#!/bin/sh\n"
                 "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.$$\"\n"
                 "mv \"$0.args.$$\" \"$0.args\"\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// The arguments of the stand-in's next start, once it has written them all
// (the program runs on its own); none if it never writes them.
QStringList recordedArguments(const QString &standIn)
{
    QFile file(standIn + QStringLiteral(".args"));
    if (!QTest::qWaitFor([&] { return file.exists(); }, 120000))
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    file.remove();
    return lines;
}
} // namespace

class TestOfficeSuite : public QObject {
    Q_OBJECT
private slots:
    void documentAndPresentationStartTheirPrograms()
    {
        QTemporaryDir dir;
        const QString standIn = makeStandIn(dir);
        LibreOfficeSuite office(standIn);
        QCOMPARE(office.program(), standIn);
        QVERIFY(office.newDocument());
        QCOMPARE(recordedArguments(standIn), (QStringList{"--nologo", "--writer"}));
        QVERIFY(office.newPresentation());
        QCOMPARE(recordedArguments(standIn), (QStringList{"--nologo", "--impress"}));
    }

    void workbookOpensAPrivateFileAsANewDocument()
    {
        QTemporaryDir dir;
        const QString standIn = makeStandIn(dir);
        LibreOfficeSuite office(standIn);
        QVERIFY(office.newWorkbook(5));
        const QStringList arguments = recordedArguments(standIn);
        QCOMPARE(arguments.size(), 3);
        QCOMPARE(arguments[0], QStringLiteral("--nologo"));
        QCOMPARE(arguments[1], QStringLiteral("-n"));
        const QFileInfo file(arguments[2]);
        QVERIFY(file.isFile());
        QVERIFY(file.fileName().endsWith(QStringLiteral(".fods")));
        const QFileInfo folder(file.absolutePath());
        QCOMPARE(folder.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
        QFile content(file.filePath());
        QVERIFY(content.open(QIODevice::ReadOnly));
        QCOMPARE(content.readAll(), LibreOfficeSuite::emptyWorkbook(5));
        // A second workbook gets a file of its own.
        QVERIFY(office.newWorkbook(5));
        QVERIFY(recordedArguments(standIn)[2] != arguments[2]);
    }

    void emptyWorkbookHasTheSheetsAsked()
    {
        for (int sheets : {1, 3, 5}) {
            const QString xml = QString::fromUtf8(LibreOfficeSuite::emptyWorkbook(sheets));
            QCOMPARE(xml.count(QStringLiteral("<table:table ")), sheets);
            QVERIFY(xml.contains(QStringLiteral("table:name=\"Sheet%1\"").arg(sheets)));
            QVERIFY(xml.contains(QStringLiteral("application/vnd.oasis.opendocument.spreadsheet")));
        }
        QCOMPARE(QString::fromUtf8(LibreOfficeSuite::emptyWorkbook(0)).count(QStringLiteral("<table:table ")), 1);
    }

    void aMissingProgramIsAFailureNotACrash()
    {
        LibreOfficeSuite office(QStringLiteral("/nonexistent/soffice"));
        QVERIFY(!office.newDocument());
        QVERIFY(!office.newWorkbook(5));
        QVERIFY(!office.newPresentation());
        const QString message = officeFailureMessage(OfficeProgram::Excel);
        QVERIFY(message.startsWith(QStringLiteral("无法启动Excel。")));
        QVERIFY(message.contains(QStringLiteral("LibreOffice Calc")));
        QCOMPARE(officeProgramName(OfficeProgram::PowerPoint), QStringLiteral("PowerPoint"));
    }
};

QTEST_MAIN(TestOfficeSuite)
#include "test_office_suite.moc"
