/*
 * Checks AES-256-CBC encryption and decryption against results made with OpenSSL, and the errors
 * for bad input. Known texts are run both ways, so a mistake shared by both directions would still
 * show. Errors come in two kinds: std::invalid_argument for an empty argument or a key or IV of
 * the wrong size, and AesError for data that does not decrypt.
 */
#include "engine/platform/Aes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Ascii(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Reads two digits at a time; a last digit without a partner is ignored.
Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// 32 characters give the 256-bit key, and the 16 of the IV fill one block.
const Bytes KEY = Ascii("0123456789abcdef0123456789abcdef");
const Bytes IV = Ascii("abcdef9876543210");

struct KnownVector {
    std::string plainText;
    std::string cipherHex;
};

// Made with: printf '%s' TEXT | openssl enc -aes-256-cbc -K <hex of KEY> -iv <hex of IV> | xxd -p
const KnownVector KNOWN_VECTORS[] = {
    {"hello", "93ce19c2c83297061f55dadc424d14c3"},
    {"Un caf\xc3\xa9 noir", "af340de2bcd60eb44adb5fea022c2a37"},
    // A whole number of blocks still gets a full block of padding.
    {R"({"coins":1000,"langEn":false,"a")",
     "7e04a142e08d62d513e6cc2db6f89ce51fc8beb78e8d08fd7b97f2cd95085e81ab76f1744fc1e98edd9fbbb16603d"
     "6b4"},
};

// Padding rounds up to the next block: the 5 bytes of "hello" become 16, and the 32 bytes of the
// last text become 48.
TEST(Aes, MatchesOpenSslOnKnownVectorsBothWays) {
    for (const KnownVector& known : KNOWN_VECTORS) {
        SCOPED_TRACE(known.plainText);
        EXPECT_EQ(engine::Aes::Encrypt(known.plainText, KEY, IV), FromHex(known.cipherHex));
        EXPECT_EQ(engine::Aes::Decrypt(FromHex(known.cipherHex), KEY, IV), known.plainText);
    }
}

TEST(Aes, EmptyArgumentsAreNamedInTheError) {
    const Bytes cipher = FromHex(KNOWN_VECTORS[0].cipherHex);
    struct Case {
        const char* expectedName;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"plainText", [] { engine::Aes::Encrypt("", KEY, IV); }},
        {"Key", [] { engine::Aes::Encrypt("hello", {}, IV); }},
        {"IV", [] { engine::Aes::Encrypt("hello", KEY, {}); }},
        {"cipherText", [] { engine::Aes::Decrypt({}, KEY, IV); }},
        {"Key", [&] { engine::Aes::Decrypt(cipher, {}, IV); }},
        {"IV", [&] { engine::Aes::Decrypt(cipher, KEY, {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedName);
        try {
            c.call();
            ADD_FAILURE() << "no error raised";
        } catch (const std::invalid_argument& error) {
            // The message must be exactly the argument's name. An exception of another type is not
            // caught here and fails the test.
            EXPECT_STREQ(error.what(), c.expectedName);
        }
    }
}

TEST(Aes, KeyOrVectorOfTheWrongSizeIsAnArgumentError) {
    // 16 bytes would suit AES-128, but a 32-byte key is required.
    EXPECT_THROW(engine::Aes::Encrypt("hello", Ascii("0123456789abcdef"), IV),
                 std::invalid_argument);
    EXPECT_THROW(engine::Aes::Encrypt("hello", KEY, Ascii("abcdef98")), std::invalid_argument);
}

TEST(Aes, WrongKeyOrDamagedDataRaisesAesError) {
    const Bytes cipher = FromHex(KNOWN_VECTORS[0].cipherHex);
    EXPECT_THROW(engine::Aes::Decrypt(cipher, Ascii("fedcba9876543210fedcba9876543210"), IV),
                 engine::AesError);
    // Without its last byte the cipher text is 15 bytes long, not a whole block.
    EXPECT_THROW(engine::Aes::Decrypt(Bytes(cipher.begin(), cipher.end() - 1), KEY, IV),
                 engine::AesError);
}

}  // namespace
