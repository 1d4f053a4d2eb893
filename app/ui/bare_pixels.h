#pragma once
// The program's pictures are built in as bare pixels, so that showing them
// decodes nothing and loads no image plugin: the width and the height as two
// native 32-bit numbers, then the rows of QImage::Format_ARGB32_Premultiplied
// pixels. The build's tools write them; the window reads them in place.

#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstring>

namespace gly {

inline bool writeBarePixels(const QImage& picture, const QString& path) {
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::uint32_t size[2] = {static_cast<std::uint32_t>(pixels.width()),
                                   static_cast<std::uint32_t>(pixels.height())};
    QFile out(path);
    return out.open(QIODevice::WriteOnly) &&
           out.write(reinterpret_cast<const char*>(size), sizeof size) == sizeof size &&
           out.write(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()) ==
               pixels.sizeInBytes();
}

// The picture over `bytes`, which must outlive it; a null picture when the
// bytes are not a whole picture.
inline QImage barePixels(const uchar* bytes, qint64 length) {
    std::uint32_t size[2] = {0, 0};
    if (length < static_cast<qint64>(sizeof size))
        return {};
    std::memcpy(size, bytes, sizeof size);
    const QImage picture(bytes + sizeof size, static_cast<int>(size[0]), static_cast<int>(size[1]),
                         QImage::Format_ARGB32_Premultiplied);
    if (length - static_cast<qint64>(sizeof size) != picture.sizeInBytes())
        return {};
    return picture;
}

}  // namespace gly
