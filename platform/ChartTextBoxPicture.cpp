#include "ChartTextBoxPicture.h"

#include "ChartTextBox.h"

#include <QPaintEngine>

#include <cmath>
#include <optional>

namespace {

// A painter scaled up draws the outer half of the box's edge beyond the box: the picture then
// holds a logical pixel around the box as well, transparent but for that half. At a ratio of 1
// the picture is the box alone, opaque, and its copy a plain one.
int Around(double ratio) {
    return ratio > 1.0 ? 1 : 0;
}

QImage::Format PictureFormat(double ratio) {
    return ratio > 1.0 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

// The device pixels per logical pixel of a painter whose target the picture's pixels land on
// one to one.
std::optional<double> PictureRatio(const QPainter &painter) {
    QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    const QPaintDevice *device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    const QImage::Format format = static_cast<const QImage *>(device)->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    const QTransform transform = painter.deviceTransform();
    const double ratio = transform.m11();
    const bool wholeShift = transform.dx() == std::round(transform.dx()) &&
                            transform.dy() == std::round(transform.dy());
    if (transform.type() > QTransform::TxScale || transform.m22() != ratio ||
        ratio != std::round(ratio) || ratio < 1.0 || !wholeShift)
        return std::nullopt;
    return ratio;
}

QSize PictureSize(const TTextBox &box, double ratio) {
    return (box.Size() + 2 * QSize(Around(ratio), Around(ratio))) * ratio;
}

} // namespace

bool TTextBoxPicture::Draw(QPainter &painter, QPoint topLeft, const TTextBox &box) {
    const std::optional<double> ratio = PictureRatio(painter);
    if (!ratio) {
        box.Draw(painter, topLeft);
        return false;
    }
    Update(painter, *ratio, box);
    painter.drawImage(topLeft - QPoint(Around(*ratio), Around(*ratio)), image_);
    return true;
}

bool TTextBoxPicture::Matches(const QPainter &painter, double ratio, const TTextBox &box) const {
    return !image_.isNull() && image_.devicePixelRatio() == ratio &&
           image_.size() == PictureSize(box, ratio) && hints_ == painter.renderHints();
}

// The box is drawn here as on the target, from a corner on a whole device pixel there and
// here: the same glyphs at the same fractions of a pixel, blended onto the same white.
void TTextBoxPicture::Update(const QPainter &painter, double ratio, const TTextBox &box) {
    QRect clip;
    if (!Matches(painter, ratio, box)) {
        image_ = QImage(PictureSize(box, ratio), PictureFormat(ratio));
        image_.setDevicePixelRatio(ratio);
        image_.fill(Qt::transparent);
        hints_ = painter.renderHints();
    } else if (!stale_.isEmpty()) {
        clip = stale_.translated(Around(ratio), Around(ratio));
    } else {
        return;
    }
    stale_ = {};
    QPainter picture(&image_);
    picture.setRenderHints(picture.renderHints(), false);
    picture.setRenderHints(hints_);
    if (!clip.isNull())
        picture.setClipRect(clip);
    box.Draw(picture, QPoint(Around(ratio), Around(ratio)), clip);
}
