#pragma once
// Small pieces of wording shared by the explanations of both languages: lists, signed steps,
// numbers as written in prose, and French spacing.

#include <string>
#include <vector>

namespace catgen::words {

// The no-break space French puts before ":", "?", "!" and ";".
inline const std::string NBSP = "\u00A0";
inline const std::string MINUS = "\u2212";
inline const std::string TIMES = "\u00D7";
inline const std::string DIVIDE = "\u00F7";
inline const std::string ELLIPSIS = "\u2026";

// A number as prose writes it, with a true minus sign.
std::string Number(long long value);
// "+3", "−2"
std::string Signed(long long value);
// "3, 7, 11"
std::string List(const std::vector<std::string>& parts);
// "a, b and c" / "a, b et c"
std::string JoinEn(const std::vector<std::string>& parts);
std::string JoinFr(const std::vector<std::string>& parts);

}  // namespace catgen::words
