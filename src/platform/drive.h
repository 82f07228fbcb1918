#pragma once
// Drive C: of the examination. "c:\" and every path below it map to a host
// folder under one root (the user's home folder in the program, a temporary
// folder in tests): "c:\wexam\15010001" is <root>/wexam/15010001.
//
// Names are resolved without regard to letter case, as Windows does ("forest"
// and "FOREST" are one folder); new folders get the spelling given. Deletes
// stay inside the examinee folder and never follow a symbolic link. Failures
// come back as values for the caller to report.

#include <QString>

class Drive {
public:
    // The examinee folder every delete must stay inside.
    static constexpr const char *ExamineeFolder = "c:\\wexam\\15010001";

    explicit Drive(const QString &hostRoot);

    // The host path a Windows path stands for ("" when it is not on drive C:).
    QString hostPath(const QString &windowsPath) const;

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


private:
    bool insideExamineeFolder(const QString &hostPath) const;
    QString m_root;
};
