#pragma once
// A picture built into the program (bare_pixels.h), read in place.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include "app/ui/bare_pixels.h"

namespace gly {

// A null picture when the resource is missing or not a whole picture.
inline QImage resourcePicture(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return barePixels(resource.data(), resource.size());
}

// The program's icon, in every size it is built in; every window of the
// program shows it.
inline QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 32, 64})
        icon.addPixmap(
            QPixmap::fromImage(resourcePicture(QStringLiteral(":/icons/%1.pixels").arg(size))));
    return icon;
}

}  // namespace gly
