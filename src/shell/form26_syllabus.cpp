/*
 * Builds the syllabus window: a locked text box that load() fills with the syllabus lines joined
 * by CR LF.
 */
#include "shell/form26_syllabus.h"

#include "common/reading_texts.h"
#include "common/text_join.h"

Form26::Form26(AppContext &app) : Form(app)
{
    design(QStringLiteral("计算机基础及MS Office应用考试大纲（最新版）"), 1560, 1545, 10755, 8430);
    Text1 = new vb::TextBox(this, QStringLiteral("Text1"), 120, 120, 10455, 8175);
    Text1->setLocked(true);
}

void Form26::load()
{
    Text1->setText(QString::fromStdString(joinCrLf(syllabusLines())));
}
