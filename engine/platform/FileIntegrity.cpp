/*
 * Checks pictures, fonts and MP3s by a few structural facts, and answers with a phrase beginning
 * "it" or with nothing. Pictures and fonts go through OpenFile, which reads small pieces at chosen
 * offsets: first the head, to settle the kind, then the tail or the table directory, measured
 * against the file's size. An MP3 is loaded whole, because the start of each frame is known only
 * from the length of the one before, which mpegFrameLength works out.
 */
#include "engine/platform/FileIntegrity.h"

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/platform/RegularFile.h"

namespace engine {
namespace {

constexpr const char* kCutShort = "it is cut short";

// An open regular file, closed with this.
class OpenFile {
public:
    // When the open fails, fd_ is -1 and error_ holds the reason; when only fstat fails, size_
    // stays 0.
    explicit OpenFile(const std::string& path) : fd_(openRegularFile(path, error_)) {
        struct stat info {};
        if (fd_ >= 0 && ::fstat(fd_, &info) == 0) size_ = static_cast<std::uint64_t>(info.st_size);
    }
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool ok() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }
    std::uint64_t size() const { return size_; }
    // `n` bytes from `at`; false when the file holds fewer.
    bool read(std::uint64_t at, void* into, std::size_t n) const {
        // pread may give fewer bytes than asked, so the loop goes on until n is used up. It
        // returns 0 at the end of the file, which makes a short file false. It also leaves the
        // descriptor's own offset alone, so reads can come in any order.
        auto* out = static_cast<char*>(into);
        while (n > 0) {
            const ssize_t got = ::pread(fd_, out, n, static_cast<off_t>(at));
            if (got <= 0) return false;
            out += got;
            at += static_cast<std::uint64_t>(got);
            n -= static_cast<std::size_t>(got);
        }
        return true;
    }

private:
    // Must stay declared before fd_: members are built in this order, and the call that sets fd_
    // writes into error_.
    std::string error_;
    int fd_;
    std::uint64_t size_ = 0;
};

// Takes at most 4 bytes, the width of the result: 00 01 00 00 gives 0x00010000.
std::uint32_t bigEndian(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// The length in bytes of the MPEG audio frame whose header is at `h`; 0 when it is no header.
std::uint32_t mpegFrameLength(const unsigned char* h) {
    // The header starts with eleven set bits: all of the first byte and the top three of the
    // second.
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return 0;
    const int version = (h[1] >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
    const int layer = (h[1] >> 1) & 3;    // 1: III, 2: II, 3: I
    const int bitrateIndex = h[2] >> 4;
    const int rateIndex = (h[2] >> 2) & 3;
    const int padding = (h[2] >> 1) & 1;
    // Reserved values are refused, and so is bitrate index 0 (free format), which gives no length
    // to compute. This also keeps the table lookups in range and the result above 0, so a caller
    // stepping by it always advances.
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return 0;
    static constexpr std::array<std::array<int, 16>, 5> kKbps{{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},  // 1, I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},     // 1, II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},      // 1, III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},     // 2 and 2.5, I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},          // 2 and 2.5, II, III
    }};
    static constexpr std::array<int, 3> kRates{44100, 48000, 32000};
    const bool one = version == 3;
    // For version 1 the rows run I, II, III while the layer bits run 3, 2, 1, hence 3 - layer. The
    // other versions share one row for II and III.
    const int table = one ? 3 - layer : (layer == 3 ? 3 : 4);
    const std::uint32_t bitrate = std::uint32_t(kKbps[std::size_t(table)][std::size_t(bitrateIndex)]) * 1000;
    // kRates holds version 1's rates; version 2 halves them and 2.5 quarters them, so 44100
    // becomes 22050 or 11025.
    const std::uint32_t rate = std::uint32_t(kRates[std::size_t(rateIndex)]) >> (version == 3   ? 0
                                                                                 : version == 2 ? 1
                                                                                                : 2);
    if (layer == 3) return (12 * bitrate / rate + std::uint32_t(padding)) * 4;
    // A frame of 1152 samples takes 144 * bitrate / rate bytes; Layer III in versions 2 and 2.5
    // has 576 samples, so half. The header FF FB 90 00 is version 1, Layer III, 128 kbps, 44100
    // Hz: 144 * 128000 / 44100 = 417 bytes.
    const std::uint32_t perFrame = layer == 1 && !one ? 72 : 144;
    return perFrame * bitrate / rate + std::uint32_t(padding);
}

}  // namespace

std::optional<std::string> pictureDamage(const std::string& path) {
    OpenFile file(path);
    if (!file.ok()) return "it " + file.error();
    unsigned char head[8] = {};
    if (!file.read(0, head, sizeof head)) return std::string("it is not a PNG or JPEG picture");
    static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(head, kPng, sizeof kPng) == 0) {
        // The closing chunk is the same in each PNG: a zero length, the type IEND and its
        // checksum. It has to be the last 12 bytes of the file.
        static constexpr unsigned char kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
        unsigned char tail[12] = {};
        // The size test comes first so that the subtraction cannot wrap below 0 and the tail
        // cannot overlap the 8-byte signature.
        if (file.size() < 8 + sizeof tail || !file.read(file.size() - sizeof tail, tail, sizeof tail) ||
            std::memcmp(tail, kEnd, sizeof kEnd) != 0)
            return std::string(kCutShort);
        return std::nullopt;
    }
    if (head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) {
        // The end marker, perhaps followed by a little padding.
        unsigned char tail[64] = {};
        // Leaves out the 2 bytes of the start marker: an 8-byte file has its last 6 searched.
        const std::size_t n = std::size_t(std::min<std::uint64_t>(sizeof tail, file.size() - 2));
        if (!file.read(file.size() - n, tail, n)) return std::string(kCutShort);
        // Goes backwards over neighbouring pairs; i stops at 1 so that i - 1 stays inside the
        // tail.
        for (std::size_t i = n; i-- > 1;)
            if (tail[i - 1] == 0xFF && tail[i] == 0xD9) return std::nullopt;
        return std::string(kCutShort);
    }
    return std::string("it is not a PNG or JPEG picture");
}

std::optional<std::string> fontDamage(const std::string& path) {
    OpenFile file(path);
    if (!file.ok()) return "it " + file.error();
    unsigned char head[12] = {};
    if (!file.read(0, head, sizeof head)) return std::string("it is not a TrueType font");
    const std::uint32_t kind = bigEndian(head, 4);
    if (kind != 0x00010000 && kind != 0x4F54544F /* OTTO */ && kind != 0x74727565 /* true */)
        return std::string("it is not a TrueType font");
    const std::uint32_t tables = bigEndian(head + 4, 2);
    // The count is 16 bits wide, so the directory of 16-byte entries stays under 1 MB whatever the
    // file claims.
    std::vector<unsigned char> directory(std::size_t(tables) * 16);
    if (tables == 0 || !file.read(sizeof head, directory.data(), directory.size())) return std::string(kCutShort);
    for (std::uint32_t t = 0; t < tables; ++t) {
        const unsigned char* entry = directory.data() + std::size_t(t) * 16;
        // An entry holds its table's offset at byte 8 and length at byte 12. The sum is made in 64
        // bits because in 32 an offset of 0xFFFFFFF0 with a length of 0x20 would wrap to 0x10 and
        // pass.
        if (std::uint64_t(bigEndian(entry + 8, 4)) + bigEndian(entry + 12, 4) > file.size())
            return std::string(kCutShort);
    }
    return std::nullopt;
}

std::optional<std::string> mp3Damage(const std::string& path) {
    std::string error;
    std::optional<std::string> bytes = readRegularFile(path, error);
    if (!bytes) return "it " + error;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
    std::size_t at = 0, end = bytes->size();
    // An ID3 tag first (its size in 7-bit bytes) and one last are no frames.
    if (end >= 10 && std::memcmp(data, "ID3", 3) == 0)
        at = 10 + ((std::size_t(data[6] & 0x7F) << 21) | (std::size_t(data[7] & 0x7F) << 14) |
                   (std::size_t(data[8] & 0x7F) << 7) | std::size_t(data[9] & 0x7F));
    // Size bytes 0, 0, 2, 1 above mean 2 * 128 + 1 = 257, so frames start at 267. If the tag
    // claims more than the file holds, the loop below does not run and no frame is counted.
    if (end >= 128 && std::memcmp(data + end - 128, "TAG", 3) == 0) end -= 128;
    int frames = 0;
    while (at + 4 <= end) {
        const std::uint32_t length = mpegFrameLength(data + at);
        // With no frame yet, the file is of another kind; after at least one, the chain has
        // broken.
        if (length == 0) return std::string(frames ? "it is damaged part of the way through" : "it is not an MP3");
        if (at + length > end) return std::string(kCutShort);
        at += length;
        ++frames;
    }
    if (frames == 0) return std::string("it is not an MP3");
    // One to three bytes are left over, too few for another header.
    if (at != end) return std::string(kCutShort);
    return std::nullopt;
}

}  // namespace engine
