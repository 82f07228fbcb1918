#pragma once
// Where the program may write on this machine: the home folder (drive C:) and
// the temporary folder (private office files). A folder that is unset, not
// absolute, missing or the file-system root is not usable: the program then
// writes nothing there and says so once at start.
#include <QString>

// The home folder from HOME, or "" when it is not usable.
QString usableHomeFolder();
// TMPDIR when usable, else /tmp when usable, else "".
QString usableTempFolder();

// The message shown at start when either folder is missing ("" when both are usable).
QString environmentProblems(const QString &homeFolder, const QString &tempFolder);

// The name pattern of this process's private folder in the temporary folder:
// "officeexam-<pid>-XXXXXX".
QString privateFolderTemplate(const QString &tempFolder);

// Removes the private folders that earlier runs of this user left behind when
// their process is gone. Other users' folders, folders of live processes and
// links stay. Returns how many were removed.
int removeStalePrivateFolders(const QString &tempFolder);
