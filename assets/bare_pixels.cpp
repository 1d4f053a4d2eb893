// Converts a picture file (here the window icon's PNGs) to bare pixels for
// the program's resources.
//   bare_pixels INPUT OUTPUT

#include <cstdio>

#include "app/ui/bare_pixels.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bare_pixels INPUT OUTPUT\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "bare_pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!gly::writeBarePixels(picture, QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "bare_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
