/*
 * Turns a list of timed names into the pictures of a looping animation. planAnimation first
 * decides which frames are shown and for how many hundredths of a second; paintAnimation then
 * draws that plan as editor cells with a fixed colour table, while paintGameAnimation draws it as
 * game text with a table counted from its own pixels. Both turn pixels into table indexes and
 * store just the box that changed since the picture before, so the pictures only make sense in
 * order. The plan's frame numbers index names and lines directly, so these must cover the planned
 * frames.
 */
#include "files/animation.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "name/cell_layout.h"

namespace gly {
namespace {

constexpr int kRowTopInPicture = 49;  // pixels

constexpr std::uint32_t kRgbMask = 0xFFFFFF;
constexpr size_t kGifColours = 256;

// Milliseconds as whole hundredths of a second, halves up.
long hundredths(long milliseconds) {
    // For example, 14 gives 1 and 15 gives 2.
    return (milliseconds + 5) / 10;
}

// The index of the table colour nearest to `rgb` (the colour itself when
// the table holds it).
std::uint8_t nearestColour(Rgb rgb, const std::vector<Rgb>& colours) {
    // Sums the squared differences of the three 8-bit channels: black against 0x030400 gives 9 +
    // 16 = 25.
    auto distance = [rgb](Rgb other) {
        long sum = 0;
        for (int shift : {0, 8, 16}) {
            const long d = long((rgb >> shift) & 0xFF) - long((other >> shift) & 0xFF);
            sum += d * d;
        }
        return sum;
    };
    size_t best = 0;
    for (size_t i = 1; i < colours.size(); ++i) {
        // Strictly nearer, so the lowest index wins a tie. The index fits a byte as long as the
        // table holds no more than 256 colours.
        if (distance(colours[i]) < distance(colours[best]))
            best = i;
    }
    return static_cast<std::uint8_t>(best);
}

std::vector<std::uint8_t> indexed(std::span<const std::uint32_t> pixels,
                                  const std::vector<Rgb>& colours) {
    std::vector<std::uint8_t> out(pixels.size());
    // The remembered pair starts out true, since index 0 is the table's first colour; the table
    // must not be empty. Runs of one colour then skip the search.
    Rgb last = colours.front();
    std::uint8_t lastIndex = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Rgb rgb = pixels[i] & kRgbMask;
        if (rgb != last) {
            last = rgb;
            lastIndex = nearestColour(rgb, colours);
        }
        out[i] = lastIndex;
    }
    return out;
}

// The smallest box around the pixels that differ from the picture before;
// the whole picture for the first, one pixel when nothing changed.
IndexedPicture changedPart(const std::vector<std::uint8_t>& before,
                           const std::vector<std::uint8_t>& now, int width, int height, int delay) {
    // The bounds start inside out, so the first differing pixel sets all four, and right still at
    // -1 means that none differed.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t at = static_cast<size_t>(y) * width + x;
            if (!before.empty() && before[at] == now[at])
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        left = right = top = bottom = 0;
    IndexedPicture picture{left, top, right - left + 1, bottom - top + 1, {}, delay};
    for (int y = top; y <= bottom; ++y) {
        const auto row = now.begin() + static_cast<long>(y) * width;
        picture.pixels.insert(picture.pixels.end(), row + left, row + right + 1);
    }
    return picture;
}

// The picture's pixels on a canvas of the animation's size, the rest in the
// line's background.
std::vector<std::uint32_t> onCanvas(const GamePicture& picture, int width, int height,
                                    Rgb background) {
    // The rows are copied without a bounds check, so the canvas must be at least as wide and high
    // as the picture; paintGameAnimation sizes it by the largest zoomed line in the plan.
    std::vector<std::uint32_t> canvas(static_cast<size_t>(width) * height, background);
    for (int y = 0; y < picture.height; ++y) {
        const auto row = picture.pixels.begin() + static_cast<long>(y) * picture.width;
        std::copy(row, row + picture.width, canvas.begin() + static_cast<long>(y) * width);
    }
    return canvas;
}

// Counts how often each colour is used, run by run: neighbouring pixels
// mostly share one.
void countColours(std::span<const std::uint32_t> pixels, std::unordered_map<Rgb, long>& uses) {
    for (size_t i = 0; i < pixels.size();) {
        const Rgb rgb = pixels[i] & kRgbMask;
        size_t end = i + 1;
        while (end < pixels.size() && (pixels[end] & kRgbMask) == rgb) ++end;
        uses[rgb] += static_cast<long>(end - i);
        i = end;
    }
}

// A GIF holds 256 colours: the ones most used.
std::vector<Rgb> mostUsedColours(const std::unordered_map<Rgb, long>& uses) {
    std::vector<std::pair<long, Rgb>> byUse;
    byUse.reserve(uses.size());
    // Negated counts sort the most used colours first, and equal counts fall back to the lower
    // colour value, so the table does not depend on the map's order.
    for (const auto& [rgb, count] : uses) byUse.emplace_back(-count, rgb);
    std::sort(byUse.begin(), byUse.end());
    std::vector<Rgb> colours;
    for (size_t i = 0; i < byUse.size() && i < kGifColours; ++i) colours.push_back(byUse[i].second);
    return colours;
}

// The other colours are drawn in the nearest of them, each looked up once.
class NearestColours {
  public:
    explicit NearestColours(const std::vector<Rgb>& colours) : colours_(colours) {}
    std::vector<std::uint8_t> indexed(std::span<const std::uint32_t> pixels) {
        std::vector<std::uint8_t> out(pixels.size());
        // No masked pixel can equal this value, so the first pixel is looked up.
        Rgb last = ~0u;
        std::uint8_t lastIndex = 0;
        for (size_t i = 0; i < pixels.size(); ++i) {
            const Rgb rgb = pixels[i] & kRgbMask;
            if (rgb != last) {
                const auto [at, isNew] = known_.try_emplace(rgb, 0);
                if (isNew)
                    at->second = nearestColour(rgb, colours_);
                last = rgb;
                lastIndex = at->second;
            }
            out[i] = lastIndex;
        }
        return out;
    }

  private:
    // Held by reference: the table must outlive this object and keep its order, because known_
    // stores indexes into it.
    const std::vector<Rgb>& colours_;
    std::unordered_map<Rgb, std::uint8_t> known_;
};

}  // namespace

CellBox cellBox(int cell) {
    // Twips become whole pixels, and the top is counted from the row's own top edge instead of the
    // picture's.
    const TwipsBox place = cellPlace(cell);
    return {place.left / kTwipsPerPixel, place.top / kTwipsPerPixel - kRowTopInPicture,
            place.width / kTwipsPerPixel, place.height / kTwipsPerPixel};
}

std::vector<Rgb> animationColours() {
    // The fill is index 0, the line is 1, and palette colour p sits at p + 2.
    std::vector<Rgb> colours{kRowFill, kRowLine};
    colours.insert(colours.end(), kPaletteRgb.begin(), kPaletteRgb.end());
    return colours;
}

const AnimationFormatInfo& formatInfo(AnimationFormat format) {
    static const std::array<AnimationFormatInfo, 2> kFormats = {{
        {AnimationFormat::Gif, "Animated GIF", ".gif"},
        {AnimationFormat::Png, "Animated PNG", ".png"},
    }};
    return kFormats[format == AnimationFormat::Gif ? 0 : 1];
}

// Gathers neighbouring frames until the group lasts kShortestDelay, and shows the group's longest
// frame. With a shortest delay of 2, times of 5, 5 and 30 ms make one picture: after 5 and 10 ms
// the rounded time is still 1, after 40 ms it is 4, so the third frame shows for 4 hundredths and
// mergedFrames grows by 2.
AnimationPlan planAnimation(std::span<const TimeSlot> times, int frameCount) {
    AnimationPlan plan;
    long elapsed = 0;  // milliseconds since the loop began
    int frame = 0;
    while (frame < frameCount) {
        const long start = elapsed;
        int shown = frame;
        int longest = -1;
        int first = frame;
        // The difference starts at 0, so a group takes at least one frame and the outer loop moves
        // on.
        while (frame < frameCount && hundredths(elapsed) - hundredths(start) < kShortestDelay) {
            const int ms = displayMilliseconds(times[frame]);
            if (ms > longest) {
                longest = ms;
                shown = frame;
            }
            elapsed += ms;
            ++frame;
        }
        // Subtracting rounded running totals keeps rounding errors from adding up: four frames of
        // 25 ms get 3, 2, 3 and 2, which is 10 hundredths in all.
        int delay = static_cast<int>(hundredths(elapsed) - hundredths(start));
        // Only the last group can fall short, because the loop above otherwise runs on until the
        // delay is reached.
        if (delay < kShortestDelay) {
            plan.lengthened = true;
            elapsed += static_cast<long>(kShortestDelay - delay) * 10;
            delay = kShortestDelay;
        }
        plan.mergedFrames += frame - first - 1;
        plan.pictures.push_back({shown, delay});
    }
    return plan;
}

IndexedAnimation paintAnimation(const AnimationPlan& plan, const std::vector<std::string>& names,
                                AnimationPainter& painter) {
    IndexedAnimation animation;
    animation.colours = animationColours();
    std::vector<std::uint32_t> pixels(static_cast<size_t>(kRowWidth) * kRowHeight);
    std::vector<std::uint8_t> before;
    for (const PlannedPicture& planned : plan.pictures) {
        PlainCells cells;
        writeNameIntoCells(names[planned.frame], cells);
        painter.paint(cells.cells, pixels);
        std::vector<std::uint8_t> now = indexed(pixels, animation.colours);
        animation.pictures.push_back(
            changedPart(before, now, kRowWidth, kRowHeight, planned.delay));
        // The whole indexed picture is kept, not the cut-out part, because the next comparison
        // covers every pixel.
        before = std::move(now);
    }
    return animation;
}

IndexedAnimation paintGameAnimation(const AnimationPlan& plan,
                                    const std::vector<GameTextLine>& lines,
                                    const GlyphPicture& glyphs, int zoom) {
    IndexedAnimation animation;
    animation.width = animation.height = 1;
    for (const PlannedPicture& planned : plan.pictures) {
        animation.width = std::max(animation.width, lines[planned.frame].width * zoom);
        animation.height = std::max(animation.height, lines[planned.frame].height * zoom);
    }
    const Rgb background = lines.empty() ? 0 : lines.front().background;
    // Each picture is drawn twice, to count its colours and to index it, so
    // that no more than one is held at a time.
    auto canvasOf = [&](const PlannedPicture& planned) {
        return onCanvas(drawGameLine(lines[planned.frame], glyphs, zoom), animation.width,
                        animation.height, background);
    };
    // Entering the background with 0 uses puts a colour in the table even when there are no
    // pictures to count.
    std::unordered_map<Rgb, long> uses{{background, 0}};
    for (const PlannedPicture& planned : plan.pictures) countColours(canvasOf(planned), uses);
    animation.colours = mostUsedColours(uses);
    NearestColours nearest(animation.colours);
    std::vector<std::uint8_t> before;
    for (const PlannedPicture& planned : plan.pictures) {
        std::vector<std::uint8_t> now = nearest.indexed(canvasOf(planned));
        animation.pictures.push_back(
            changedPart(before, now, animation.width, animation.height, planned.delay));
        before = std::move(now);
    }
    return animation;
}

std::string animationMessage(const AnimationPlan& plan, const std::string& fileName,
                             std::uintmax_t bytes) {
    const size_t count = plan.pictures.size();
    std::string message = std::to_string(count) + (count == 1 ? " picture" : " pictures") +
                          " written to " + fileName + ": " + std::to_string(bytes) +
                          " bytes, showing in a loop.";
    if (plan.mergedFrames > 0) {
        message += "\r\r" + std::to_string(plan.mergedFrames) +
                   (plan.mergedFrames == 1 ? " frame was" : " frames were") +
                   " merged with the frames next to them: browsers show no picture for less "
                   "than 2 hundredths of a second.";
    }
    if (plan.lengthened)
        message += "\r\rThe last picture was lengthened to 2 hundredths of a second.";
    return message;
}

}  // namespace gly
