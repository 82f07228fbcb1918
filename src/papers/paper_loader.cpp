#include "papers/paper_loader.h"

#include "common/app_context.h"
#include "common/paper_label.h"
#include "exam/form10_paper_chooser.h"
#include "platform/drive.h"
#include "platform/message_boxes.h"

#include <algorithm>
#include <utility>

QString currentPaper(AppContext &app)
{
    return app.forms.get<Form10>().Combo1->text();
}

namespace {
// The first of the loader's labels, in ascending order, that equals the
// current paper, read afresh for every comparison; "" when none does.
std::string matchingLabel(AppContext &app, int first, int last)
{
    for (int n = first; n <= last; ++n) {
        const QString label = paperLabel(n);
        if (currentPaper(app) == label)
            return label.toStdString();
    }
    return {};
}
} // namespace

// --- multiple choice

ChoicePaperLoader::ChoicePaperLoader(AppContext &app, std::span<const ChoicePaper> bank, int firstPaper, int lastPaper)
    : Form(app), m_bank(bank), m_first(firstPaper), m_last(lastPaper)
{
    setFaceless();
}

void ChoicePaperLoader::load()
{
    const std::string label = matchingLabel(app, m_first, m_last);
    const ChoicePaper *paper = label.empty() ? nullptr : findChoicePaper(m_bank, label);
    if (!paper)
        return;
    PaperItems &items = app.items;
    int no = 1;
    for (const ChoiceRecord &record : paper->records) {
        if (no > 20)
            break;
        items.ItemStem[no] = QString::fromUtf8(record.stem);
        items.ItemOptionA[no] = QString::fromUtf8(record.optionA);
        items.ItemOptionB[no] = QString::fromUtf8(record.optionB);
        items.ItemOptionC[no] = QString::fromUtf8(record.optionC);
        items.ItemOptionD[no] = QString::fromUtf8(record.optionD);
        items.ItemAnswer[no] = QString::fromUtf8(record.key);
        items.ItemExplanation[no] = QString::fromStdString(joinExplanation(record));
        ++no;
    }
}

// --- operation sections and the examinee folder

OperationPaperLoader::OperationPaperLoader(AppContext &app, std::span<const OperationPaper> bank, int firstPaper,
                                           int lastPaper)
    : Form(app), m_bank(bank), m_first(firstPaper), m_last(lastPaper)
{
    setFaceless();
}

void OperationPaperLoader::load()
{
    blankTables();
    QStringList failures;
    // An examinee folder that cannot be used is the one failure of the load:
    // the paper's folders inside it are not tried.
    const bool usable = prepareExamineeFolder(failures);
    const std::string label = matchingLabel(app, m_first, m_last);
    if (const OperationPaper *paper = label.empty() ? nullptr : findOperationPaper(m_bank, label)) {
        if (usable)
            runFolderSteps(*paper, failures);
        buildSections(*paper);
    }
    if (!failures.isEmpty())
        m_folderReport = usable ? folderFailureMessage(failures)
                                : failures.join(QLatin1Char('\n'));  // one line that says it all
}

QString OperationPaperLoader::takeFolderReport()
{
    return std::exchange(m_folderReport, QString());
}

bool reportFolderFailures(Form &owner, OperationPaperLoader &loader)
{
    const QString report = loader.takeFolderReport();
    return report.isEmpty()
           || owner.ask({AppContext::appTitle(), report, MsgButtons::Ok, MsgIcon::Warning}).has_value();
}

QString OperationPaperLoader::examineeFolderPlace() const
{
    const QString examinee = QString::fromLatin1(Drive::ExamineeFolder);
    const QString host = app.drive ? app.drive->hostPath(examinee) : QString();
    if (host.isEmpty())
        return examinee;
    return examinee + QStringLiteral("（本机上的位置：%1）").arg(host);
}

QString OperationPaperLoader::folderFailureMessage(const QStringList &failures) const
{
    return QStringLiteral("考生文件夹%1中的以下文件夹未能准备好，请按提示处理后重新开始：\n").arg(examineeFolderPlace())
           + failures.join(QLatin1Char('\n'));
}

namespace {
// "where：why"; a step that failed without a known cause is a file-system fault.
QString failureLine(const QString &item, FolderFault fault)
{
    return item + QStringLiteral("：") + folderFaultText(fault == FolderFault::None ? FolderFault::Other : fault);
}
} // namespace

void OperationPaperLoader::blankTables()
{
    PaperItems &items = app.items;
    for (int i = 1; i <= 70; ++i) {
        items.ItemStem[i].clear();
        items.ItemAnswer[i].clear();
        items.ItemOptionA[i].clear();
        items.ItemOptionB[i].clear();
    }
}

bool OperationPaperLoader::prepareExamineeFolder(QStringList &failures)
{
    const QString examinee = QString::fromLatin1(Drive::ExamineeFolder);
    Drive *drive = app.drive;
    if (!drive) {
        failures << QStringLiteral("考生文件夹%1无法建立：没有可用的主文件夹（见本程序启动时的提示）。").arg(examinee);
        return false;
    }
    // The first step that fails names the place and the cause; they are
    // reported only when the examinee folder cannot be entered in the end.
    QString failedFolder;
    FolderFault cause = FolderFault::None;
    auto step = [&](bool ok, const QString &folder) {
        if (!ok && failedFolder.isEmpty()) {
            failedFolder = folder;
            cause = drive->lastFault() == FolderFault::None ? FolderFault::Other : drive->lastFault();
        }
    };
    const QString wexam = QStringLiteral("c:\\wexam");
    if (!drive->folderExists(examinee)) {
        if (!drive->folderExists(wexam)) {
            drive->changeDirectory(QStringLiteral("c:\\"));
            step(drive->makeDirectory(wexam), wexam);
        }
        drive->changeDirectory(wexam);
        step(drive->makeDirectory(examinee), examinee);
    }
    const bool entered = drive->changeDirectory(examinee);
    step(entered, examinee);
    if (entered)
        return true;
    if (failedFolder == examinee)
        failures << QStringLiteral("考生文件夹%1无法使用：%2。请按提示处理后重新开始。")
                        .arg(examineeFolderPlace(), folderFaultText(cause));
    else
        failures << QStringLiteral("考生文件夹%1无法建立，它所在的文件夹%2无法使用：%3。请按提示处理后重新开始。")
                        .arg(examineeFolderPlace(), failedFolder, folderFaultText(cause));
    return false;
}

namespace {
// Whether a failure at `place` follows from one already named at `named`
// (places below the examinee folder; "" is the examinee folder itself): the
// same place in any letter case, a place inside it, or a folder that holds it.
bool followsFrom(const QString &place, const QString &named)
{
    const auto within = [](const QString &inner, const QString &outer) {
        return outer.isEmpty() || inner.startsWith(outer + QLatin1Char('\\'), Qt::CaseInsensitive);
    };
    return place.compare(named, Qt::CaseInsensitive) == 0 || within(place, named) || within(named, place);
}
} // namespace

void OperationPaperLoader::runFolderSteps(const OperationPaper &paper, QStringList &failures)
{
    Drive *drive = app.drive;
    if (!drive)
        return;
    const QString base = QString::fromLatin1(Drive::ExamineeFolder) + QLatin1Char('\\');
    QStringList named;  // the places named so far
    for (const FolderStep &step : paper.folders) {
        const QString relative = QString::fromUtf8(step.path);
        const QString path = base + relative;
        FolderFault fault = FolderFault::None;
        // Where the cause lies, as the drive spells it on disk: the folder
        // itself, a mount on the way to it, what a delete found inside it,
        // or the folder that holds it, the examinee folder itself among them
        // ("" then).
        QString place = relative;
        auto placeOf = [&](bool ok) {
            const QString found = drive->lastFaultPlace();
            if (!ok && found.startsWith(base, Qt::CaseInsensitive) && found.size() > base.size())
                place = found.mid(base.size());
            else if (!ok && found.compare(QString::fromLatin1(Drive::ExamineeFolder), Qt::CaseInsensitive) == 0)
                place.clear();
            return ok ? FolderFault::None : drive->lastFault();
        };
        auto remove = [&] { return placeOf(drive->deleteFolder(path)); };
        auto create = [&] { return placeOf(drive->createFolder(path)); };
        // A link or a file of the name may stand beside folders of the name in
        // other letter case: the delete removes those all the same.
        switch (step.verb) {
        case FolderVerb::Reset:
            // A folder that could not be deleted is not made again: its cause stands.
            fault = remove();
            if (fault == FolderFault::None || fault == FolderFault::Missing)
                fault = create();
            break;
        case FolderVerb::Delete:
            fault = remove();
            if (fault == FolderFault::Missing || fault == FolderFault::NotAFolder || fault == FolderFault::Link)
                fault = FolderFault::None;  // no folder of that name to delete
            break;
        case FolderVerb::Create:
            fault = create();
            break;
        }
        // Each place is named once: a later failure that follows from a named
        // one (a mount on the way to several folders, a folder there already
        // in a folder that could not be emptied, anything after the examinee
        // folder itself) says nothing new.
        if (fault == FolderFault::None
            || std::any_of(named.cbegin(), named.cend(), [&](const QString &n) { return followsFrom(place, n); }))
            continue;
        named << place;
        failures << failureLine(QStringLiteral("考生文件夹") + (place.isEmpty() ? QString() : QLatin1Char('\\') + place),
                                fault);
    }
}

void OperationPaperLoader::buildSections(const OperationPaper &paper)
{
    PaperItems &items = app.items;
    for (int s = 0; s < 5; ++s) {
        const OperationSectionData &section = paper.sections[s];
        const int slot = 21 + s;
        for (const BufferLine &line : section.taskLines)
            items.ItemOptionA[line.index] = QString::fromStdString(joinBufferLine(line));
        for (int i = section.taskFrom; i <= section.taskTo; ++i)
            items.ItemStem[slot] += QStringLiteral("\r\n") + items.ItemOptionA[i];
        for (const BufferLine &line : section.answerLines)
            items.ItemOptionB[line.index] = QString::fromStdString(joinBufferLine(line));
        for (int i = section.answerFrom; i <= section.answerTo; ++i)
            items.ItemAnswer[slot] += QStringLiteral("\r\n") + items.ItemOptionB[i];
    }
}
