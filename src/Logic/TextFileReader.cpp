/*
 * Turns the raw bytes of a file into UTF-8 and hands the text out by line or as a whole. The
 * TextReader constructor picks the charset by its mark and converts everything at once through
 * iconv; the read methods then only move m_position through the result. Opening a file puts a new
 * TextReader in m_reader, which starts again at the beginning.
 */
#include "Logic/TextFileReader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <string_view>
#include <system_error>
#include <utility>

#include <iconv.h>

#include "Logic/io/Files.h"

namespace {

using namespace std::string_view_literals;

struct Charset {
    std::string_view ByteOrderMark;
    TextEncoding Encoding;
    const char* Name;
    // The bytes skipped for one malformed character.
    size_t UnitSize;
};

/// The first match counts: the mark of UTF-32 begins with that of UTF-16, and the empty one matches anything.
constexpr std::array<Charset, 6> kCharsets = {{
    {"\xFF\xFE\0\0"sv, TextEncoding::Utf32LittleEndian, "UTF-32LE", 4},
    {"\0\0\xFE\xFF"sv, TextEncoding::Utf32BigEndian, "UTF-32BE", 4},
    {"\xFF\xFE"sv, TextEncoding::Utf16LittleEndian, "UTF-16LE", 2},
    {"\xFE\xFF"sv, TextEncoding::Utf16BigEndian, "UTF-16BE", 2},
    {"\xEF\xBB\xBF"sv, TextEncoding::Utf8, "UTF-8", 1},
    {""sv, TextEncoding::Utf8, "UTF-8", 1},
}};

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

std::string ToUtf8(std::string bytes, const Charset& charset) {
    const iconv_t converter = iconv_open("UTF-8", charset.Name);
    if (reinterpret_cast<intptr_t>(converter) == -1) {
        throw std::system_error(errno, std::generic_category(), charset.Name);
    }
    const std::unique_ptr<void, int (*)(iconv_t)> guard(converter, iconv_close);

    // No byte grows more than a malformed one does.
    std::string text(bytes.size() * kReplacementCharacter.size(), '\0');
    char* in = bytes.data();
    char* out = text.data();
    size_t inLeft = bytes.size();
    size_t outLeft = text.size();
    // The buffer is large enough for the worst case, so a stop means malformed or incomplete
    // input. Each stop puts one replacement character in place of one unit, and iconv resumes
    // behind it.
    while (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) {
        // The text may end inside a unit: 5 bytes of UTF-16 leave 1 at the end, less than
        // UnitSize.
        const size_t malformed = std::min(charset.UnitSize, inLeft);
        in += malformed;
        inLeft -= malformed;
        out = std::ranges::copy(kReplacementCharacter, out).out;
        outLeft -= kReplacementCharacter.size();
    }
    text.resize(text.size() - outLeft);
    return text;
}

} // namespace

TextReader::TextReader(const std::string& bytes) {
    const Charset& charset =
        *std::ranges::find_if(kCharsets, [&](const Charset& each) { return bytes.starts_with(each.ByteOrderMark); });
    m_encoding = charset.Encoding;
    m_text = ToUtf8(bytes.substr(charset.ByteOrderMark.size()), charset);
}

std::optional<std::string> TextReader::ReadLine() {
    // A final terminator adds no empty line: "a\n" gives "a", then nothing.
    if (m_position == m_text.size()) {
        return std::nullopt;
    }
    const size_t start = m_position;
    const size_t end = std::min(m_text.find_first_of("\r\n", start), m_text.size());
    // In "a\r\nb" the first line ends at 1 and the pair moves the position to 3. Without a
    // terminator, end is the text's size and the min below keeps the position there.
    const size_t terminatorSize = m_text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    m_position = std::min(end + terminatorSize, m_text.size());
    return m_text.substr(start, end - start);
}

std::string TextReader::ReadToEnd() {
    // The exchange yields the old position and moves to the end, so a later ReadLine gives
    // nothing.
    return m_text.substr(std::exchange(m_position, m_text.size()));
}

void TextFileReaderBase::readAllText(const std::string& fileName, std::string& text) {
    open(fileName);
    text = m_reader.value().ReadToEnd();
}

void StreamTextFileReader::open(const std::string& fileName) {
    m_reader.emplace(Files::Read(fileName));
}
