#pragma once

#include <optional>
#include <string>

/// Reads one text file at a time, as UTF-8.
class ITextFileReader {
public:
    virtual ~ITextFileReader() = default;

    /// Throws when the file is missing.
    virtual void open(const std::string& fileName) = 0;
    /// The next line without its terminator, or nothing after the last.
    virtual std::optional<std::string> readLine() = 0;
    /// Harmless when no file is open.
    virtual void close() = 0;
    /// Opens the file and leaves it open.
    virtual void readAllText(const std::string& fileName, std::string& text) = 0;
};

enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Utf32LittleEndian, Utf32BigEndian };

/// Decodes the bytes of a text file and hands out its lines, which may end in CR, LF or both. The text is UTF-8 unless
/// a byte-order mark says otherwise; the mark is dropped, and malformed characters become U+FFFD.
class TextReader {
public:
    explicit TextReader(const std::string& bytes);

    std::optional<std::string> ReadLine();
    std::string ReadToEnd();
    TextEncoding Encoding() const { return m_encoding; }

private:
    TextEncoding m_encoding = TextEncoding::Utf8;
    std::string m_text;
    size_t m_position = 0;
};

/// The common part of the readers. A subclass only has to find a file's bytes in `open` and put them in `m_reader`.
class TextFileReaderBase : public ITextFileReader {
public:
    std::optional<std::string> readLine() override { return m_reader.value().ReadLine(); }
    void close() override { m_reader.reset(); }
    void readAllText(const std::string& fileName, std::string& text) override;
    virtual TextEncoding getEncoding() const { return m_reader.value().Encoding(); }

protected:
    std::optional<TextReader> m_reader;
};

/// Reads from the file system.
class StreamTextFileReader : public TextFileReaderBase {
public:
    void open(const std::string& fileName) override;
};

/// Closes a reader at the end of a scope, however the scope is left.
class TextFileCloser {
public:
    explicit TextFileCloser(ITextFileReader& reader) : m_reader(reader) {}
    TextFileCloser(const TextFileCloser&) = delete;
    TextFileCloser& operator=(const TextFileCloser&) = delete;
    ~TextFileCloser() { m_reader.close(); }

private:
    ITextFileReader& m_reader;
};
