#include "platform/drive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The path below "c:\" as its components, or nothing when it is not on drive C:.
bool splitDrivePath(const QString &windowsPath, QStringList &parts)
{
    if (windowsPath.size() < 2 || windowsPath.at(0).toLower() != QLatin1Char('c') || windowsPath.at(1) != QLatin1Char(':'))
        return false;
    parts.clear();
    for (const QString &part : windowsPath.mid(2).split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".") || part == QLatin1String("..") || part.contains(QLatin1Char('/')))
            return false;
        parts << part;
    }
    return true;
}

// Removes a folder tree; items are made writable first, links are removed, not followed.
bool removeTree(const QString &dirPath)
{
    QFile::setPermissions(dirPath, QFile::permissions(dirPath) | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                       | QFileDevice::ReadOwner);
    QDir dir(dirPath);
    bool ok = true;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (entry.isSymLink()) {
            ok = QFile::remove(path) && ok;
        } else if (entry.isDir()) {
            ok = removeTree(path) && ok;
        } else {
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
            ok = QFile::remove(path) && ok;
        }
    }
    return QDir().rmdir(dirPath) && ok;
}

} // namespace

Drive::Drive(const QString &hostRoot) : m_root(QDir::cleanPath(QDir(hostRoot).absolutePath())) {}

QString Drive::hostPath(const QString &windowsPath) const
{
    QStringList parts;
    if (!splitDrivePath(windowsPath, parts))
        return {};
    QString path = m_root;
    for (const QString &part : parts) {
        QString name = part;
        QDir dir(path);
        if (dir.exists()) {
            const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString &existing : names) {
                if (existing.compare(part, Qt::CaseInsensitive) == 0) {
                    name = existing;
                    if (existing == part)
                        break;
                }
            }
        }
        path += QLatin1Char('/') + name;
    }
    return path;
}

bool Drive::folderExists(const QString &windowsPath) const
{
    const QString path = hostPath(windowsPath);
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool Drive::makeDirectory(const QString &windowsPath)
{
    const QString path = hostPath(windowsPath);
    return !path.isEmpty() && QDir().mkdir(path);
}

bool Drive::createFolder(const QString &windowsPath)
{
    return makeDirectory(windowsPath);
}

bool Drive::changeDirectory(const QString &windowsPath)
{
    const QString path = hostPath(windowsPath);
    return !path.isEmpty() && QDir::setCurrent(path);
}

bool Drive::insideExamineeFolder(const QString &path) const
{
    const QString examinee = hostPath(QString::fromLatin1(ExamineeFolder));
    if (examinee.isEmpty() || !path.startsWith(examinee + QLatin1Char('/')))
        return false;
    // No component from the root down may be a link.
    QString walk = m_root;
    for (const QString &part : path.mid(m_root.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        walk += QLatin1Char('/') + part;
        if (QFileInfo(walk).isSymLink())
            return false;
    }
    return true;
}

bool Drive::deleteFolder(const QString &windowsPath)
{
    const QString path = hostPath(windowsPath);
    if (path.isEmpty() || !insideExamineeFolder(path))
        return false;
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink())
        return false;
    return removeTree(path);
}
