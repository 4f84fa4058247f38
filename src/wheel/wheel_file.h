// The wheel kept as a picture file: SVG (vector) or PNG (pixels), written whole or not at all.
#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <string_view>

#include "richtext/summary_file.h"
#include "wheel/wheel.h"

class QPainter;
class QRectF;
class QSvgRenderer;

namespace velmorix::wheel {

enum class PictureFormat { Svg, Png };
// The format a file name's extension asks for (.svg or .png, in any letter case).
std::optional<PictureFormat> PictureFormatOf(std::string_view fileName);
// ".svg", ".png".
std::string_view ExtensionOf(PictureFormat format);

// The side of a picture in pixels: 2000 unless a person chooses, from 100 to 10000.
inline constexpr int kDefaultPictureSize = 2000;
inline constexpr int kSmallestPictureSize = 100;
inline constexpr int kLargestPictureSize = 10000;

// The picture's bytes, `size` pixels square; nothing when it could not be drawn.
std::optional<QByteArray> WheelPicture(const Wheel& wheel, PictureFormat format, int size);

// Writes the picture to the file as the summary's files are written. Returns nothing when it
// was written, or why not.
std::optional<std::string> WriteWheelPicture(const Wheel& wheel, const std::string& path,
                                             PictureFormat format, int size,
                                             richtext::UnreadPipe unreadPipe);

// Draws the wheel's SVG document into the rectangle, as large as fits and in its middle.
void DrawWheel(QPainter& painter, const QRectF& area, const QByteArray& svg);
// The same from the document read already, as a window that paints it often keeps it.
void DrawWheel(QPainter& painter, const QRectF& area, QSvgRenderer& drawing);

}  // namespace velmorix::wheel
