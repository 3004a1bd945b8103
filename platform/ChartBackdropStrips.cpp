#include "ChartBackdropStrips.h"

namespace {

bool ThirtyTwoBitRgb(const QImage &picture) {
    const QImage::Format format = picture.format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

const quint32 *Row(const QImage &picture, int y) {
    return reinterpret_cast<const quint32 *>(picture.constScanLine(y));
}

// A row is a strip of its own when at least a quarter of it differs from the background (a
// line along it, dotted or not); any other differing pixel goes into its column's strip.
bool RunsAcross(const QImage &picture, int y, quint32 background) {
    const quint32 *row = Row(picture, y);
    int other = 0;
    for (int x = 0; x < picture.width(); ++x)
        other += row[x] != background;
    return 4 * other >= picture.width();
}

} // namespace

std::optional<TBackdropStrips> FindBackdropStrips(const QImage &picture, QRgb background,
                                                  std::size_t mostStrips) {
    if (!ThirtyTwoBitRgb(picture))
        return std::nullopt;
    const quint32 pixel = background | 0xff000000u; // as an opaque fill writes it
    TBackdropStrips found{pixel, {}};
    std::vector<bool> acrossRows(std::size_t(picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        acrossRows[std::size_t(y)] = RunsAcross(picture, y, pixel);
        if (acrossRows[std::size_t(y)])
            found.strips.emplace_back(0, y, picture.width(), 1);
    }
    std::vector<bool> columns(std::size_t(picture.width()));
    for (int y = 0; y < picture.height(); ++y) {
        if (acrossRows[std::size_t(y)])
            continue;
        const quint32 *row = Row(picture, y);
        for (int x = 0; x < picture.width(); ++x)
            if (row[x] != pixel)
                columns[std::size_t(x)] = true;
    }
    for (int x = 0; x < picture.width(); ++x)
        if (columns[std::size_t(x)])
            found.strips.emplace_back(x, 0, 1, picture.height());
    if (found.strips.size() > mostStrips)
        return std::nullopt;
    return found;
}
