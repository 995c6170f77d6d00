/*
 * Turns SVG sources into PNG or JPEG pictures. ExpandSvg makes one self-contained text, in which
 * comments are gone, placeholders are filled and includes are replaced by what the included files
 * hold. Rasterise takes such a text, reads density and encoding from its root tag, and has
 * rsvg-convert draw it unless the cache already holds the result.
 */
#include "pack/lib/pictures.h"

#include <optional>

#include "engine/core/parse.h"
#include "engine/draw/bitmap.h"
#include "pack/lib/jpeg_writer.h"

namespace vorqa::pack {
namespace {

constexpr float kDefaultDensity = 2;
constexpr int kJpegQuality = 90;
constexpr int kDeepestInclude = 16;

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For blank text both searches return npos: min() then cuts everything off, and npos + 1 wraps
  // to 0, so the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// Replaces each `open ... close` by what `replace` makes of the text between the two.
std::string ReplaceMarked(std::string_view text, std::string_view open, std::string_view close,
                          const std::function<std::string(std::string_view)>& replace) {
  std::string result;
  for (auto start = text.find(open); start != text.npos; start = text.find(open)) {
    result += text.substr(0, start);
    // Moving past what is done keeps the replacement itself from being searched, so a value that
    // holds the opening mark cannot loop.
    text.remove_prefix(start + open.size());
    const auto end = text.find(close);
    if (end == text.npos) Fail("{} lacks its {}", open, close);
    result += replace(Trim(text.substr(0, end)));
    text.remove_prefix(end + close.size());
  }
  return result += text;
}

/// The root element's start tag, without its ">".
std::string_view RootTag(std::string_view svg, std::string_view path) {
  const auto start = svg.find("<svg");
  const auto end = svg.find('>', start);
  if (end == svg.npos) Fail("{} has no <svg> element", path);
  return svg.substr(start, end - start);
}

std::string InsideRoot(std::string_view svg, std::string_view path) {
  const std::string_view tag = RootTag(svg, path);
  // A self-closing root holds nothing and has no end tag to cut at.
  if (tag.ends_with('/')) return "";
  svg.remove_prefix(tag.data() + tag.size() + 1 - svg.data());
  return std::string(svg.substr(0, svg.rfind("</svg")));
}

std::string_view Attribute(std::string_view tag, std::string_view name) {
  const auto at = tag.find(name);
  const auto quote = tag.find_first_of("\"'", at);
  if (quote == tag.npos) return "";
  // The value ends at the same kind of quote that opened it, so the other kind may stand inside.
  return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
}

float DensityOf(std::string_view tag) {
  const std::string_view text = Attribute(tag, "data-density");
  if (text.empty()) return kDefaultDensity;
  // Text that is no number becomes 0 and so fails like one that is not positive.
  const float density = ParseNumber<float>(text).value_or(0);
  if (density <= 0) Fail("data-density=\"{}\" is not a positive number", text);
  return density;
}

std::string Expand(const Sources& sources, const std::string& path, const Placeholders& values,
                   int depth) {
  // The first file has depth 0, so a file that includes itself fails at depth 17.
  if (depth > kDeepestInclude) Fail("{} includes itself", path);
  // The order matters: with comments gone first, marks inside them are ignored, and with
  // placeholders filled before includes, an include's path may hold one.
  std::string svg = ReplaceMarked(sources.Read(path), "<!--", "-->", [](auto) { return ""; });
  svg = ReplaceMarked(svg, "{{", "}}", [&](std::string_view name) {
    const auto value = values.find(name);
    if (value == values.end()) Fail("nothing fills {{{{{}}}}} in {}", name, path);
    return value->second;
  });
  return ReplaceMarked(svg, "<?include", "?>", [&](std::string_view reference) {
    const std::string included = Sources::Resolve(path, reference);
    return InsideRoot(Expand(sources, included, values, depth + 1), included);
  });
}

/// The colours of the rasteriser's PNG, without its alpha, with libjpeg's usual settings.
std::string ToJpeg(const std::string& png) {
  const std::optional<engine::Bitmap> picture = engine::Bitmap::Decode(png);
  if (!picture) Fail("the rasteriser made no readable PNG");
  return EncodeJpeg(*picture, {.quality = kJpegQuality});
}

}  // namespace

std::string ExpandSvg(const Sources& sources, const std::string& path, const Placeholders& values) {
  return Expand(sources, path, values, 0);
}

Picture Rasterise(const std::string& svg, const Cache& cache) {
  if (svg.find("<feDropShadow") != svg.npos) Fail("the rasteriser cannot draw feDropShadow");
  const std::string_view tag = RootTag(svg, "it");
  const float density = DensityOf(tag);
  const std::string_view encoding = Attribute(tag, "data-encoding");
  const bool jpeg = encoding == "jpeg";
  if (!jpeg && !encoding.empty()) Fail("data-encoding=\"{}\" is unknown", encoding);

  const auto convert = [&] {
    const Scratch scratch;
    WriteFile(scratch / "in.svg", svg);
    scratch.Run({"rsvg-convert", "--zoom", fmt::to_string(density), "-o", "out.png", "in.svg"});
    const std::string png = ReadFile(scratch / "out.png");
    return jpeg ? ToJpeg(png) : png;
  };
  // The key holds the settings and the SVG text, which names the encoding itself. The density
  // comes from the tag, so it is right on a cache hit too.
  return {cache.Get(fmt::format("picture {} {} {}", density, kJpegQuality, svg), convert), density};
}

}  // namespace vorqa::pack
