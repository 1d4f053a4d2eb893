#pragma once
// A picture built into the program (bare_pixels.h), read in place.

#include <QImage>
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

}  // namespace gly
