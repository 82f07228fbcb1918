#pragma once
// Small readers shared by the tests of the built-in paper banks: texts as
// QString, the parts of a choice record, and the buffer lines and assembled
// texts of an operation section.
#include "common/paper_label.h"
#include "papers/choice_bank.h"
#include "papers/operation_bank.h"

#include <QByteArrayList>
#include <QChar>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringDecoder>
#include <QRegularExpression>
#include <QtTest>

#include <array>
#include <cstring>
#include <initializer_list>
#include <string>

// ---- Texts ----------------------------------------------------------------

inline QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text);
}

inline QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

// An item number as the papers write it: "（3）" for 3.
inline QString itemNumber(int number)
{
    return QStringLiteral("（%1）").arg(number);
}

// An ASCII blank or an ideographic space.
inline bool isBlank(QChar c)
{
    return c == u' ' || c == QChar(0x3000);
}

// The number of blanks (ASCII or ideographic) the text starts with.
inline int leadingBlanks(const QString &text)
{
    int n = 0;
    while (n < text.size() && isBlank(text.at(n)))
        ++n;
    return n;
}

inline QString withoutLeadingBlanks(const QString &text)
{
    return text.mid(leadingBlanks(text));
}

// ---- Choice records -------------------------------------------------------

// Question `number` of a paper, counted from 1.
inline const ChoiceRecord &recordOf(const ChoicePaper &paper, int number)
{
    return paper.records.begin()[number - 1];
}

inline std::array<const char *, 4> optionsOf(const ChoiceRecord &record)
{
    return {record.optionA, record.optionB, record.optionC, record.optionD};
}

// Option 0 to 3, that is (A) to (D).
inline const char *optionAt(const ChoiceRecord &record, int index)
{
    return optionsOf(record)[std::size_t(index)];
}

// The option text after its "(X)" prefix and, where the record uses it, the one blank.
inline QString optionBody(const char *option)
{
    QString body = fromUtf8(option).mid(3);
    if (body.startsWith(u' '))
        body.remove(0, 1);
    return body;
}

// 0 to 3 for the key "A" to "D".
inline int keyIndex(const ChoiceRecord &record)
{
    return record.key[0] - 'A';
}

// ---- Addresses in the texts -------------------------------------------------

// A host name: two or more labels of letters, digits and inner hyphens; the
// country code "cn" only closes a name; the last label has a letter (a name,
// not a numeric address).
inline bool validHostName(const QString &host)
{
    static const QRegularExpression label(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?$"));
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    const QStringList labels = host.split(u'.');
    if (labels.size() < 2)
        return false;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (!label.match(labels.at(i)).hasMatch())
            return false;
        if (labels.at(i) == QStringLiteral("cn") && i != labels.size() - 1)
            return false;
    }
    return labels.back().contains(letter);
}

inline bool validIpv4(const QString &address)
{
    static const QRegularExpression part(QStringLiteral("^[0-9]{1,3}$"));
    const QStringList parts = address.split(u'.');
    if (parts.size() != 4)
        return false;
    for (const QString &p : parts) {
        if (!part.match(p).hasMatch() || p.toInt() > 255)
            return false;
    }
    return true;
}

inline bool validMailAddress(const QString &address)
{
    static const QRegularExpression user(QStringLiteral("^[A-Za-z0-9._-]+$"));
    const QStringList halves = address.split(u'@');
    return halves.size() == 2 && user.match(halves.at(0)).hasMatch() && validHostName(halves.at(1));
}

// "http://host/path…", with an optional closing slash.
inline bool validWebAddress(const QString &address)
{
    static const QRegularExpression url(QStringLiteral("^http://([^/\\\\]+)(/[A-Za-z0-9._-]+)*/?$"));
    const QRegularExpressionMatch m = url.match(address);
    return m.hasMatch() && validHostName(m.captured(1));
}

inline bool validUtf8(const char *bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(QByteArray(bytes));
    Q_UNUSED(decoded);
    return !decoder.hasError();
}

// ---- Values of options ----------------------------------------------------

// A number option such as "1100100", "2D7H", "720B" or "4倍" read in the given
// base; a trailing H (hexadecimal), or B or D in other bases, marks the base.
inline bool optionValue(const char *option, int base, qulonglong *value)
{
    QString body = optionBody(option).trimmed();
    if (body.endsWith(QStringLiteral("倍")))
        body.chop(1);
    for (const QChar unit : {u'H', u'B', u'D'}) {
        if (body.endsWith(unit) && !(base == 16 && unit != u'H')) {
            body.chop(1);
            break;
        }
    }
    bool ok = false;
    *value = body.toULongLong(&ok, base);
    return ok;
}

// An option such as "二进制数1011011" or "十六进制数5DH" as its value.
inline bool basedValue(const char *option, qulonglong *value)
{
    static const struct {
        const char *word;
        int base;
    } words[] = {{"十六进制数", 16}, {"二进制数", 2}, {"八进制数", 8}, {"十进制数", 10}};
    const QString body = optionBody(option).trimmed();
    for (const auto &w : words) {
        const QString word = fromUtf8(w.word);
        if (!body.startsWith(word))
            continue;
        QString digits = body.mid(word.size());
        if (w.base == 16 && digits.endsWith(u'H'))
            digits.chop(1);
        bool ok = false;
        *value = digits.toULongLong(&ok, w.base);
        return ok;
    }
    return false;
}

// An option naming one character as its code: the character itself,
// "空格字符", "数字字符5", "大写字母X" or "小写字母k".
inline bool asciiValue(const char *option, qulonglong *value)
{
    const QString body = optionBody(option).trimmed();
    if (body == QStringLiteral("空格字符")) {
        *value = ' ';
        return true;
    }
    if (body.size() == 1 && body.at(0).unicode() < 128) {
        *value = body.at(0).unicode();
        return true;
    }
    static const struct {
        const char *word;
        char from;
        char to;
    } kinds[] = {{"数字字符", '0', '9'}, {"大写字母", 'A', 'Z'}, {"小写字母", 'a', 'z'}};
    for (const auto &k : kinds) {
        const QString word = fromUtf8(k.word);
        if (body.size() == word.size() + 1 && body.startsWith(word)) {
            const QChar c = body.back();
            if (c.unicode() < k.from || c.unicode() > k.to)
                return false;
            *value = c.unicode();
            return true;
        }
    }
    return false;
}

// The keys of a paper equal the table's letters (grouped in fives with blanks
// for reading), each key one letter, with the table's count of each letter.
inline void checkPaperKeys(const ChoicePaper &paper, const QByteArray &keys, const std::array<int, 4> &counts)
{
    const QByteArray expected = QByteArray(keys).replace(' ', "");
    QCOMPARE(expected.size(), 20);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(int(expected.count(char('A' + i))), counts[std::size_t(i)]);
    QByteArray actual;
    for (const ChoiceRecord &record : paper.records) {
        QCOMPARE(std::strlen(record.key), std::size_t(1));
        actual += record.key;
    }
    QCOMPARE(actual, expected);
}

// The key is the one option whose number, read in the base, is the expected value.
inline void checkNumericAnswer(const ChoiceRecord &record, int base, qulonglong expected)
{
    for (int i = 0; i < 4; ++i) {
        qulonglong v = 0;
        const bool isValue = optionValue(optionAt(record, i), base, &v) && v == expected;
        QVERIFY2(isValue == (i == keyIndex(record)), optionAt(record, i));
    }
}

// The key is the largest (or smallest) of four different values; kind "based"
// reads numbers named with their base, "ascii" single characters.
inline void checkExtremeAnswer(const ChoiceRecord &record, const QByteArray &kind, bool largest)
{
    QList<qulonglong> values;
    for (int i = 0; i < 4; ++i) {
        qulonglong v = 0;
        const bool ok = kind == "based" ? basedValue(optionAt(record, i), &v) : asciiValue(optionAt(record, i), &v);
        QVERIFY2(ok, optionAt(record, i));
        QVERIFY2(!values.contains(v), optionAt(record, i));
        values << v;
    }
    const qulonglong keyValue = values.at(keyIndex(record));
    for (qulonglong v : values) {
        if (v != keyValue)
            QVERIFY(largest ? v < keyValue : v > keyValue);
    }
}

// The lines of the explanation, as stored.
inline QByteArrayList explanationOf(const ChoiceRecord &record)
{
    QByteArrayList lines;
    for (const char *line : record.explanation)
        lines << QByteArray(line);
    return lines;
}

// ---- Operation sections ---------------------------------------------------

inline QString verbName(FolderVerb verb)
{
    switch (verb) {
    case FolderVerb::Reset:
        return QStringLiteral("reset");
    case FolderVerb::Delete:
        return QStringLiteral("delete");
    case FolderVerb::Create:
        return QStringLiteral("create");
    }
    return QStringLiteral("?");
}

// The whole buffer line: its texts joined by CR LF.
inline QString lineText(const BufferLine &line)
{
    return fromUtf8(joinBufferLine(line));
}

// The texts of a buffer line, each on its own.
inline QStringList textsOf(const BufferLine &line)
{
    QStringList texts;
    for (const char *text : line.texts)
        texts << fromUtf8(text);
    return texts;
}

// The task lines of a section, or its answer lines.
inline std::initializer_list<BufferLine> bufferLines(const OperationSectionData &section, bool answer)
{
    return answer ? section.answerLines : section.taskLines;
}

// The indexes of the lines, in the order they are listed.
inline QList<int> indexesOf(std::initializer_list<BufferLine> lines)
{
    QList<int> indexes;
    for (const BufferLine &line : lines)
        indexes << line.index;
    return indexes;
}

// from, from + 1, …, to.
inline QList<int> indexRange(int from, int to)
{
    QList<int> indexes;
    for (int i = from; i <= to; ++i)
        indexes << i;
    return indexes;
}

// The first line listed at the index, or null.
inline const BufferLine *lineAt(std::initializer_list<BufferLine> lines, int index)
{
    for (const BufferLine &line : lines) {
        if (line.index == index)
            return &line;
    }
    return nullptr;
}

// The whole line at the index, or a null string when nothing is staged there.
inline QString textAt(std::initializer_list<BufferLine> lines, int index)
{
    const BufferLine *line = lineAt(lines, index);
    return line ? lineText(*line) : QString();
}

// A section text as the loader builds it: every line staged at its index,
// then CR LF and line i for i = from … to.
inline QString sectionText(std::initializer_list<BufferLine> lines, int from, int to)
{
    QMap<int, QString> staged;
    for (const BufferLine &line : lines)
        staged.insert(line.index, lineText(line));
    QString text;
    for (int i = from; i <= to; ++i)
        text += QStringLiteral("\r\n") + staged.value(i);
    return text;
}

inline QString taskText(const OperationSectionData &section)
{
    return sectionText(section.taskLines, section.taskFrom, section.taskTo);
}

inline QString answerText(const OperationSectionData &section)
{
    return sectionText(section.answerLines, section.answerFrom, section.answerTo);
}

inline QString sectionText(const OperationSectionData &section, bool answer)
{
    return answer ? answerText(section) : taskText(section);
}
