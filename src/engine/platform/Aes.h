#pragma once
// AES with a 256-bit key, CBC mode and PKCS#7 padding.
// Empty arguments raise std::invalid_argument naming the parameter ("plainText", "cipherText",
// "Key", "IV"), as do a key or vector of the wrong size; a wrong key or damaged data raises
// AesError.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class AesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Aes {
public:
    // key: 32 bytes, iv: 16 bytes.
    static std::vector<std::uint8_t> Encrypt(const std::string& plainText,
                                             const std::vector<std::uint8_t>& key,
                                             const std::vector<std::uint8_t>& iv);
    static std::string Decrypt(const std::vector<std::uint8_t>& cipherText,
                               const std::vector<std::uint8_t>& key,
                               const std::vector<std::uint8_t>& iv);
};

}  // namespace engine
