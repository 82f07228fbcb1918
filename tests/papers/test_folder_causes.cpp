// What the operation loader says when the examinee folder or a folder of the
// paper cannot be prepared: the unusable examinee folder once, with its own
// cause; every cause in its own words; and a folder the paper resets removed
// however deep it goes.
#include "deep_tree.h"
#include "fakes.h"
#include "loader_steps.h"

#include "exam/form10_paper_chooser.h"
#include "papers/form19_operation_loader.h"
#include "platform/drive.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("learner's work");
}

// Removes what a failed test left of a tree too deep for QTemporaryDir.
struct RemoveDeepTree {
    QString root;
    ~RemoveDeepTree()
    {
        const int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        FolderFault ignored = FolderFault::None;
        if (fd >= 0 && QFileInfo(root + QStringLiteral("/wexam")).isDir())
            removeTreeAt(fd, "wexam", ignored);
        if (fd >= 0)
            ::close(fd);
    }
};

void useDriveRoot(TestApp &t, const QString &root)
{
    t.drive = std::make_unique<Drive>(root);
    t.app->drive = t.drive.get();
}

// The causes as the learner reads them.
const QString FileInTheWay = QStringLiteral("这里有一个同名的文件，不是文件夹");
const QString LinkInTheWay = QStringLiteral("这里是一个符号链接，为安全起见系统不会通过链接建立或删除文件夹，请删除该链接");
const QString NotAllowed = QStringLiteral("系统不允许更改这里（它可能被设为不可更改，或属于其他用户），请解除这一限制后重试");
const QString InUse = QStringLiteral("文件夹正被其他程序使用，请关闭使用它的程序后重试");
const QString TooManyOpen = QStringLiteral("同时打开的文件太多，请关闭一些程序后重试");
const QString LinkLoop = QStringLiteral("符号链接绕成了一个圈，无法到达这里，请删除绕圈的链接");
const QString NameTooLong = QStringLiteral("名称或路径太长，系统无法处理，请缩短名称或减少文件夹的层数");
const QString DiskFull = QStringLiteral("磁盘已满，请清理磁盘空间");
const QString NoPermission = QStringLiteral("没有权限，请检查文件夹的权限");

} // namespace

class TestFolderCauses : public QObject {
    Q_OBJECT
private slots:
    void anUnusableExamineeFolderIsNamedOnce_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<bool>("inWexam");  // the fault lies in c:\wexam, not in the examinee folder
        QTest::addColumn<QString>("cause");
        QTest::newRow("a file in place of the examinee folder") << "file" << false << FileInTheWay;
        QTest::newRow("the examinee folder is a link") << "link" << false << LinkInTheWay;
        QTest::newRow("the examinee folder is a dangling link") << "dangling" << false << LinkInTheWay;
        QTest::newRow("wexam is a file") << "wexam file" << true << FileInTheWay;
        QTest::newRow("wexam is a link") << "wexam link" << true << LinkInTheWay;
        QTest::newRow("immutable (injected)") << "EPERM" << false << NotAllowed;
        QTest::newRow("in use (injected)") << "EBUSY" << false << InUse;
        QTest::newRow("too many open files") << "EMFILE" << true << TooManyOpen;
        QTest::newRow("a loop of links") << "ELOOP" << true << LinkLoop;
        // FOREST is made again with the paper's spelling.
        QTest::newRow("a name too long") << "ENAMETOOLONG" << true << NameTooLong;
    }
    void anUnusableExamineeFolderIsNamedOnce()
    {
        QFETCH(QString, condition);
        QFETCH(bool, inWexam);
        QFETCH(QString, cause);
        TestApp t;
        QTemporaryDir outside;
        const QString root = t.driveRoot.path();
        QString driveRoot = root;
        const QString examinee = root + QStringLiteral("/wexam/15010001");
        if (condition == QLatin1String("file")) {
            touch(examinee);
        } else if (condition == QLatin1String("link")) {
            QDir().mkpath(root + QStringLiteral("/wexam"));
            QVERIFY(QFile::link(outside.path(), examinee));
        } else if (condition == QLatin1String("dangling")) {
            QDir().mkpath(root + QStringLiteral("/wexam"));
            QVERIFY(QFile::link(root + QStringLiteral("/nowhere"), examinee));
        } else if (condition == QLatin1String("wexam file")) {
            touch(root + QStringLiteral("/wexam"));
        } else if (condition == QLatin1String("wexam link")) {
            QVERIFY(QFile::link(outside.path(), root + QStringLiteral("/wexam")));
        } else if (condition == QLatin1String("EPERM")) {
            // An immutable c:\wexam (chattr +i) lets nothing be made in it.
            t.drive->failStepsForTests([](DriveStep step, const QByteArray &name) {
                return step == DriveStep::Make && name == "15010001" ? EPERM : 0;
            });
        } else if (condition == QLatin1String("EBUSY")) {
            t.drive->failStepsForTests([](DriveStep step, const QByteArray &name) {
                return step == DriveStep::Enter && name == "15010001" ? EBUSY : 0;
            });
        } else if (condition == QLatin1String("ELOOP")) {
            driveRoot = root + QStringLiteral("/loop");
            QVERIFY(QFile::link(driveRoot, driveRoot));  // a link to itself
            useDriveRoot(t, driveRoot);
        } else if (condition == QLatin1String("ENAMETOOLONG")) {
            driveRoot = root + QLatin1Char('/') + QString(300, QLatin1Char('h'));
            useDriveRoot(t, driveRoot);
        }
        setPaper(t, QStringLiteral("第21套"));
        if (condition == QLatin1String("EMFILE")) {
            const deeptree::DescriptorBudget none(0);
            QVERIFY(runOperationLoader<Form19>(t.forms().get<Form10>()));
        } else {
            QVERIFY(runOperationLoader<Form19>(t.forms().get<Form10>()));
        }

        QCOMPARE(t.messages.asked.size(), 1);
        const QString where = QStringLiteral("考生文件夹c:\\wexam\\15010001（本机上的位置：") + driveRoot
                              + QStringLiteral("/wexam/15010001）");
        const QString expected = inWexam ? where + QStringLiteral("无法建立，它所在的文件夹c:\\wexam无法使用：") + cause
                                               + QStringLiteral("。请按提示处理后重新开始。")
                                         : where + QStringLiteral("无法使用：") + cause
                                               + QStringLiteral("。请按提示处理后重新开始。");
        QCOMPARE(t.messages.asked[0].request.text, expected);
        QCOMPARE(t.messages.asked[0].request.icon, MsgIcon::Warning);
        // The paper's sections are there all the same; nothing was made outside.
        for (int slot = 21; slot <= 25; ++slot)
            QVERIFY(!t.app->items.ItemStem[slot].isEmpty());
        QVERIFY(QDir(outside.path()).isEmpty());
    }

    void eachCauseOfAPaperFolderHasItsOwnWords_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("cause");
        const int open = int(DriveStep::Open), make = int(DriveStep::Make), remove = int(DriveStep::Remove);
        QTest::newRow("immutable file inside") << remove << QByteArray("MYPPT.DOC") << EPERM << NotAllowed;
        QTest::newRow("busy mount point") << remove << QByteArray("FOREST") << EBUSY << InUse;
        QTest::newRow("read-only file system") << remove << QByteArray("MYPPT.DOC") << EROFS << NoPermission;
        QTest::newRow("too many open files") << open << QByteArray("FOREST") << EMFILE << TooManyOpen;
        QTest::newRow("a loop of links") << open << QByteArray("FOREST") << ELOOP << LinkLoop;
        // FOREST is made again with the paper's spelling.
        QTest::newRow("a name too long") << make << QByteArray("forest") << ENAMETOOLONG << NameTooLong;
        QTest::newRow("disk full") << make << QByteArray("forest") << ENOSPC << DiskFull;
    }
    // Paper 2 resets FOREST; one step of it fails with a given cause.
    void eachCauseOfAPaperFolderHasItsOwnWords()
    {
        QFETCH(int, step);
        QFETCH(QByteArray, name);
        QFETCH(int, error);
        QFETCH(QString, cause);
        TestApp t;
        const QString examinee = t.driveRoot.path() + QStringLiteral("/wexam/15010001");
        touch(examinee + QStringLiteral("/FOREST/MYPPT.DOC"));
        t.drive->failStepsForTests([&](DriveStep s, const QByteArray &n) { return int(s) == step && n == name ? error : 0; });
        setPaper(t, QStringLiteral("第2套"));
        QVERIFY(runOperationLoader<Form19>(t.forms().get<Form10>()));
        QCOMPARE(t.messages.asked.size(), 1);
        QCOMPARE(t.messages.asked[0].request.text,
                 QStringLiteral("考生文件夹c:\\wexam\\15010001（本机上的位置：") + examinee
                     + QStringLiteral("）中的以下文件夹未能准备好，请按提示处理后重新开始：\n考生文件夹\\forest：") + cause);
    }

    // A folder the paper resets holds a tree of 40,000 levels: with the usual
    // open-file limit and stack the reset removes it and makes it afresh, and
    // nothing outside the examinee folder changes.
    void aFortyThousandLevelTreeIsReset()
    {
        TestApp t;
        // Drive C: in memory when the machine has such a place: the removal
        // works the same on any file system, and a disk shared with other work
        // makes tens of thousands of folder steps slow.
        const QFileInfo memory(QStringLiteral("/dev/shm"));
        QTemporaryDir inMemory(memory.isDir() && memory.isWritable() ? QStringLiteral("/dev/shm/drive-XXXXXX")
                                                                      : QDir::tempPath() + QStringLiteral("/drive-XXXXXX"));
        useDriveRoot(t, inMemory.path());
        const RemoveDeepTree cleanup{inMemory.path()};
        QTemporaryDir outside;
        const QString examinee = inMemory.path() + QStringLiteral("/wexam/15010001");
        QDir().mkpath(examinee + QStringLiteral("/FOREST"));
        touch(examinee + QStringLiteral("/KEEP/keep.txt"));
        touch(outside.path() + QStringLiteral("/precious.txt"));
        QFile::setPermissions(outside.path() + QStringLiteral("/precious.txt"), QFileDevice::ReadOwner);
        const QFileDevice::Permissions mode = QFile::permissions(outside.path() + QStringLiteral("/precious.txt"));
        const QByteArray forest = QFile::encodeName(examinee + QStringLiteral("/FOREST"));
        QVERIFY(deeptree::build(forest, 40000, QFile::encodeName(outside.path()),
                                QFile::encodeName(outside.path() + QStringLiteral("/precious.txt"))));
        setPaper(t, QStringLiteral("第2套"));
        {
            const deeptree::OpenFileLimit usual(1024);
            QVERIFY(runOperationLoader<Form19>(t.forms().get<Form10>()));
        }
        QCOMPARE(t.messages.asked.size(), 0);
        QVERIFY(!QFileInfo::exists(examinee + QStringLiteral("/FOREST")));
        QVERIFY(QFileInfo(examinee + QStringLiteral("/forest")).isDir());  // made again with the paper's spelling
        QVERIFY(QDir(examinee + QStringLiteral("/forest")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        QVERIFY(QFileInfo(examinee + QStringLiteral("/KEEP/keep.txt")).isFile());
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"precious.txt"});
        QCOMPARE(QFile::permissions(outside.path() + QStringLiteral("/precious.txt")), mode);
        QFile precious(outside.path() + QStringLiteral("/precious.txt"));
        QVERIFY(precious.open(QIODevice::ReadOnly));
        QCOMPARE(precious.readAll(), QByteArray("learner's work"));
    }
};

QTEST_MAIN(TestFolderCauses)
#include "test_folder_causes.moc"
