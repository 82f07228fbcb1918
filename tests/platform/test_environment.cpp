// Where the program may write: a usable home and temporary folder, the one
// message when either is missing, and the cleaning of private folders that
// killed runs left behind.
#include "platform/environment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// A process number that belonged to a process that has ended.
qint64 endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

void makePrivateFolder(const QString &path)
{
    QVERIFY(QDir().mkpath(path + "/inner"));
    QFile f(path + "/inner/text1.fodt");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}

// Sets an environment variable for the scope, or unsets it for a null value.
class EnvironmentValue {
public:
    EnvironmentValue(const char *name, const QByteArray &value) : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentValue()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};
} // namespace

class TestEnvironment : public QObject {
    Q_OBJECT
private slots:
    void homeFolder_data()
    {
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<bool>("usable");
        QTemporaryDir dir;
        QTest::newRow("unset") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("root") << QByteArray("/") << false;
        QTest::newRow("root written twice") << QByteArray("//") << false;
        QTest::newRow("relative") << QByteArray("home/learner") << false;
        QTest::newRow("missing") << QByteArray("/no/such/home/folder") << false;
        QTest::newRow("a folder") << QByteArray("/tmp") << true;
    }
    void homeFolder()
    {
        QFETCH(QByteArray, home);
        QFETCH(bool, usable);
        EnvironmentValue value("HOME", home);
        QCOMPARE(!usableHomeFolder().isEmpty(), usable);
        QCOMPARE(environmentProblems(usableHomeFolder(), QStringLiteral("/tmp")).contains(QStringLiteral("HOME")), !usable);
    }

    // A home folder whose name is not UTF-8 (here "测试" in GBK) is either used
    // byte for byte, when Qt's names stand for the same bytes, or named for
    // what it is; never said to be unset.
    void homeFolderWhoseNameIsNotUtf8()
    {
        QTemporaryDir parent;
        const QByteArray raw = QFile::encodeName(parent.path()) + "/\xb2\xe2\xca\xd4";
        QCOMPARE(::mkdir(raw.constData(), 0700), 0);
        EnvironmentValue value("HOME", raw);
        const QString home = usableHomeFolder();
        const QString problems = environmentProblems(home, QStringLiteral("/tmp"));
        QVERIFY2(!problems.contains(QStringLiteral("未设置")), qPrintable(problems));
        if (QFile::encodeName(QFile::decodeName(raw)) == raw) {
            QCOMPARE(QFile::encodeName(home), raw);
            QVERIFY(problems.isEmpty());
        } else {
            // Qt names such bytes with replacement characters: the program says so.
            QVERIFY(home.isEmpty());
            QCOMPARE(problems.section(QLatin1Char('\n'), 0, 0),
                     QStringLiteral("你的主文件夹的名称（环境变量 HOME：") + parent.path()
                         + QStringLiteral("/\\xB2\\xE2\\xCA\\xD4）不是 UTF-8 编码，本程序无法按原样使用它，模拟考试无法建立考生文件夹。"));
        }
        ::rmdir(raw.constData());
    }

    void temporaryFolder()
    {
        QTemporaryDir dir;
        {
            EnvironmentValue value("TMPDIR", QFile::encodeName(dir.path()));
            QCOMPARE(usableTempFolder(), dir.path());
        }
        {
            EnvironmentValue value("TMPDIR", "/no/such/temporary/folder");
            QCOMPARE(usableTempFolder(), QStringLiteral("/tmp"));  // never a folder at the root
            QVERIFY(!QFileInfo::exists("/no"));
        }
        {
            EnvironmentValue value("TMPDIR", "");
            QCOMPARE(usableTempFolder(), QStringLiteral("/tmp"));
        }
        QVERIFY(environmentProblems(QStringLiteral("/home/x"), QStringLiteral("/tmp")).isEmpty());
        const QString both = environmentProblems(QString(), QString());
        QVERIFY(both.contains(QStringLiteral("HOME")) && both.contains(QStringLiteral("TMPDIR")));
    }

    void privateFoldersOfEndedRunsAreRemoved()
    {
        QTemporaryDir temp;
        QTemporaryDir outside;
        QFile precious(outside.path() + "/precious.txt");
        QVERIFY(precious.open(QIODevice::WriteOnly));
        precious.close();
        const QString ended = temp.path() + QStringLiteral("/officeexam-%1-AbC123").arg(endedProcess());
        const QString live = temp.path() + QStringLiteral("/officeexam-%1-XyZ789").arg(qint64(::getpid()));
        const QString other = temp.path() + QStringLiteral("/other-%1-AbC123").arg(endedProcess());
        const QString linked = temp.path() + QStringLiteral("/officeexam-%1-LnK000").arg(endedProcess());
        makePrivateFolder(ended);
        makePrivateFolder(live);
        makePrivateFolder(other);
        QVERIFY(QFile::link(outside.path(), linked));
        QVERIFY(QFile::link(outside.path(), ended + "/inner/link"));
        QCOMPARE(removeStalePrivateFolders(temp.path()), 1);
        QVERIFY(!QFileInfo::exists(ended));
        QVERIFY(QFileInfo(live).isDir());
        QVERIFY(QFileInfo(other).isDir());
        QVERIFY(QFileInfo(linked).isSymLink());
        QVERIFY(QFileInfo::exists(outside.path() + "/precious.txt"));
        QVERIFY(privateFolderTemplate(temp.path()).startsWith(temp.path() + QStringLiteral("/officeexam-%1-").arg(qint64(::getpid()))));

        // Another user's folder stays, whatever its process.
        if (::geteuid() != 0)
            QSKIP("only the superuser can give a folder to another user here");
        const QString foreign = temp.path() + QStringLiteral("/officeexam-%1-FoR999").arg(endedProcess());
        makePrivateFolder(foreign);
        QCOMPARE(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        QCOMPARE(removeStalePrivateFolders(temp.path()), 0);
        QVERIFY(QFileInfo(foreign).isDir());
    }
};

QTEST_APPLESS_MAIN(TestEnvironment)
#include "test_environment.moc"
