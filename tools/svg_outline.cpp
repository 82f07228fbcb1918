// Build tool: turns the text of our SVG drawings into outlines.
//
//   svg_outline <source.svg> <target.svg>
//
// Every <text> element becomes a <path> with the outlines of its glyphs, laid
// out with the same font, size, weight, style and anchor the text had (also
// when they come from an enclosing group), so that the program draws its
// artwork without loading any font. Everything else is copied as it is.
// Runs at build time, with the fonts the program's setup installs.

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QTransform>
#include <QGuiApplication>
#include <QPainterPath>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <vector>

namespace {

// The presentation attributes a text takes from its ancestors.
struct Inherited {
    QString family = QStringLiteral("sans-serif");
    double size = 16;
    QString weight = QStringLiteral("normal");
    QString style = QStringLiteral("normal");
    QString anchor = QStringLiteral("start");
};

const QStringList FontAttributes = {QStringLiteral("font-family"), QStringLiteral("font-size"),
                                    QStringLiteral("font-weight"), QStringLiteral("font-style"),
                                    QStringLiteral("text-anchor")};

Inherited apply(Inherited in, const QXmlStreamAttributes &attributes)
{
    if (attributes.hasAttribute(QStringLiteral("font-family")))
        in.family = attributes.value(QStringLiteral("font-family")).toString();
    if (attributes.hasAttribute(QStringLiteral("font-size")))
        in.size = attributes.value(QStringLiteral("font-size")).toString().remove(QStringLiteral("px")).toDouble();
    if (attributes.hasAttribute(QStringLiteral("font-weight")))
        in.weight = attributes.value(QStringLiteral("font-weight")).toString();
    if (attributes.hasAttribute(QStringLiteral("font-style")))
        in.style = attributes.value(QStringLiteral("font-style")).toString();
    if (attributes.hasAttribute(QStringLiteral("text-anchor")))
        in.anchor = attributes.value(QStringLiteral("text-anchor")).toString();
    return in;
}

QFont fontOf(const Inherited &in)
{
    QFont font(in.family);
    font.setPixelSize(qRound(in.size));
    if (in.size != qRound(in.size))
        font.setPointSizeF(in.size * 72.0 / 96.0);
    const QString w = in.weight;
    if (w == QLatin1String("bold") || w.toInt() >= 600)
        font.setWeight(QFont::Bold);
    font.setItalic(in.style == QLatin1String("italic") || in.style == QLatin1String("oblique"));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

// Whitespace as SVG's default handling leaves it: line breaks removed, tabs
// as blanks, runs of blanks as one, none at either end.
QString svgText(QString text)
{
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    while (text.contains(QStringLiteral("  ")))
        text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return text.trimmed();
}

QString pathData(const QPainterPath &path)
{
    QString d;
    d.reserve(path.elementCount() * 16);
    auto num = [](double v) { return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))); };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += QLatin1Char('M') + num(e.x) + QLatin1Char(' ') + num(e.y);
            break;
        case QPainterPath::LineToElement:
            d += QLatin1Char('L') + num(e.x) + QLatin1Char(' ') + num(e.y);
            break;
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            d += QLatin1Char('C') + num(e.x) + QLatin1Char(' ') + num(e.y) + QLatin1Char(' ') + num(c2.x)
                 + QLatin1Char(' ') + num(c2.y) + QLatin1Char(' ') + num(end.x) + QLatin1Char(' ') + num(end.y);
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return d;
}

bool convert(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "svg_outline: cannot read %s\n", qPrintable(source));
        return false;
    }
    QByteArray output;
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&output);
    std::vector<Inherited> stack{Inherited{}};
    while (!reader.atEnd()) {
        reader.readNext();
        switch (reader.tokenType()) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::StartElement: {
            const Inherited here = apply(stack.back(), reader.attributes());
            if (reader.name() == QLatin1String("text")) {
                const QXmlStreamAttributes attributes = reader.attributes();
                const QString text = svgText(reader.readElementText(QXmlStreamReader::IncludeChildElements));
                const QFont font = fontOf(here);
                double x = attributes.value(QStringLiteral("x")).toDouble();
                const double y = attributes.value(QStringLiteral("y")).toDouble();
                // The width the SVG renderer anchors the text by: the advance, and
                // for slanted text its laid-out width, which takes in the overhang.
                double advance = QFontMetricsF(font).horizontalAdvance(text);
                if (font.italic()) {
                    QTextLayout layout(text, font);
                    layout.beginLayout();
                    const QTextLine line = layout.createLine();
                    layout.endLayout();
                    advance = line.naturalTextWidth();
                }
                if (here.anchor == QLatin1String("middle"))
                    x -= advance / 2;
                else if (here.anchor == QLatin1String("end"))
                    x -= advance;
                QPainterPath path;
                path.addText(QPointF(x, y), font, text);
                if (font.italic() && QFontInfo(font).style() == QFont::StyleNormal) {
                    // No italic face: slant the upright one about the baseline, as
                    // the font engine does when it draws such text.
                    constexpr double Slant = 0.2126;
                    path = QTransform(1, 0, -Slant, 1, Slant * y, 0).map(path);
                }
                writer.writeStartElement(QStringLiteral("path"));
                for (const QXmlStreamAttribute &a : attributes) {
                    const QString name = a.qualifiedName().toString();
                    if (name == QLatin1String("x") || name == QLatin1String("y") || FontAttributes.contains(name))
                        continue;
                    writer.writeAttribute(a.qualifiedName().toString(), a.value().toString());
                }
                writer.writeAttribute(QStringLiteral("d"), pathData(path));
                writer.writeEndElement();
                break;  // readElementText consumed the end of the element
            }
            writer.writeStartElement(reader.qualifiedName().toString());
            for (const QXmlStreamNamespaceDeclaration &ns : reader.namespaceDeclarations()) {
                const QString name = ns.prefix().isEmpty() ? QStringLiteral("xmlns")
                                                           : QStringLiteral("xmlns:") + ns.prefix().toString();
                writer.writeAttribute(name, ns.namespaceUri().toString());
            }
            for (const QXmlStreamAttribute &a : reader.attributes()) {
                // What only text uses goes with the text.
                if (FontAttributes.contains(a.qualifiedName().toString()))
                    continue;
                writer.writeAttribute(a.qualifiedName().toString(), a.value().toString());
            }
            stack.push_back(here);
            break;
        }
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            stack.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace())
                writer.writeCharacters(reader.text().toString());
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        std::fprintf(stderr, "svg_outline: %s: %s\n", qPrintable(source), qPrintable(reader.errorString()));
        return false;
    }
    writer.writeEndDocument();
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(output) != output.size()) {
        std::fprintf(stderr, "svg_outline: cannot write %s\n", qPrintable(target));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: svg_outline <source.svg> <target.svg>\n");
        return 2;
    }
    return convert(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
