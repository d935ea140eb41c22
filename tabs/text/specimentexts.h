#pragma once

// The fixed specimen texts of the text previews (never translated).
namespace specimen {

inline constexpr char kPangram[] = "The quick brown fox jumps over the lazy dog.";
// The two lines of the "Paragraph" preset; the first is also the waterfall's default line.
inline constexpr char kParagraphFirstLine[] =
    "Why, sometimes I've believed as many as six impossible things before breakfast.";
inline constexpr char kParagraphSecondLine[] =
    "Two roads diverged in a wood, and I, I took the one less traveled by, and that has made all "
    "the difference.";
inline constexpr char kDigitsAndSymbols[] = "0123456789 1/2 3/4 fi fl -> != ===";

} // namespace specimen
