#pragma once
// Reading drawn text from a picture: the bands of pixel rows that hold ink,
// one band per drawn line of text while the lines stand clear of each other.
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <utility>

// Dark ink on a light ground.
inline bool darkInk(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// The bands of consecutive rows with ink within the area (the whole picture
// when none is given): first and last row of each, top to bottom.
inline QList<std::pair<int, int>> inkBands(const QImage &image, QRect area = {}, bool (*isInk)(QRgb) = darkInk)
{
    if (area.isNull())
        area = image.rect();
    area &= image.rect();
    QList<std::pair<int, int>> bands;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool ink = false;
        for (int x = area.left(); x <= area.right() && !ink; ++x)
            ink = isInk(image.pixel(x, y));
        if (!ink)
            continue;
        if (bands.isEmpty() || bands.back().second < y - 1)
            bands.append({y, y});
        else
            bands.back().second = y;
    }
    return bands;
}

// Where drawn lines of text touch: a band of ink rows taller than one line's
// ink holds two lines run together. Empty when a clear row stands between
// every two lines.
inline QString touchingLines(const QImage &view, int lineInk)
{
    const QList<std::pair<int, int>> bands = inkBands(view);
    bool touching = false;
    QString drawn;
    for (const auto &band : bands) {
        drawn += QStringLiteral(" %1-%2").arg(band.first).arg(band.second);
        touching = touching || band.second - band.first + 1 > lineInk;
    }
    return touching ? QStringLiteral("lines run together (one line's ink is %1 rows):%2").arg(lineInk).arg(drawn) : QString();
}
