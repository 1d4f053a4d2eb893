#pragma once
// Writes the animated picture with giflib: a looping GIF, each picture the
// changed part of the row, kept on screen under the next one. giflib writes
// no PNG, so this build offers GIF only.

#include "files/animation.h"

namespace gly {

class GiflibEncoder : public AnimationEncoder {
  public:
    std::vector<AnimationFormat> formats() const override { return {AnimationFormat::Gif}; }
    Outcome<std::string> encode(const IndexedAnimation& animation, AnimationFormat format) override;
};

}  // namespace gly
