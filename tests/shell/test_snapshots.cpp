// Renders every window offscreen to PNG (under the build folder's snapshots/)
// and checks that each has the client size its layout gives.
#include "fakes.h"

#include <QDirIterator>
#include <QSvgRenderer>

#include <cstring>

#include "exam/form10_paper_chooser.h"
#include "exam/exam_state.h"
#include "exam/form11_choice_section.h"
#include "exam/form12_login.h"
#include "exam/form13_examinee.h"
#include "exam/form14_instructions.h"
#include "exam/form15_answer_progress.h"
#include "exam/form16_operation_sections.h"
#include "exam/form17_warning.h"
#include "exam/form1_grading.h"
#include "exam/form20_toolbar.h"
#include "exam/form21_mode_chooser.h"
#include "papers/form19_operation_loader.h"
#include "quiz/form29_quiz.h"
#include "quiz/form3_quiz_analysis.h"
#include "quiz/form4_quiz.h"
#include "runtime/drawing.h"
#include "runtime/prerendered.h"
#include "runtime/units.h"
#include "shell/form25_exit.h"
#include "shell/form26_syllabus.h"
#include "shell/form59_main_menu.h"
#include "shell/form70_welcome.h"
#include "small_windows/form30_hint.h"
#include "small_windows/form31_prompt.h"
#include "small_windows/form58_notice.h"
#include "small_windows/form9_review.h"
#include "study/form2_chapter_study.h"
#include "study/form5_fill_drill.h"
#include "study/form6_choice_drill.h"
#include "study/form7_operation_drill.h"
#include "study/form8_choice_drill.h"
#include "study/picture_windows.h"

#include <QDir>
#include <QtTest>

#include <functional>

class TestSnapshots : public QObject {
    Q_OBJECT
private slots:
    // The artwork the program draws is our drawings with their text as
    // outlines: it looks the same as the drawings we keep, and no text is left
    // that would need a font.
    void outlinedDrawingsLookLikeTheirSources()
    {
        // Walks every SVG below the artwork source folder, subfolders included, so that each kept
        // drawing is paired with the resource the program ships.
        QDirIterator it(QStringLiteral(ARTWORK_SOURCE_DIR), {QStringLiteral("*.svg")}, QDir::Files,
                        QDirIterator::Subdirectories);
        int compared = 0;
        while (it.hasNext()) {
            const QString source = it.next();
            // Swaps the source-folder prefix for ":" so that a source file and its built resource
            // share the same relative path.
            const QString resource = QStringLiteral(":") + source.mid(int(std::strlen(ARTWORK_SOURCE_DIR)));
            QFile built(resource);
            QVERIFY2(built.open(QIODevice::ReadOnly), qPrintable(resource));
            // A built drawing that still holds a text element would need a font to draw, so any
            // "<text" in its bytes fails the check.
            QVERIFY2(!built.readAll().contains("<text"), qPrintable(resource));
            // Each file is rendered at its own default SVG size, so the size comparison on the
            // next line also catches outlining that changed a drawing's canvas.
            auto render = [](const QString &file) { return vb::renderDrawing(file, QSvgRenderer(file).defaultSize()); };
            const QImage a = render(source), b = render(resource);
            QCOMPARE(a.size(), b.size());
            qint64 differing = 0;
            for (int y = 0; y < a.height(); ++y) {
                for (int x = 0; x < a.width(); ++x) {
                    const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                    // A pixel counts as different when any one of its four channels moves by more
                    // than 51 of 255; smaller shifts are treated as antialiasing noise.
                    differing += std::abs(qRed(p) - qRed(q)) > 51 || std::abs(qGreen(p) - qGreen(q)) > 51
                                 || std::abs(qBlue(p) - qBlue(q)) > 51 || std::abs(qAlpha(p) - qAlpha(q)) > 51;
                }
            }
            // Within a few pixels' worth of antialiasing per drawing.
            QVERIFY2(differing <= qint64(a.width()) * a.height() / 2000,
                     qPrintable(QStringLiteral("%1: %2 pixels differ").arg(resource).arg(differing)));
            ++compared;
        }
        // Guards against the loop finding no files, or only a few, and so passing without
        // comparing anything.
        QVERIFY(compared > 40);
    }

    // Drawings rendered at build time are exactly what the program would
    // render, and the windows show them at the sizes they were rendered at.
    void prerenderedDrawingsAreTheRendersTheWindowsShow()
    {
        // Each entry of the build-time table gives a resource path, a size, an opacity flag and a
        // pixel buffer.
        for (int i = 0; i < vb::prerenderedDrawingCount; ++i) {
            const vb::PrerenderedDrawing &d = vb::prerenderedDrawings[i];
            const QString resource = QString::fromUtf16(d.resource);
            const QSize size(d.width, d.height);
            const QImage ahead = vb::prerenderedDrawing(resource, size);
            // Pointer equality shows that the lookup wraps the table's own buffer rather than a
            // fresh render.
            QVERIFY2(ahead.constBits() == d.pixels, qPrintable(resource));  // shared, not copied
            // The table's pixel buffers are required to start on a 64-byte boundary.
            QCOMPARE(quintptr(d.pixels) % 64, quintptr(0));
            const QImage rendered = vb::renderDrawing(resource, size);
            // Opaque drawings are stored without alpha as RGB32; all others are stored
            // premultiplied.
            QCOMPARE(ahead.format(), d.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
            // QImage equality also compares formats, so the stored image is converted to the
            // render's premultiplied format before the pixel-for-pixel check.
            QVERIFY2(ahead.convertToFormat(QImage::Format_ARGB32_Premultiplied) == rendered, qPrintable(QStringLiteral("%1 at %2x%3").arg(resource).arg(d.width).arg(d.height)));
        }
        // A size one pixel off a rendered size gives a null image, so the lookup matches the exact
        // size and never falls back to a nearby one.
        QVERIFY(vb::prerenderedDrawing(QStringLiteral(":/shell/splash.svg"), QSize(481, 482)).isNull());
        QVERIFY(vb::prerenderedDrawing(QStringLiteral(":/shell/menu.svg"), QSize(482, 482)).isNull());

        TestApp t;
        // True only when a drawing was rendered ahead for exactly the picture's current size and
        // the picture's pixmap shows those same pixels; comparing after converting both to one
        // format keeps storage format out of the result.
        auto shown = [](const char *resource, vb::Picture *picture) {
            const QImage ahead = vb::prerenderedDrawing(QString::fromLatin1(resource), picture->size());
            const auto format = QImage::Format_ARGB32_Premultiplied;
            return !ahead.isNull() && picture->rendered().toImage().convertToFormat(format) == ahead.convertToFormat(format);
        };
        Form70 &welcome = t.forms().show<Form70>();
        QVERIFY(shown(":/shell/splash.svg", welcome.Image5));
        QVERIFY(shown(":/shell/entry.svg", welcome.Image1));
        QVERIFY(shown(":/shell/exit.svg", welcome.Image4));
        // Form20 and Form16 are taken with get rather than show; their pictures are checked at
        // whatever size they have once loaded.
        QVERIFY(shown(":/exam/toolbar.svg", t.forms().get<Form20>().Image1));
        QVERIFY(shown(":/exam/sections_1_choice.svg", t.forms().get<Form16>().Background[1]));
        // The window manager's icon sizes come rendered; no drawing is rendered for them.
        const QList<QSize> iconSizes = QApplication::windowIcon().availableSizes();
        // Each of these four square sizes must be present among the window icon's sizes.
        for (const int side : {16, 32, 64, 128})
            QVERIFY(iconSizes.contains(QSize(side, side)));
        // At 32 pixels the window icon's pixels must equal the prerendered icon drawing, so the
        // icon is built from the prerendered images.
        QCOMPARE(QApplication::windowIcon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 vb::prerenderedDrawing(QStringLiteral(":/shell/icon.svg"), QSize(32, 32)));
    }

    // Each row's tag names a window state built in windows(), and its two columns give the client
    // size that window must have, in twips.
    void windows_data()
    {
        QTest::addColumn<int>("widthTwips");
        QTest::addColumn<int>("heightTwips");
        QTest::newRow("Form70") << 7245 << 7245;
        QTest::newRow("Form59") << 7215 << 7035;
        QTest::newRow("Form25") << 11655 << 2550;
        QTest::newRow("Form26") << 10755 << 8430;
        QTest::newRow("Form21") << 7185 << 4395;
        QTest::newRow("Form10") << 10200 << 6600;
        QTest::newRow("Form9") << 5550 << 3030;
        QTest::newRow("Form30") << 6060 << 3240;
        QTest::newRow("Form31") << 7935 << 2925;
        QTest::newRow("Form58") << 8010 << 1665;
        QTest::newRow("Form2") << 10605 << 4650;
        QTest::newRow("Form4") << 11595 << 6795;
        QTest::newRow("Form12") << 15270 << 9285;
        QTest::newRow("Form20") << 13530 << 630;
        QTest::newRow("Form16") << 11985 << 8115;
        QTest::newRow("Form11") << 15240 << 9570;
        QTest::newRow("Form11 ended") << 15240 << 9570;
        QTest::newRow("Form37") << 8955 << 6210;
        QTest::newRow("Form47") << 9645 << 7065;
        QTest::newRow("Form53") << 10890 << 8385;  // as wide as its picture
        QTest::newRow("Form55") << 7200 << 5400;  // the whole slide
        QTest::newRow("Form1") << 13695 << 10230;
        QTest::newRow("Form3") << 11520 << 6960;
        QTest::newRow("Form29") << 11580 << 6780;
        // Form4 again, at its size after a question has been brought up and answered.
        QTest::newRow("Form4 question") << 11595 << 6795;
        QTest::newRow("Form6") << 10215 << 6480;
        QTest::newRow("Form8") << 10140 << 6465;
        QTest::newRow("Form5") << 10140 << 6450;
        QTest::newRow("Form7") << 10140 << 6465;
        QTest::newRow("Form15") << 12060 << 9990;
        QTest::newRow("Form13") << 15360 << 9630;
        QTest::newRow("Form14") << 15360 << 9585;
        QTest::newRow("Form17") << 3960 << 1980;
    }
    // Builds the window state named by the current data tag, checks its size, saves a PNG of it,
    // and checks the controls it contains.
    void windows()
    {
        QFETCH(int, widthTwips);
        QFETCH(int, heightTwips);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        TestApp t;
        // Every lambda returns the form to be measured; only the one chosen by the current tag
        // runs, so each row starts from a fresh TestApp.
        const std::map<QString, std::function<Form &()>> make = {
            {"Form70", [&]() -> Form & { return t.forms().show<Form70>(); }},
            {"Form59", [&]() -> Form & { return t.forms().show<Form59>(); }},
            {"Form25", [&]() -> Form & { return t.forms().show<Form25>(); }},
            {"Form26", [&]() -> Form & { return t.forms().show<Form26>(); }},
            {"Form21", [&]() -> Form & { return t.forms().show<Form21>(); }},
            {"Form10", [&]() -> Form & { return t.forms().show<Form10>(); }},
            {"Form9", [&]() -> Form & {
                 Form9 &f = t.forms().show<Form9>();
                 f.Text1->setText(QStringLiteral("正确答案：C\r\n1946年美国宾夕法尼亚大学研制的ENIAC是世界上第一台真正的电子计算机。"));
                 return f;
             }},
            {"Form30", [&]() -> Form & {
                 Form30 &f = t.forms().show<Form30>();
                 f.Label1->setCaption(QStringLiteral("选中标题文字，在“开始”选项卡“字体”组中设置字体、字号和颜色。"));
                 return f;
             }},
            {"Form31", [&]() -> Form & { return t.forms().show<Form31>(); }},
            {"Form58", [&]() -> Form & {
                 Form58 &f = t.forms().show<Form58>();
                 f.Label1->setCaption(QStringLiteral("已经是最后一题了！"));
                 return f;
             }},
            {"Form2", [&]() -> Form & { return t.forms().show<Form2>(); }},
            {"Form4", [&]() -> Form & { return t.forms().show<Form4>(); }},
            {"Form12", [&]() -> Form & { return t.forms().show<Form12>(); }},
            {"Form20", [&]() -> Form & { return t.forms().show<Form20>(); }},
            {"Form16", [&]() -> Form & {
                 // The paper chosen in Form10's drop-down is set before the loader runs, so Form16
                 // shows that paper's sections.
                 t.forms().get<Form10>().Combo1->setText(QStringLiteral("第13套"));
                 runPaperLoader<Form19>(t.forms());
                 Form16 &f = t.forms().show<Form16>();
                 f.Tab_Click(4);
                 return f;
             }},
            {"Form11", [&]() -> Form & {
                 t.forms().get<Form10>().Combo1->setText(QStringLiteral("第8套"));
                 Form16 &sections = t.forms().show<Form16>();
                 // Clicking Image3 on Form16 is what brings Form11 up; the form is then fetched
                 // with get, since the click has already loaded it.
                 sections.Image3_Click();
                 return t.forms().get<Form11>();
             }},
            {"Form11 ended", [&]() -> Form & {
                 t.forms().get<Form10>().Combo1->setText(QStringLiteral("第8套"));
                 t.forms().show<Form16>().Image3_Click();
                 Form11 &choice = t.forms().get<Form11>();
                 choice.Option1[1]->setValue(true);
                 // The answer set on Option1[1] comes before the end, so the ended snapshot shows
                 // an answered question with its options closed.
                 endExamination(*t.app);
                 return choice;
             }},
            {"Form1", [&]() -> Form & {
                 t.forms().get<Form10>().Combo1->setText(QStringLiteral("第8套"));
                 runPaperLoader<Form19>(t.forms());
                 t.forms().show<Form16>().Image3_Click();
                 Form11 &choice = t.forms().get<Form11>();
                 // Visits all twenty questions and picks option k % 4 for each: question 1 takes
                 // Option1[1], question 4 takes Option1[0], question 5 takes Option1[1] again.
                 for (int k = 1; k <= 20; ++k) {
                     choice.Label3_Click(k);
                     choice.Option1[k % 4]->setValue(true);
                 }
                 Form1 &f = t.forms().show<Form1>();
                 f.Label3_Click(3);
                 return f;
             }},
            {"Form37", [&]() -> Form & { return t.forms().show<Form37>(); }},
            {"Form47", [&]() -> Form & { return t.forms().show<Form47>(); }},
            {"Form53", [&]() -> Form & { return t.forms().show<Form53>(); }},
            {"Form55", [&]() -> Form & { return t.forms().show<Form55>(); }},
            {"Form3", [&]() -> Form & {
                 Form4 &quiz = t.forms().show<Form4>();
                 for (int q = 1; q <= 30; ++q)
                     quiz.strip->setAnswer(q, QString(QChar(u'A' + q % 4)));
                 // Command1 on Form4 opens Form3, which is then fetched with get and has its cell
                 // 20 clicked.
                 quiz.Command1_Click();
                 Form3 &f = t.forms().get<Form3>();
                 f.NumberCell_Click(20);
                 return f;
             }},
            {"Form29", [&]() -> Form & {
                 Form29 &f = t.forms().show<Form29>();
                 f.Combo1->setText(QStringLiteral("因特网的初步知识和简单应用"));
                 f.prepare();
                 return f;
             }},
            {"Form4 question", [&]() -> Form & {
                 Form4 &f = t.forms().show<Form4>();
                 f.Combo1->setText(QStringLiteral("Word 2010的使用"));
                 for (int i = 0; i < 37; ++i)
                     f.cmd_Click(1);
                 f.Optbutton[0]->setValue(true);
                 // QuestionNo is set directly between the two option changes, so the second change
                 // happens with the form at question 37.
                 f.QuestionNo = 37;
                 f.Optbutton[2]->setValue(true);
                 return f;
             }},
            {"Form6", [&]() -> Form & {
                 Form2 &study = t.forms().show<Form2>();
                 study.Optton[2]->setValue(true);
                 study.List1->setListIndex(3);
                 study.Command1_Click();
                 Form6 &f = t.forms().get<Form6>();
                 for (int n = 1; n <= 29; ++n)  // the longest question
                     f.cmd_Click(1);
                 f.Optbutton[1]->setValue(true);
                 return f;
             }},
            {"Form8", [&]() -> Form & {
                 Form2 &study = t.forms().show<Form2>();
                 study.Optton[4]->setValue(true);
                 study.List1->setListIndex(1);
                 study.Command1_Click();
                 Form8 &f = t.forms().get<Form8>();
                 f.List1->setListIndex(1);
                 for (int n = 1; n <= 15; ++n)  // the longest stem
                     f.cmd_Click(1);
                 f.Optbutton[2]->setValue(true);
                 return f;
             }},
            {"Form5", [&]() -> Form & {
                 Form2 &study = t.forms().show<Form2>();
                 study.Optton[4]->setValue(true);
                 study.List1->setListIndex(1);
                 study.Command1_Click();
                 Form8 &choice = t.forms().get<Form8>();
                 // Form5 is reached by switching Form8's Combo3 and then calling its click
                 // handler, since setting the text alone fires no click.
                 choice.Combo3->setText(QStringLiteral("填空题"));
                 choice.Combo3_Click();
                 Form5 &f = t.forms().get<Form5>();
                 for (int i = 0; i < 5; ++i)
                     f.Command1_Click(1);
                 f.Text1->setText(QStringLiteral("3.2"));
                 return f;
             }},
            {"Form7", [&]() -> Form & {
                 Form2 &study = t.forms().show<Form2>();
                 study.Optton[3]->setValue(true);
                 study.List1->setListIndex(1);  // a list taller than its area
                 study.Command1_Click();
                 t.forms().get<Form6>().Combo3->setText(QStringLiteral("操作题"));
                 t.forms().get<Form6>().Combo3_Click();
                 settle();  // lays out the task area's scroll bar
                 return t.forms().get<Form7>();
             }},
            {"Form13", [&]() -> Form & {
                 t.forms().get<Form12>().Image5_Click();  // the scripted answer is Yes
                 return t.forms().get<Form13>();
             }},
            {"Form14", [&]() -> Form & {
                 Form14 &f = t.forms().show<Form14>();
                 f.Check1->setChecked(true);
                 return f;
             }},
            {"Form17", [&]() -> Form & { return t.forms().show<Form17>(); }},
            {"Form15", [&]() -> Form & {
                 Form15 &f = t.forms().show<Form15>();
                 // Nine of the cells are marked, so the snapshot shows answered and unanswered
                 // cells side by side.
                 for (int k : {1, 2, 3, 5, 8, 13, 20, 21, 24})
                     f.markAnswered(k);
                 return f;
             }},
        };
        // at() throws for a tag with no entry in the map, so a data row added without a matching
        // builder fails here.
        Form &form = make.at(name)();
        // Compares against the data row's twips converted by vb::px, the same conversion the
        // windows' layouts use.
        QCOMPARE(form.size(), QSize(vb::px(widthTwips), vb::px(heightTwips)));
        // grab() paints the widget into a pixmap, so the snapshot works without the window being
        // on a real screen.
        const QImage image = form.grab().toImage();
        QCOMPARE(image.size(), form.size());
        // SNAPSHOT_DIR overrides the folder; without it the images go to a snapshots folder under
        // QDir::tempPath().
        const QString dir = qEnvironmentVariable("SNAPSHOT_DIR", QDir::tempPath() + QStringLiteral("/snapshots"));
        // mkpath also creates any missing parent folders and succeeds when the folder already
        // exists.
        QDir().mkpath(dir);
        // The file is named after the data tag, so the row "Form11 ended" is saved as "Form11
        // ended.png".
        QVERIFY(image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
        // Every text box of the window ends a press with the button, whatever
        // a drag from it took (the drag tests on a display show why).
        for (const QPlainTextEdit *box : form.findChildren<QPlainTextEdit *>())
            QVERIFY2(qobject_cast<const vb::PlainBox *>(box), qPrintable(box->objectName()));
        // The multiple-choice window shows whether it takes answers: its
        // options drawn in dark ink while it does, grey once the examination
        // is over.
        if (name.startsWith(QLatin1String("Form11"))) {
            // Both Form11 rows reach this check: the plain row expects open options and the
            // "ended" row closed ones.
            const bool over = name.endsWith(QLatin1String("ended"));
            for (const vb::OptionButton *option : static_cast<Form11 &>(form).Option1) {
                QCOMPARE(option->isEnabled(), !over);
                // Crops each option's area out of the grab by mapping the option's origin into
                // form coordinates, so the check reads the pixels the window actually drew.
                const QImage drawn = image.copy(QRect(option->mapTo(&form, QPoint(0, 0)), option->size()));
                // Starts at white (255), and the lowest grey value found over the crop is the
                // darkest ink drawn.
                int darkest = 255;
                for (int y = 0; y < drawn.height(); ++y) {
                    for (int x = 0; x < drawn.width(); ++x)
                        darkest = std::min(darkest, qGray(drawn.pixel(x, y)));
                }
                // Open options need some pixel darker than 60; closed ones must have none darker
                // than 121. Any value from 60 to 120 fails both.
                QVERIFY2(over ? darkest > 120 : darkest < 60,
                         qPrintable(QStringLiteral("%1: darkest ink %2").arg(option->text()).arg(darkest)));
            }
        }
    }
};

// Generates main(), which creates the application object and runs every private slot as a test;
// the moc include below supplies the meta-object code that Q_OBJECT needs in a .cpp file.
QTEST_MAIN(TestSnapshots)
#include "test_snapshots.moc"
