/*
 * Breaks a rich text into lines, fits it to the style's limits and places its runs around the
 * anchor at (0, 0). LayOutText makes a Typesetter for each font size it tries; Break and Fits
 * decide whether the size will do, then Shorten cuts what is left over if the style allows it, and
 * Place computes the positions. Lines are byte ranges into the text without tags, and widths are
 * measured span by span, because bold changes them.
 */
#include "engine/scene/stage/text_layout.h"

#include <algorithm>
#include <limits>

#include "base/text.h"
#include "engine/scene/metrics.h"

namespace curio::stage {
namespace {

constexpr std::string_view kEllipsis = "...";
constexpr double kShrinkStep = 1;
constexpr double kSmallestFont = 7;
constexpr double kCaretWidth = 2;
constexpr double kUnlimited = std::numeric_limits<double>::infinity();

struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool splits_word = false;
  bool shortened = false;
};

double Fraction(Align align) { return align == Align::kLeft ? 0 : align == Align::kCenter ? 0.5 : 1; }
double Fraction(VerticalAlign align) {
  return align == VerticalAlign::kTop ? 0 : align == VerticalAlign::kMiddle ? 0.5 : 1;
}

// Sets one text at one font size.
class Typesetter {
 public:
  // The line height is measured through FontOf, so style_ and size_ must be declared, and thus
  // set, before it.
  Typesetter(const RichText& rich, const TextStyle& style, double size, const Metrics& metrics)
      : rich_(rich),
        text_(rich.text),
        style_(style),
        size_(size),
        metrics_(metrics),
        line_height_(metrics.LineHeight(FontOf(false))),
        max_width_(style.max_width > 0 ? style.max_width : kUnlimited) {}

  // At line ends, and with `wrap` also where a line would pass the most width.
  std::vector<Line> Break(bool wrap) const {
    std::vector<Line> lines;
    // The "<=" yields a line for an empty text and one after a final line end, so there is always
    // at least one line.
    for (std::size_t begin = 0; begin <= text_.size();) {
      const std::size_t end = std::min(text_.find('\n', begin), text_.size());
      if (wrap) {
        Wrap(begin, end, lines);
      } else {
        lines.push_back({begin, end});
      }
      begin = end + 1;
    }
    return lines;
  }

  bool Fits(const std::vector<Line>& lines) const {
    if (style_.max_height > 0 && Height(lines.size()) > style_.max_height) return false;
    // A split word counts as a misfit even though its pieces are narrow enough, so that shrinking
    // is tried first.
    return std::none_of(lines.begin(), lines.end(),
                        [this](const Line& line) { return line.splits_word || TooWide(line.begin, line.end); });
  }

  // Keeps the lines that the height allows, but at least one. Without a height limit, max_height
  // is 0 and just the first line remains. A line gets the ellipsis if it is too wide or if it is
  // the last one kept and others were lost.
  void Shorten(std::vector<Line>& lines) const {
    std::size_t kept = lines.size();
    while (kept > 1 && Height(kept) > style_.max_height) --kept;
    const bool lost_lines = kept < lines.size();
    lines.resize(kept);
    for (Line& line : lines) {
      line.shortened = TooWide(line.begin, line.end) || (lost_lines && &line == &lines.back());
      if (!line.shortened) continue;
      // Room for the ellipsis is taken off first; if not even that fits, no character stays and
      // the ellipsis stands alone.
      line.end = LongestFit(line.begin, line.end, max_width_ - metrics_.TextWidth(kEllipsis, FontOf(false)));
      while (line.end > line.begin && text_[line.end - 1] == ' ') --line.end;
    }
  }

  TextLayout Place(const std::vector<Line>& lines) const {
    TextLayout layout{.font_size = size_, .line_step = line_height_ * style_.line_spacing};
    const double height = Height(lines.size());
    // Three lines of height 20 with spacing 1.5 are 20 * (1 + 2 * 1.5) = 80 high. Aligned to the
    // middle, they start at -40, -10 and 20.
    const double top = -height * Fraction(style_.vertical_align);
    double widest = 0;
    double y = top;
    for (const Line& line : lines) {
      std::vector<TextRun> runs = Runs(line);
      double width = 0;
      for (const TextRun& run : runs) width += run.width;
      double x = -width * Fraction(style_.align);
      for (TextRun& run : runs) {
        run.origin = {x, y};
        x += run.width;
        layout.runs.push_back(std::move(run));
      }
      // Each line overwrites the caret, which thus ends up behind the last one.
      layout.caret = {x, y, kCaretWidth, line_height_};
      widest = std::max(widest, width);
      y += line_height_ * style_.line_spacing;
    }
    if (!text_.empty()) layout.bounds = {-widest * Fraction(style_.align), top, widest, height};
    return layout;
  }

 private:
  Font FontOf(bool bold) const { return {style_.font, size_, bold || style_.bold}; }

  // Spacing counts only between lines. `lines` must be at least 1, since the subtraction is
  // unsigned.
  double Height(std::size_t lines) const {
    return line_height_ * (1 + static_cast<double>(lines - 1) * style_.line_spacing);
  }

  std::string_view Overlap(const RichText::Span& span, std::size_t begin, std::size_t end) const {
    const std::size_t from = std::max(span.begin, begin);
    const std::size_t to = std::min(span.end, end);
    return from < to ? text_.substr(from, to - from) : std::string_view();
  }

  double Width(std::size_t begin, std::size_t end) const {
    double width = 0;
    for (const RichText::Span& span : rich_.spans) {
      const std::string_view piece = Overlap(span, begin, end);
      if (!piece.empty()) width += metrics_.TextWidth(piece, FontOf(span.bold));
    }
    return width;
  }

  // Without a width limit, this saves the measuring.
  bool TooWide(std::size_t begin, std::size_t end) const {
    return max_width_ != kUnlimited && Width(begin, end) > max_width_;
  }

  std::size_t NextCharacter(std::size_t at) const {
    // Advances by at least one byte, so that the loops built on it cannot stall.
    return at + std::max<std::size_t>(FirstCharacters(text_.substr(at), 1).size(), 1);
  }

  // The end of the most characters from `begin` that stay within `width`.
  std::size_t LongestFit(std::size_t begin, std::size_t end, double width) const {
    std::size_t fit = begin;
    while (fit < end && Width(begin, NextCharacter(fit)) <= width) fit = NextCharacter(fit);
    // The last character may reach past `end`, so the result is held to it.
    return std::min(fit, end);
  }

  std::size_t SkipBlanks(std::size_t at, std::size_t end) const {
    return std::min(text_.find_first_not_of(' ', at), end);
  }

  // Adds whole words while they fit and drops the blanks at a break. If "aa bb" fits but "aa bb
  // cc" does not, the lines are 0 to 5 and 6 to 8. The body runs once even for an empty range,
  // which keeps blank lines.
  void Wrap(std::size_t begin, std::size_t end, std::vector<Line>& lines) const {
    do {
      Line line{begin, begin};
      while (line.end < end) {
        const std::size_t word_end = std::min(text_.find(' ', SkipBlanks(line.end, end)), end);
        if (TooWide(begin, word_end)) break;
        line.end = word_end;
      }
      if (line.end == begin && begin < end) {
        // A word wider than the line is split, with at least one character taken, so that `begin`
        // always moves on.
        line.end = std::max(LongestFit(begin, end, max_width_), NextCharacter(begin));
        line.splits_word = true;
      }
      lines.push_back(line);
      begin = SkipBlanks(line.end, end);
    } while (begin < end);
  }

  std::vector<TextRun> Runs(const Line& line) const {
    std::vector<TextRun> runs;
    const auto add = [&](std::string_view piece, bool bold, Color color) {
      const Font font = FontOf(bold);
      // The origin stays empty here; Place fills it in once the line's full width is known.
      runs.push_back({std::string(piece), {}, metrics_.TextWidth(piece, font), font.bold, color});
    };
    for (const RichText::Span& span : rich_.spans) {
      const std::string_view piece = Overlap(span, line.begin, line.end);
      if (!piece.empty()) add(piece, span.bold, span.color.value_or(style_.color));
    }
    if (line.shortened) add(kEllipsis, false, style_.color);
    return runs;
  }

  const RichText& rich_;
  std::string_view text_;
  const TextStyle& style_;
  double size_;
  const Metrics& metrics_;
  double line_height_;
  double max_width_;
};

}  // namespace

TextLayout LayOutText(const RichText& text, const TextStyle& style, Fit fit, const Metrics& metrics) {
  const bool confined = fit == Fit::kShrink || style.shorten;
  // A text that must shrink or be shortened wraps only if its height is limited too; otherwise it
  // keeps to its own line ends and the width alone decides.
  const bool wrap = style.max_width > 0 && (!confined || style.max_height > 0);
  for (double size = style.size;; size -= kShrinkStep) {
    const Typesetter typesetter(text, style, size, metrics);
    std::vector<Line> lines = typesetter.Break(wrap);
    // From 24 the sizes go down to 7 at the least. That last size is taken whether it fits or not,
    // so shortening begins only where shrinking was not enough. A start below 8 is never shrunk.
    if (fit == Fit::kShrink && size - kShrinkStep >= kSmallestFont && !typesetter.Fits(lines)) continue;
    if (style.shorten) typesetter.Shorten(lines);
    return typesetter.Place(lines);
  }
}

}  // namespace curio::stage
