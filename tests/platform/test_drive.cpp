// Drive C: mapped under a host folder: names without regard to case, deletes
// that stay inside the examinee folder and never follow links.
#include "platform/drive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
void touch(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}
} // namespace

class TestDrive : public QObject {
    Q_OBJECT
private slots:
    void mapsDriveCUnderTheRoot_data()
    {
        QTest::addColumn<QString>("windowsPath");
        QTest::addColumn<QString>("relative");
        QTest::newRow("root") << "c:\\" << "";
        QTest::newRow("examinee") << "c:\\wexam\\15010001" << "/wexam/15010001";
        QTest::newRow("capital drive") << "C:\\wexam" << "/wexam";
        QTest::newRow("trailing backslash") << "c:\\wexam\\15010001\\" << "/wexam/15010001";
        QTest::newRow("other drive") << "d:\\wexam" << "-";
        QTest::newRow("parent step") << "c:\\wexam\\..\\etc" << "-";
        QTest::newRow("slash inside a name") << "c:\\wexam\\a/b" << "-";
        QTest::newRow("relative") << "wexam" << "-";
    }
    void mapsDriveCUnderTheRoot()
    {
        QFETCH(QString, windowsPath);
        QFETCH(QString, relative);
        QTemporaryDir root;
        Drive drive(root.path());
        const QString expected = relative == QLatin1String("-") ? QString() : QDir(root.path()).absolutePath() + relative;
        QCOMPARE(drive.hostPath(windowsPath), expected);
    }

    void namesResolveWithoutRegardToCase()
    {
        QTemporaryDir root;
        Drive drive(root.path());
        QVERIFY(drive.makeDirectory("c:\\wexam"));
        QVERIFY(drive.makeDirectory("c:\\wexam\\15010001"));
        QVERIFY(drive.createFolder("c:\\wexam\\15010001\\FOREST"));
        QVERIFY(drive.folderExists("c:\\wexam\\15010001\\forest"));
        QVERIFY(!drive.createFolder("c:\\wexam\\15010001\\forest"));  // one folder
        QVERIFY(drive.createFolder("c:\\wexam\\15010001\\forest\\ghsquw"));
        QVERIFY(QFileInfo(root.path() + "/wexam/15010001/FOREST/ghsquw").isDir());
        QCOMPARE(QDir(root.path() + "/wexam/15010001").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{"FOREST"});
        QVERIFY(drive.changeDirectory("c:\\WEXAM\\15010001\\Forest"));
        QCOMPARE(QDir::currentPath(), QDir(root.path()).absolutePath() + "/wexam/15010001/FOREST");
        QDir::setCurrent(QDir::tempPath());
    }

    void folderTestIsTrueOnlyForFolders()
    {
        QTemporaryDir root;
        Drive drive(root.path());
        QDir().mkpath(root.path() + "/wexam/15010001");
        touch(root.path() + "/wexam/15010001/FOREST");
        QVERIFY(!drive.folderExists("c:\\wexam\\15010001\\forest"));
        QVERIFY(!drive.createFolder("c:\\wexam\\15010001\\forest"));
        QVERIFY(!drive.deleteFolder("c:\\wexam\\15010001\\forest"));
        QVERIFY(QFileInfo(root.path() + "/wexam/15010001/FOREST").isFile());
    }

    void deleteRemovesReadOnlyItems()
    {
        QTemporaryDir root;
        Drive drive(root.path());
        const QString base = root.path() + "/wexam/15010001/FOREST";
        QDir().mkpath(base + "/SUB/DEEP");
        touch(base + "/SUB/DEEP/MYPPT.DOC");
        touch(base + "/.hidden");
        QFile::setPermissions(base + "/SUB/DEEP/MYPPT.DOC", QFileDevice::ReadOwner);
        QFile::setPermissions(base + "/SUB/DEEP", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(base + "/SUB", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QVERIFY(drive.deleteFolder("c:\\wexam\\15010001\\forest"));
        QVERIFY(!QFileInfo::exists(base));
    }

    void deleteStaysInsideTheExamineeFolder_data()
    {
        QTest::addColumn<QString>("windowsPath");
        QTest::newRow("the examinee folder itself") << "c:\\wexam\\15010001";
        QTest::newRow("its parent") << "c:\\wexam";
        QTest::newRow("the root") << "c:\\";
        QTest::newRow("a sibling") << "c:\\wexam\\other";
    }
    void deleteStaysInsideTheExamineeFolder()
    {
        QFETCH(QString, windowsPath);
        QTemporaryDir root;
        Drive drive(root.path());
        QDir().mkpath(root.path() + "/wexam/15010001/KEEP");
        QDir().mkpath(root.path() + "/wexam/other");
        QVERIFY(!drive.deleteFolder(windowsPath));
        QVERIFY(QFileInfo(root.path() + "/wexam/15010001/KEEP").isDir());
        QVERIFY(QFileInfo(root.path() + "/wexam/other").isDir());
    }

    void deleteNeverFollowsLinks()
    {
        QTemporaryDir root;
        QTemporaryDir outside;
        touch(outside.path() + "/precious.txt");
        Drive drive(root.path());
        const QString examinee = root.path() + "/wexam/15010001";
        QDir().mkpath(examinee + "/FOREST");
        QVERIFY(QFile::link(outside.path(), examinee + "/LINKED"));
        QVERIFY(QFile::link(outside.path(), examinee + "/FOREST/inner"));
        QVERIFY(!drive.deleteFolder("c:\\wexam\\15010001\\linked"));
        QVERIFY(!drive.deleteFolder("c:\\wexam\\15010001\\linked\\x"));
        QVERIFY(drive.deleteFolder("c:\\wexam\\15010001\\forest"));  // the link inside goes, not its target
        QVERIFY(QFileInfo::exists(outside.path() + "/precious.txt"));
        QVERIFY(!QFileInfo::exists(examinee + "/FOREST"));
    }

    void hardLinkedReadOnlyFileKeepsItsMode()
    {
        QTemporaryDir root;
        QTemporaryDir outside;
        Drive drive(root.path());
        const QString kept = outside.path() + "/answer.doc";
        touch(kept);
        QFile::setPermissions(kept, QFileDevice::ReadOwner);
        const QFileDevice::Permissions mode = QFile::permissions(kept);
        QDir().mkpath(root.path() + "/wexam/15010001/FOREST");
        QCOMPARE(::link(QFile::encodeName(kept).constData(),
                        QFile::encodeName(root.path() + "/wexam/15010001/FOREST/answer.doc").constData()),
                 0);
        QVERIFY(drive.deleteFolder("c:\\wexam\\15010001\\forest"));
        QVERIFY(QFileInfo::exists(kept));
        QCOMPARE(QFile::permissions(kept), mode);  // the other name of the file is untouched
    }

    void namesOfAnyEncodingAreDeleted()
    {
        QTemporaryDir root;
        Drive drive(root.path());
        const QByteArray base = QFile::encodeName(root.path() + "/wexam/15010001/FOREST");
        QDir().mkpath(root.path() + "/wexam/15010001/FOREST");
        const QByteArray gbkFolder = base + "/\xb2\xe2\xca\xd4";  // "测试" in GBK, not UTF-8
        QCOMPARE(::mkdir(gbkFolder.constData(), 0755), 0);
        const int fd = ::open((gbkFolder + "/\xce\xc4\xbc\xfe.txt").constData(), O_WRONLY | O_CREAT, 0444);
        QVERIFY(fd >= 0);
        ::close(fd);
        QCOMPARE(::chmod(gbkFolder.constData(), 0555), 0);
        QVERIFY(drive.deleteFolder("c:\\wexam\\15010001\\FOREST"));
        struct stat st {};
        QCOMPARE(::lstat(base.constData(), &st), -1);
    }

    void nothingIsCreatedOrEnteredThroughALink_data()
    {
        QTest::addColumn<QString>("linked");
        QTest::addColumn<QString>("windowsPath");
        QTest::newRow("examinee folder") << "wexam/15010001" << "c:\\wexam\\15010001\\NEW";
        QTest::newRow("its parent") << "wexam" << "c:\\wexam\\15010001";
        QTest::newRow("a sub-folder") << "wexam/15010001/ABC" << "c:\\wexam\\15010001\\abc\\NEW";
    }
    void nothingIsCreatedOrEnteredThroughALink()
    {
        QFETCH(QString, linked);
        QFETCH(QString, windowsPath);
        QTemporaryDir root;
        QTemporaryDir outside;
        QDir().mkpath(outside.path() + "/15010001");
        Drive drive(root.path());
        const QString link = root.path() + QLatin1Char('/') + linked;
        QDir().mkpath(QFileInfo(link).path());
        QVERIFY(QFile::link(outside.path(), link));
        QVERIFY(!drive.createFolder(windowsPath));
        QCOMPARE(drive.lastFault(), FolderFault::Link);
        QVERIFY(!drive.changeDirectory(windowsPath.section(QLatin1Char('\\'), 0, -2)));
        QCOMPARE(drive.lastFault(), FolderFault::Link);
        QVERIFY(!drive.folderExists(windowsPath.section(QLatin1Char('\\'), 0, -2)));
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"15010001"});
        QVERIFY(QDir(outside.path() + "/15010001").isEmpty());
        QDir::setCurrent(QDir::tempPath());
    }

    void exactNamesAreFoundWithoutListingFolders()
    {
        QTemporaryDir root;
        Drive drive(root.path());
        QDir().mkpath(root.path() + "/wexam/15010001/FOREST");
        for (int i = 0; i < 50; ++i)
            QDir().mkpath(root.path() + QStringLiteral("/other%1").arg(i));
        QVERIFY(drive.folderExists("c:\\wexam\\15010001\\FOREST"));
        QVERIFY(drive.changeDirectory("c:\\wexam\\15010001\\FOREST"));
        QCOMPARE(drive.listings(), 0);
        // A new name is missing by nature: one listing, to find it in another case.
        QVERIFY(drive.createFolder("c:\\wexam\\15010001\\FOREST\\SUB"));
        QCOMPARE(drive.listings(), 1);
        QDir::setCurrent(QDir::tempPath());
        QVERIFY(drive.folderExists("c:\\WEXAM\\15010001\\forest\\sub"));  // letter case still ignored
        QVERIFY(drive.listings() > 0);
        QCOMPARE(drive.hostPath("c:\\WEXAM\\15010001\\forest"),
                 QDir(root.path()).absolutePath() + "/wexam/15010001/FOREST");
    }
};

QTEST_APPLESS_MAIN(TestDrive)
#include "test_drive.moc"
