#pragma once
// Drive C: of the examination. "c:\" and every path below it map to a host
// folder under one root (the user's home folder in the program, a temporary
// folder in tests): "c:\wexam\15010001" is <root>/wexam/15010001.
//
// Names are resolved without regard to letter case, as Windows does ("forest"
// and "FOREST" are one folder); new folders get the spelling given. The exact
// name is tried first; a folder is listed only when it is missing.
//
// Folder work is confined: below the root nothing is created, changed,
// entered or deleted through a symbolic link (a link in the way is a failure
// with its own cause), no file's permissions are touched, and deletes stay
// inside the examinee folder and work on the names' own bytes, whatever their
// encoding. Below the examinee folder nothing is done on another file system:
// a folder where another file system (a disk, a memory file system, a folder
// bound there) is mounted is neither entered nor removed, and is a failure
// with its own cause. Failures come back as values; lastFault() tells why and
// lastFaultPlace() where.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Why a folder step failed, in the terms a learner can act on.
enum class FolderFault {
    None,
    Link,          // a symbolic link stands where a folder is expected
    NoPermission,  // no permission
    ReadOnly,      // a read-only file system
    MountPoint,    // another file system is mounted here
    NotAllowed,    // the system does not allow it (an immutable folder, another user's item)
    InUse,         // in use by another program (a running program)
    DiskFull,
    BadName,       // a name the file system cannot take
    NameTooLong,   // a name or a path longer than the system takes
    LinkLoop,      // symbolic links that lead round in a loop
    TooManyOpen,   // this program or the system has too many files open
    NotAFolder,    // a file stands where a folder is expected
    Exists,        // the folder to create exists already
    Missing,       // a folder on the way does not exist
    Other,
};

// The cause in plain Chinese, for the failure messages.
QString folderFaultText(FolderFault fault);

// The system steps of folder work, each of which a test can make fail with an
// error of its choice: conditions such as an immutable folder or a busy mount
// point cannot be made on every test machine.
enum class DriveStep {
    Open,    // opening a folder below an open one (also the root)
    Make,    // making a folder
    Remove,  // removing a name (a file, a link or an empty folder)
    Enter,   // making a folder the current directory
};
// Returns the errno a step on `name` (the file system's bytes) fails with, or
// 0 to let it run.
using DriveStepFailure = std::function<int(DriveStep step, const QByteArray &name)>;
// True for the folders (by name, the file system's bytes) a test wants seen as
// lying on another file system, as if something were mounted there.
using DriveMountsForTests = std::function<bool(const QByteArray &name)>;

class Drive {
public:
    // The examinee folder every delete must stay inside.
    static constexpr const char *ExamineeFolder = "c:\\wexam\\15010001";

    explicit Drive(const QString &hostRoot);

    // The host path a Windows path stands for ("" when it is not on drive C:).
    QString hostPath(const QString &windowsPath) const;

    // A folder, reached without links.
    bool folderExists(const QString &windowsPath) const;
    // Creates one folder (its parent must exist). False when it could not be made.
    bool makeDirectory(const QString &windowsPath);
    // Creates one folder; false when it exists already or cannot be made.
    bool createFolder(const QString &windowsPath);
    // Sets the process's current directory.
    bool changeDirectory(const QString &windowsPath);
    // Deletes a folder with all its contents, read-only items included, and
    // so every folder beside it whose name differs only in letter case (one
    // folder on Windows). Only folders strictly inside the examinee folder,
    // reached without links. The first failure is the one named.
    bool deleteFolder(const QString &windowsPath);

    // The cause of the last failed step (None after a step that succeeded).
    FolderFault lastFault() const { return m_fault; }
    // Where that cause was found: the path the step was given; for a cause
    // found inside a folder being deleted, the path of the folder or file
    // below it where it was found ("c:\wexam\15010001\forest\imm"); for a
    // cause that lies with the folder holding the given one (its permissions,
    // its unchangeable mark), that folder; for a read-only file system below
    // the examinee folder, the examinee folder; for a mount on the way, the
    // mounted folder. Each part of the place that exists is spelt as it is
    // on disk, found as names are resolved (without regard to letter case,
    // never through a link, nor into a mount below the examinee folder); the
    // parts that do not exist keep the spelling given.
    QString lastFaultPlace() const { return m_faultPlace; }

    // Why a path is not a folder reached without links (None when it is one).
    FolderFault folderFault(const QString &windowsPath) const;

    // Makes chosen system steps fail from now on (tests only; an empty
    // function lets every step run).
    void failStepsForTests(DriveStepFailure failure) { m_failure = std::move(failure); }
    // Makes chosen folders below the examinee folder seem to lie on another
    // file system from now on (tests only: not every test machine lets a test
    // mount one).
    void seeMountsForTests(DriveMountsForTests mounts) { m_mounts = std::move(mounts); }

    // Counts of folder listings made to match letter case (for measurements).
    int listings() const { return m_listings; }

private:
    int openRoot() const;
    // Opens the folder of the first `count` parts below the root, never
    // through a link; -1 and the cause on failure. A mount on the way is
    // named: `mountAt` becomes the number of parts up to it. `found` gets the
    // on-disk names of the parts that were there, up to where the walk ended.
    int walk(const QStringList &parts, qsizetype count, FolderFault &fault, qsizetype *mountAt = nullptr,
             std::vector<QByteArray> *found = nullptr) const;
    // The path with each part that exists spelt as it is on disk.
    QString spelt(const QString &windowsPath) const;
    // Fails with a walk's cause; a mount on the way is the place.
    bool failOnTheWay(FolderFault fault, const QStringList &parts, qsizetype mountAt);
    // Fails with a cause that lies with the folder holding the path's last
    // part: that folder is the place, or, for a read-only file system, the
    // examinee folder, whose file system everything below it lies on.
    bool failHolding(FolderFault fault, const QStringList &parts);
    // The on-disk name in the open folder that stands for `name` (exact first).
    QByteArray resolve(int dirFd, const QString &name, bool *exists) const;
    bool fail(FolderFault fault);
    bool fail(int error);

    QString m_root;
    DriveStepFailure m_failure;
    DriveMountsForTests m_mounts;
    FolderFault m_fault = FolderFault::None;
    QString m_faultPlace;
    mutable int m_listings = 0;
};

// The first fault of a tree's removal and where it was found: the names from
// the tree's top (its own name first) down to the folder or file concerned;
// none when it is the folder that holds the top (its permissions, its
// unchangeable mark or its file system kept the top from going).
struct TreeFault {
    FolderFault cause = FolderFault::None;
    std::vector<QByteArray> place;
};

// Removes a folder tree below the open directory `parentFd` without following
// links and without touching any file's permissions: only folders inside the
// tree get their owner's write and search bits, as deleting needs. Names are
// the file system's own bytes. Any depth the file system allows: the work is a
// loop, not a recursion, and it keeps at most MaxOpenTreeFolders folders of
// the tree open, opening again by name (never through a link, and checked to
// be the same folder) those it had to close. It stays on the file system and
// the mount of `parentFd`: a folder or file where something else is mounted
// (the top included) is neither entered nor removed, and its mode is left as
// it is. Returns false and the first fault on failure; what could be removed
// is gone.
bool removeTreeAt(int parentFd, const QByteArray &name, TreeFault &fault, const DriveStepFailure &failure = {},
                  const DriveMountsForTests &mounts = {});
bool removeTreeAt(int parentFd, const QByteArray &name, FolderFault &fault, const DriveStepFailure &failure = {});
inline constexpr int MaxOpenTreeFolders = 32;

// The names in an open folder, as the file system's own bytes ("." and ".."
// left out); the descriptor stays open.
std::vector<QByteArray> folderEntries(int dirFd);
// The same, with the errno when the folder could not be read to its end
// (0 when it could).
std::vector<QByteArray> folderEntries(int dirFd, int &error);

// Maps an errno value of a failed folder operation to its cause.
FolderFault folderFaultOf(int error);
