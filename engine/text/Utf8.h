#pragma once
// UTF-8 to code points and back. Bad bytes become U+FFFD, so any text can be laid out.

#include <string>
#include <string_view>

namespace engine::text {

/// The replacement character for undecodable bytes.
inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Decodes UTF-8; each malformed sequence gives one U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// Decodes UTF-8 into `out`, replacing what it held; its storage is reused.
void DecodeUtf8Into(std::string_view text, std::u32string& out);
/// Encodes code points as UTF-8 (invalid code points as U+FFFD).
std::string EncodeUtf8(std::u32string_view text);

} // namespace engine::text
