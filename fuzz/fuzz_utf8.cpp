// Fuzzes decodeUtf8 together with the code-point stepping, case mapping and trimming built on it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "runtime/text/case_mapping.h"
#include "runtime/text/utf8.h"
#include "runtime/text/white_space.h"

namespace {}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string decoded = runtime::decodeUtf8(input);

  // The output is valid, decoding it again changes nothing, and valid input comes back as is.
  FUZZ_CHECK(runtime::isValidUtf8(decoded));
  FUZZ_CHECK(runtime::decodeUtf8(decoded) == decoded);
  FUZZ_CHECK(runtime::isValidUtf8(input) == (decoded == input));

  // Stepping code point by code point gives the same text: every malformed subpart is one U+FFFD.
  std::string stepped;
  for (std::size_t pos = 0; pos < input.size();) {
    const runtime::CodePointStep step = runtime::decodeCodePoint(input, pos);
    FUZZ_CHECK(step.length >= 1 && step.length <= 4 && pos + step.length <= input.size());
    runtime::appendUtf8(stepped, step.codePoint);
    pos += step.length;
  }
  FUZZ_CHECK(stepped == decoded);

  // Case mapping keeps valid text valid and maps ASCII letters like the C locale does.
  const std::string lower = runtime::toLower(decoded);
  const std::string upper = runtime::toUpper(decoded);
  FUZZ_CHECK(runtime::isValidUtf8(lower) && runtime::isValidUtf8(upper));
  for (std::size_t i = 0; i < decoded.size() && static_cast<unsigned char>(decoded[i]) < 0x80;
       ++i) {
    const char c = decoded[i];
    FUZZ_CHECK(lower[i] == ((c >= 'A' && c <= 'Z') ? c + 32 : c));
  }

  // Trimming returns an inner view that neither starts nor ends with white space.
  const std::string_view trimmed = runtime::trim(decoded);
  FUZZ_CHECK(trimmed.data() >= decoded.data() &&
             trimmed.data() + trimmed.size() <= decoded.data() + decoded.size());
  if (!trimmed.empty()) {
    FUZZ_CHECK(!runtime::isWhiteSpace(runtime::decodeCodePoint(trimmed, 0).codePoint));
    std::size_t lastStart = 0;
    for (std::size_t pos = 0; pos < trimmed.size();) {
      lastStart = pos;
      pos += runtime::decodeCodePoint(trimmed, pos).length;
    }
    FUZZ_CHECK(!runtime::isWhiteSpace(runtime::decodeCodePoint(trimmed, lastStart).codePoint));
  }
  return 0;
}
