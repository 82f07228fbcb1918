// Drive C: mapped under a host folder: names without regard to case, deletes
// that stay inside the examinee folder and never follow links.
#include "deep_tree.h"
#include "mounts.h"

#include "platform/drive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}

bool gone(const QByteArray &path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) != 0 && errno == ENOENT;
}

// Names, modes and contents of everything below a folder (and of the folder).
QStringList fingerprint(const QString &root)
{
    QStringList prints{QString::number(QFileInfo(root).permissions(), 16)};
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        QByteArray content;
        QFile f(it.filePath());
        if (it.fileInfo().isFile() && f.open(QIODevice::ReadOnly))
            content = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
        prints << it.filePath() + QLatin1Char(' ') + QString::number(it.fileInfo().permissions(), 16)
                      + QLatin1Char(' ') + QString::fromLatin1(content);
    }
    prints.sort();
    return prints;
}

// The mode of a folder and the names, modes and contents of what it holds
// (one level down), by its path's own bytes.
QStringList printOf(const QByteArray &folder)
{
    struct stat st {};
    if (::lstat(folder.constData(), &st) != 0)
        return {};
    QStringList prints{QString::number(st.st_mode, 8)};
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const QByteArray &name : fd >= 0 ? folderEntries(fd) : std::vector<QByteArray>{}) {
        QByteArray content;
        if (::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
            const int file = ::openat(fd, name.constData(), O_RDONLY | O_CLOEXEC);
            char buffer[64] = {};
            content = QByteArray(buffer, file >= 0 ? int(::read(file, buffer, sizeof buffer)) : 0);
            if (file >= 0)
                ::close(file);
        }
        prints << QString::fromLatin1(name + ' ' + QByteArray::number(st.st_mode, 8) + ' ' + content);
    }
    if (fd >= 0)
        ::close(fd);
    prints.sort();
    return prints;
}

// Level `depth` of a deep tree below `top`, opened step by step (its path
// may be longer than the system takes); -1 when it cannot be reached.
int openLevel(const QByteArray &top, int depth, const QByteArray &last = {})
{
    int fd = ::open(top.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 1; level <= depth && fd >= 0; ++level) {
        const QByteArray name = level == depth && !last.isEmpty() ? last : deeptree::levelName(level);
        const int next = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(fd);
        fd = next;
    }
    return fd;
}

// Whether `name` is in level `depth` of the tree (the last level named `last`
// when given).
bool inLevel(const QByteArray &top, int depth, const QByteArray &name, const QByteArray &last = {})
{
    const int fd = openLevel(top, depth, last);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool there = ::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    ::close(fd);
    return there;
}

// A folder for a tree of many levels: in memory when the machine has such a
// place (the removal works the same on any file system, and a disk shared
// with other work makes tens of thousands of folder steps slow).
QString deepTreePlace()
{
    const QString memory = QStringLiteral("/dev/shm");
    const QFileInfo info(memory);
    return info.isDir() && info.isWritable() ? memory + QStringLiteral("/drive-XXXXXX") : QString();
}

// An examinee folder with FOREST (to be removed), a sibling folder and a
// folder outside the drive that links in the tree point to.
struct DeepFixture {
    QTemporaryDir root{deepTreePlace().isEmpty() ? QDir::tempPath() + QStringLiteral("/drive-XXXXXX") : deepTreePlace()};
    QTemporaryDir outside;
    QString examinee = root.path() + QStringLiteral("/wexam/15010001");
    QByteArray forest = QFile::encodeName(examinee + QStringLiteral("/FOREST"));
    QStringList outsideBefore;

    // What a test left of the tree is too deep for QTemporaryDir to remove.
    ~DeepFixture()
    {
        const int fd = ::open(QFile::encodeName(root.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        FolderFault ignored = FolderFault::None;
        if (fd >= 0 && QFileInfo(root.path() + QStringLiteral("/wexam")).isDir())
            removeTreeAt(fd, "wexam", ignored);
        if (fd >= 0)
            ::close(fd);
    }

    bool build(int levels)
    {
        QDir().mkpath(examinee + QStringLiteral("/FOREST"));
        QDir().mkpath(examinee + QStringLiteral("/KEEP"));
        QFile keep(examinee + QStringLiteral("/KEEP/keep.txt"));
        QFile precious(outside.path() + QStringLiteral("/precious.txt"));
        if (!keep.open(QIODevice::WriteOnly) || !precious.open(QIODevice::WriteOnly))
            return false;
        keep.write("sibling");
        precious.write("outside");
        keep.close();
        precious.close();
        QFile::setPermissions(precious.fileName(), QFileDevice::ReadOwner);
        outsideBefore = fingerprint(outside.path());
        return deeptree::build(forest, levels, QFile::encodeName(outside.path()), QFile::encodeName(precious.fileName()));
    }
    // Nothing outside FOREST has changed.
    bool othersKept() const
    {
        return fingerprint(outside.path()) == outsideBefore && QFileInfo(examinee + QStringLiteral("/KEEP/keep.txt")).isFile();
    }
};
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

    // Folders whose names differ only in letter case are one folder on
    // Windows: a delete removes each of them, whatever the spelling asked
    // for, and nothing beside them; a link or a file of such a name is not a
    // folder and stays, and nothing is followed.
    void deleteRemovesTheFolderInEveryLetterCase()
    {
        QTemporaryDir root;
        QTemporaryDir outside;
        touch(outside.path() + "/precious.txt");
        Drive drive(root.path());
        const QString examinee = root.path() + "/wexam/15010001";
        for (const char *name : {"forest", "FOREST", "Forest"})
            touch(examinee + "/" + name + "/SUB/work.doc");
        touch(examinee + "/forestry/keep.txt");
        touch(examinee + "/fOrEsT");
        QVERIFY(QFile::link(outside.path(), examinee + "/FoReSt"));
        QVERIFY(drive.deleteFolder("c:\\wexam\\15010001\\FORest"));
        QCOMPARE(QDir(examinee).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{"FoReSt", "fOrEsT", "forestry"}));
        QVERIFY(QFileInfo(examinee + "/FoReSt").isSymLink());
        QVERIFY(QFileInfo(examinee + "/forestry/keep.txt").isFile());
        QCOMPARE(QDir(outside.path()).entryList(QDir::Files), QStringList{"precious.txt"});
    }

    // Each folder of the name goes even when another could not: the first
    // failure is named where it was found, in the folder's own spelling.
    void aFolderInOtherLetterCaseThatStaysIsNamedAsSpelt()
    {
        QTemporaryDir root;
        Drive drive(root.path());
        const QString examinee = root.path() + "/wexam/15010001";
        touch(examinee + "/forest/a.txt");
        touch(examinee + "/FOREST/STUCK/b.txt");
        drive.failStepsForTests([](DriveStep s, const QByteArray &name) {
            return s == DriveStep::Remove && name == "b.txt" ? EPERM : 0;
        });
        QVERIFY(!drive.deleteFolder("c:\\wexam\\15010001\\forest"));
        QCOMPARE(drive.lastFault(), FolderFault::NotAllowed);
        QCOMPARE(drive.lastFaultPlace(), QStringLiteral("c:\\wexam\\15010001\\FOREST\\STUCK\\b.txt"));
        QVERIFY(!QFileInfo::exists(examinee + "/forest"));
        QCOMPARE(QDir(examinee).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"FOREST"});
    }

    void aPlaceIsSpeltAsOnDisk_data()
    {
        QTest::addColumn<QString>("item");  // below the examinee folder: "folder", "file" or "link" Forest/Sub
        QTest::addColumn<QString>("step");  // "make", "delete" or "enter"
        QTest::addColumn<QString>("path");  // below c:\, as asked
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("place");  // below c:\, as named
        QTest::newRow("there already") << "folder" << "make" << "WEXAM\\15010001\\FOREST\\SUB" << int(FolderFault::Exists)
                                       << "wexam\\15010001\\Forest\\Sub";
        QTest::newRow("a link on the way") << "link" << "make" << "wexam\\15010001\\forest\\SUB\\NEW"
                                           << int(FolderFault::Link) << "wexam\\15010001\\Forest\\Sub\\NEW";
        QTest::newRow("a parent missing") << "folder" << "make" << "wexam\\15010001\\FOREST\\NEW\\DEEP"
                                          << int(FolderFault::Missing) << "wexam\\15010001\\Forest\\NEW\\DEEP";
        QTest::newRow("a file to delete") << "file" << "delete" << "wexam\\15010001\\FOREST\\SUB"
                                          << int(FolderFault::NotAFolder) << "wexam\\15010001\\Forest\\Sub";
        QTest::newRow("a mount on the way") << "mount" << "enter" << "wexam\\15010001\\FOREST\\SUB\\NEW"
                                            << int(FolderFault::MountPoint) << "wexam\\15010001\\Forest";
    }
    // Every part of the place of a failure that exists is named as it is
    // spelt on disk, whatever letter case the path asked for; the parts that
    // do not exist keep the spelling asked for.
    void aPlaceIsSpeltAsOnDisk()
    {
        QFETCH(QString, item);
        QFETCH(QString, step);
        QFETCH(QString, path);
        QFETCH(int, fault);
        QFETCH(QString, place);
        QTemporaryDir root;
        QTemporaryDir outside;
        Drive drive(root.path());
        const QString forest = root.path() + "/wexam/15010001/Forest";
        if (item == QLatin1String("link")) {
            QVERIFY(QDir().mkpath(forest));
            QVERIFY(QFile::link(outside.path(), forest + "/Sub"));
        } else if (item == QLatin1String("file")) {
            touch(forest + "/Sub");
        } else {
            QVERIFY(QDir().mkpath(forest + "/Sub"));
        }
        if (item == QLatin1String("mount"))
            drive.seeMountsForTests([](const QByteArray &name) { return name == "Forest"; });
        const QString asked = QStringLiteral("c:\\") + path;
        const bool ok = step == QLatin1String("make")     ? drive.makeDirectory(asked)
                        : step == QLatin1String("delete") ? drive.deleteFolder(asked)
                                                          : drive.changeDirectory(asked);
        QVERIFY(!ok);
        QCOMPARE(int(drive.lastFault()), fault);
        QCOMPARE(drive.lastFaultPlace(), QStringLiteral("c:\\") + place);
        QVERIFY(QDir(outside.path()).isEmpty());
    }

    // A cause that lies with the folder that holds the one asked for names
    // that folder: its permissions, or a read-only file system, which all of
    // the examinee folder lies on.
    void aCauseOfTheHoldingFolderNamesIt_data()
    {
        QTest::addColumn<bool>("make");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("place");
        const QString examinee = QStringLiteral("c:\\wexam\\15010001");
        QTest::newRow("delete, no permission") << false << examinee + "\\forest" << EACCES << examinee;
        QTest::newRow("delete, no permission deeper") << false << examinee + "\\forest\\sub" << EACCES
                                                      << examinee + "\\forest";
        QTest::newRow("delete, read-only deeper") << false << examinee + "\\forest\\sub" << EROFS << examinee;
        QTest::newRow("make, no permission") << true << examinee + "\\new" << EACCES << examinee;
        QTest::newRow("make, no permission deeper") << true << examinee + "\\forest\\new" << EACCES
                                                    << examinee + "\\forest";
        QTest::newRow("make, read-only deeper") << true << examinee + "\\forest\\new" << EROFS << examinee;
        QTest::newRow("make, disk full: the folder itself") << true << examinee + "\\forest\\new" << ENOSPC
                                                            << examinee + "\\forest\\new";
    }
    void aCauseOfTheHoldingFolderNamesIt()
    {
        QFETCH(bool, make);
        QFETCH(QString, path);
        QFETCH(int, error);
        QFETCH(QString, place);
        QTemporaryDir root;
        Drive drive(root.path());
        touch(root.path() + "/wexam/15010001/forest/sub/work.doc");
        const QByteArray name = QFile::encodeName(path.section(QLatin1Char('\\'), -1));
        drive.failStepsForTests([&](DriveStep s, const QByteArray &n) {
            return s == (make ? DriveStep::Make : DriveStep::Remove) && n == name ? error : 0;
        });
        QVERIFY(!(make ? drive.makeDirectory(path) : drive.deleteFolder(path)));
        QCOMPARE(drive.lastFault(), folderFaultOf(error));
        QCOMPARE(drive.lastFaultPlace(), place);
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

    // A tree far deeper than the open-file limit and than any recursion the
    // stack would take: removed whole, nothing outside it touched.
    void aTreeOfFortyThousandLevelsIsRemoved()
    {
        DeepFixture f;
        QVERIFY(f.build(40000));
        Drive drive(f.root.path());
        {
            const deeptree::OpenFileLimit usual(1024);
            QVERIFY(deeptree::OpenFileLimit::current() <= 1024);
            QVERIFY(drive.deleteFolder("c:\\wexam\\15010001\\forest"));
        }
        QCOMPARE(drive.lastFault(), FolderFault::None);
        QVERIFY(gone(f.forest));
        QVERIFY(f.othersKept());
    }

    // However deep the tree, the removal holds only a few folders open at once.
    void removalKeepsFewFoldersOpen()
    {
        DeepFixture f;
        QVERIFY(f.build(1000));
        Drive drive(f.root.path());
        {
            // The parent of the tree, the tree's folders, one more while the
            // last opened waits for another to close, one listing.
            const deeptree::DescriptorBudget few(1 + MaxOpenTreeFolders + 1 + 1);
            QVERIFY(drive.deleteFolder("c:\\wexam\\15010001\\forest"));
        }
        QVERIFY(gone(f.forest));
        QVERIFY(f.othersKept());
    }

    void aTreeThatCannotBeRemovedNamesItsCause_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("error");
        QTest::addColumn<FolderFault>("fault");
        const int remove = int(DriveStep::Remove), open = int(DriveStep::Open);
        QTest::newRow("immutable") << remove << EPERM << FolderFault::NotAllowed;
        QTest::newRow("a folder the system cannot remove while busy: a mount point") << remove << EBUSY
                                                                                     << FolderFault::MountPoint;
        QTest::newRow("read-only file system") << remove << EROFS << FolderFault::ReadOnly;
        QTest::newRow("too many open files") << open << EMFILE << FolderFault::TooManyOpen;
        QTest::newRow("too many open in the system") << open << ENFILE << FolderFault::TooManyOpen;
        QTest::newRow("a loop of links") << open << ELOOP << FolderFault::LinkLoop;
        QTest::newRow("name too long") << open << ENAMETOOLONG << FolderFault::NameTooLong;
        QTest::newRow("an input/output error") << open << EIO << FolderFault::Other;
    }
    // A folder 200 levels down cannot be entered or removed: the cause comes
    // back, everything else that could go is gone, nothing outside is touched.
    void aTreeThatCannotBeRemovedNamesItsCause()
    {
        QFETCH(int, step);
        QFETCH(int, error);
        QFETCH(FolderFault, fault);
        DeepFixture f;
        QVERIFY(f.build(300));
        const int above = openLevel(f.forest, 199);
        QVERIFY(above >= 0);
        QCOMPARE(::renameat(above, deeptree::levelName(200).constData(), above, "stuck"), 0);
        ::close(above);
        Drive drive(f.root.path());
        drive.failStepsForTests([&](DriveStep s, const QByteArray &name) {
            return int(s) == step && name == "stuck" ? error : 0;
        });
        QVERIFY(!drive.deleteFolder("c:\\wexam\\15010001\\forest"));
        QCOMPARE(drive.lastFault(), fault);
        QVERIFY(f.othersKept());
        QVERIFY(inLevel(f.forest, 199, "stuck"));
        // Beside the way down, above the folder that stays: gone.
        QVERIFY(inLevel(f.forest, 149, deeptree::levelName(150)));
        QVERIFY(!inLevel(f.forest, 149, "sibling"));
        QVERIFY(!inLevel(f.forest, 6, "outside-folder"));
        // Never entered, or emptied and then it could not go.
        QCOMPARE(inLevel(f.forest, 200, deeptree::levelName(201), "stuck"), step == int(DriveStep::Open));
    }

    void aMountDeepInsideIsNeitherEnteredNorRemoved_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("a memory file system") << "memory";
        QTest::newRow("a folder of the same disk bound there") << "bound";
        QTest::newRow("a folder the drive is told is mounted") << "seen";
    }
    // 150 levels down in a tree of 300, a file system is mounted (or the
    // drive is told so, where the machine lets no test mount). The removal
    // goes round it with few folders open: nothing in it changes, not even
    // its mode, and the place is named with its cause.
    void aMountDeepInsideIsNeitherEnteredNorRemoved()
    {
        QFETCH(QString, how);
        DeepFixture f;
        QVERIFY(f.build(300));
        // The names of the levels are not all UTF-8: the path is built as bytes.
        QByteArray mounted = f.forest;
        QString place = QStringLiteral("c:\\wexam\\15010001\\FOREST");  // as on disk
        for (int level = 1; level <= 150; ++level) {
            mounted += '/' + deeptree::levelName(level);
            place += QLatin1Char('\\') + QFile::decodeName(deeptree::levelName(level));
        }
        mounted += "/mnt";
        QCOMPARE(::mkdir(mounted.constData(), 0700), 0);
        // The bound folder lies on the same file system as the tree.
        const QString source = f.root.path() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(source));
        std::optional<mounts::Mount> mount = mounts::mountAs(how, mounted, "0700", QFile::encodeName(source));
        if (mount && !mount->ok())
            QSKIP(qPrintable(QStringLiteral("no mount here (%1); the drive told of one covers the case").arg(mount->error())));
        Drive drive(f.root.path());
        if (how == QLatin1String("seen"))
            drive.seeMountsForTests([](const QByteArray &name) { return name == "mnt"; });
        const QByteArray precious = mounted + "/precious.txt", locked = mounted + "/locked";
        const int file = ::open(precious.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0444);
        QVERIFY(file >= 0);
        QCOMPARE(::write(file, "outside", 7), ssize_t(7));
        ::close(file);
        QCOMPARE(::mkdir(locked.constData(), 0500), 0);
        QCOMPARE(::chmod(mounted.constData(), 0500), 0);
        const QStringList before = printOf(mounted);
        {
            const deeptree::DescriptorBudget few(1 + MaxOpenTreeFolders + 1 + 1);
            QVERIFY(!drive.deleteFolder("c:\\wexam\\15010001\\forest"));
        }
        QCOMPARE(drive.lastFault(), FolderFault::MountPoint);
        QCOMPARE(drive.lastFaultPlace(), place + QStringLiteral("\\mnt"));
        QCOMPARE(printOf(mounted), before);
        QVERIFY(f.othersKept());
        // The way down to it stays; the rest of the tree went.
        QVERIFY(inLevel(f.forest, 150, "mnt"));
        QVERIFY(!inLevel(f.forest, 150, deeptree::levelName(151)));
        QVERIFY(!inLevel(f.forest, 6, "outside-folder"));
        ::chmod(mounted.constData(), 0700);
        ::chmod(locked.constData(), 0700);
    }

    // Level 3 of a tree of 500 levels is swapped for another folder while the
    // tree is removed, just when the removal opens it again by name: the
    // impostor holds the same names the removal goes on to open (made as it
    // asks for them), so only the check that a folder opened again is the one
    // it was keeps the removal out. The impostor is left as it is.
    void aFolderSwappedDuringRemovalIsLeftAlone()
    {
        DeepFixture f;
        QVERIFY(f.build(500));
        // Level 3 gets a name of its own, so that opening it is told apart.
        const int level2 = openLevel(f.forest, 2);
        QVERIFY(level2 >= 0);
        QCOMPARE(::renameat(level2, deeptree::levelName(3).constData(), level2, "three"), 0);
        ::close(level2);
        bool bottomReached = false, swapped = false, walking = false;
        int impostorLevels = 0;  // below "three" in the impostor
        auto impostorLevel = [&](int depth) {  // the impostor's folder `depth` levels below "three"
            int fd = openLevel(f.forest, 2);
            for (int k = 0; k <= depth && fd >= 0; ++k) {
                const QByteArray name = k == 0 ? QByteArray("three") : deeptree::levelName(3 + k);
                const int next = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                ::close(fd);
                fd = next;
            }
            return fd;
        };
        Drive drive(f.root.path());
        drive.failStepsForTests([&](DriveStep s, const QByteArray &name) {
            if (s == DriveStep::Remove && name == "deepest.txt")
                bottomReached = true;
            if (s == DriveStep::Remove)
                walking = false;  // the reopening walk is over
            if (s == DriveStep::Open && name == "three" && bottomReached && !swapped) {
                // The real level 3 goes aside; the impostor takes its name,
                // with a file of its own and the next level's name.
                const int top = openLevel(f.forest, 0);
                const int above = openLevel(f.forest, 2);
                swapped = ::renameat(above, "three", top, "moved") == 0 && ::mkdirat(above, "three", 0755) == 0;
                ::close(top);
                ::close(above);
                const int impostor = swapped ? impostorLevel(0) : -1;
                swapped = swapped && impostor >= 0 && deeptree::writeFile(impostor, "keep.txt", 0644)
                          && ::mkdirat(impostor, deeptree::levelName(4).constData(), 0755) == 0;
                ::close(impostor);
                impostorLevels = 1;
                walking = swapped;
            } else if (s == DriveStep::Open && walking && name == deeptree::levelName(3 + impostorLevels + 1)) {
                // The walk goes on below: the impostor has that name too.
                const int deepest = impostorLevel(impostorLevels);
                if (deepest >= 0 && ::mkdirat(deepest, name.constData(), 0755) == 0)
                    ++impostorLevels;
                ::close(deepest);
            }
            return 0;
        });
        QVERIFY(!drive.deleteFolder("c:\\wexam\\15010001\\forest"));
        QVERIFY(swapped);
        QCOMPARE(drive.lastFault(), FolderFault::Other);
        QVERIFY(inLevel(f.forest, 2, "three"));
        const int impostor = impostorLevel(0);
        QVERIFY(impostor >= 0);
        const std::vector<QByteArray> kept = folderEntries(impostor);
        ::close(impostor);
        QCOMPARE(QSet<QByteArray>(kept.begin(), kept.end()), (QSet<QByteArray>{"keep.txt", deeptree::levelName(4)}));
        QVERIFY(f.othersKept());
    }
};

QTEST_APPLESS_MAIN(TestDrive)
#include "test_drive.moc"
