#pragma once

#include <string>
#include <string_view>

// Upper-cases code page 437 text byte by byte: a-z, ä (0x84), ö (0x94) and
// ü (0x81); every other byte stays.
std::string UpperCaseGerman(std::string_view cp437);
// The same rule for a path in UTF-8: a-z, ä, ö and ü; every other byte
// sequence stays as it is.
std::string UpperCaseGermanUtf8(std::string_view utf8);
