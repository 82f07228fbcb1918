#pragma once
// Opens the examinee folder in the file manager, the folder found on drive C:
// without regard to letter case. A folder that is missing or cannot be opened
// is reported in a message box of the window that opens it, with its place
// and its cause.
class Form;

// The folder as the examination names it.
inline constexpr const char *ExamineeFolderCommandPath = "c:\\Wexam\\15010001";

// False when that window was unloaded while its box was up: the handler stops.
[[nodiscard]] bool openExamineeFolder(Form &owner);
