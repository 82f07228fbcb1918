#pragma once
// The review text of one quiz question, shown by the analysis window.

#include <QString>
#include <QStringList>

#include <optional>

struct ReviewRecord;

// The six item names of the review, in the order a title is compared with them.
QStringList reviewItemNames();

// The review of question `number` (1 to 40) for the item the title names
// (a current module name counts as its older one). Lines are joined by LF
// alone. Nothing when the title names no item of the review.
std::optional<QString> questionReview(const QString &title, int number);

// The option lines of a review record, as shown.
QStringList reviewOptionLines(const ReviewRecord &record);
