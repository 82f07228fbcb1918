// Build tool: renders some of our drawings ahead, at the sizes the program
// shows them, so that the windows that open first show them without drawing.
//
//   svg_prerender <table.cpp> <folder> <resource> <drawing.svg> <W>x<H>[,<W>x<H>...] ...
//
// Each drawing is rendered as the program renders it (vb::renderDrawing) and
// written to <folder> as raw pixels; one that covers every pixel is marked
// opaque. <table.cpp> takes the pixels into the
// program's read-only data, aligned, and lists them by resource name and size
// for vb::prerenderedDrawing().

#include "runtime/drawing.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "svg_prerender: %s\n", qPrintable(message));
    return 1;
}

QString cString(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 3 || (args.size() - 3) % 3 != 0)
        return fail(QStringLiteral("usage: svg_prerender <table.cpp> <folder> (<resource> <drawing.svg> <W>x<H>[,...])..."));

    QString blobs;
    QString entries;
    int index = 0;
    for (int i = 3; i < args.size(); i += 3) {
        const QString &resource = args[i];
        if (!QSvgRenderer(args[i + 1]).isValid())
            return fail(QStringLiteral("cannot read ") + args[i + 1]);
        for (const QString &sizeText : args[i + 2].split(QLatin1Char(','))) {
            const QStringList wh = sizeText.split(QLatin1Char('x'));
            const int w = wh.value(0).toInt();
            const int h = wh.value(1).toInt();
            if (wh.size() != 2 || w <= 0 || h <= 0)
                return fail(QStringLiteral("bad size ") + sizeText);
            const QImage image = vb::renderDrawing(args[i + 1], QSize(w, h));

            const QString rawPath = QStringLiteral("%1/drawing%2.raw").arg(args[2]).arg(index);
            QFile raw(rawPath);
            if (!raw.open(QIODevice::WriteOnly))
                return fail(QStringLiteral("cannot write ") + rawPath);
            for (int y = 0; y < h; ++y)
                raw.write(reinterpret_cast<const char *>(image.constScanLine(y)), qsizetype(w) * 4);
            if (!raw.flush())
                return fail(QStringLiteral("cannot write ") + rawPath);

            blobs += QStringLiteral("    .balign 64\n"
                                    "    .local officeexam_drawing%1\n"
                                    "officeexam_drawing%1:\n"
                                    "    .incbin %2\n")
                         .arg(index)
                         .arg(cString(rawPath));
            // A drawing that covers every pixel is kept as an opaque image,
            // which a window copies instead of blending.
            bool opaque = true;
            for (int y = 0; y < h && opaque; ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                for (int x = 0; x < w && opaque; ++x)
                    opaque = qAlpha(line[x]) == 255;
            }
            entries += QStringLiteral("    {u%1, %2, %3, %4, officeexam_drawing%5},\n")
                           .arg(cString(resource))
                           .arg(w)
                           .arg(h)
                           .arg(opaque ? QStringLiteral("true") : QStringLiteral("false"))
                           .arg(index);
            ++index;
        }
    }

    QString declarations;
    for (int i = 0; i < index; ++i)
        declarations += QStringLiteral("extern \"C\" const unsigned char officeexam_drawing%1[];\n").arg(i);

    const QString table =
        QStringLiteral("// Made by svg_prerender at build time.\n"
                       "#include \"runtime/prerendered.h\"\n\n"
                       "asm(R\"(\n"
                       "    .section .rodata.officeexam_drawings,\"a\"\n"
                       "%1"
                       "    .previous\n"
                       ")\");\n\n"
                       "%2\n"
                       "namespace vb {\n"
                       "const PrerenderedDrawing prerenderedDrawings[] = {\n"
                       "%3"
                       "};\n"
                       "const int prerenderedDrawingCount = %4;\n"
                       "} // namespace vb\n")
            .arg(blobs, declarations, entries)
            .arg(index);
    QFile out(args[1]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text) || out.write(table.toUtf8()) < 0 || !out.flush())
        return fail(QStringLiteral("cannot write ") + args[1]);
    return 0;
}
