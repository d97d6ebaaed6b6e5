#pragma once
// The save file's cipher: AES-256 in CBC mode with PKCS#7 padding over the UTF-8 bytes of a text.
// The key is the ASCII of a 32-character phrase and the vector the ASCII of the fixed 16-character
// "saveIV" setting, so the same text always gives the same bytes. Stateless.
// Empty arguments raise std::invalid_argument naming "plainText", "cipherText", "Key" or "IV";
// a wrong key or damaged bytes raise engine::AesError.

#include <cstdint>
#include <string>
#include <vector>

namespace core {

class Rijndael {
public:
    static std::vector<std::uint8_t> Encrypt(const std::string& original, const std::string& key);
    static std::string Decrypt(const std::vector<std::uint8_t>& soup, const std::string& key);

    static std::vector<std::uint8_t> EncryptStringToBytes(const std::string& plainText,
                                                          const std::vector<std::uint8_t>& Key,
                                                          const std::vector<std::uint8_t>& IV);
    static std::string DecryptStringFromBytes(const std::vector<std::uint8_t>& cipherText,
                                              const std::vector<std::uint8_t>& Key,
                                              const std::vector<std::uint8_t>& IV);
};

}  // namespace core
