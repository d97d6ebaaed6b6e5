/*
 * Checks the arguments, then hands the work to aes_cipher, which reads the key and the vector
 * without measuring them; the checks must therefore come first.
 */
#include "engine/platform/Aes.h"

#include "engine/platform/AesCipher.h"

namespace engine {
namespace {

void CheckKeyAndIv(const std::vector<std::uint8_t>& key, const std::vector<std::uint8_t>& iv) {
    // Tested apart from the size, so that an empty key is reported by the bare parameter name.
    if (key.empty()) throw std::invalid_argument("Key");
    if (key.size() != aes_cipher::KEY_SIZE) throw std::invalid_argument("Key: must be 32 bytes");
    if (iv.empty()) throw std::invalid_argument("IV");
    if (iv.size() != aes_cipher::IV_SIZE) throw std::invalid_argument("IV: must be 16 bytes");
}

}  // namespace

std::vector<std::uint8_t> Aes::Encrypt(const std::string& plainText,
                                       const std::vector<std::uint8_t>& key,
                                       const std::vector<std::uint8_t>& iv) {
    if (plainText.empty()) throw std::invalid_argument("plainText");
    CheckKeyAndIv(key, iv);
    return aes_cipher::Encrypt(plainText, key, iv);
}

std::string Aes::Decrypt(const std::vector<std::uint8_t>& cipherText,
                         const std::vector<std::uint8_t>& key,
                         const std::vector<std::uint8_t>& iv) {
    if (cipherText.empty()) throw std::invalid_argument("cipherText");
    CheckKeyAndIv(key, iv);
    // 20 bytes leave 4 over and are refused as damaged data. Empty input would pass this test, so
    // it is caught earlier.
    if (cipherText.size() % aes_cipher::BLOCK_SIZE != 0)
        throw AesError("AES: the data is not a whole number of blocks");
    return aes_cipher::Decrypt(cipherText, key, iv);
}

}  // namespace engine
