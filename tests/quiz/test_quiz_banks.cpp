// The six built-in quiz items: their names and counts, every stem as given,
// the quoted options, the form of every option (prefix, blank, trailing
// blanks) and the answer key's option in every question.
#include "common/curriculum_names.h"
#include "quiz/quiz_bank.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <array>
#include <span>

namespace {
// The first item's 35 stems, in question order. items() compares question n with entry n-1, and
// each stem must begin with its own number and a full stop. stemsAreUniqueAndMarkTheGap counts
// these stems with the five arrays below: 35 + 40 + 40 + 40 + 20 + 30 = 205.
const char *const basicsStems[] = {
    "1.英文CAM的含义是（）。",
    "2.电子计算机最主要的工作特点是（）.",
    "3.某单位的工资管理系统属于（）.",
    "4.1946年诞生了世界上第一台电子计算机，它的英文名字是（）。",
    "5.在冯·诺依曼型体系结构的计算机中引进了两个重要的概念，它们是（）。",
    "6.现代电子计算机发展的各个阶段的区分标志是（）。",
    "7.办公自动化（OA）是计算机的一项应用，按计算机应用的分类，它属于（）。",
    "8.计算机最早的应用领域是（）。",
    "9.英文缩写CAD的中文意思是（）。",
    "10.与十进制数56等值的二进制数是（）。",
    "11.汉字国标码规定的汉字编码每个汉字用（）个字节表示。",
    "12.设给定一个十进制整数D，转换成对应的二进制整数B，那么就这两个数字的位数而言，B与D相比（）.",
    "13.从键盘输入的西文字符，在计算机内存储的是它的（）.",
    "14.在软盘中存储用户输入的汉字时，使用的是汉字的（）.",
    "15.4B的字长是（）。",
    "16.在计算机存储中10MB表示（）。",
    "17.将十进制数97转换成无符号二进制整数等于（）。",
    "18.与十六进制数AB等值的十进制数是（）。",
    "19.下列各进制的整数中，值最大的是（）。",
    "20.与二进制数101101等值的十六进制数是（）。",
    "21.大写字母“B”的ASCII码值是（）。",
    "22.在计算机中，20GB的硬盘可以存放的汉字个数是（）。",
    "23.计算机中所有信息的存储都采用（）。",
    "24.国际通用的ASCII码的码长是（）。",
    "25.汉字在计算机内部的传输、处理和存储都使用汉字的（）。",
    "26.存储24 x 24点阵的一个汉字信息，需要的字节数是（）。",
    "27.下列描述中不正确的是（）。",
    "28.多媒体处理的是（）。",
    "29.下列叙述和计算机安全相关的是（）。",
    "30.计算机病毒是指“能够侵入计算机系统并在计算机系统中潜伏、传播，破坏系统正常工作的一种具有繁殖能力的”（）。",
    "31.计算机病毒通常是（）.",
    "32.下列那一项不是计算机感染病毒的症状（）。",
    "33.下列关于计算机病毒的叙述中，正确的选项是（）.",
    "34.下列选项中，不属于计算机病毒特征的是（）.",
    "35.发现计算机病毒后，常用的清除方式是（）.",
};
// 40 stems for the second item. lookupIsExact reads question 40 back through findQuizQuestion, so
// the last entry must keep its "40." prefix.
const char *const systemStems[] = {
    "1.下列关于主频的叙述正确的是（）。",
    "2.下列关于字长的叙述正确的是（）。",
    "3.计算机的基本结构包括（）五个部分。",
    "4.Cache的含义是（）。",
    "5.下列那一组设备全是外部存储器（）。",
    "6.显示器的像素直径有0.35、0.33、0.31、0.28等规格，最好的是（）。",
    "7.内存储器与硬盘存储器相比较，可以说（）。",
    "8.下列叙述中，正确的是（）.",
    "9.在微机的硬件设备中,既可以作输出设备，又可以作输入设备的是（）.",
    "10.把内存中的数据传送到计算机的硬盘，称为（）.",
    "11.RAM具有的特点是（）.",
    "12.操作系统是计算机系统中的（）.",
    "13.下列叙述中，正确的选项是（）.",
    "14.目前在微机中，使用最多的显卡标准是（）.",
    "15.连接同一计算机的各部件，如CPU、内存储器、输入输出设备等接口之间的总线是（）.",
    "16.MIPS是用来衡量计算机（）的性能指标.",
    "17.字节是计算机（）的基本单位.",
    "18.计算机存储和处理数据的基本单位是（）.",
    "19.衡量计算机的平均无故障时间是计算机的（）.",
    "20.下列设备中不属于输入设备的是（）.",
    "21.一个完整的计算机系统包括（）。",
    "22.组成中央处理器（CPU）的主要部件是（）。",
    "23.计算机的内存储器是指（）。",
    "24.下列各类存储器中，断电后其中信息会丢失的是（）。",
    "25.下列选项中不属于总线的是（）。",
    "26.下列叙述中，正确的是（）。",
    "27.语言编译软件按分类来看是属于（）。",
    "28.用高级程序设计语言编写的程序称为（）.",
    "29.下列叙述中，不正确的一条是（）.",
    "30.机器语言是用（）编写的。",
    "31.计算机的指令由操作码和（）两部分组成",
    "32.计算机能够直接识别和执行的语言是（）。",
    "33.将高级语言源程序翻译成目标程序，完成这种翻译过程的程序是（）。",
    "34.操作系统对磁盘进行读/写操作的物理单位是（）。",
    "35.下列进程公式中正确的是（）。",
    "36.计算机世界中的各程序是不平等的，它们有（）之分。",
    "37.Palm OS是Palm公司开发的专用于PDA上的一种（）操作系统。",
    "38.Windows 7通过（）等技术的应用，使桌面呈现出一种半透明的3D效果。",
    "39.（）是Windows 7系统最大的亮点之一，它彻底改变了文件管理方式，使文件夹方式变得灵活方便。",
    "40.（）是Windows 7推出的一个新概念，旨在让用户借助家庭组功能轻松实现同组内各计算机中软硬件资源的共享，并确保共享数据的安全。",
};
// 40 stems. Questions 23, 28 and 31 (indices 22, 27 and 30) mark the gap with runs of underscores
// instead of the bracket pair. stemsAreUniqueAndMarkTheGap checks those runs at exactly 14, 9 and
// 8 underscores.
const char *const wordStems[] = {
    "1.Word程序启动后就自动打开一个名为（）的文档。",
    "2.Word程序允许打开多个文档，在（）中可以实现文档窗口之间的切换。",
    "3.退出Word的正确操作是（）",
    "4.下列关于视图功能论述正确的是（）。",
    "5.WORD程序窗口由下列那几部分组成（）。",
    "6.给Word文档加口令的正确操作是（）。",
    "7.在进行编辑操作时，经常进行插入点移动，下面那一条不是插入点移动的办法.（）",
    "8.在进行编辑操作前，一定要对文本进行选定，如果要选定大块文本，应该进行下面那一项操作（）。",
    "9.把单词cta改成cat,再把teh改成the后，单击“撤消上一次”按钮会显示（）。",
    "10.在WORD中替换对话框设定了搜索范围为向下搜索，并按全部替换按钮，则（）。",
    "11.要将文档中一部分选定的文字移动到指定的位置去，首先对它进行的操作是（）。",
    "12.在Word文本编辑区中有一个闪烁的粗竖线，它是（）。",
    "13.在Word中打开并编辑了5个文档，如要保存全部文档，则应先按住（）键，再单击“文件”选项卡下的“全部保存”命令。",
    "14.在WORD编辑的内容中，文字下面有红色波浪线表示（）。",
    "15.文字的格式主要指的是（）",
    "16.分栏操作只能在（）视图下进行",
    "17.要将文档中一部分选定的文字的中、英文字体，字形，字号，颜色等各项同时进行设置，应使用（）。",
    "18.如要删除文档中一部分选定的文字的格式设置，可按组合键（）。",
    "19.在（）视图下可以插入页眉和页脚。",
    "20.在Word中，（）视图方式下可以同时显示水平和垂直标尺。",
    "21.一位同学正在撰写毕业论文，并且要求只用A4规格的纸输出，在打印预览中，发现最后一页只有一行，她想把这一行提到上一页，最好的办法是（）。",
    "22.若Word正处于打印预览状态，要打印文件，则（）。",
    "23.在Word中，利用“格式刷”按钮，______________。",
    "24.在Word中，关于页眉和页脚的设置，下列叙述错误的是（）。",
    "25.在Word中，关于页码叙述错误的是（）。",
    "26.如想在Word文档某两段之间留出一定的间隔，最合理、最好的办法是（）。",
    "27.在Word文档中，假设前后两段的段落格式设置不同，当删除前一段末尾的段落标记后，则（）",
    "28.在Word页面视图下，假设插入点在文档某一段的任意处，向右拖动水平标尺上的“首行缩进”滑块，则_________。",
    "29.有关表格排序的正确说法是（）。",
    "30.当插入点在表的最后一行最后一单元格时，按Tab键（）",
    "31.在Word表格中，如果键入的文本超过单元格的宽度时，则________。",
    "32.当插入点在Word表格中任意行的最后的一个单元格内时，按Enter键的结果是（）。",
    "33.在Word表格中，用“绘制表格”命令的笔形指针在某单元格中画一条对角线后，则（）。",
    "34.在Word中，将鼠标指针移至与表格某行对应的文本选定区处，单击鼠标左键选定该行后，再单击“开始”选项卡“剪贴板”组中的“剪切”按钮，则（）。",
    "35.在Word中，选定表格的一列，再按下Delete键，则其结果是（）。",
    "36.在Word中，表格中单元格的行高可以（）进行调整。",
    "37.如果有一张很长的Word表格，跨过数页，要求在屏幕上显示时，每页表格的第一行都有表头，以便于编辑，则最好的方法是（）。",
    "38.当用绘图椭圆工具绘制圆时，必须按住（）键来拖动鼠标绘制。",
    "39.当多个图形重叠在一起时，可通过（）功能调整各图形之间的叠放关系。",
    "40.在WORD中，如果要使框中文字竖排，最好使用（）实现。",
};
// 40 stems. Entries 23 and 24 (indices 22 and 23) end with a blank after the full stop, and
// stemsAreUniqueAndMarkTheGap requires that blank to stay.
const char *const excelStems[] = {
    "1.一个EXCEL文件就是一个（）。",
    "2.Excel工作表最多有（）列。",
    "3.Excel工作簿文件的扩展名为（）",
    "4.要保存一个Excel工作簿，下面（）项是错误的。",
    "5.新建一个工作簿后默认的第一张工作表的名称为（）",
    "6.如果在单元格中输入后面双引号中的内容 “ '1234”，则表示在该单元格中输入（）。",
    "7.在单元格中输入“（334）”则显示值为（）。",
    "8.Excel函数中各参数之间用（）作为分隔符。",
    "9.MIN函数用来计算参数列表值的（）",
    "10.区分不同工作表的单元格，要在地址前面（）",
    "11.在输入一公式之前，必需先输入（）符号",
    "12.如果在工作表中输入星期一至星期日，最好采用（）快速输入。",
    "13.某区域由A1、A2、A3、B1、B2、B3六个单元格组成，下列不能表示该区域的是（）。",
    "14.设在单元格A1中有公式：=B1+B2，若将其复制到单元格C1中，则公式为（）。",
    "15.“编辑”菜单中的“清除”命令，下面错误的解释是（）",
    "16.在单元格中输入：=Average(10,-3)-Pi(),则该单元格显示的值为（）",
    "17.当某一单元格中显示的内容为“#NAME?”时，它表示（）。",
    "18.函数COUNT(12,13,“CHINA”)的返回值是（）。",
    "19.把单元格指针移到Q50的最简单的方法是（）。",
    "20.在EXCEL工作表中，单元格D5中有公式“=$B$2+C4”删除第A列后D5单元格中的公式为（）。",
    "21.在Excel中，在打印学生成绩单时，对不及格的成绩用醒目的方式表示（如用红色表示等），当要处理大量的学生成绩时，利用（）命令最为方便。",
    "22.在Excel中，A1单元格设定其数字格式为整数，当输入“33.51”时，显示为（）。",
    "23.Excel中，让某单元格里数值保留二位小数，下列（）不可实现。 ",
    "24.在Excel中，选取整个工作表的方法是（）。 ",
    "25.在Excel中，要在同一工作簿中把工作表sheet3移动到sheet1前面，应（）。",
    "26.在Excel中，给当前单元格输入数值型数据时，默认为（）。",
    "27.在Excel工作表单元格中，输入下列表达式（）是错误的。",
    "28.当向Excel工作表单元格输入公式时，使用单元格地址D$2引用D列2行单元格，该单元格的引用称为（）。",
    "29.若要选定区域A1：D5和B3：H8，应（）。",
    "30.在打印工作表前就能看到实际打印效果的操作是（）。",
    "31.对工作表建立的柱形图表，若删除图表中某数据系列柱形图，则（）。",
    "32.下列创建图表的操作中正确的是（）",
    "33.下列叙述中正确的是（）",
    "34.为了反映某一业务在公司所有业务中的贡献，一般要用（）来反映。",
    "35.用户在建立数据清单时应注意（）。",
    "36.在“自动筛选”中筛选条件可以是一个，也可以用“自定义”指定两个条件，但一次筛选只能针对（）个字段",
    "37.下列（）不能对数据表排序",
    "38.高级筛选的条件区域在（）",
    "39.用筛选条件“数学>65与总分>250”对成绩数据进行筛选后，在筛选结果中都是（）。",
    "40.在对数据分类汇总之前，必须先进行（）。",
};
// 20 stems, the shortest item. Its key string and noBlank list in facts must therefore cover
// exactly 20 questions.
const char *const pptStems[] = {
    "1.下面那一项不是PowerPoint的主要用途（）。",
    "2.在演示文稿设计中，应尽量避免使用大量的（）",
    "3.PowerPoint演示文稿的扩展名是（）。",
    "4.下列操作中，不能退出PowerPoint的操作是（）",
    "5.衡量演示文稿设计是否成功的主要标准是（）。",
    "6.下面那一项不是创建演示文稿的方法（）。",
    "7.用“内容提示向导”创建演示文稿具有那些特点（）",
    "8.用“空演示文稿”建立文稿，具有那些特点（）。",
    "9.在幻灯片中，可以插入下列那些对象（）。",
    "10.在大纲视图下，单击“全部折叠”按钮，则演示文稿（）",
    "11.使用（）下拉菜单中的“背景”命令改变幻灯片的背景。",
    "12.利用（）命令可以对幻灯片中的每个对象设置动画效果。",
    "13.如果改变幻灯片的布局，应通过（）命令实现。",
    "14.如果在幻灯片中加入旁白，则可以在放映幻灯片时（）",
    "15.“预设动画”与“自定义动画”的区别（）。",
    "16.演示文稿打包后，在目标盘片上产生一个名为（）的解包可执行文件。",
    "17.打印演示文稿时，如“打印内容”栏中选择“讲义”，则每页打印纸上最多能输出（）",
    "18.设定幻灯片定时切换，可以采用（）方法比较精确设定时间。",
    "19.如果要终止幻灯片的放映，可直接按（）键。",
    "20.对于演示文稿中不准备放映的幻灯片可以用（）下拉菜单中的“隐藏幻灯片”命令隐藏。",
};
// 30 stems. addressOptions tests the options of questions 7, 8, 9, 19, 20, 21 and 27 of this item
// by their content.
const char *const netStems[] = {
    "1.在多媒体技术中，语言编码、文本编码、图像编码属于（）",
    "2.具有多媒体功能的微机系统常用CD-ROM作为外存储器，它是（）",
    "3.多媒体个人计算机的英文缩写（）",
    "4.多媒体技术的最重要特点是（）。",
    "5.多媒体计算机主要由（）组成",
    "6.下列那一款软件不是多媒体播放软件（）。",
    "7.下列关于媒体的叙述中正确的是（）。",
    "8.下列叙述中不正确的是（）。",
    "9.多媒体技术在应用领域的表现有（）。",
    "10.计算机网络的最基本功能是（）",
    "11.计算机网络是计算机技术和（）结合的产物。",
    "12.按照网络拓扑结构来划分，下列那一项不属于该项划分（）。",
    "13.在一个办公室内，几台计算机共同使用同一台打印机，这是运用网络的（）功能",
    "14.下面那一项不是网络中目前常用的传输介质（）",
    "15.下列对局域网的描述，那一项不正确（）。",
    "16.互联网的基本含义是（）",
    "17.为了保证在Internet网上通信的畅通无误，需要为网络上的每个主机分配一个唯一的地址，这个地址称为（）。",
    "18.目前互联网广泛采用（）协议来进行数据传输。",
    "19.下列各项中，不能作为域名的是（）",
    "20.下列各项中，不能作为IP地址的是（）",
    "21.下列域名中，属于教育机构的是（）",
    "22.FTP的中文含义是指（）",
    "23.万维网WWW是指（）",
    "24.下面关于“超链接”的说法中，正确的是（）",
    "25.收藏夹是用来（）",
    "26.关于电子邮件，下列说法中错误的是（）。",
    "27.下列错误的电子邮件地址是（）",
    "28.使用浏览器上网时，对系统和个人信息安全不产生影响的是（）",
    "29.邮件服务器使用POP3的主要目的是（）",
    "30.以上不属于网络安全技术的是（）",
};

// One question's four options, written exactly as the bank must hold them: prefix, any blank after
// it and any trailing blank. quotedOptions looks each row up by exact item name and question
// number.
struct QuotedRow {
    const char *item;
    int number;
    // Options in the order A to D; index i is compared with the option whose prefix letter is 'A'
    // + i.
    std::array<const char *, 4> options;
};

// The trailing blanks in these rows must agree with the trailing table below. Examples are the
// first item's question 16 option A, all options of the fourth item's questions 21 and 27, and the
// sixth item's question 17 option A. Otherwise items() fails on the same options that
// quotedOptions accepts.
const QuotedRow quotedRows[] = {
    {"计算机基础知识", 1, {"(A) 计算机辅助制造", "(B) 计算机辅助设计", "(C) 计算机集成制造系统", "(D) 计算机辅助教学"}},
    {"计算机基础知识", 16, {"(A) 10000KB ", "(B) 10240KB", "(C) 10000byte", "(D) 10240byte"}},
    {"计算机基础知识", 22, {"(A) 10 x 1000 x 1000 Bytes", "(B) 20 x 1024 MB", "(C) 10 x 1024 x 1024 KB", "(D) 20 x 1000 x 1000 KB"}},
    {"计算机系统", 1, {"(A) 主频是完整的读/写操作所需的时间", "(B) 字长越长、主频越高", "(C) 主频是指计算机时钟在1秒钟内发出的脉冲数", "(D) 主频的单位是秒"}},
    {"计算机系统", 38, {"(A) Windows Aero和DWM", "(B) Windows Aero和DMW", "(C) Windows Aeor和DWM", "(D) Windows Aeor和DMW"}},
    {"Word 2010的使用", 1, {"(A) Noname", "(B) Untitled", "(C) 文件1", "(D) 文档1"}},
    {"Word 2010的使用", 2, {"(A)“开始”选项卡“编辑”组", "(B)“页面布局”选项卡“排列”组", "(C)“视图”选项卡“窗口”组", "(D)“视图”选项卡“显示/隐藏”组"}},
    {"Word 2010的使用", 9, {"(A)cta", "(B)cat", "(C)teh", "(D)the"}},
    {"Word 2010的使用", 18, {"(A) <Ctrl> + <Shift> + Z", "(B) <Ctrl> + <Alt> + <Del>", "(C) <Ctrl> + <F6>", "(D) <Ctrl> + <Shift>"}},
    {"Word 2010的使用", 29, {"(A)只有数字类型可以作为排序的依据", "(B)只有日期类型可以作为排序的依据", "(C)笔画和拼音不能作为排序的依据", "(D)排序规则有升序和降序"}},
    {"Excel2003的使用", 1, {"(A) 工作簿", "(B) 工作表", "(C) 图表", "(D) 单元格"}},
    {"Excel2003的使用", 2, {"(A)65536", "(B)256", "(C)245", "(D)128"}},
    {"Excel2003的使用", 7, {"(A) -334", "(B) 334", "(C) '334", "(D) （334）"}},
    {"Excel2003的使用", 13, {"(A) A1：B3", "(B) A3：B1", "(C) B3：A1", "(D) A1：B1"}},
    {"Excel2003的使用", 21, {"(A)查找      ", "(B)条件格式        ", "(C)数据筛选      ", "(D)定位 "}},
    {"Excel2003的使用", 27, {"(A)=(15-A1)/3 ", "(B)= A2/C1 ", "(C)SUM(A2:A4/2) ", "(D)=A2+A3+D4 "}},
    {"PowerPoint2003的使用", 1, {"(A)产品介绍", "(B)论文答辩", "(C)项目论证", "(D)工艺设计"}},
    {"PowerPoint2003的使用", 3, {"(A) .DOC", "(B) .XLS", "(C) .PPT", "(D) .POT"}},
    {"PowerPoint2003的使用", 7, {"(A)有预先定义好的演示文稿类型", "(B)幻灯片上具有提示性文字", "(C)创建演示文稿简单快速", "(D)以上三条都是"}},
    {"PowerPoint2003的使用", 16, {"(A)Setup.exe", "(B)Pngsetup.exe", "(C)Install.exe", "(D)Pres0.ppz"}},
    {"PowerPoint2003的使用", 19, {"(A)Ctrl + C", "(B)Esc", "(C)End", "(D)Alt + F4"}},
    {"因特网的初步知识和简单应用", 1, {"(A)感觉媒体", "(B)表示媒体", "(C)存储媒体", "(D)传输媒体"}},
    {"因特网的初步知识和简单应用", 7, {"(A)传统媒体信息是非数字的、多媒体信息是数字的.", "(B)多媒体信息是数字化的、集成的、交互的.", "(C)多媒体技术的应用领域十分广泛.", "(D)以上三条都对"}},
    {"因特网的初步知识和简单应用", 9, {"(A)模拟复杂动作.", "(B)仿真虚拟现实.", "(C)影视片头制作.", "(D)以上三条都是"}},
    {"因特网的初步知识和简单应用", 17, {"(A)WWW地址 ", "(B)IP地址", "(C)DNS地址", "(D)TCP地址"}},
};

// What items() checks every question of one item against: the stem text, the key letter and
// whether a blank follows the "(X)" prefix.
struct ItemFacts {
    const char *name;
    // A view over one of the stem arrays above. Its size is the question count that both the
    // bank's item and the key string must match.
    std::span<const char *const> stems;
    // The string's length must equal the stem count, and each letter minus 'A' must fall in 0..3.
    const char *key;  // one letter per question
    QList<int> noBlank;  // questions whose options have no blank after the prefix
    // Every row of facts sets this to true, so in practice noBlank alone decides whether the blank
    // is expected.
    bool blankByDefault;  // the other questions have one
};

// Questions of the second window with one blank after the prefix; all others have none.
QList<int> except(int count, const QList<int> &withBlank)
{
    // Builds the complement of withBlank within 1..count. For example, except(20, {3, 4, 8, 11,
    // 13, 14}) yields the 14 numbers 1, 2, 5, 6, 7, 9, 10, 12 and 15 to 20.
    QList<int> without;
    for (int q = 1; q <= count; ++q) {
        // Numbers in withBlank outside 1..count, or repeated, have no effect on the result.
        if (!withBlank.contains(q))
            without << q;
    }
    return without;
}

// The key strings repeat, letter for letter, the keys that test_quiz_grading.cpp expects in groups
// of five. The first two items list no question in noBlank, so every option there must have one
// blank after its prefix. The last three rows state the opposite set through except().
const ItemFacts facts[] = {
    {"计算机基础知识", basicsStems, "ACCCBADDADBDACCBBACCBCDACBBDDAACBDC", {}, true},
    {"计算机系统", systemStems, "CABABDCDDDCAABBDBBACDDAABDBCAAACABAAAADB", {}, true},
    {"Word 2010的使用", wordStems, "DCDCAADBCCCBACACAACDCBCDCCBCDCBADACBCCDD", {2, 9, 29, 35, 36, 37}, true},
    {"Excel2003的使用", excelStems, "ABBCBBACCCBCDADAABBABCABACCBBBCBCADACABB",
     except(40, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 18, 32, 37, 39, 40}), true},
    {"PowerPoint2003的使用", pptStems, "DACADDDCDBAAABBBCBBB", except(20, {3, 4, 8, 11, 13, 14}), true},
    {"因特网的初步知识和简单应用", netStems, "BDBABDDDDADDBDCCBABCCCBCACCBBD", except(30, {3, 5, 15, 20, 25}), true},
};

// The options that end with blanks: item, question, option index (-1: all four).
struct Trailing {
    const char *item;
    int number;
    int option;
};
// An option of -1 stands for all four options of that question. Any option that ends with a blank
// but is missing here fails items().
const Trailing trailing[] = {
    {"计算机基础知识", 16, 0},  {"Excel2003的使用", 21, -1}, {"Excel2003的使用", 22, -1}, {"Excel2003的使用", 23, 3},
    {"Excel2003的使用", 24, -1}, {"Excel2003的使用", 25, -1}, {"Excel2003的使用", 26, -1}, {"Excel2003的使用", 27, -1},
    {"Excel2003的使用", 28, -1}, {"Excel2003的使用", 29, -1}, {"Excel2003的使用", 30, -1}, {"因特网的初步知识和简单应用", 17, 0},
};

// Linear scan over trailing, matching item name and question number exactly. For example, the
// fourth item's question 23 with option 3 gives true, and the same question with option 0 gives
// false.
bool endsWithBlank(const QString &item, int number, int option)
{
    for (const Trailing &t : trailing) {
        if (item == QString::fromUtf8(t.item) && number == t.number && (t.option == -1 || t.option == option))
            return true;
    }
    return false;
}

// All the char data in the bank and in these tables is read as UTF-8.
QString text(const char *s)
{
    return QString::fromUtf8(s);
}

// Returns options A to D in that order, so index i pairs with prefix letter 'A' + i.
std::array<QString, 4> optionsOf(const QuizQuestion &q)
{
    return {text(q.optionA), text(q.optionB), text(q.optionC), text(q.optionD)};
}

// Searches the first window's items, then the second's, by exact name. It returns the first match,
// or nullptr when neither window holds the name.
const QuizItem *itemNamed(const QString &name)
{
    for (auto items : {firstWindowQuizItems(), secondWindowQuizItems()}) {
        for (const QuizItem &item : items) {
            if (name == text(item.name))
                return &item;
        }
    }
    return nullptr;
}

} // namespace

// One test class for the bank's content. Each private slot below runs as a separate test function.
class TestQuizBanks : public QObject {
    Q_OBJECT
private slots:
    // Checks which items each window holds and in what order, since QStringList comparison is
    // ordered.
    void itemsOfEachWindow()
    {
        QStringList first, second;
        for (const QuizItem &item : firstWindowQuizItems())
            first << text(item.name);
        for (const QuizItem &item : secondWindowQuizItems())
            second << text(item.name);
        QCOMPARE(first, (QStringList{"计算机基础知识", "计算机系统", "Word 2010的使用"}));
        QCOMPARE(second, (QStringList{"Excel2003的使用", "PowerPoint2003的使用", "因特网的初步知识和简单应用"}));
    }

    // One data row per facts entry, named after the item. It carries only the index into facts.
    void items_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(facts)); ++i) {
            QTest::newRow(facts[i].name) << i;
        }
    }
    // Walks every question of one item and checks stem, prefixes, blanks, trailing blanks,
    // forbidden characters, distinct bodies and key letter.
    void items()
    {
        QFETCH(int, index);
        const ItemFacts &f = facts[index];
        const QString name = text(f.name);
        const QuizItem *item = itemNamed(name);
        QVERIFY(item);
        // The bank's question count, the stem count and the key length must all be equal.
        QCOMPARE(qsizetype(item->count()), qsizetype(f.stems.size()));
        QCOMPARE(qsizetype(std::strlen(f.key)), qsizetype(f.stems.size()));
        // Questions are numbered from 1, so both 0 and count + 1 must return null.
        QVERIFY(!item->question(0));
        QVERIFY(!item->question(item->count() + 1));

        for (int n = 1; n <= item->count(); ++n) {
            const QuizQuestion &q = *item->question(n);
            // Item name and question number, prefixed to each failure message.
            const QString where = QStringLiteral("%1 %2").arg(name).arg(n);
            // The stem exactly as given, beginning with its own number.
            QCOMPARE(text(q.stem), text(f.stems[std::size_t(n - 1)]));
            // Guards the numbering: question 1 needs "1.", which "10." does not satisfy because
            // its second character is '0'.
            QVERIFY2(text(q.stem).startsWith(QStringLiteral("%1.").arg(n)), qPrintable(where));
            const std::array<QString, 4> options = optionsOf(q);
            QSet<QString> bodies;
            for (int i = 0; i < 4; ++i) {
                const QString &o = options[std::size_t(i)];
                // "(A)" to "(D)" are three characters, which is why mid(3) is the text right after
                // the prefix.
                const QString prefix = QStringLiteral("(%1)").arg(QChar(u'A' + i));
                QVERIFY2(o.startsWith(prefix), qPrintable(where + o));
                // The blank is expected unless the question is listed in noBlank.
                const bool blank = f.blankByDefault && !f.noBlank.contains(n);
                // One blank after the prefix, or none.
                QVERIFY2(o.mid(3).startsWith(u' ') == blank, qPrintable(where + o));
                QVERIFY2(!blank || !o.mid(4).startsWith(u' '), qPrintable(where + o));
                // A trailing blank must appear exactly where the trailing table lists it, no more
                // and no fewer.
                QVERIFY2(o.endsWith(u' ') == endsWithBlank(name, n, i), qPrintable(where + o));
                QVERIFY2(!o.contains(u'\n') && !o.contains(u'\r') && !o.contains(u'&'), qPrintable(where + o));
                // The option body without prefix or blank, trimmed. An option holding only a
                // prefix fails here.
                const QString body = o.mid(blank ? 4 : 3).trimmed();
                QVERIFY2(!body.isEmpty(), qPrintable(where + o));
                bodies.insert(body);
            }
            // No two options of one question may have the same body after trimming.
            QVERIFY2(bodies.size() == 4, qPrintable(where));
            // The key names one of the four options, with a text of its own.
            const int key = f.key[n - 1] - 'A';
            QVERIFY(key >= 0 && key < 4);
            // The keyed option must carry text after its prefix.
            QVERIFY(!options[std::size_t(key)].mid(3).trimmed().isEmpty());
        }
    }

    // Compares every quoted row with the bank byte for byte, blanks included.
    void quotedOptions()
    {
        for (const QuotedRow &row : quotedRows) {
            // A null result fails with the item name as the message.
            const QuizQuestion *q = findQuizQuestion(text(row.item), row.number);
            QVERIFY2(q, row.item);
            const std::array<QString, 4> options = optionsOf(*q);
            for (int i = 0; i < 4; ++i)
                QCOMPARE(options[std::size_t(i)], text(row.options[std::size_t(i)]));
        }
    }

    // The internet questions whose options are host names and addresses.
    void addressOptions()
    {
        const QString net = QStringLiteral("因特网的初步知识和简单应用");
        // Strips the prefix and, if present, the single blank after it. Trailing text is not
        // trimmed. The found question is dereferenced without a null check.
        const auto body = [&](int number, int option) {
            const QString o = optionsOf(*findQuizQuestion(net, number))[std::size_t(option)];
            return o.mid(o.at(3) == u' ' ? 4 : 3);
        };
        // Lower-case letters, digits and hyphens in at least two dot-separated labels. A label
        // with an upper-case letter, an underscore or an empty part does not match.
        const QRegularExpression host(QStringLiteral("^[a-z0-9-]+(\\.[a-z0-9-]+)+$"));
        // 19: four hosts under edu.cn, and only (B) is no valid name.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(body(19, i).endsWith(QStringLiteral(".edu.cn")));
            // Of question 19's four options, only option B fails the host pattern, while all four
            // still end in ".edu.cn".
            QCOMPARE(host.match(body(19, i)).hasMatch(), i != 1);
        }
        QVERIFY(body(19, 0).startsWith(QStringLiteral("www.")));
        QVERIFY(body(19, 1).startsWith(QStringLiteral("ftp")));
        // 20: dotted decimals, and only (C) has a part above 255.
        for (int i = 0; i < 4; ++i) {
            // Each option must split into four numeric parts. It counts as valid only when every
            // part is at most 255, so a part such as 256 makes it invalid.
            const QStringList parts = body(20, i).split(u'.');
            QCOMPARE(parts.size(), 4);
            bool valid = true;
            for (const QString &part : parts) {
                bool ok = false;
                const int value = part.toInt(&ok);
                QVERIFY(ok && value >= 0);
                valid = valid && value <= 255;
            }
            QCOMPARE(valid, i != 2);
        }
        // 21: only (C) is in the education domain.
        const QStringList ends{".net", ".ac.cn", ".edu.cn", ".net.cn"};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(host.match(body(21, i)).hasMatch());
            QVERIFY(body(21, i).endsWith(ends[i]));
            QCOMPARE(body(21, i).endsWith(QStringLiteral(".edu.cn")), i == 2);
        }
        // 27: only (C) lacks the mailbox name.
        for (int i = 0; i < 4; ++i) {
            // Exactly one '@'. The mailbox part is empty only for option C, and the part after '@'
            // must match the host pattern.
            const QStringList parts = body(27, i).split(u'@');
            QCOMPARE(parts.size(), 2);
            QCOMPARE(parts[0].isEmpty(), i == 2);
            QVERIFY(host.match(parts[1]).hasMatch());
        }
        // Full stops that close options.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(body(7, i).endsWith(u'.'));
            QVERIFY(body(9, i).endsWith(u'.'));
        }
        QVERIFY(body(8, 3).endsWith(u'.'));
        // The shared "all three" option D of two different items must be identical text in both.
        QCOMPARE(QString::fromUtf8(findQuizQuestion(QStringLiteral("PowerPoint2003的使用"), 7)->optionD),
                 QString::fromUtf8(findQuizQuestion(net, 9)->optionD));
    }

    // Counts all 205 stems and checks that no two are equal. It also checks that each stem marks
    // its gap exactly one way.
    void stemsAreUniqueAndMarkTheGap()
    {
        QSet<QString> stems;
        int total = 0;
        for (const ItemFacts &f : facts) {
            for (const char *stem : f.stems) {
                const QString s = text(stem);
                stems.insert(s);
                ++total;
                // A stem with a run of four or more underscores must have no bracket pair. Every
                // other stem must have exactly one.
                const bool lowLines = s.contains(QStringLiteral("____"));
                QCOMPARE(s.count(QStringLiteral("（）")), lowLines ? 0 : 1);
            }
        }
        QCOMPARE(total, 205);
        QCOMPARE(stems.size(), 205);
        // Indices 22, 27 and 30 are questions 23, 28 and 31. Their underscore runs must keep these
        // exact lengths and the punctuation around them.
        QVERIFY(text(wordStems[22]).contains(QStringLiteral("，") + QString(14, u'_') + QStringLiteral("。")));
        QVERIFY(text(wordStems[27]).contains(QStringLiteral("则") + QString(9, u'_') + QStringLiteral("。")));
        QVERIFY(text(wordStems[30]).contains(QStringLiteral("则") + QString(8, u'_') + QStringLiteral("。")));
        // Questions 23 and 24 keep the blank after their final full stop.
        QVERIFY(text(excelStems[22]).endsWith(QStringLiteral("。 ")));
        QVERIFY(text(excelStems[23]).endsWith(QStringLiteral("。 ")));
    }

    // findQuizItem takes one window's items and matches names exactly. Missing or extra blanks, a
    // different case and an empty name all fail.
    void lookupIsExact()
    {
        QVERIFY(findQuizItem(firstWindowQuizItems(), QStringLiteral("Word 2010的使用")));
        for (const char *near : {"Word2010的使用", "word 2010的使用", " 计算机系统", "计算机系统 ", "", "Excel 2010的使用"})
            QVERIFY2(!findQuizItem(firstWindowQuizItems(), text(near)), near);
        for (const char *near : {"excel2003的使用", "Excel2003的使用 ", "PowerPoint 2003的使用", "计算机基础知识"})
            QVERIFY2(!findQuizItem(secondWindowQuizItems(), text(near)), near);
        // The current names of the second window's modules find their older items.
        const struct {
            const char *current;
            const char *older;
        } pairs[] = {{"Excel 2010的使用", "Excel2003的使用"},
                     {"PowerPoint 2010的使用", "PowerPoint2003的使用"},
                     {"因特网基础与简单应用", "因特网的初步知识和简单应用"}};
        for (const auto &p : pairs) {
            // olderCurriculumName maps the current name to the older one. findQuizItem on the
            // second window accepts the current name and returns the item that carries the older
            // name.
            QCOMPARE(olderCurriculumName(text(p.current)), text(p.older));
            const QuizItem *item = findQuizItem(secondWindowQuizItems(), text(p.current));
            QVERIFY(item);
            QCOMPARE(text(item->name), text(p.older));
            // Compares pointers, so both names must resolve to the same question object.
            QCOMPARE(findQuizQuestion(text(p.current), 1), findQuizQuestion(text(p.older), 1));
        }
        // Names outside the mapping come back unchanged, including near misses of a current name
        // such as a trailing blank or lower case.
        for (const char *same : {"计算机基础知识", "WindowsXP操作系统", "Word2003的使用", "Excel 2010的使用 ", "excel 2010的使用"})
            QCOMPARE(olderCurriculumName(text(same)), text(same));
        // A question number beyond the item's count gives null, and so does an item that is in
        // neither window.
        QVERIFY(!findQuizQuestion(QStringLiteral("计算机基础知识"), 36));
        QVERIFY(!findQuizQuestion(QStringLiteral("WindowsXP操作系统"), 1));
        // The last question of a 40-question item is still reachable by number.
        QCOMPARE(text(findQuizQuestion(QStringLiteral("计算机系统"), 40)->stem).left(3), QStringLiteral("40."));
    }
};

// Generates main, which runs every private slot of TestQuizBanks in declaration order.
QTEST_MAIN(TestQuizBanks)
#include "test_quiz_banks.moc"
