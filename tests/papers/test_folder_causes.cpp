// What the operation loader says when the examinee folder or a folder of the
// paper cannot be prepared: the unusable examinee folder once, with its own
// cause; every cause in its own words; each place once, spelt as on disk;
// and a folder the paper resets removed however deep it goes.
#include "deep_tree.h"
#include "fakes.h"
#include "loader_steps.h"
#include "mounts.h"

#include "common/paper_label.h"
#include "exam/form10_paper_chooser.h"
#include "papers/form19_operation_loader.h"
#include "papers/operation_bank.h"
#include "papers/paper_loader.h"
#include "platform/drive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <tuple>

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
const QString ReadOnly = QStringLiteral("这里的文件系统是只读的，无法更改，请以可写方式重新挂载后重试");
const QString MountPoint =
    QStringLiteral("这里挂载着另一个文件系统（如另一块磁盘），为安全起见系统不会进入或删除其中的内容，请先卸载它");

// The one box of a load in which one folder of the paper failed.
QString oneFailure(const QString &examinee, const QString &line)
{
    return QStringLiteral("考生文件夹c:\\wexam\\15010001（本机上的位置：") + examinee
           + QStringLiteral("）中的以下文件夹未能准备好，请按提示处理后重新开始：\n") + line;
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
        prints << it.filePath().mid(root.size()) + QLatin1Char(' ') + QString::number(it.fileInfo().permissions(), 16)
                      + QLatin1Char(' ') + QString::fromLatin1(content);
    }
    prints.sort();
    return prints;
}

// The lines of the load's one box.
QStringList boxLines(const TestApp &t)
{
    return t.messages.asked.value(0).request.text.split(QLatin1Char('\n'));
}

// The top-level names in the examinee folder, sorted.
QStringList topLevel(const QString &examinee)
{
    QStringList names = QDir(examinee).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Items a row plants in the examinee folder before a load, each given as
// "kind place" with '/' between the levels of the place: "folder" (with work
// in it), "file", "link" (to a folder outside the drive), "mount" (a file
// system mounted on a folder, as the row's `how` says: "memory", "bound" or
// "seen", which tells the drive of one) and "unchangeable" (an empty folder
// marked so). The mounted and marked folders, and the folder outside, can be
// checked to be as they were.
class Planted {
public:
    Planted(TestApp &t, const QString &how)
        : m_t(t), m_how(how), m_examinee(t.driveRoot.path() + QStringLiteral("/wexam/15010001"))
    {
        touch(m_outside.path() + QStringLiteral("/precious.txt"));
    }
    ~Planted()
    {
        m_mount.reset();
        m_mark.reset();
    }

    // False, with the reason, when this machine cannot make the item.
    bool plant(const QString &item)
    {
        const QString kind = item.section(QLatin1Char(' '), 0, 0);
        const QString place = item.section(QLatin1Char(' '), 1);
        const QString path = m_examinee + QLatin1Char('/') + place;
        QDir().mkpath(QFileInfo(path).path());
        if (kind == QLatin1String("folder")) {
            touch(path + QStringLiteral("/old/work.doc"));
            m_work << path + QStringLiteral("/old/work.doc");
        } else if (kind == QLatin1String("file")) {
            touch(path);
        } else if (kind == QLatin1String("link")) {
            QFile::link(m_outside.path(), path);
        } else if (kind == QLatin1String("unchangeable")) {
            QDir().mkpath(path);
            m_mark.emplace(path);
            if (!m_mark->ok())
                return refuse(QStringLiteral("this file system or user cannot mark a folder unchangeable"));
            m_kept << path;
        } else if (kind == QLatin1String("mount")) {
            QDir().mkpath(path);
            touch(m_source.path() + QStringLiteral("/precious.txt"));
            if (std::optional<mounts::Mount> mount =
                    mounts::mountAs(m_how, QFile::encodeName(path), "0755", QFile::encodeName(m_source.path())))
                m_mount.emplace(std::move(*mount));
            if (m_mount && !m_mount->ok())
                return refuse(QStringLiteral("no mount here (%1); the rows the drive is told of cover the case")
                                  .arg(m_mount->error()));
            if (m_how != QLatin1String("bound"))
                touch(path + QStringLiteral("/precious.txt"));
            if (m_how == QLatin1String("seen")) {
                m_seen << QFile::encodeName(QFileInfo(path).fileName());
                m_t.drive->seeMountsForTests([seen = m_seen](const QByteArray &name) { return seen.contains(name); });
            }
            m_kept << path;
        }
        m_before = prints();
        return true;
    }
    QString reason() const { return m_reason; }
    // The mounted and marked folders and the folder outside are as they were.
    bool untouched() const { return prints() == m_before; }
    // The work in the planted folders is gone.
    bool workGone() const
    {
        return std::none_of(m_work.cbegin(), m_work.cend(), [](const QString &file) { return QFileInfo::exists(file); });
    }

private:
    bool refuse(const QString &reason)
    {
        m_reason = reason;
        return false;
    }
    QStringList prints() const
    {
        QStringList all = fingerprint(m_outside.path());
        for (const QString &folder : m_kept)
            all << folder << fingerprint(folder);
        return all;
    }

    TestApp &m_t;
    QString m_how;
    QString m_examinee;
    QTemporaryDir m_outside;
    // The bound folder lies on the same disk as the examinee folder.
    QTemporaryDir m_source{m_t.driveRoot.path() + QStringLiteral("/elsewhere-XXXXXX")};
    std::optional<mounts::Mount> m_mount;
    std::optional<mounts::Unchangeable> m_mark;
    QList<QByteArray> m_seen;
    QStringList m_kept;
    QStringList m_work;
    QStringList m_before;
    QString m_reason;
};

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
        QTest::addColumn<QString>("place");  // below the examinee folder, as on disk ("": the examinee folder)
        QTest::addColumn<QString>("cause");
        const int open = int(DriveStep::Open), make = int(DriveStep::Make), remove = int(DriveStep::Remove);
        QTest::newRow("immutable file inside") << remove << QByteArray("MYPPT.DOC") << EPERM << "FOREST\\MYPPT.DOC" << NotAllowed;
        QTest::newRow("immutable file deeper") << remove << QByteArray("INNER.TXT") << EPERM << "FOREST\\IMM\\INNER.TXT"
                                               << NotAllowed;
        QTest::newRow("busy mount point") << remove << QByteArray("FOREST") << EBUSY << "FOREST" << MountPoint;
        QTest::newRow("busy mount point inside") << remove << QByteArray("IMM") << EBUSY << "FOREST\\IMM" << MountPoint;
        // Everything the reset touches lies on the examinee folder's file system.
        QTest::newRow("read-only file system") << remove << QByteArray("MYPPT.DOC") << EROFS << "" << ReadOnly;
        QTest::newRow("read-only file system deeper") << remove << QByteArray("INNER.TXT") << EROFS << "" << ReadOnly;
        QTest::newRow("read-only file system, making") << make << QByteArray("forest") << EROFS << "" << ReadOnly;
        QTest::newRow("no permission deeper") << remove << QByteArray("INNER.TXT") << EACCES << "FOREST\\IMM" << NoPermission;
        // The examinee folder's own permissions keep FOREST from going, or
        // forest from being made.
        QTest::newRow("no permission in the examinee folder") << remove << QByteArray("FOREST") << EACCES << ""
                                                              << NoPermission;
        QTest::newRow("no permission to make") << make << QByteArray("forest") << EACCES << "" << NoPermission;
        QTest::newRow("too many open files") << open << QByteArray("FOREST") << EMFILE << "FOREST" << TooManyOpen;
        QTest::newRow("too many open files inside") << open << QByteArray("IMM") << EMFILE << "FOREST\\IMM" << TooManyOpen;
        QTest::newRow("a loop of links") << open << QByteArray("FOREST") << ELOOP << "FOREST" << LinkLoop;
        // FOREST is made again with the paper's spelling.
        QTest::newRow("a name too long") << make << QByteArray("forest") << ENAMETOOLONG << "forest" << NameTooLong;
        QTest::newRow("disk full") << make << QByteArray("forest") << ENOSPC << "forest" << DiskFull;
    }
    // Paper 2 resets forest, which is FOREST on disk; one step of it fails
    // with a given cause, named with the place where it was found, spelt as
    // it is on disk.
    void eachCauseOfAPaperFolderHasItsOwnWords()
    {
        QFETCH(int, step);
        QFETCH(QByteArray, name);
        QFETCH(int, error);
        QFETCH(QString, place);
        QFETCH(QString, cause);
        TestApp t;
        const QString examinee = t.driveRoot.path() + QStringLiteral("/wexam/15010001");
        touch(examinee + QStringLiteral("/FOREST/MYPPT.DOC"));
        touch(examinee + QStringLiteral("/FOREST/IMM/INNER.TXT"));
        t.drive->failStepsForTests([&](DriveStep s, const QByteArray &n) { return int(s) == step && n == name ? error : 0; });
        setPaper(t, QStringLiteral("第2套"));
        QVERIFY(runOperationLoader<Form19>(t.forms().get<Form10>()));
        QCOMPARE(t.messages.asked.size(), 1);
        const QString where = place.isEmpty() ? QStringLiteral("考生文件夹") : QStringLiteral("考生文件夹\\") + place;
        QCOMPARE(t.messages.asked[0].request.text, oneFailure(examinee, where + QStringLiteral("：") + cause));
    }

    void anUnchangeableItemInsideIsNamedWhereItIs_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("a folder with a file in it") << "folder";
        QTest::newRow("an empty folder") << "empty folder";
        QTest::newRow("a file") << "file";
    }
    // Something in FOREST is made unchangeable (chattr +i): the reset names
    // that, not FOREST, which itself can be changed.
    void anUnchangeableItemInsideIsNamedWhereItIs()
    {
        QFETCH(QString, item);
        TestApp t;
        const QString examinee = t.driveRoot.path() + QStringLiteral("/wexam/15010001");
        const QString imm = examinee + QStringLiteral("/FOREST/IMM");
        touch(examinee + QStringLiteral("/FOREST/OLD.TXT"));
        if (item == QLatin1String("folder"))
            touch(imm + QStringLiteral("/INNER.TXT"));
        else if (item == QLatin1String("empty folder"))
            QVERIFY(QDir().mkpath(imm));
        else
            touch(imm);
        const mounts::Unchangeable mark(imm);
        if (!mark.ok())
            QSKIP("this file system or user cannot mark an item unchangeable; the injected rows cover the words");
        setPaper(t, QStringLiteral("第2套"));
        QVERIFY(runOperationLoader<Form19>(t.forms().get<Form10>()));
        QCOMPARE(t.messages.asked.size(), 1);
        QCOMPARE(t.messages.asked[0].request.text,
                 oneFailure(examinee, QStringLiteral("考生文件夹\\FOREST\\IMM：") + NotAllowed));
        QVERIFY(QFileInfo::exists(imm));
        QVERIFY(!QFileInfo::exists(examinee + QStringLiteral("/FOREST/OLD.TXT")));  // the rest went
    }

    void aMountedFileSystemIsLeftAloneAndNamed_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("at");     // below the examinee folder
        QTest::addColumn<QString>("place");  // as the box names it: as on disk, though the paper says forest
        for (const char *how : {"memory", "bound", "seen"}) {
            QTest::addRow("%s, inside the folder reset", how) << how << "FOREST/MNT" << "FOREST\\MNT";
            QTest::addRow("%s, the folder reset", how) << how << "FOREST" << "FOREST";
        }
    }
    // Paper 6 resets FOREST and then makes FOREST\GHSQUW (and resets and
    // makes other folders); a file system is mounted on FOREST or inside it
    // (a memory file system, a folder of the same disk bound there) or, where
    // the machine lets no test mount, the drive is told that one is. Nothing
    // of it changes, not even its folders' modes; the box names it once, with
    // its cause, and the paper's other folders are prepared.
    void aMountedFileSystemIsLeftAloneAndNamed()
    {
        QFETCH(QString, how);
        QFETCH(QString, at);
        QFETCH(QString, place);
        TestApp t;
        const QString examinee = t.driveRoot.path() + QStringLiteral("/wexam/15010001");
        const QString mounted = examinee + QLatin1Char('/') + at;
        const bool inside = at != QLatin1String("FOREST");
        if (inside)
            touch(examinee + QStringLiteral("/FOREST/OLD.TXT"));
        QVERIFY(QDir().mkpath(mounted));
        // The bound folder lies on the same disk as the examinee folder.
        QTemporaryDir source(t.driveRoot.path() + QStringLiteral("/elsewhere-XXXXXX"));
        if (how == QLatin1String("bound")) {
            touch(source.path() + QStringLiteral("/precious.txt"));
            touch(source.path() + QStringLiteral("/SUB/work.doc"));
            QFile::setPermissions(source.path() + QStringLiteral("/SUB"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            QFile::setPermissions(source.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        std::optional<mounts::Mount> mount =
            mounts::mountAs(how, QFile::encodeName(mounted), "0500", QFile::encodeName(source.path()));
        if (how == QLatin1String("seen")) {
            const QByteArray name = QFile::encodeName(at.section(QLatin1Char('/'), -1));
            t.drive->seeMountsForTests([name](const QByteArray &n) { return n == name; });
        }
        if (mount && !mount->ok())
            QSKIP(qPrintable(QStringLiteral("no mount here (%1); the rows the drive is told of cover the case").arg(mount->error())));
        if (how != QLatin1String("bound")) {
            QFile::setPermissions(mounted, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            touch(mounted + QStringLiteral("/precious.txt"));
            touch(mounted + QStringLiteral("/SUB/work.doc"));
            QFile::setPermissions(mounted + QStringLiteral("/SUB"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            QFile::setPermissions(mounted, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        const QStringList before = fingerprint(mounted);
        QVERIFY(before.size() == 4);

        setPaper(t, QStringLiteral("第6套"));
        QVERIFY(runOperationLoader<Form19>(t.forms().get<Form10>()));
        QDir::setCurrent(QDir::tempPath());

        QCOMPARE(t.messages.asked.size(), 1);
        QCOMPARE(t.messages.asked[0].request.text,
                 oneFailure(examinee, QStringLiteral("考生文件夹\\") + place + QStringLiteral("：") + MountPoint));
        QCOMPARE(fingerprint(mounted), before);
        if (inside)  // the rest of FOREST went
            QVERIFY(!QFileInfo::exists(examinee + QStringLiteral("/FOREST/OLD.TXT")));
        QVERIFY(QFileInfo(examinee + QStringLiteral("/qwertu/trewq")).isDir());
        mount.reset();
        for (const QString &folder : {mounted, mounted + QStringLiteral("/SUB"), source.path(), source.path() + QStringLiteral("/SUB")})
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // The examinee folder lies on a file system mounted read-only (here the
    // folder bound onto itself, read-only): the reset says so, naming the
    // examinee folder, whatever folder inside it the system refused first.
    void aReadOnlyFileSystemHasItsOwnWords()
    {
        TestApp t;
        const QString examinee = t.driveRoot.path() + QStringLiteral("/wexam/15010001");
        touch(examinee + QStringLiteral("/FOREST/SUB/WORK.DOC"));
        std::optional<mounts::Mount> readOnly(mounts::Mount::bind(examinee, examinee, true));
        if (!readOnly->ok())
            QSKIP(qPrintable(QStringLiteral("no read-only mount here (%1); the injected rows cover the words").arg(readOnly->error())));
        setPaper(t, QStringLiteral("第2套"));
        QVERIFY(runOperationLoader<Form19>(t.forms().get<Form10>()));
        QDir::setCurrent(QDir::tempPath());
        QCOMPARE(t.messages.asked.size(), 1);
        QCOMPARE(t.messages.asked[0].request.text,
                 oneFailure(examinee, QStringLiteral("考生文件夹：") + ReadOnly));
        QVERIFY(QFileInfo(examinee + QStringLiteral("/FOREST/SUB/WORK.DOC")).isFile());
    }

    void anExamineeFolderThatBlocksIsNamedAsItself_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QStringList>("folders");  // there before the load, each with work in it
        const QList<std::tuple<const char *, const char *, QStringList>> states{
            {"paper 1, its folders there", "第1套", {"grewq", "FOREST/SUB"}},
            {"paper 9, empty", "第9套", {}},
            {"paper 9, its folders there", "第9套", {"HNWQMW/QWEGGH", "ASERTU/YHGWQ/WWERX", "FOREST/KKUPQ"}},
        };
        for (const auto &[state, paper, folders] : states) {
            QTest::addRow("unchangeable, %s", state) << "unchangeable" << NotAllowed << paper << folders;
            QTest::addRow("read-only file system, %s", state) << "read-only" << ReadOnly << paper << folders;
            QTest::addRow("not writable for the learner, %s", state) << "unwritable" << NoPermission << paper << folders;
            QTest::addRow("refused as read-only (injected), %s", state) << "EROFS" << ReadOnly << paper << folders;
        }
    }
    // The paper's folders lie in an examinee folder that lets nothing be
    // removed from it or made in it: marked unchangeable (chattr +i), on a
    // read-only file system, or without write permission for the learner
    // (mode 0555, another owner's folders inside), or the drive is told every
    // step fails as on a read-only file system. The box names the examinee
    // folder once, as itself; the folders of the paper, which follow from it
    // (missing, or there already), are not named. Nothing in the examinee
    // folder goes or comes.
    void anExamineeFolderThatBlocksIsNamedAsItself()
    {
        QFETCH(QString, condition);
        QFETCH(QString, cause);
        QFETCH(QString, paper);
        QFETCH(QStringList, folders);
        TestApp t;
        const QString root = t.driveRoot.path();
        const QString examinee = root + QStringLiteral("/wexam/15010001");
        QVERIFY(QDir().mkpath(examinee));
        QStringList owned;
        for (const QString &folder : folders) {
            touch(examinee + QLatin1Char('/') + folder + QStringLiteral("/WORK.DOC"));
            owned << examinee + QLatin1Char('/') + folder.section(QLatin1Char('/'), 0, 0);
        }
        const QStringList before = topLevel(examinee);
        std::optional<mounts::Unchangeable> mark;
        std::optional<mounts::Mount> readOnly;
        std::optional<mounts::AnotherUser> learner;
        const auto writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        const auto passable = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                              | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        if (condition == QLatin1String("unchangeable")) {
            mark.emplace(examinee);
            if (!mark->ok())
                QSKIP("this file system or user cannot mark a folder unchangeable; the injected rows cover the words");
        } else if (condition == QLatin1String("read-only")) {
            readOnly.emplace(mounts::Mount::bind(examinee, examinee, true));
            if (!readOnly->ok())
                QSKIP(qPrintable(QStringLiteral("no read-only mount here (%1)").arg(readOnly->error())));
        } else if (condition == QLatin1String("unwritable")) {
            // The learner owns what is inside; the examinee folder takes no new names.
            for (const QString &up : {root, root + QStringLiteral("/wexam")})
                QFile::setPermissions(up, writable | passable);
            learner.emplace(root, owned);
            if (!learner->ok())
                QSKIP(qPrintable(learner->error()));
            QVERIFY(QFile::setPermissions(examinee, passable));
            learner->enter();
            // Where nothing takes away the test's rights (a superuser kept
            // from changing its identity), the condition cannot be made.
            if (::faccessat(AT_FDCWD, QFile::encodeName(examinee).constData(), W_OK, AT_EACCESS) == 0) {
                learner->leave();
                QFile::setPermissions(examinee, writable);
                QSKIP("folder permissions do not bind this test here");
            }
        } else {
            t.drive->failStepsForTests([](DriveStep step, const QByteArray &) {
                return step == DriveStep::Make || step == DriveStep::Remove ? EROFS : 0;
            });
        }
        setPaper(t, paper);
        const bool reported = runOperationLoader<Form19>(t.forms().get<Form10>());
        if (learner)
            learner->leave();
        QDir::setCurrent(QDir::tempPath());
        QFile::setPermissions(examinee, writable);
        QVERIFY(reported);
        QCOMPARE(t.messages.asked.size(), 1);
        QCOMPARE(boxLines(t), oneFailure(examinee, QStringLiteral("考生文件夹：") + cause).split(QLatin1Char('\n')));
        QCOMPARE(topLevel(examinee), before);
    }

    void eachPlaceIsNamedOnceAsSpeltOnDisk_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("line");  // the one line of the box
        const QString forestLink = QStringLiteral("考生文件夹\\FOREST：") + LinkInTheWay;
        QTest::newRow("a link FOREST") << QStringList{"link FOREST"} << "" << forestLink;
        QTest::newRow("a link forest") << QStringList{"link forest"} << ""
                                       << QStringLiteral("考生文件夹\\forest：") + LinkInTheWay;
        QTest::newRow("a file Forest") << QStringList{"file Forest"} << ""
                                       << QStringLiteral("考生文件夹\\Forest：") + FileInTheWay;
        const QString forestMount = QStringLiteral("考生文件夹\\Forest：") + MountPoint;
        const QString asertuMount = QStringLiteral("考生文件夹\\asertu\\YHGWQ：") + MountPoint;
        for (const char *how : {"memory", "bound", "seen"}) {
            QTest::addRow("a mount on Forest beside a folder FOREST, %s", how)
                << QStringList{"folder FOREST", "mount Forest"} << how << forestMount;
            QTest::addRow("a mount on Forest, %s", how) << QStringList{"mount Forest"} << how << forestMount;
            QTest::addRow("a mount on ASERTU\\YHGWQ, %s", how) << QStringList{"folder ASERTU", "mount ASERTU/YHGWQ"} << how
                                                              << QStringLiteral("考生文件夹\\ASERTU\\YHGWQ：") + MountPoint;
            QTest::addRow("a mount in asertu beside a folder ASERTU, %s", how)
                << QStringList{"folder ASERTU", "folder asertu", "mount asertu/YHGWQ"} << how << asertuMount;
        }
        // FOREST and Forest are one place, however they differ on disk.
        QTest::newRow("a link FOREST beside a mount on Forest")
            << QStringList{"link FOREST", "mount Forest"} << "seen" << forestMount;
        QTest::newRow("a link ASERTU beside a mount in asertu")
            << QStringList{"link ASERTU", "folder asertu", "mount asertu/YHGWQ"} << "seen" << asertuMount;
        QTest::newRow("an unchangeable Forest beside a folder FOREST")
            << QStringList{"folder FOREST", "unchangeable Forest"} << ""
            << QStringLiteral("考生文件夹\\Forest：") + NotAllowed;
    }
    // Paper 9 resets HNWQMW, ASERTU and FOREST and makes HNWQMW\QWEGGH,
    // ASERTU\YHGWQ, ASERTU\YHGWQ\WWERX and FOREST\KKUPQ. Whatever stands in
    // the way of one of them, the box names it once, where it is and spelt as
    // it is on disk; what fails inside it, at it in other letter case, or at
    // the folders that hold it follows from it and is not named again (a
    // folder there already, say). Nothing is made inside what stands in the
    // way, and nothing mounted, marked or outside changes; the old work in
    // the folders beside it goes, and the paper's other folders are prepared.
    void eachPlaceIsNamedOnceAsSpeltOnDisk()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, how);
        QFETCH(QString, line);
        TestApp t;
        const QString examinee = t.driveRoot.path() + QStringLiteral("/wexam/15010001");
        Planted planted(t, how);
        for (const QString &item : items) {
            if (!planted.plant(item))
                QSKIP(qPrintable(planted.reason()));
        }
        setPaper(t, QStringLiteral("第9套"));
        QVERIFY(runOperationLoader<Form19>(t.forms().get<Form10>()));
        QDir::setCurrent(QDir::tempPath());
        QCOMPARE(t.messages.asked.size(), 1);
        QCOMPARE(boxLines(t), oneFailure(examinee, line).split(QLatin1Char('\n')));
        QVERIFY(planted.untouched());
        QVERIFY(planted.workGone());
        QVERIFY(QFileInfo(examinee + QStringLiteral("/HNWQMW/QWEGGH")).isDir());
    }

    void aMountOnADeepestFolderIsNamedOnceAtTheNextStart_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("folder");  // three levels below the examinee folder
        for (const auto &bank : {operationPapers1to25(), operationPapers26to40()}) {
            for (const OperationPaper &paper : bank) {
                for (const FolderStep &step : paper.folders) {
                    const QString path = QString::fromUtf8(step.path);
                    if (step.verb == FolderVerb::Create && path.count(QLatin1Char('\\')) == 2)
                        QTest::addRow("%s %s", paper.label, step.path)
                            << QString::fromUtf8(paper.label).mid(1).chopped(1).toInt() << path;
                }
            }
        }
    }
    // A paper that makes a folder three levels down was started once; then a
    // file system is mounted on that folder (a memory file system, or, where
    // the machine lets no test mount, the drive is told of one), and the
    // paper starts again. The box names the mount once, and neither the
    // folders that hold it (there already) nor the folder itself again.
    void aMountOnADeepestFolderIsNamedOnceAtTheNextStart()
    {
        QFETCH(int, paper);
        QFETCH(QString, folder);
        TestApp t;
        const QString examinee = t.driveRoot.path() + QStringLiteral("/wexam/15010001");
        setPaper(t, paperLabel(paper));
        QVERIFY(runOperationLoaderOf(t.forms().get<Form10>(), paper));
        QCOMPARE(t.messages.asked.size(), 0);
        unloadPaperLoaders(t.forms());
        QDir::setCurrent(QDir::tempPath());

        std::optional<Planted> planted(std::in_place, t, QStringLiteral("memory"));
        const QString item = QStringLiteral("mount ") + QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!planted->plant(item)) {
            planted.emplace(t, QStringLiteral("seen"));
            QVERIFY(planted->plant(item));
        }
        QVERIFY(runOperationLoaderOf(t.forms().get<Form10>(), paper));
        QDir::setCurrent(QDir::tempPath());
        QCOMPARE(t.messages.asked.size(), 1);
        QCOMPARE(boxLines(t), oneFailure(examinee, QStringLiteral("考生文件夹\\") + folder + QStringLiteral("：") + MountPoint)
                                  .split(QLatin1Char('\n')));
        QVERIFY(planted->untouched());
    }

    void aFileOfTheNameLeavesTheFoldersBesideItToGo_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("folders");  // beside the file, each with work in it
        QTest::addColumn<QStringList>("left");     // in the examinee folder afterwards
        QTest::addColumn<QString>("line");         // the box's one line ("": no box)
        // Paper 1 deletes grewq: a file is no folder to delete.
        QTest::newRow("paper 1 deletes grewq") << "第1套" << "grewq" << QStringList{"GREWQ"}
                                               << QStringList{"KEEP", "forest", "grewq"} << "";
        QTest::newRow("paper 1 deletes grewq, two folders") << "第1套" << "grewq" << QStringList{"GREWQ", "Grewq"}
                                                            << QStringList{"KEEP", "forest", "grewq"} << "";
        // Paper 2 resets forest: the file keeps the folder from being made.
        QTest::newRow("paper 2 resets forest") << "第2套" << "forest" << QStringList{"FOREST"}
                                               << QStringList{"KEEP", "forest"}
                                               << QStringLiteral("考生文件夹\\forest：") + FileInTheWay;
        // Paper 9 resets FOREST and makes FOREST\KKUPQ, which the file keeps out too.
        QTest::newRow("paper 9 resets FOREST") << "第9套" << "FOREST" << QStringList{"forest"}
                                               << QStringList{"ASERTU", "FOREST", "HNWQMW", "KEEP"}
                                               << QStringLiteral("考生文件夹\\FOREST：") + FileInTheWay;
    }
    // A file stands at the exact name of a folder the paper deletes or
    // resets, beside folders of the name in other letter case holding old
    // work: the folders go with their work, as on Windows, where the file
    // and the folders could not share a name; the file stays as it is and
    // is reported as a file in the way where the paper needs a folder there.
    // Nothing else is touched.
    void aFileOfTheNameLeavesTheFoldersBesideItToGo()
    {
        QFETCH(QString, paper);
        QFETCH(QString, file);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, left);
        QFETCH(QString, line);
        TestApp t;
        const QString examinee = t.driveRoot.path() + QStringLiteral("/wexam/15010001");
        touch(examinee + QLatin1Char('/') + file);
        for (const QString &folder : folders)
            touch(examinee + QLatin1Char('/') + folder + QStringLiteral("/old/work.doc"));
        touch(examinee + QStringLiteral("/KEEP/keep.txt"));
        setPaper(t, paper);
        QVERIFY(runOperationLoader<Form19>(t.forms().get<Form10>()));
        QDir::setCurrent(QDir::tempPath());
        QCOMPARE(topLevel(examinee), left);
        QVERIFY(QFileInfo(examinee + QLatin1Char('/') + file).isFile());
        QFile kept(examinee + QLatin1Char('/') + file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("learner's work"));
        QVERIFY(QFileInfo(examinee + QStringLiteral("/KEEP/keep.txt")).isFile());
        if (line.isEmpty()) {
            QCOMPARE(t.messages.asked.size(), 0);
        } else {
            QCOMPARE(t.messages.asked.size(), 1);
            QCOMPARE(boxLines(t), oneFailure(examinee, line).split(QLatin1Char('\n')));
        }
    }

    void foldersThatDifferOnlyInLetterCaseAreOne_data()
    {
        QTest::addColumn<QStringList>("forests");  // folders named forest in some letter case, each with work in it
        QTest::addColumn<QStringList>("grewqs");
        QTest::newRow("forest and FOREST") << QStringList{"forest", "FOREST"} << QStringList{"grewq"};
        QTest::newRow("none spelt as the paper") << QStringList{"Forest", "FOREST"} << QStringList{"GREWQ", "Grewq"};
        QTest::newRow("three of each") << QStringList{"forest", "FOREST", "fOrEsT"} << QStringList{"grewq", "GREWQ", "GreWQ"};
    }
    // Paper 1 deletes grewq and resets forest. On Windows, folders whose names
    // differ only in letter case are one folder: every such folder goes, with
    // what is in it, and the paper starts with one fresh, empty forest, as it
    // would there. Nothing else in the examinee folder is touched.
    void foldersThatDifferOnlyInLetterCaseAreOne()
    {
        QFETCH(QStringList, forests);
        QFETCH(QStringList, grewqs);
        TestApp t;
        const QString examinee = t.driveRoot.path() + QStringLiteral("/wexam/15010001");
        for (const QString &name : forests + grewqs)
            touch(examinee + QLatin1Char('/') + name + QStringLiteral("/old-") + name + QStringLiteral("/work.doc"));
        // Names that only begin alike, and a file of another name.
        touch(examinee + QStringLiteral("/forestry/keep.txt"));
        touch(examinee + QStringLiteral("/FOREST2/keep.txt"));
        touch(examinee + QStringLiteral("/grewq.txt"));
        setPaper(t, QStringLiteral("第1套"));
        QVERIFY(runOperationLoader<Form19>(t.forms().get<Form10>()));
        QDir::setCurrent(QDir::tempPath());
        QVERIFY(t.messages.asked.isEmpty());
        const QStringList left = QDir(examinee).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                          QDir::Name);
        QCOMPARE(left, (QStringList{"FOREST2", "forest", "forestry", "grewq.txt"}));
        QVERIFY(QDir(examinee + QStringLiteral("/forest")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        QVERIFY(QFileInfo(examinee + QStringLiteral("/forestry/keep.txt")).isFile());
        QVERIFY(QFileInfo(examinee + QStringLiteral("/FOREST2/keep.txt")).isFile());
    }

    // A link spelt as the paper spells forest stands beside FOREST: FOREST
    // goes, the link is named as the thing in the way, and what it points
    // to is left alone.
    void aLinkOfTheNameIsNamedAndTheFolderInOtherCaseGoes()
    {
        TestApp t;
        QTemporaryDir outside;
        touch(outside.path() + QStringLiteral("/precious.txt"));
        const QString examinee = t.driveRoot.path() + QStringLiteral("/wexam/15010001");
        touch(examinee + QStringLiteral("/FOREST/old/work.doc"));
        QVERIFY(QFile::link(outside.path(), examinee + QStringLiteral("/forest")));
        setPaper(t, QStringLiteral("第2套"));
        QVERIFY(runOperationLoader<Form19>(t.forms().get<Form10>()));
        QDir::setCurrent(QDir::tempPath());
        QCOMPARE(t.messages.asked.size(), 1);
        QCOMPARE(t.messages.asked[0].request.text, oneFailure(examinee, QStringLiteral("考生文件夹\\forest：") + LinkInTheWay));
        QCOMPARE(QDir(examinee).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList{"forest"});
        QVERIFY(QFileInfo(examinee + QStringLiteral("/forest")).isSymLink());
        QCOMPARE(QDir(outside.path()).entryList(QDir::Files), QStringList{"precious.txt"});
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
