#pragma once
// Code page 437, the PC's character set, as Unicode: the one table every
// conversion to and from the terminal goes through.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kesp {

// The glyph of each byte. The control range shows the PC's symbols; 0 and 255
// show as a blank.
extern const std::array<char32_t, 256> cp437_to_unicode;

// The byte whose glyph is `cp`, if code page 437 has it.
std::optional<std::uint8_t> unicode_to_cp437(char32_t cp);

void append_utf8(std::string& out, char32_t cp);
std::string cp437_glyph_utf8(std::uint8_t c);

}  // namespace kesp
