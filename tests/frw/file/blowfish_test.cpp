/*
 * Checks the Blowfish cipher against known plain and cipher texts, then the layers above it: the
 * key made from a passphrase, the padding of content and the sealing of records in a C file. Test
 * data is written as hex and turned into key bytes or into a block of two 32-bit numbers. The
 * cipher takes only whole blocks of eight bytes, while the functions above it pad shorter content
 * with zeros, so what comes back can be longer than what went in.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "frw/file/blowfish.h"
#include "frw/file/crc.h"
#include "frw/file/crypt_data.h"
#include "frw/file/manager.h"
#include "frw/text/util.h"

namespace {

// Two digits make one byte, and a single digit left at the end is ignored. Comparing at + 1 with
// the size keeps an empty string from wrapping round, as size() - 1 would.
std::vector<unsigned char> bytesOf(std::string_view hex) {
    std::vector<unsigned char> bytes;
    for (size_t at = 0; at + 1 < hex.size(); at += 2)
        bytes.push_back(
            static_cast<unsigned char>(std::stoi(std::string(hex.substr(at, 2)), 0, 16)));
    return bytes;
}

// The first eight digits make the first number and the next eight the second. stoul is needed
// because a value such as FEDCBA98 does not fit an int; with fewer than nine digits, it or substr
// throws.
SBlock blockOf(std::string_view hex) {
    return {static_cast<uint32_t>(std::stoul(std::string(hex.substr(0, 8)), 0, 16)),
            static_cast<uint32_t>(std::stoul(std::string(hex.substr(8, 8)), 0, 16))};
}

struct Vector {
    std::string_view key, plain, cipher;
};

// The block is enciphered and deciphered in place, so the second comparison works on the result of
// the first. The byte form must then give the same cipher text, which fixes the order of bytes
// within each number.
void expectVector(const Vector& vector) {
    SCOPED_TRACE(vector.key);
    const std::vector<unsigned char> key = bytesOf(vector.key);
    const CBlowFish cipher(key.data(), static_cast<unsigned>(key.size()));
    SBlock block = blockOf(vector.plain);
    cipher.Encrypt(block);
    EXPECT_EQ(block, blockOf(vector.cipher));
    cipher.Decrypt(block);
    EXPECT_EQ(block, blockOf(vector.plain));

    // The same through bytes, most significant first.
    std::vector<unsigned char> bytes = bytesOf(vector.plain);
    cipher.Encrypt(bytes.data(), 8, CBlowFish::ECB);
    EXPECT_EQ(bytes, bytesOf(vector.cipher));
}

TEST(Blowfish, MatchesThePublishedVectors) {
    // Naming the type of the first element is enough; the other braces are converted to it. All
    // keys here have eight bytes.
    for (const Vector& vector : {
             Vector{"0000000000000000", "0000000000000000", "4EF997456198DD78"},
             {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
             {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
             {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
             {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
             {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
             {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
             {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
             {"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
             {"07A1133E4A0B2686", "0248D43806F67172", "1730E5778BEA1DA4"},
             {"3849674C2602319E", "51454B582DDF440A", "A25E7856CF2651EB"},
             {"04B915BA43FEB5B6", "42FD443059577FA2", "353882B109CE8F1A"},
             {"0113B970FD34F2CE", "059B5E0851CF143A", "48F4D0884C379918"},
             {"0170F175468FB5E6", "0756D8E0774761D2", "432193B78951FC98"},
             {"43297FAD38E373FE", "762514B829BF486A", "13F04154D69D1AE5"},
             {"07A7137045DA2A16", "3BDD119049372802", "2EEDDA93FFD39C79"},
             {"04689104C2FD3B2F", "26955F6835AF609A", "D887E0393C2DA6E3"},
             {"37D06BB516CB7546", "164D5E404F275232", "5F99D04F5B163969"},
             {"1F08260D1AC2465E", "6B056E18759F5CCA", "4A057A3B24D3977B"},
             {"584023641ABA6176", "004BD6EF09176062", "452031C1E4FADA8E"},
             {"025816164629B007", "480D39006EE762F2", "7555AE39F59B87BD"},
             {"49793EBC79B3258F", "437540C8698F3CFA", "53C55F9CB49FC019"},
             {"4FB05E1515AB73A7", "072D43A077075292", "7A8E7BFA937E89A3"},
             {"49E95D6D4CA229BF", "02FE55778117F12A", "CF9C5D7A4986ADB5"},
             {"018310DC409B26D6", "1D9D5C5018F728C2", "D1ABB290658BC778"},
             {"1C587F1C13924FEF", "305532286D6F295A", "55CB3774D13EF201"},
             {"0101010101010101", "0123456789ABCDEF", "FA34EC4847B268B2"},
             {"1F1F1F1F0E0E0E0E", "0123456789ABCDEF", "A790795108EA3CAE"},
             {"E0FEE0FEF1FEF1FE", "0123456789ABCDEF", "C39E072D9FAC631D"},
             {"0000000000000000", "FFFFFFFFFFFFFFFF", "014933E0CDAFF6E4"},
             {"FFFFFFFFFFFFFFFF", "0000000000000000", "F21E9A77B71C49BC"},
             {"0123456789ABCDEF", "0000000000000000", "245946885754369A"},
             {"FEDCBA9876543210", "FFFFFFFFFFFFFFFF", "6B5C5A9C5D9E0A5A"},
         })
        expectVector(vector);
}

TEST(Blowfish, MatchesThePublishedVectorsOfEveryKeyLength) {
    constexpr std::string_view kKey = "F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677";
    constexpr std::string_view kCiphers[] = {
        "F9AD597C49DB005E", "E91D21C1D961A6D6", "E9C2B70A1BC65CF3", "BE1E639408640F05",
        "B39E44481BDB1E6E", "9457AA83B1928C0D", "8BB77032F960629D", "E87A244E2CC85E82",
        "15750E7A4F4EC577", "122BA70B3AB64AE0", "3A833C9AFFC537F6", "9409DA87A90F6BF2",
        "884F80625060B8B4", "1F85031C19E11968", "79D9373A714CA34F", "93142887EE3BE15C",
        "03429E838CE2D14B", "A4299E27469FF67B", "AFD5AED1C1BC96A8", "10851C0E3858DA9F",
        "E6F51ED79B9DB21F", "64A6E14AFD36B46F", "80C7D7D45A5479AD", "05044B62FA52D080"};
    // Each round uses one more byte of the key: length 3 takes the six digits F0E1D2 and expects
    // the third cipher text.
    for (size_t length = 1; length <= std::size(kCiphers); ++length)
        expectVector({kKey.substr(0, 2 * length), "FEDCBA9876543210", kCiphers[length - 1]});
}

TEST(Blowfish, KeysBeyondFiftySixBytesAreCut) {
    const std::vector<unsigned char> key(70, 0x5A);
    SBlock full, cut;
    CBlowFish(key.data(), 70).Encrypt(full);
    CBlowFish(key.data(), 56).Encrypt(cut);
    EXPECT_EQ(full, cut);
}

TEST(Blowfish, RefusesAnEmptyKeyAndPartBlocks) {
    const unsigned char key[] = {1};
    EXPECT_THROW(CBlowFish(key, 0), std::invalid_argument);
    unsigned char bytes[16] = {};
    const CBlowFish cipher(key, 1);
    // Zero is refused as well as lengths that are no multiple of eight, whereas cryptData takes
    // empty content and returns it empty.
    for (unsigned length : {0u, 7u, 12u})
        EXPECT_THROW(cipher.Encrypt(bytes, length, CBlowFish::ECB), std::invalid_argument);
}

TEST(Blowfish, ChainedModesComeBack) {
    const unsigned char key[] = {'k', 'e', 'y'};
    // The third argument is the start of the chain. Encrypt and Decrypt both begin from it, so one
    // object can undo its own work with nothing reset between the calls.
    const CBlowFish cipher(key, 3, {0x01234567, 0x89ABCDEF});
    // Four blocks of eight characters: the second and the fourth are equal, but the blocks before
    // them are not.
    const std::string plain = "block A:same as:block B:same as:";
    for (const auto mode : {CBlowFish::ECB, CBlowFish::CBC, CBlowFish::CFB}) {
        SCOPED_TRACE(mode);
        std::string bytes = plain;
        auto* data = reinterpret_cast<unsigned char*>(bytes.data());
        cipher.Encrypt(data, 32, mode);
        EXPECT_NE(bytes, plain);
        // Only the chained modes hide that two blocks are alike.
        EXPECT_EQ(bytes.substr(8, 8) == bytes.substr(24, 8), mode == CBlowFish::ECB);
        cipher.Decrypt(data, 32, mode);
        EXPECT_EQ(bytes, plain);
    }
}

TEST(Blowfish, TheFileKeyIsTheSignedDecimalChecksumOfThePassphrase) {
    // The checksum of "abc" is 0x352441C2, 891568578; that of "hello" 0x3610A686, positive too;
    // that of "key" 0x8A90ABA9 reads as a negative number.
    for (const char* passphrase : {"abc", "hello", "key"}) {
        SCOPED_TRACE(passphrase);
        // The cast comes before the number becomes text: for "key" the cipher gets the eleven
        // characters of -1970230359, not 2324736937, which is the same value read as unsigned.
        const std::string key =
            numberToString(static_cast<int32_t>(frw::file::crc(std::string_view(passphrase))));
        const CBlowFish cipher(reinterpret_cast<const unsigned char*>(key.data()),
                               static_cast<unsigned>(key.size()));
        std::string expected = "12345678";
        cipher.Encrypt(reinterpret_cast<unsigned char*>(expected.data()), 8, CBlowFish::ECB);
        EXPECT_EQ(frw::file::manager::cryptData("12345678", passphrase), expected);
    }
    EXPECT_EQ(numberToString(static_cast<int32_t>(frw::file::crc(std::string_view("key")))),
              "-1970230359");
}

TEST(Blowfish, ContentIsPaddedToWholeBlocks) {
    const std::string sealed = frw::file::manager::cryptData("thirteen byte", "pass");
    EXPECT_EQ(sealed.size(), 16u);
    // The padding stays, since the result has no record of the true length. The explicit size of
    // 16 is needed because a string made from the literal alone would end at the first zero.
    EXPECT_EQ(frw::file::manager::decryptData(sealed, "pass"),
              std::string("thirteen byte\0\0\0", 16));
    EXPECT_EQ(frw::file::manager::cryptData("", "pass"), "");
    // Lengths go up to the next multiple of eight; multiples, zero among them, stay as they are.
    for (const auto& [length, adjusted] : {std::pair{0, 0}, {1, 8}, {10, 16}, {16, 16}, {17, 24}})
        EXPECT_EQ(CryptData::getAdjustSize(length), adjusted) << length;
}

TEST(Blowfish, CryptDataSealsRecordsOfAFile) {
    CryptData::create();
    CryptData& crypt = *CryptData::getInstance();
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const auto handle = crypt.open("pass");
    EXPECT_EQ(handle->size, -1);
    EXPECT_EQ(crypt.write("record of 14 b", 14, file), 1);
    EXPECT_EQ(std::ftell(file), 16);
    // A C stream needs a repositioning or a flush between writing and reading; this also goes back
    // to the record's first byte.
    std::rewind(file);
    // The fifteenth byte stays zero and ends the string, because read delivers only the 14 bytes
    // asked for, though 16 are stored.
    char record[15] = {};
    EXPECT_EQ(crypt.read(record, 14, file), 1);
    EXPECT_STREQ(record, "record of 14 b");
    std::fclose(file);
    CryptData::destroy();
    EXPECT_EQ(CryptData::getInstance(), nullptr);
}

}  // namespace
