/*
 * Checks StreamFile, a byte stream that reads from given content or writes into a fixed capacity.
 * Most tests build one through the two helpers below, and where both directions matter, the bytes
 * of a written stream become the content of a second one for reading. Reads, writes and seeks
 * share one rule: a request that does not fit leaves content and position alone, and the failure
 * shows in a zero result, in overflowed() or in the log.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/base/log.h"

#include "frw/file/stream_file.h"

namespace {

using frw::file::StreamFile;
using testing::HasSubstr;

// Copies the view by its size, so zeros inside it survive. The caller has to give an explicit
// length for such bytes, since a view made from a plain literal stops at its first zero.
StreamFile reading(std::string_view bytes) {
    return StreamFile("test.bin", std::string(bytes));
}

// The default of 64 leaves room to spare: the longest content written with it here is 29 bytes.
StreamFile writing(int capacity = 64) {
    return StreamFile("test.bin", capacity, "");
}

TEST(Streams, ScalarsAreLittleEndian) {
    struct Case {
        std::function<void(StreamFile&)> write;
        std::string_view bytes;
    };
    // Views with a zero inside carry their length. By example, 1.5f is 0x3FC00000 and so is stored
    // as 00 00 C0 3F. A null string is stored as the text "0" with length 1; its literal is split
    // because "\0" followed by 0 would read as one octal escape. A field of 4 keeps three
    // characters and a terminator, and a negative size writes nothing.
    const Case cases[] = {
        {[](StreamFile& s) { s.write_byte(0xAB); }, "\xAB"},
        {[](StreamFile& s) { s.write_char('x'); }, "x"},
        {[](StreamFile& s) { s.write_word(0x1234); }, "\x34\x12"},
        {[](StreamFile& s) { s.write_short(-2); }, "\xFE\xFF"},
        {[](StreamFile& s) { s.write_dword(0x89ABCDEF); }, "\xEF\xCD\xAB\x89"},
        {[](StreamFile& s) { s.write_int(-2); }, "\xFE\xFF\xFF\xFF"},
        {[](StreamFile& s) { s.write_float(1.5f); }, std::string_view("\x00\x00\xC0\x3F", 4)},
        {[](StreamFile& s) { s.write_string("ab"); }, std::string_view("\x02\0\0\0ab", 6)},
        {[](StreamFile& s) { s.write_string(static_cast<const char*>(nullptr)); },
         std::string_view("\x01\0\0\0"
                          "0",
                          5)},
        {[](StreamFile& s) { s.write_field("abcdef", 4); }, std::string_view("abc\0", 4)},
        {[](StreamFile& s) { s.write_field("abcdef", -1); }, ""},
    };
    for (const auto& [write, bytes] : cases) {
        StreamFile stream = writing();
        write(stream);
        EXPECT_EQ(stream.bytes(), bytes);
        EXPECT_EQ(stream.length(), std::ssize(bytes));
    }
}

TEST(Streams, ReadsGiveBackWhatWasWritten) {
    StreamFile written = writing();
    // The values sit where a wrong width or sign would show: 200 is beyond a signed byte,
    // 4000000000 beyond a signed int, and -32768 is the lowest short.
    written.write_byte(200);
    written.write_word(65535);
    written.write_short(-32768);
    written.write_dword(4000000000u);
    written.write_int(-7);
    written.write_float(-0.25f);
    written.write_string(std::string("vexoria"));
    written.write_char('z');

    StreamFile stream = reading(written.bytes());
    EXPECT_EQ(stream.read_byte(), 200);
    EXPECT_EQ(stream.read_word(), 65535);
    EXPECT_EQ(stream.read_short(), -32768);
    EXPECT_EQ(stream.read_dword(), 4000000000u);
    EXPECT_EQ(stream.read_int(), -7);
    EXPECT_EQ(stream.read_float(), -0.25f);
    EXPECT_EQ(stream.read_string(), "vexoria");
    EXPECT_EQ(stream.read_char(), 'z');
    // The stream holds 1+2+2+4+4+4+(4+7)+1 = 29 bytes, and the reads have to use up exactly these.
    EXPECT_EQ(stream.remaining(), 0);
    EXPECT_FALSE(stream.overflowed());
}

TEST(Streams, TheSameBytesReadSignedOrNot) {
    StreamFile stream = reading("\xFF\xFF\xFF\xFF\xFF\xFF");
    EXPECT_EQ(stream.read_short(), -1);
    // Seeking is relative to the position, so this goes back over the two bytes just read.
    stream.seek(-2);
    EXPECT_EQ(stream.read_word(), 65535);
    EXPECT_EQ(stream.read_char(), '\xFF');
    stream.seek(-1);
    EXPECT_EQ(stream.read_byte(), 255);
}

TEST(Streams, AStringEndsAtItsFirstZeroButPassesOverAllItsBytes) {
    // The length of 5 covers "ab", the zero and "cd". The text is cut at the zero, yet the
    // position moves by 4 + 5 to 9, where the '!' stands.
    StreamFile stream = reading(std::string_view("\x05\0\0\0ab\0cd!", 10));
    EXPECT_EQ(stream.read_string(), "ab");
    EXPECT_EQ(stream.read_char(), '!');
}

TEST(Streams, TheEndIsTheLastByte) {
    StreamFile stream = reading("abcdef");
    // An offset of 0 from the end is the last byte itself, index 5, not the place after it. An
    // offset of 2 is index 3, the 'd'.
    stream.seekend(0);
    EXPECT_EQ(stream.read_char(), 'f');
    stream.seekend(2);
    EXPECT_EQ(stream.read_char(), 'd');
    // After the 'd' the position is 4, and three back is index 1.
    stream.seek(-3);
    EXPECT_EQ(stream.read_char(), 'b');
    // A zero follows the content without being counted in length().
    EXPECT_EQ(stream.buffer()[stream.length()], '\0');
}

TEST(Streams, ReadsPastTheEndGiveZeroAndStayPut) {
    StreamFile stream = reading("\x01\x02\x03");
    // An int needs four bytes and only three are there. The position stays at 0, which is why the
    // word read next still gets the first two.
    EXPECT_EQ(stream.read_int(), 0);
    EXPECT_EQ(stream.read_word(), 0x0201);
    EXPECT_EQ(stream.read_float(), 0);
    EXPECT_EQ(stream.read_byte(), 3);
    EXPECT_EQ(stream.read_byte(), 0);
    EXPECT_TRUE(stream.overflowed());

    // Seeking stays inside the content too.
    stream.seek(-100);
    EXPECT_EQ(stream.read_byte(), 1);
    // The position is clamped to the end, where no byte is left to read.
    stream.seek(100);
    EXPECT_EQ(stream.read_byte(), 0);
}

TEST(Streams, AShortReadCopiesNothingAndLogs) {
    std::string log;
    // The sink writes into the local string, so the previous one has to be put back before this
    // test returns.
    const engine::LogSink previous = engine::setLogSink(
        [&](engine::LogPriority, std::string_view, std::string_view line) { log += line; });
    StreamFile stream = reading("abcd");
    // Leaves three bytes, one fewer than the read below asks for.
    stream.seek(1);
    char target[8] = "1234567";
    stream.read_buffer(target, 4);
    EXPECT_STREQ(target, "1234567");
    EXPECT_THAT(log, HasSubstr("FATAL ERROR OVERFLOW file test.bin in read_buffer!"));
    EXPECT_THAT(log, HasSubstr("frw::file::StreamFile::read_buffer(void*, int)"));
    // The refused read did not move the position, so the same three bytes can still be fetched.
    // They overwrite only the start of the target, hence the comparison by length.
    stream.read_buffer(target, 3);
    EXPECT_EQ(std::string_view(target, 3), "bcd");
    engine::setLogSink(previous);
}

TEST(Streams, AStoredLengthThatDoesNotFitGivesAnEmptyString) {
    struct Case {
        int32_t length;
        std::string_view after;
    };
    // A length that would need gigabytes is not believed, and nothing is taken for it.
    for (const auto& [length, after] :
         {Case{-1, "abc"}, Case{-2147483647 - 1, "abc"}, Case{4, "abc"}, Case{2147483647, "abc"}}) {
        // The cases cover a negative length, the lowest int, one byte more than the three that
        // follow, and the highest int.
        SCOPED_TRACE(length);
        StreamFile written = writing();
        written.write_int(length);
        written.write_buffer(after.data(), static_cast<int>(after.size()));
        StreamFile stream = reading(written.bytes());
        EXPECT_EQ(stream.read_string(), "");
        // The four bytes of the length are used up, but the text after them is not.
        EXPECT_EQ(stream.read_char(), 'a');
    }
}

TEST(Streams, AWriteBeyondTheCapacityWritesNothingAndSpoilsTheStream) {
    StreamFile stream = writing(8);
    // Two ints fill the eight bytes exactly, which is still no overflow. The next byte is one too
    // many.
    stream.write_int(1);
    stream.write_int(2);
    EXPECT_FALSE(stream.overflowed());
    stream.write_byte(3);
    stream.write_buffer("x", -1);
    EXPECT_EQ(stream.length(), 8);
    EXPECT_TRUE(stream.overflowed());
}

TEST(Streams, TheChecksumCoversWhatIsThere) {
    EXPECT_EQ(reading("abc").crc(), 0x352441C2u);
    // The same three bytes in a stream with room for 64 give the same checksum, so unused capacity
    // does not enter into it.
    StreamFile stream = writing();
    stream.write_buffer("abc", 3);
    EXPECT_EQ(stream.crc(), 0x352441C2u);
}

}  // namespace
