#pragma once

// Text from outside the program shown as what it is. A process names itself, and its path and
// command line say what whoever started it chose, with any bytes: a newline that forges a line, an
// escape sequence that rewrites a terminal, a right-to-left override that turns "gpj.exe" into
// "exe.jpg". Every such text passes through visibleText before anyone reads it: in the window, on
// the clipboard and in the terminal.

#include <string>
#include <string_view>

namespace runtime {

// True for the characters that steer how text is laid out rather than being shown: the C0
// controls, DEL, the C1 controls, the line and paragraph separators (U+2028, U+2029) and the
// bidirectional formatting characters (U+061C, U+200E, U+200F, U+202A..U+202E, U+2066..U+2069).
constexpr bool isLayoutControl(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
  return c == 0x061C || c == 0x200E || c == 0x200F || c == 0x2028 || c == 0x2029 ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// `text` as it may be shown: each malformed UTF-8 sequence becomes U+FFFD, and each layout
// control a visible escape: "\t", "\n" and "\r"; "\xHH" for the other C0 controls and DEL;
// "\uHHHH" for the C1 controls, the separators and the bidirectional characters (lower-case hex
// digits). Everything else stays, so a text without such characters comes back byte for byte.
std::string visibleText(std::string_view text);

// visibleText between FIRST STRONG ISOLATE (U+2068) and POP DIRECTIONAL ISOLATE (U+2069): for a
// value set into a sentence, whose own direction (a name in Hebrew, say) then cannot reorder the
// words around it.
std::string isolatedText(std::string_view text);

}  // namespace runtime
