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
// encoding. Failures come back as values; lastFault() tells why.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// Why a folder step failed, in the terms a learner can act on.
enum class FolderFault {
    None,
    Link,          // a symbolic link stands where a folder is expected
    NoPermission,  // no permission, or a read-only file system
    InUse,         // in use by another program, or owned by another user
    DiskFull,
    BadName,       // a name the file system cannot take
    NotAFolder,    // a file stands where a folder is expected
    Exists,        // the folder to create exists already
    Missing,       // a folder on the way does not exist
    Other,
};

// The cause in plain Chinese, for the failure messages.
QString folderFaultText(FolderFault fault);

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
    // Deletes a folder with all its contents, read-only items included. Only
    // folders strictly inside the examinee folder, reached without links.
    bool deleteFolder(const QString &windowsPath);

    // The cause of the last failed step (None after a step that succeeded).
    FolderFault lastFault() const { return m_fault; }

    // Counts of folder listings made to match letter case (for measurements).
    int listings() const { return m_listings; }

private:
    int openRoot() const;
    // Opens the folder of the first `count` parts below the root, never
    // through a link; -1 and the cause on failure.
    int walk(const QStringList &parts, qsizetype count, FolderFault &fault) const;
    // The on-disk name in the open folder that stands for `name` (exact first).
    QByteArray resolve(int dirFd, const QString &name, bool *exists) const;
    bool fail(FolderFault fault);
    bool fail(int error);

    QString m_root;
    FolderFault m_fault = FolderFault::None;
    mutable int m_listings = 0;
};

// Removes a folder tree below the open directory `parentFd` without following
// links and without touching any file's permissions: only folders inside the
// tree get their owner's write and search bits, as deleting needs. Names are
// the file system's own bytes. Returns false and the first fault on failure.
bool removeTreeAt(int parentFd, const QByteArray &name, FolderFault &fault);

// The names in an open folder, as the file system's own bytes ("." and ".."
// left out); the descriptor stays open.
std::vector<QByteArray> folderEntries(int dirFd);

// Maps an errno value of a failed folder operation to its cause.
FolderFault folderFaultOf(int error);
