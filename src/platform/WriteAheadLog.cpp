/*
 * Takes the first page out of a SQLite log or database file by parsing the bytes directly. For a
 * log, one running checksum goes from the header through the frames, and a page counts only once
 * its transaction commits. A bad header gives nothing; a bad frame ends the walk but keeps what
 * was committed before it.
 */
#include "platform/WriteAheadLog.h"

#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t kLogHeader = 32;
constexpr std::size_t kFrameHeader = 24;
constexpr std::size_t kDatabaseHeader = 100;
constexpr std::uint32_t kMagic = 0x377f0682;  // | 1: checksums over big-endian words

// Widens through unsigned char, since a signed 0xFF would become 0xFFFFFFFF and spoil the other
// bytes. The caller makes sure four bytes exist at `at`.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    const auto b = [&](std::size_t i) {
        return std::uint32_t(static_cast<unsigned char>(bytes[i]));
    };
    return (b(at) << 24) | (b(at + 1) << 16) | (b(at + 2) << 8) | b(at + 3);
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at) {
    const auto b = [&](std::size_t i) {
        return std::uint32_t(static_cast<unsigned char>(bytes[i]));
    };
    return b(at) | (b(at + 1) << 8) | (b(at + 2) << 16) | (b(at + 3) << 24);
}

// SQLite's log checksum: two running sums over pairs of 32-bit words of the given byte order.
struct Checksum {
    bool bigEndian;
    std::uint32_t s1 = 0;
    std::uint32_t s2 = 0;

    // The sums carry over between calls and wrap modulo 2^32, so the order of calls matters. s2
    // uses the s1 just updated: from zero, the words 1 and 2 give s1 = 1 and s2 = 3.
    void Add(std::string_view bytes) {
        for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8) {
            const std::uint32_t a = bigEndian ? BigEndian(bytes, i) : LittleEndian(bytes, i);
            const std::uint32_t b =
                bigEndian ? BigEndian(bytes, i + 4) : LittleEndian(bytes, i + 4);
            s1 += a + s2;
            s2 += b + s1;
        }
    }
    // Stored sums are big-endian whichever byte order the words were summed in.
    bool Matches(std::string_view bytes, std::size_t at) const {
        return BigEndian(bytes, at) == s1 && BigEndian(bytes, at + 4) == s2;
    }
};

bool IsPageSize(std::uint32_t size) {
    // A power of two shares no bit with the number below it: 4096 passes, 5000 does not.
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {};
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

std::optional<WriteAheadLog::Replay> WriteAheadLog::Read(const std::filesystem::path& logFile) {
    const std::string bytes = ReadAll(logFile);
    const std::string_view log(bytes);
    if (log.size() < kLogHeader)
        return std::nullopt;
    const std::uint32_t magic = BigEndian(log, 0);
    // The lowest bit only selects the checksum's byte order, so it is masked out here.
    if ((magic & ~1u) != kMagic)
        return std::nullopt;
    const std::uint32_t pageSize = BigEndian(log, 8);
    if (!IsPageSize(pageSize))
        return std::nullopt;
    Checksum sum{(magic & 1u) != 0};
    sum.Add(log.substr(0, 24));
    if (!sum.Matches(log, 24))
        return std::nullopt;
    const std::uint32_t salt1 = BigEndian(log, 16);
    const std::uint32_t salt2 = BigEndian(log, 20);

    Replay replay;
    bool committed = false;
    std::optional<std::string> pendingFirstPage;  // in the transaction not yet committed
    // With 4096-byte pages the frames start at 32, 4152 and so on; a frame cut short at the end of
    // the file is not read.
    for (std::size_t at = kLogHeader; at + kFrameHeader + pageSize <= log.size();
         at += kFrameHeader + pageSize) {
        const std::uint32_t page = BigEndian(log, at);
        const std::uint32_t commitSize = BigEndian(log, at + 4);
        // Frames left over from before the log was restarted carry other salts and end the walk.
        if (page == 0 || BigEndian(log, at + 8) != salt1 || BigEndian(log, at + 12) != salt2)
            break;
        sum.Add(log.substr(at, 8));
        sum.Add(log.substr(at + kFrameHeader, pageSize));
        if (!sum.Matches(log, at + 16))
            break;
        if (page == 1)
            pendingFirstPage = std::string(log.substr(at + kFrameHeader, pageSize));
        if (commitSize != 0) {
            committed = true;
            if (pendingFirstPage)
                replay.firstPage = std::move(pendingFirstPage);
            // A moved-from optional still holds a value; without this reset, a later commit that
            // lacks page 1 would overwrite the good page with the leftover string.
            pendingFirstPage.reset();
        }
    }
    if (!committed)
        return std::nullopt;
    return replay;
}

std::optional<std::string> WriteAheadLog::FirstPageOf(const std::filesystem::path& databaseFile) {
    std::ifstream in(databaseFile, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string header(kDatabaseHeader, '\0');
    if (!in.read(header.data(), static_cast<std::streamsize>(header.size())))
        return std::nullopt;
    // Offset 16: the page size, big-endian; 1 stands for 65536.
    std::uint32_t pageSize = (std::uint32_t(static_cast<unsigned char>(header[16])) << 8) |
                             std::uint32_t(static_cast<unsigned char>(header[17]));
    if (pageSize == 1)
        pageSize = 65536;
    if (!IsPageSize(pageSize))
        return std::nullopt;
    std::string page = header;
    page.resize(pageSize);
    in.read(page.data() + kDatabaseHeader,
            static_cast<std::streamsize>(pageSize - kDatabaseHeader));
    // A short file leaves zero filling at the end, so the page is trimmed to the bytes really
    // read.
    page.resize(kDatabaseHeader + static_cast<std::size_t>(in.gcount()));
    return page;
}

}  // namespace platform
