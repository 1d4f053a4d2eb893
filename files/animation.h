#pragma once
// The animated picture of the name: the scoreboard's player row with the
// frame's name in its sixteen cells, each frame held as long as the preview
// shows it, looping. What is drawn, in which colours and for how long is
// decided here; a view paints the pixels (AnimationPainter) and a picture
// library writes the file (AnimationEncoder).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "files/game_picture.h"
#include "files/outcome.h"
#include "frames/frame_times.h"
#include "name/coloured_name.h"

namespace gly {

inline const std::string kAnimationTitle = "Export Animation...";

// The player row of the scoreboard picture, in pixels.
inline constexpr int kRowWidth = 384;
inline constexpr int kRowHeight = 23;
inline constexpr Rgb kRowFill = 0x202634;
inline constexpr Rgb kRowLine = 0x343C4E;  // the row's top and bottom pixel lines

// Browsers show no frame shorter than 2 hundredths of a second.
inline constexpr int kShortestDelay = 2;

// A cell's place in the row, as the window shows the cells over it.
struct CellBox {
    int left, top, width, height;
};
CellBox cellBox(int cell);

// Every colour a picture holds: the row's fill and line, then the palette.
// A painter uses no other colour (it draws text without smoothing).
std::vector<Rgb> animationColours();

enum class AnimationFormat { Gif, Png };

struct AnimationFormatInfo {
    AnimationFormat format;
    std::string title;      // as a file box offers it
    std::string extension;  // with its point
};
const AnimationFormatInfo& formatInfo(AnimationFormat format);

// One picture of the animation: the list frame it shows and its delay in
// hundredths of a second.
struct PlannedPicture {
    int frame;
    int delay;
    bool operator==(const PlannedPicture&) const = default;
};

struct AnimationPlan {
    std::vector<PlannedPicture> pictures;
    int mergedFrames = 0;     // list frames folded into a neighbour's picture
    bool lengthened = false;  // the last picture was held longer than its frames
};

// The pictures for the frames: each frame's delay is its display time in the
// preview. Delays are taken from the running total, rounded to hundredths,
// so the whole loop lasts as long as the preview. Frames that would give a
// picture below 2 hundredths are merged with the ones after them into one
// picture, which shows the frame held longest; a last picture still too
// short is lengthened.
AnimationPlan planAnimation(std::span<const TimeSlot> times, int frameCount);

// Paints one picture: the row with the cells, into `pixels` (kRowWidth by
// kRowHeight, row by row, each 0xRRGGBB in the low 24 bits).
class AnimationPainter {
  public:
    virtual ~AnimationPainter() = default;
    virtual void paint(const Cells& cells, std::span<std::uint32_t> pixels) = 0;
};

// A picture as the file stores it: the part that changed since the picture
// before (all of it for the first), as colour indexes.
struct IndexedPicture {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // width * height indexes, row by row
    int delay = 0;                     // hundredths of a second
};

struct IndexedAnimation {
    int width = kRowWidth;
    int height = kRowHeight;
    std::vector<Rgb> colours;
    std::vector<IndexedPicture> pictures;  // shown in turn, looping forever
};

// Writes an animation as a file's bytes. Each build offers the formats its
// library writes.
class AnimationEncoder {
  public:
    virtual ~AnimationEncoder() = default;
    virtual std::vector<AnimationFormat> formats() const = 0;
    virtual Outcome<std::string> encode(const IndexedAnimation& animation,
                                        AnimationFormat format) = 0;
};

// The planned pictures of the frames' names, painted and indexed.
IndexedAnimation paintAnimation(const AnimationPlan& plan, const std::vector<std::string>& names,
                                AnimationPainter& painter);

// The planned pictures as the Game View draws each frame's line (`lines`,
// one a list frame), in the glyphs at the zoom: every picture as large as
// the largest, in the 256 colours used most.
IndexedAnimation paintGameAnimation(const AnimationPlan& plan,
                                    const std::vector<GameTextLine>& lines,
                                    const GlyphPicture& glyphs, int zoom);

// The message after writing: pictures, file and size, and what was merged
// or lengthened. Its line breaks are single CR bytes.
std::string animationMessage(const AnimationPlan& plan, const std::string& fileName,
                             std::uintmax_t bytes);

}  // namespace gly
