#pragma once
// The grading and analysis window that closes a mock examination: one result
// row per item (score, key and chosen letter of the 20 questions; points and
// names of the five operation sections) and two review boxes that show the
// item whose number was clicked. It is loaded hidden by the first answer and
// receives every later one; nothing adds the rows up.
#include "runtime/controls.h"
#include "runtime/form.h"

#include <array>

class QMenu;

class Form1 : public Form {
    Q_OBJECT
public:
    static constexpr int Rows = 25;
    static constexpr int CellRows = 23;

    explicit Form1(AppContext &app);
    void load() override;

    QWidget *Frame2;  // holds every control
    vb::Picture *Image1;
    vb::Label *Label1;  // white band under rows 24 and 25
    std::array<vb::Shape *, 14> Shape{};  // Shape1 to Shape13: the grid of rows 24 and 25 (index 0 unused)
    std::array<vb::Label *, 16> Label2{};  // blank white patches
    std::array<vb::Label *, Rows + 1> Label3{};  // number cells 1 to 25 (index 0 unused)
    // The whole drawn number cell of each row, under its number: a click
    // anywhere in it selects the row (index 0 unused).
    std::array<vb::ClickArea *, Rows + 1> NumberCell{};
    std::array<vb::TextBox *, CellRows + 1> Text3{};  // score cells 1 to 23
    std::array<vb::TextBox *, CellRows + 1> Text4{};  // key cells 1 to 23
    std::array<vb::TextBox *, CellRows + 1> Text5{};  // answer cells 1 to 23
    vb::Label *Label4, *Label6, *Label8, *Label10, *Label12;  // points of rows 21 to 25
    vb::Label *Label5, *Label7, *Label9, *Label11, *Label13;  // names of rows 21 to 25
    vb::TextBox *Text1;  // question box
    vb::TextBox *Text2;  // answer box
    vb::Label *Label14;  // note on the answer files
    vb::CommandButton *Command1;  // 退出
    QMenu *popmenu;

    void Label3_Click(int k);
    // The drawn band of row k (1 to 25), top and bottom in pixels of the picture.
    static std::pair<int, int> rowBand(int k);
    void Command1_Click();

    // The review texts of item k as the boxes show them.
    QString questionText(int k) const;
    // The chosen row's number on light blue, the others on the drawn white.
    void markRow(int k);
    QString answerText(int k) const;

private:
    void showItem(int k);
};
