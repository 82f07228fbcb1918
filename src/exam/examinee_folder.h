#pragma once
// Opens the examinee folder in the file manager, the folder found on drive C:
// without regard to letter case. A folder that is missing or cannot be opened
// is reported in a message box with its place and its cause.
class AppContext;
class QWidget;

// The folder as the examination names it.
inline constexpr const char *ExamineeFolderCommandPath = "c:\\Wexam\\15010001";

bool openExamineeFolder(AppContext &app, QWidget *parent);
