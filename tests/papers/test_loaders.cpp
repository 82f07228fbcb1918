// The paper loaders: run once per load, exact labels, the item table they
// fill, and the examinee folder the operation loader prepares.
#include "fakes.h"
#include "loader_steps.h"

#include "common/paper_label.h"
#include "exam/form10_paper_chooser.h"
#include "papers/form19_operation_loader.h"
#include "papers/form22_operation_loader.h"
#include "papers/form23_choice_loader.h"
#include "papers/form24_choice_loader.h"

#include <QDirIterator>
#include <QFile>
#include <QCryptographicHash>
#include <QtTest>

#include <cerrno>
#include <map>
#include <set>
#include <type_traits>

namespace {

// Runs a loader as its callers do; an operation loader reports in a box of
// the paper chooser, the window that runs it on the training road.
template <typename Loader> void run(TestApp &t)
{
    // The branch is chosen at compile time. Loaders derived from OperationPaperLoader go through
    // runOperationLoader, which is given the Form10 instance and returns a bool that the test
    // verifies. Every other loader goes through runPaperLoader with the whole form collection.
    if constexpr (std::is_base_of_v<OperationPaperLoader, Loader>)
        QVERIFY(runOperationLoader<Loader>(t.forms().get<Form10>()));
    else
        runPaperLoader<Loader>(t.forms());
}

QString examinee(TestApp &t)
{
    // The examinee folder sits under the test's temporary drive root. The failure texts checked
    // below show it as c:\wexam\15010001, so the drive root stands for c:.
    return t.driveRoot.path() + QStringLiteral("/wexam/15010001");
}

// Every folder and file below the examinee folder, relative to it.
std::set<QString> tree(const QString &root)
{
    // The paths are relative, so the expected sets can be written as plain names such as
    // "OTHERPAPER/KEEP.TXT".
    std::set<QString> entries;
    // Hidden and System make dot-files and broken links count too. Without FollowSymlinks the
    // iterator lists a linked folder but does not descend into it.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // The extra character drops the separating slash. For root "/r" and entry "/r/A/B.TXT" the
        // entry stored is "A/B.TXT".
        entries.insert(it.filePath().mid(root.size() + 1));
    }
    return entries;
}

// Names, modes and a hash of the contents of everything below a folder.
std::map<QString, QString> fingerprint(const QString &root)
{
    std::map<QString, QString> prints;
    // This uses the same iteration flags as tree, so linked entries inside the outside folder are
    // listed but not entered.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        QByteArray content;
        // Folders, and files that cannot be opened, get an empty hash, so only their name and
        // permissions take part in the comparison.
        if (info.isFile()) {
            QFile f(info.filePath());
            if (f.open(QIODevice::ReadOnly))
                content = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
        }
        // The key keeps its leading slash ("/precious.txt"). That does no harm, because both
        // fingerprints compared in a test are built the same way. The value is the permission bits
        // in hex, a space, then the SHA-256 hex of the content.
        prints[it.filePath().mid(root.size())] = QString::number(int(info.permissions()), 16) + QLatin1Char(' ') + content;
    }
    return prints;
}

void touch(const QString &path)
{
    // The parent folders are made first, so a single call can plant a file several levels deep in
    // a folder that does not yet exist.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The content only needs to be non-empty, so that a planted file can be told apart from one
    // the loader makes.
    f.write("learner's work");
}

void compareChoiceSlots(TestApp &t, const ChoicePaper &paper)
{
    // Choice records map to slots 1 to 20 in bank order. Slot 0 is never compared here.
    const PaperItems &items = t.app->items;
    int no = 1;
    for (const ChoiceRecord &r : paper.records) {
        QCOMPARE(items.ItemStem[no], QString::fromUtf8(r.stem));
        QCOMPARE(items.ItemOptionA[no], QString::fromUtf8(r.optionA));
        QCOMPARE(items.ItemOptionB[no], QString::fromUtf8(r.optionB));
        QCOMPARE(items.ItemOptionC[no], QString::fromUtf8(r.optionC));
        QCOMPARE(items.ItemOptionD[no], QString::fromUtf8(r.optionD));
        QCOMPARE(items.ItemAnswer[no], QString::fromUtf8(r.key));
        const QString explanation = items.ItemExplanation[no];
        // The explanation lines must be joined by CRLF alone. For example, three lines give
        // exactly two "\r\n" separators. A record with no explanation lines would expect -1, which
        // no count can equal.
        QCOMPARE(explanation.count(QStringLiteral("\r\n")), int(r.explanation.size()) - 1);
        // No separator may lead or trail the joined text. Together with the next check, this rules
        // out empty lines being joined in.
        QVERIFY(!explanation.startsWith(QLatin1Char('\r')) && !explanation.endsWith(QLatin1Char('\n')));
        QVERIFY(!explanation.contains(QStringLiteral("\n\r")));
        ++no;
    }
    // No reaches 21 only after exactly 20 records, so a bank with a different record count fails
    // here.
    QCOMPARE(no, 21);
}

} // namespace

class TestLoaders : public QObject {
    Q_OBJECT
private slots:
    void choiceLoaderFillsSlotsOfEveryPaper_data()
    {
        QTest::addColumn<int>("paper");
        // There is one row per paper the choice loader serves, named by the same label the loader
        // compares against.
        for (int n = 1; n <= 20; ++n)
            QTest::newRow(qPrintable(paperLabel(n))) << n;
    }
    void choiceLoaderFillsSlotsOfEveryPaper()
    {
        QFETCH(int, paper);
        TestApp t;
        // The sentinels read "old" followed by the slot index, as the checks on slots 0 and 21
        // show. This lets the test see which slots the loader wrote.
        fillSentinels(t);
        setPaper(t, paperLabel(paper));
        run<Form24>(t);
        const ChoicePaper *bank = findChoicePaper(choicePapers1to20(), paperLabel(paper).toStdString());
        QVERIFY(bank);
        compareChoiceSlots(t, *bank);
        // Slot 0 and slot 21 keep their sentinels, proving that the choice loader writes slots 1
        // to 20 only.
        QCOMPARE(t.app->items.ItemStem[0], QStringLiteral("old0"));
        QCOMPARE(t.app->items.ItemStem[21], QStringLiteral("old21"));
        // The loader does its work while loading and leaves its own window hidden.
        QVERIFY(!t.forms().get<Form24>().isVisible());
    }

    void choiceLoaderComparesLabelsExactly_data()
    {
        QTest::addColumn<QString>("current");
        // Each row differs from a label the loader serves by a single detail: range, padding,
        // whitespace or digit width. This shows that the match is a plain string comparison.
        QTest::newRow("21 is not the first loader's") << QStringLiteral("第21套");
        QTest::newRow("41") << QStringLiteral("第41套");
        QTest::newRow("leading zero") << QStringLiteral("第07套");
        QTest::newRow("trailing blank") << QStringLiteral("第7套 ");
        QTest::newRow("leading blank") << QStringLiteral(" 第7套");
        QTest::newRow("full-width digit") << QStringLiteral("第７套");
    }
    void choiceLoaderComparesLabelsExactly()
    {
        QFETCH(QString, current);
        TestApp t;
        fillSentinels(t);
        setPaper(t, current);
        run<Form24>(t);
        // Every slot keeps its sentinel, so an unknown label does not even blank anything. The
        // operation loaders below behave differently.
        for (int i = 0; i < PaperItems::Slots; ++i)
            QCOMPARE(t.app->items.ItemStem[i], QStringLiteral("old%1").arg(i));
    }

    void secondLoaderStoresNothingForTheFirstLoadersPapers()
    {
        TestApp t;
        fillSentinels(t);
        setPaper(t, QStringLiteral("第7套"));
        run<Form23>(t);
        // Paper 7 belongs to Form24. Form23 must leave the answer slot as it found it.
        QCOMPARE(t.app->items.ItemAnswer[1], QStringLiteral("old1"));
    }

    void aLoadedLoaderRunsAgainOnlyAfterUnloading()
    {
        TestApp t;
        setPaper(t, QStringLiteral("第7套"));
        run<Form24>(t);
        const QString paper7 = t.app->items.ItemStem[1];
        setPaper(t, QStringLiteral("第20套"));
        // While Form24 is still loaded, running it again is a no-op, so slot 1 keeps paper 7's
        // stem even though the label now names paper 20.
        run<Form24>(t);
        QCOMPARE(t.app->items.ItemStem[1], paper7);
        t.forms().unload<Form24>();
        QCOMPARE(t.app->items.ItemStem[1], paper7);  // unloading clears nothing
        // Only after the unload does a run load again and pick up the current label, which is
        // paper 20.
        run<Form24>(t);
        compareChoiceSlots(t, *findChoicePaper(choicePapers1to20(), "第20套"));
    }

    void withoutThePaperChooserTheLoaderTakesPaperOne()
    {
        TestApp t;
        QVERIFY(!t.forms().isLoaded<Form10>());
        // Running the loader brings Form10 in without showing it. The label it supplies is that of
        // paper 1.
        run<Form24>(t);
        QVERIFY(t.forms().isLoaded<Form10>());
        QVERIFY(!t.forms().get<Form10>().isVisible());
        compareChoiceSlots(t, *findChoicePaper(choicePapers1to20(), "第1套"));
    }

    // --- operation loader

    void operationLoaderPreparesEveryPaper_data()
    {
        QTest::addColumn<int>("paper");
        // The rows cover all 40 papers. Rows 1 to 25 go to Form19 and its bank, and rows 26 to 40
        // go to Form22 and its bank.
        for (int n = 1; n <= 40; ++n)
            QTest::newRow(qPrintable(paperLabel(n))) << n;
    }
    void operationLoaderPreparesEveryPaper()
    {
        QFETCH(int, paper);
        const bool first = paper <= 25;
        const OperationPaper *bank =
            findOperationPaper(first ? operationPapers1to25() : operationPapers26to40(), paperLabel(paper).toStdString());
        QVERIFY2(bank, qPrintable(paperLabel(paper) + QStringLiteral(" is missing from the operation bank")));
        TestApp t;
        // The learner's earlier work: inside every folder the paper names, and elsewhere.
        for (const FolderStep &step : bank->folders) {
            // Create steps are skipped. Every folder that is reset or deleted gets an OLD.TXT
            // planted in it, and bank paths use backslashes, which are turned into slashes here.
            if (step.verb != FolderVerb::Create)
                touch(examinee(t) + QLatin1Char('/') + QString::fromUtf8(step.path).replace('\\', '/') + "/OLD.TXT");
        }
        // These entries lie outside every step, and the expectation below requires them to
        // survive.
        touch(examinee(t) + "/OTHERPAPER/KEEP.TXT");
        touch(examinee(t) + "/saved-page.txt");
        fillSentinels(t);
        setPaper(t, paperLabel(paper));
        if (first)
            run<Form19>(t);
        else
            run<Form22>(t);
        // A clean load asks nothing, so the fake message box has no requests recorded.
        QVERIFY(t.messages.asked.isEmpty());

        // What the steps leave: reset and created folders empty, deleted ones gone.
        std::set<QString> expected = {"OTHERPAPER", "OTHERPAPER/KEEP.TXT", "saved-page.txt"};
        // The steps are replayed in order. Each one drops any expected entry equal to or below its
        // path, case-insensitively, then adds the path back unless it is a Delete. For example,
        // Create "X\\Y" followed by Delete "X" leaves neither. Planted OLD.TXT files are never
        // expected, so every reset must empty its folder.
        for (const FolderStep &step : bank->folders) {
            const QString path = QString::fromUtf8(step.path).replace('\\', '/');
            std::erase_if(expected, [&](const QString &e) {
                return e.compare(path, Qt::CaseInsensitive) == 0 || e.startsWith(path + '/', Qt::CaseInsensitive);
            });
            if (step.verb != FolderVerb::Delete)
                expected.insert(path);
        }
        std::set<QString> actual;
        for (const QString &e : tree(examinee(t)))
            actual.insert(e);
        // Compare without regard to case where a folder already existed in another spelling.
        std::set<QString> lowerExpected, lowerActual;
        for (const QString &e : expected)
            lowerExpected.insert(e.toLower());
        for (const QString &e : actual)
            lowerActual.insert(e.toLower());
        // Comparing lower-cased sets accepts a folder that was kept in a different spelling on
        // disk.
        QCOMPARE(lowerActual, lowerExpected);
        // The loader leaves the process working directory at the examinee folder.
        QCOMPARE(QDir::currentPath(), QDir(examinee(t)).absolutePath());

        const PaperItems &items = t.app->items;
        // Slots 21 to 25 hold the five operation sections, in section order.
        for (int s = 0; s < 5; ++s) {
            const OperationSectionData &section = bank->sections[s];
            for (const QString &text : {items.ItemStem[21 + s], items.ItemAnswer[21 + s]}) {
                QVERIFY(text.startsWith(QStringLiteral("\r\n")));
            }
            QString task, answer;
            // The expected text is rebuilt by walking the index range and appending every line
            // with that index, each prefixed by CRLF. For example, with taskFrom 3 and taskTo 4
            // and lines indexed 4 then 3, the result is "\r\n"+line3+"\r\n"+line4. Lines whose
            // index falls outside the range are dropped.
            for (int i = section.taskFrom; i <= section.taskTo; ++i) {
                for (const BufferLine &line : section.taskLines)
                    if (line.index == i)
                        task += QStringLiteral("\r\n") + QString::fromStdString(joinBufferLine(line));
            }
            for (int i = section.answerFrom; i <= section.answerTo; ++i) {
                for (const BufferLine &line : section.answerLines)
                    if (line.index == i)
                        answer += QStringLiteral("\r\n") + QString::fromStdString(joinBufferLine(line));
            }
            QCOMPARE(items.ItemStem[21 + s], task);
            QCOMPARE(items.ItemAnswer[21 + s], answer);
        }
        // Sections 1 and 4 must open with fixed text. Section 4's opening names the current
        // paper's label inside a folder path.
        QVERIFY(items.ItemStem[21].startsWith(QStringLiteral("\r\n1.")));
        QVERIFY(items.ItemAnswer[21].startsWith(QStringLiteral("\r\n基本操作题答案： \r\n1、")));
        QVERIFY(items.ItemStem[24].startsWith(
            QStringLiteral("\r\n打开考生文件夹（素材/%1）下的演示文稿yswg1，").arg(paperLabel(paper))));
        // The operation loaders blank stem, answer and options A and B in every slot above their
        // five sections.
        for (int i = 26; i <= 70; ++i) {
            QCOMPARE(items.ItemStem[i], QString());
            QCOMPARE(items.ItemAnswer[i], QString());
            QCOMPARE(items.ItemOptionA[i], QString());
            QCOMPARE(items.ItemOptionB[i], QString());
        }
        // Option C and the explanation are never written, even in slots the loader blanks
        // elsewhere.
        QCOMPARE(items.ItemOptionC[5], QStringLiteral("old5"));  // never touched
        QCOMPARE(items.ItemExplanation[5], QStringLiteral("old5"));
        QCOMPARE(items.ItemStem[0], QStringLiteral("old0"));
    }

    void operationThenChoiceHoldsTheWholePaper()
    {
        TestApp t;
        setPaper(t, QStringLiteral("第3套"));
        run<Form19>(t);
        // The choice loader fills slots 1 to 20 without clearing the operation sections that were
        // loaded first.
        run<Form24>(t);
        compareChoiceSlots(t, *findChoicePaper(choicePapers1to20(), "第3套"));
        for (int slot = 21; slot <= 25; ++slot) {
            QVERIFY(!t.app->items.ItemStem[slot].isEmpty());
            QVERIFY(!t.app->items.ItemAnswer[slot].isEmpty());
        }
    }

    void aLabelOfTheOtherLoaderOnlyBlanksAndPrepares_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("first");  // run the loader of papers 1 to 25, else that of 26 to 40
        // The first eight rows are labels that neither loader serves exactly. The "second loader"
        // rows for 1 and 25 are labels of the first loader's range.
        QTest::newRow("26") << QStringLiteral("第26套") << true;
        QTest::newRow("41") << QStringLiteral("第41套") << true;
        QTest::newRow("trailing blank") << QStringLiteral("第2套 ") << true;
        QTest::newRow("leading zero") << QStringLiteral("第02套") << true;
        QTest::newRow("second loader: 1") << QStringLiteral("第1套") << false;
        QTest::newRow("second loader: 25") << QStringLiteral("第25套") << false;
        QTest::newRow("second loader: 41") << QStringLiteral("第41套") << false;
        QTest::newRow("second loader: trailing blank") << QStringLiteral("第26套 ") << false;
        QTest::newRow("second loader: leading zero") << QStringLiteral("第026套") << false;
        QTest::newRow("second loader: empty") << QString() << false;
    }
    void aLabelOfTheOtherLoaderOnlyBlanksAndPrepares()
    {
        QFETCH(QString, current);
        QFETCH(bool, first);
        TestApp t;
        touch(examinee(t) + "/FOREST/OLD.TXT");
        // These files sit in folders that some paper's steps reset or delete. They must survive a
        // label that the running loader does not serve.
        touch(examinee(t) + "/LSRTU/OLD.TXT");  // a folder paper 26 resets
        touch(examinee(t) + "/HNMTEW/OLD.TXT");  // a folder paper 26 deletes
        fillSentinels(t);
        setPaper(t, current);
        if (first)
            run<Form19>(t);
        else
            run<Form22>(t);
        // A label that does not match still blanks slots 1 to 70 for stem, answer and options A
        // and B.
        for (int i = 1; i <= 70; ++i) {
            QCOMPARE(t.app->items.ItemStem[i], QString());
            QCOMPARE(t.app->items.ItemAnswer[i], QString());
            QCOMPARE(t.app->items.ItemOptionA[i], QString());
            QCOMPARE(t.app->items.ItemOptionB[i], QString());
        }
        QVERIFY(QFileInfo::exists(examinee(t) + "/FOREST/OLD.TXT"));
        QVERIFY(QFileInfo::exists(examinee(t) + "/LSRTU/OLD.TXT"));
        QVERIFY(QFileInfo::exists(examinee(t) + "/HNMTEW/OLD.TXT"));
        QCOMPARE(t.app->items.ItemOptionC[5], QStringLiteral("old5"));
        // Folder steps are skipped, yet the working directory is still moved to the examinee
        // folder and no message is raised.
        QCOMPARE(QDir::currentPath(), QDir(examinee(t)).absolutePath());
        QVERIFY(t.messages.asked.isEmpty());
    }

    void withoutThePaperChooserTheSecondLoaderLoadsNothing()
    {
        TestApp t;
        fillSentinels(t);
        QVERIFY(!t.forms().isLoaded<Form10>());
        run<Form22>(t);
        QVERIFY(t.forms().isLoaded<Form10>());
        // Form10 is loaded and supplies paper 1's label, which Form22 does not serve. The sections
        // therefore stay blank, but the examinee folder is still made, and it is empty.
        QCOMPARE(currentPaper(*t.app), QStringLiteral("第1套"));
        for (int slot = 21; slot <= 25; ++slot)
            QCOMPARE(t.app->items.ItemStem[slot], QString());
        QVERIFY(QFileInfo(examinee(t)).isDir());
        QCOMPARE(tree(examinee(t)).size(), size_t(0));
    }

    void showingALoadedSecondLoaderChangesNothing()
    {
        TestApp t;
        setPaper(t, QStringLiteral("第40套"));
        run<Form22>(t);
        const QString paper40 = t.app->items.ItemAnswer[25];
        QVERIFY(paper40.contains(QStringLiteral("WD1.DOCX")));
        setPaper(t, QStringLiteral("第26套"));
        touch(examinee(t) + "/LSRTU/NEW.TXT");
        // While Form22 is loaded, running it again leaves both the slots and the learner's new
        // file alone, and the window stays hidden.
        run<Form22>(t);
        QCOMPARE(t.app->items.ItemAnswer[25], paper40);
        QVERIFY(QFileInfo::exists(examinee(t) + "/LSRTU/NEW.TXT"));
        QVERIFY(!t.forms().get<Form22>().isVisible());
    }

    // The learner's work in paper 26's folders goes at its next load; paper 27
    // then resets only the folder the two papers share.
    void reloadingAPaperUndoesItsTasks()
    {
        TestApp t;
        setPaper(t, QStringLiteral("第26套"));
        // Slot 25 is paper 26's fifth section. Its text is kept to check that a reload produces
        // the same text.
        run<Form22>(t);
        const QString stem26 = t.app->items.ItemStem[25];
        QVERIFY(stem26.startsWith(QStringLiteral("\r\n")));
        const QString root = examinee(t);
        touch(root + "/HNMTEW/MINE.TXT");
        touch(root + "/LSRTU/JGTEW/FAN.TXT");
        touch(root + "/VKMQR/FAN.TXT");
        // A folder the paper makes is removed here, so that the reload can be seen to recreate it.
        QVERIFY(QDir(root + "/SQMWSG/AMGHU/RTUMG").removeRecursively());
        t.forms().unload<Form22>();
        run<Form22>(t);
        // The reload repeats every step. A deleted folder goes again together with new content, a
        // reset folder is emptied but kept, and a removed folder is remade.
        QVERIFY(!QFileInfo::exists(root + "/HNMTEW"));
        QVERIFY(!QFileInfo::exists(root + "/LSRTU/JGTEW/FAN.TXT") && QFileInfo(root + "/LSRTU/JGTEW").isDir());
        QVERIFY(!QFileInfo::exists(root + "/VKMQR/FAN.TXT"));
        QVERIFY(QFileInfo(root + "/SQMWSG/AMGHU/RTUMG").isDir());
        QCOMPARE(t.app->items.ItemStem[25], stem26);

        touch(root + "/HNMTEW/MINE.TXT");
        touch(root + "/LSRTU/JGTEW/FAN.TXT");
        t.forms().unload<Form22>();
        setPaper(t, QStringLiteral("第27套"));
        run<Form22>(t);
        // Paper 27 resets HNMTEW and makes its own folders. Its steps do not touch LSRTU, so the
        // file there stays.
        QVERIFY(QFileInfo(root + "/HNMTEW/RTYUP/KOOP").isDir());
        QVERIFY(!QFileInfo::exists(root + "/HNMTEW/MINE.TXT"));
        QVERIFY(QFileInfo::exists(root + "/LSRTU/JGTEW/FAN.TXT"));
        QVERIFY(QFileInfo(root + "/BTGKSP/VGHSA/MWLQ").isDir());
    }

    void examineeFolderIsMadeParentFirstOrLeftAsItIs()
    {
        TestApp t;
        // The wexam parent is absent at first, so the loader must make both levels.
        QVERIFY(!QFileInfo::exists(t.driveRoot.path() + "/wexam"));
        setPaper(t, QStringLiteral("第2套"));
        run<Form19>(t);
        QVERIFY(QFileInfo(examinee(t)).isDir());
        touch(examinee(t) + "/mine.txt");
        t.forms().unload<Form19>();
        // A second load after unloading does not empty the examinee folder itself; only the
        // paper's folders are touched.
        run<Form19>(t);
        QVERIFY(QFileInfo::exists(examinee(t) + "/mine.txt"));
        QCOMPARE(QDir::currentPath(), QDir(examinee(t)).absolutePath());
    }

    void showingALoadedOperationLoaderChangesNothing()
    {
        TestApp t;
        setPaper(t, QStringLiteral("第1套"));
        run<Form19>(t);
        const QString paper1 = t.app->items.ItemStem[21];
        setPaper(t, QStringLiteral("第2套"));
        touch(examinee(t) + "/FOREST/NEW.TXT");
        // Showing a loaded Form19 neither reloads the slots nor resets the folders named by the
        // new label.
        run<Form19>(t);
        QCOMPARE(t.app->items.ItemStem[21], paper1);
        QVERIFY(QFileInfo::exists(examinee(t) + "/FOREST/NEW.TXT"));
    }

    void aFolderInTheWayIsReportedOnceAndTheRunGoesOn()
    {
        TestApp t;
        QDir().mkpath(examinee(t));
        // A file called "forest" blocks a reset of the folder of that name, since paths are
        // matched case-insensitively.
        touch(examinee(t) + "/forest");  // a file where paper 1 resets a folder
        setPaper(t, QStringLiteral("第1套"));
        run<Form19>(t);
        // The obstacle produces exactly one box that names it. The file is kept, and the text
        // slots are still filled.
        QCOMPARE(t.messages.asked.size(), 1);
        QVERIFY(t.messages.asked[0].request.text.contains(QStringLiteral("forest")));
        QVERIFY(QFileInfo(examinee(t) + "/forest").isFile());  // nothing lost
        for (int slot = 21; slot <= 25; ++slot)
            QVERIFY(!t.app->items.ItemStem[slot].isEmpty());
    }

    void aLinkedFolderIsNotFollowed()
    {
        TestApp t;
        QTemporaryDir outside;
        touch(outside.path() + "/precious.txt");
        QDir().mkpath(examinee(t));
        // A symlink takes the place of FOREST. Paper 2's reset must not empty the link's target.
        QVERIFY(QFile::link(outside.path(), examinee(t) + "/FOREST"));
        setPaper(t, QStringLiteral("第2套"));  // resets forest
        run<Form19>(t);
        QVERIFY(QFileInfo::exists(outside.path() + "/precious.txt"));
        QCOMPARE(t.messages.asked.size(), 1);
    }

    void aLinkedExamineeFolderOrSubfolderLeavesItsTargetUntouched_data()
    {
        QTest::addColumn<QString>("linked");  // relative to the drive root
        QTest::newRow("examinee folder") << "wexam/15010001";
        QTest::newRow("drive folder wexam") << "wexam";
        QTest::newRow("a sub-folder the paper resets and fills") << "wexam/15010001/SSSQQQ";
        // The link is placed at each level along the path: the examinee folder, its parent, and a
        // sub-folder in either letter case.
        QTest::newRow("same in other letter case") << "wexam/15010001/sssqqq";
    }
    void aLinkedExamineeFolderOrSubfolderLeavesItsTargetUntouched()
    {
        QFETCH(QString, linked);
        TestApp t;
        QTemporaryDir outside;
        touch(outside.path() + "/precious.txt");
        touch(outside.path() + "/SSSQQQ/work.doc");
        // A read-only file makes the fingerprint also catch any permission change made through the
        // link.
        QFile::setPermissions(outside.path() + "/precious.txt", QFileDevice::ReadOwner);
        const auto before = fingerprint(outside.path());
        const QString link = t.driveRoot.path() + QLatin1Char('/') + linked;
        QDir().mkpath(QFileInfo(link).path());
        QVERIFY(QFile::link(outside.path(), link));

        setPaper(t, QStringLiteral("第21套"));
        run<Form19>(t);
        // The names, permissions and content hashes under the target must all match the values
        // recorded before the load.
        QCOMPARE(fingerprint(outside.path()), before);
        QCOMPARE(t.messages.asked.size(), 1);  // one box for the whole load
        const QString text = t.messages.asked[0].request.text;
        // The link is reported with the fault text the check looks for and with the folder's
        // absolute path on this machine.
        QVERIFY2(text.contains(QStringLiteral("符号链接")), qPrintable(text));
        // Where the folder is on this machine.
        QVERIFY2(text.contains(QDir(t.driveRoot.path()).absolutePath() + QStringLiteral("/wexam/15010001")), qPrintable(text));
        // The link itself is neither replaced nor removed, and all five sections still load.
        QVERIFY(QFileInfo(link).isSymLink());
        for (int slot = 21; slot <= 25; ++slot)
            QVERIFY(!t.app->items.ItemStem[slot].isEmpty());
    }

    void eachFailedFolderNamesItsCause()
    {
        TestApp t;
        QDir().mkpath(examinee(t));
        QTemporaryDir outside;
        QVERIFY(QFile::link(outside.path(), examinee(t) + "/QWERTU"));
        touch(examinee(t) + "/apple");  // a file where a folder is reset
        setPaper(t, QStringLiteral("第21套"));
        run<Form19>(t);
        QCOMPARE(t.messages.asked.size(), 1);
        // Each once, spelt as on disk; nothing for the folders the paper makes in them.
        const QStringList lines = t.messages.asked[0].request.text.split(QLatin1Char('\n')).mid(1);
        QCOMPARE(lines, (QStringList{QStringLiteral("考生文件夹\\QWERTU：") + folderFaultText(FolderFault::Link),
                                     QStringLiteral("考生文件夹\\apple：") + folderFaultText(FolderFault::NotAFolder)}));
        // Nothing was made through the link, so its target is still empty.
        QVERIFY(QDir(outside.path()).isEmpty());
        // Other folders of paper 21 are still prepared after the two faults.
        QVERIFY(QFileInfo(examinee(t) + "/SSSQQQ/FBNRTY").isDir());  // the rest of the paper is prepared
    }

    // Nothing can be made on drive C:. Permissions do not bind the superuser
    // (as CI runs), so there every make also fails through the drive as a
    // read-only folder makes it fail.
    void anUnwritableDriveIsReportedOnce()
    {
        TestApp t;
        // The drive root is made unwritable. When running as root, the permission alone does not
        // stop writes, so every Make step is given EACCES instead.
        QFile::setPermissions(t.driveRoot.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (geteuid() == 0)
            t.drive->failStepsForTests([](DriveStep step, const QByteArray &) { return step == DriveStep::Make ? EACCES : 0; });
        setPaper(t, QStringLiteral("第1套"));
        run<Form19>(t);
        // Permissions are restored before any check. A failing check returns at once, and the
        // restore must already have happened so that the temporary drive can be removed.
        QFile::setPermissions(t.driveRoot.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(t.messages.asked.size(), 1);
        // The whole box text is fixed. It includes the c: path, the local location, the parent
        // that cannot be used, and the cause.
        QCOMPARE(t.messages.asked[0].request.text,
                 QStringLiteral("考生文件夹c:\\wexam\\15010001（本机上的位置：") + QDir(t.driveRoot.path()).absolutePath()
                     + QStringLiteral("/wexam/15010001）无法建立，它所在的文件夹c:\\wexam无法使用：没有权限，请检查文件夹的权限。"
                                      "请按提示处理后重新开始。"));
        QVERIFY(QDir(t.driveRoot.path()).isEmpty());
        // Even when no folder can be made, the text sections still load.
        QVERIFY(!t.app->items.ItemStem[21].isEmpty());
    }

    void anUnpreparableExamineeFolderIsReportedOnce()
    {
        TestApp t;
        // A file named wexam stands where the parent folder should be, so the examinee folder
        // cannot be made under it.
        touch(t.driveRoot.path() + "/wexam");  // a file where the folder's parent should be
        setPaper(t, QStringLiteral("第1套"));
        run<Form19>(t);
        QCOMPARE(t.messages.asked.size(), 1);
        QVERIFY(t.messages.asked[0].request.text.contains(QStringLiteral("wexam")));
        // The blocking file is kept, only one box is raised, and the sections still load.
        QVERIFY(QFileInfo(t.driveRoot.path() + "/wexam").isFile());
        QVERIFY(!t.app->items.ItemStem[22].isEmpty());
    }
};

// QTEST_MAIN supplies main, which runs each private slot. Data functions feed the slot of the same
// name with its rows.
QTEST_MAIN(TestLoaders)
#include "test_loaders.moc"
