/*
 * Converts bytes to UTF-8 through iconv, after mapping the code page's number to a charset name
 * that iconv understands.
 */
#include "client_lib/CodePages.h"

#include <stdexcept>

#include <fmt/format.h>
#include <iconv.h>

#include "Logic/io/Bytes.h"

namespace {

std::string CharsetName(int32_t codepage) {
    switch (codepage) {
        case 0: // The platform's default.
        case 65001: return "UTF-8";
        case 1200: return "UTF-16LE";
        case 1201: return "UTF-16BE";
        case 12000: return "UTF-32LE";
        case 12001: return "UTF-32BE";
        case 20127: return "ASCII";
        case 28591: return "ISO-8859-1";
        // Other pages go by number, so 1252 becomes "CP1252"; a name iconv does not know makes
        // iconv_open fail.
        default: return fmt::format("CP{}", codepage);
    }
}

} // namespace

std::string DecodeCodePage(std::span<const uint8_t> bytes, int32_t codepage) {
    const iconv_t converter = iconv_open("UTF-8", CharsetName(codepage).c_str());
    if (reinterpret_cast<intptr_t>(converter) == -1) {
        throw std::runtime_error(fmt::format("Unknown code page {}", codepage));
    }
    constexpr size_t kMostBytesPerCharacter = 4;
    std::string input(AsText(bytes));
    // Room for the worst case, in which each input byte becomes a four-byte character. Five bytes
    // get 20; if they turn into 6, outputLeft ends at 14 and the resize below keeps 6.
    std::string output(input.size() * kMostBytesPerCharacter, '\0');
    char* from = input.data();
    char* to = output.data();
    size_t inputLeft = input.size();
    size_t outputLeft = output.size();
    iconv(converter, &from, &inputLeft, &to, &outputLeft);
    iconv_close(converter);

    // iconv stops at the first sequence it cannot convert, and leaves that and what follows
    // counted here.
    if (inputLeft != 0) {
        throw std::runtime_error(fmt::format("The text is not in code page {}", codepage));
    }
    output.resize(output.size() - outputLeft);
    return output;
}
