#pragma once
// A check of a JPEG's Huffman tables before stb_image reads it: the
// stb_image of Debian 12 (2.27) writes past its tables when one claims more
// than 256 codes. Markers are found as stb_image finds them, fill bytes and
// all, so that every table it would build is seen.

#include <span>

namespace gly {

// Whether no Huffman table of the picture claims more than 256 codes; true
// for bytes that are no JPEG.
bool jpegHuffmanTablesFit(std::span<const unsigned char> bytes);

}  // namespace gly
