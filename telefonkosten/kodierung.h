#pragma once

#include <string>
#include <string_view>

// The two encodings a list may come in: UTF-8, and Windows-1252 for any text that is not UTF-8.
namespace kodierung {

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool istUtf8(std::string_view text);

// Windows-1252 text in UTF-8. The five bytes that code page leaves unassigned stand for the C1
// controls of the same number, as browsers read them.
std::string ausWindows1252(std::string_view text);

} // namespace kodierung
