#pragma once
// Writes the animated picture as a GIF89a file without any picture library:
// the colours as the global table (padded to a power of two), the Netscape
// block that loops forever, then each picture's delay (kept on screen under
// the next one) and its rectangle with the LZW-packed indexes.

#include "files/animation.h"

namespace gly {

class GifWriter : public AnimationEncoder {
  public:
    std::vector<AnimationFormat> formats() const override { return {AnimationFormat::Gif}; }
    Outcome<std::string> encode(const IndexedAnimation& animation, AnimationFormat format) override;
};

}  // namespace gly
